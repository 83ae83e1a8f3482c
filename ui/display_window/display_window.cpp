// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "display_window.h"

#include <QIcon>
#include <QPainter>

#include "display_window/display_window_layout.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/selection_slider.h"
#include "toolkit/timing/interval_timer.h"
#include "toolkit/timing/repaint_pacer.h"
#include "toolkit/units/colour_value.h"
#include "toolkit/units/fonts.h"
#include "toolkit/units/text_conversion.h"

using namespace whirlomat;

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
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(QStringLiteral("Whirlomat"));
    setWindowIcon(QIcon(QStringLiteral(":/whirlomat.ico")));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(layoutFont(font::kAgencyFb, 8.25));
    // The stored place is the client area's. Qt 6.4 hands the window manager a position that
    // includes the frame when the window is placed before its native window exists; placed after,
    // the position is the client area's.
    create();
    setGeometry(twipsToPixels(kDisplayScreenLeftTwips), twipsToPixels(kDisplayScreenTopTwips),
                twipsToPixels(kDisplayClientWidthTwips), twipsToPixels(kDisplayClientHeightTwips));

    // Back to front, so that each later control covers the earlier ones it overlaps.
    for (std::size_t i = 0; i < digitLabels_.size(); ++i) {
        auto* label = new CaptionLabel(this);
        label->setObjectName(QStringLiteral("lblDisplay(%1)").arg(i));
        label->setFont(layoutFont(font::kAgencyFb, 144, FontStyle::Bold));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QStringLiteral("8"));
        label->setColours(colour::kMenuText, colour::kPureGreen);
        label->setGeometry(
            toPixels({kLblDisplayLefts[i], kLblDisplayTop, kLblDisplayWidth, kLblDisplayHeight}));
        digitLabels_[i] = label;
    }

    speedLabel_ = new CaptionLabel(this);
    speedLabel_->setObjectName(QStringLiteral("lblSpeed"));
    speedLabel_->setFont(layoutFont(font::kAgencyFb, 27.75, FontStyle::Bold));
    speedLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    speedLabel_->setCaption(QStringLiteral("0"));
    speedLabel_->setColours(colour::kButtonText, kOrange);
    speedLabel_->setGeometry(toPixels(kLblSpeedPlace));

    speedSlider_ = new SelectionSlider(Qt::Horizontal, this);
    speedSlider_->setObjectName(QStringLiteral("Slider1"));
    speedSlider_->setRange(kSlider1Minimum, kSlider1Maximum);
    speedSlider_->setValue(0);
    speedSlider_->setSingleStep(kSlider1SmallChange);
    speedSlider_->setPageStep(kSlider1LargeChange);
    speedSlider_->setTickPosition(QSlider::TicksBothSides);
    speedSlider_->setTickInterval(1);
    speedSlider_->setSelectionStart(0);
    speedSlider_->setSelectionLength(kSlider1SelectionLength);
    speedSlider_->setFocusPolicy(Qt::StrongFocus);
    speedSlider_->setGeometry(toPixels(kSlider1Place));
    speedSlider_->setFocus();

    // Enabled with interval 0: it does not tick until something gives it an interval.
    countdownTimer_ = new IntervalTimer(QStringLiteral("tmrDisplay"), 0, this, clock);
    countdownTimer_->setEnabled(true);

    new RepaintPacer(*this);

    // Connected last, so that the initial values above reported nothing.
    DisplayEngine& e = engine_;
    connect(speedSlider_, &QSlider::valueChanged, this, [&e] { e.speedSliderChanged(); });
    connect(speedLabel_, &CaptionLabel::captionChanged, this, [&e] { e.speedLabelChanged(); });
    connect(countdownTimer_, &IntervalTimer::timer, this, [&e] { e.countdownTick(); });
}

DisplayWindow::~DisplayWindow() = default;

void DisplayWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), resolveColour(colour::kMenuText, palette()));
}
