// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "display_window.h"

#include <QPainter>

#include "display_window/display_window_layout.h"
#include "display_window/display_window_texts.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/selection_slider.h"
#include "toolkit/desktop/program_icon.h"
#include "toolkit/input/focus_cues.h"
#include "toolkit/input/focus_ring.h"
#include "toolkit/layout/control_layout.h"
#include "toolkit/timing/interval_timer.h"
#include "toolkit/timing/repaint_pacer.h"
#include "toolkit/units/colour_value.h"
#include "toolkit/units/text_conversion.h"

namespace whirlomat {

// The display window's controls, and the main window's interval text, as DisplayEngine sees them.
class DisplayWindow::Adapter final : public DisplayControls {
public:
    explicit Adapter(DisplayWindow& window) : w_(window) {}

    int sliderValue() const override { return w_.speedSlider_->value(); }
    void setSliderSelectionLength(int length) override {
        w_.speedSlider_->setSelectionLength(length);
    }
    std::string speedCaption() const override { return w_.speedLabel_->caption().toStdString(); }
    void setSpeedCaption(std::string_view caption) override {
        w_.speedLabel_->setCaption(toQString(caption));
    }
    void setMainIntervalText(std::string_view text) override {
        w_.writeMainInterval_(toQString(text));
    }
    void setDigitCaption(int index, std::string_view caption) override {
        w_.digitLabels_.at(static_cast<std::size_t>(index))->setCaption(toQString(caption));
    }
    void setTimerEnabled(bool enabled) override { w_.countdownTimer_->setEnabled(enabled); }
    void setTimerInterval(int milliseconds) override {
        w_.countdownTimer_->setInterval(milliseconds);
    }

private:
    DisplayWindow& w_;
};

DisplayWindow::DisplayWindow(MainIntervalWriter writeMainInterval, TimerClock& clock,
                             QWidget* parent)
    : QWidget(parent),
      writeMainInterval_(std::move(writeMainInterval)),
      adapter_(std::make_unique<Adapter>(*this)),
      engine_(*adapter_) {
    installFontSubstitutes();
    using namespace display_layout;
    setObjectName(QString::fromLatin1(kWindowName));
    setWindowTitle(display_texts::userText(display_texts::kTitle));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(layoutFont(kWindowFont));
    // The stored place is the client area's, and setGeometry places the client area.
    setGeometry(twipsToPixels(kScreenLeftTwips), twipsToPixels(kScreenTopTwips),
                twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));

    // Back to front, so that each later control covers the earlier ones it overlaps.
    for (std::size_t i = 0; i < digitLabels_.size(); ++i) {
        auto* label = new CaptionLabel(this);
        applyLayout(*label, kDigitLabels[i]);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QStringLiteral("8"));
        label->setColours(colour::kMenuText, colour::kPureGreen);
        digitLabels_[i] = label;
    }

    speedLabel_ = new CaptionLabel(this);
    applyLayout(*speedLabel_, kSpeedLabel);
    speedLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    speedLabel_->setCaption(QStringLiteral("0"));
    speedLabel_->setColours(colour::kButtonText, kOrange);

    speedSlider_ = new SelectionSlider(Qt::Horizontal, this);
    applyLayout(*speedSlider_, kSpeedSlider);
    speedSlider_->setRange(kSpeedMinimum, kSpeedMaximum);
    speedSlider_->setValue(0);
    speedSlider_->setSingleStep(kSpeedSmallChange);
    speedSlider_->setPageStep(kSpeedLargeChange);
    speedSlider_->setTickPosition(QSlider::TicksBothSides);
    speedSlider_->setTickInterval(kSpeedTickInterval);
    speedSlider_->setSelectionStart(0);
    speedSlider_->setSelectionLength(kSpeedSelectionLength);
    speedSlider_->setFocusPolicy(Qt::StrongFocus);
    speedSlider_->setFocus();
    // The slider draws no ground of its own: its edge shows the window's.
    auto* ring = new FocusRing(this);
    ring->watch(*speedSlider_, [this] { return resolveColour(colour::kMenuText, palette()); });
    new FocusCues(*this);

    // Enabled with interval 0: it does not tick until something gives it an interval.
    countdownTimer_ = new IntervalTimer(QString::fromLatin1(kCountdownTimer), 0, this, clock);
    countdownTimer_->setEnabled(true);

    new RepaintPacer(*this);

    // Connected last, so that the initial values above reported nothing.
    DisplayEngine& e = engine_;
    connect(speedSlider_, &QSlider::valueChanged, this, [&e] { e.speedSliderChanged(); });
    connect(speedLabel_, &CaptionLabel::captionChanged, this, [&e] { e.speedLabelChanged(); });
    connect(countdownTimer_, &IntervalTimer::ticked, this, [&e] { e.countdownTick(); });
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), resolveColour(colour::kMenuText, palette()));
}

}  // namespace whirlomat
