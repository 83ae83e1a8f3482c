// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "display_window.h"

#include <QPainter>

#include "display_window/display_window_layout.h"
#include "display_window/display_window_texts.h"
#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/control_at.h"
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
    // Only stores the reference, so it can be made before the window has any controls. The other
    // methods reach through it to controls that the window's constructor body creates, and need
    // those to exist.
    explicit Adapter(DisplayWindow& window) : w_(window) {}

    int sliderValue() const override { return w_.intervalSlider_->value(); }
    void setSliderSelectionLength(int length) override {
        w_.intervalSlider_->setSelectionLength(length);
    }
    std::string intervalCaption() const override {
        return w_.intervalLabel_->caption().toStdString();
    }
    void setIntervalCaption(std::string_view caption) override {
        w_.intervalLabel_->setCaption(toQString(caption));
    }
    // The one write that leaves this window: it goes to the callback given to the constructor,
    // which therefore has to stay callable as long as the engine may write.
    void setMainIntervalText(std::string_view text) override {
        w_.writeMainInterval_(toQString(text));
    }
    // An index for which controlAt gives no label is passed over, and the caption is dropped.
    void setDigitCaption(int index, std::string_view caption) override {
        if (CaptionLabel* label = controlAt(w_.digitLabels_, index, "label"))
            label->setCaption(toQString(caption));
    }
    void setTimerEnabled(bool enabled) override { w_.countdownTimer_->setEnabled(enabled); }
    // The constructor leaves the timer enabled at interval 0, so the first interval set here is
    // enough to start the ticking, without a call to setTimerEnabled.
    void setTimerInterval(int milliseconds) override {
        w_.countdownTimer_->setInterval(milliseconds);
    }

private:
    DisplayWindow& w_;
};

// The engine is built on the adapter, so adapter_ has to be declared before engine_ in the class:
// members are initialised in the order of declaration, whatever the order written here.
DisplayWindow::DisplayWindow(MainIntervalWriter writeMainInterval, TimerClock& clock,
                             QWidget* parent)
    : QWidget(parent),
      writeMainInterval_(std::move(writeMainInterval)),
      adapter_(std::make_unique<Adapter>(*this)),
      engine_(*adapter_) {
    setUpWindow();
    // Back to front, so that each later control covers the earlier ones it overlaps.
    buildDigitLabels();
    buildIntervalControls();
    // Enabled with interval 0: it does not tick until something gives it an interval.
    countdownTimer_ =
        new IntervalTimer(QString::fromLatin1(display_layout::kCountdownTimer), 0, this, clock);
    countdownTimer_->setEnabled(true);
    new RepaintPacer(*this);
    // Connected last, so that the initial values above reported nothing.
    connectEngine();
}

void DisplayWindow::setUpWindow() {
    using namespace display_layout;
    // Comes before this window's fonts are made, here and for the controls built later.
    installFontSubstitutes();
    setObjectName(QString::fromLatin1(kWindowName));
    setWindowTitle(display_texts::userText(display_texts::kTitle));
    setWindowIcon(programIcon());
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(layoutFont(kWindowFont));
    // The stored place is the client area's, and setGeometry places the client area.
    setGeometry(twipsToPixels(kScreenLeftTwips), twipsToPixels(kScreenTopTwips),
                twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
}

// The window owns the labels as their parent; the array only points to them. Label i takes layout
// entry i, so kDigitLabels needs at least as many entries as digitLabels_.
void DisplayWindow::buildDigitLabels() {
    for (std::size_t i = 0; i < digitLabels_.size(); ++i) {
        auto* label = new CaptionLabel(this);
        applyLayout(*label, display_layout::kDigitLabels[i]);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QStringLiteral("8"));
        label->setColours(colour::kMenuText, colour::kPureGreen);
        digitLabels_[i] = label;
    }
}

void DisplayWindow::buildIntervalControls() {
    using namespace display_layout;
    intervalLabel_ = new CaptionLabel(this);
    applyLayout(*intervalLabel_, kIntervalLabel);
    intervalLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intervalLabel_->setCaption(QStringLiteral("0"));
    intervalLabel_->setColours(colour::kButtonText, kOrange);

    intervalSlider_ = new SelectionSlider(Qt::Horizontal, this);
    applyLayout(*intervalSlider_, kIntervalSlider);
    // The range comes before the value, because a slider clamps its value to the range in force.
    intervalSlider_->setRange(kIntervalSliderMinimum, kIntervalSliderMaximum);
    intervalSlider_->setValue(0);
    intervalSlider_->setSingleStep(kIntervalSliderSmallChange);
    intervalSlider_->setPageStep(kIntervalSliderLargeChange);
    intervalSlider_->setTickPosition(QSlider::TicksBothSides);
    intervalSlider_->setTickInterval(kIntervalSliderTickInterval);
    intervalSlider_->setSelectionStart(0);
    intervalSlider_->setSelectionLength(kIntervalSliderSelectionLength);
    intervalSlider_->setFocusPolicy(Qt::StrongFocus);
    // The window is not shown yet: Qt remembers the choice and gives the slider the keyboard once
    // the window becomes active.
    intervalSlider_->setFocus();
    // The slider draws no ground of its own: its edge shows the window's.
    auto* ring = new FocusRing(this);
    // The colour is passed as a function, so each call resolves it against the palette of that
    // moment. It is the same colour that paintEvent fills with.
    ring->watch(*intervalSlider_, [this] { return resolveColour(colour::kMenuText, palette()); });
    new FocusCues(*this);
}

// Needs the slider, the label and the timer to exist already. The lambdas hold a reference to the
// member engine_, which keeps its address because a QObject cannot be copied or moved.
void DisplayWindow::connectEngine() {
    DisplayEngine& e = engine_;
    // The new value is not passed along; the engine can read it through the adapter's sliderValue.
    connect(intervalSlider_, &QSlider::valueChanged, this, [&e] { e.intervalSliderChanged(); });
    connect(intervalLabel_, &CaptionLabel::captionChanged, this,
            [&e] { e.intervalLabelChanged(); });
    connect(countdownTimer_, &IntervalTimer::ticked, this, [&e] { e.countdownTick(); });
}

// Defaulted here and not in the header, because deleting the adapter needs the complete Adapter
// type, which only this file defines.
DisplayWindow::~DisplayWindow() = default;

// Fills the whole client area, as WA_OpaquePaintEvent demands; Qt clips the painting to the region
// being updated. The colour is resolved anew on each paint, so a changed palette shows at the next
// one.
void DisplayWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), resolveColour(colour::kMenuText, palette()));
}

}  // namespace whirlomat
