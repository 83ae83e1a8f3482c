// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "frm_display.h"

#include <QIcon>
#include <QPainter>

#include "display_window/display_window_layout.h"
#include "main_window/main_window_instance.h"
#include "toolkit/caption_label.h"
#include "toolkit/colour_value.h"
#include "toolkit/fonts.h"
#include "toolkit/frame_pacer.h"
#include "toolkit/interval_timer.h"
#include "toolkit/selection_slider.h"
#include "toolkit/text_conversion.h"

using namespace whirlomat;

// The display window's controls, and the main window's interval text, as DisplayEngine sees them.
class frmDisplay::Adapter final : public DisplayControls {
public:
    explicit Adapter(frmDisplay& window) : w_(window) {}

    int sliderValue() const override { return w_.Slider1_->value(); }
    void setSliderSelectionLength(int length) override { w_.Slider1_->setSelectionLength(length); }
    std::string speedCaption() const override { return w_.lblSpeed_->caption().toStdString(); }
    void setSpeedCaption(std::string_view caption) override {
        w_.lblSpeed_->setCaption(toQString(caption));
    }
    void setMainIntervalText(std::string_view text) override {
        w_.writeMainInterval_(toQString(text));
    }
    void setDigitCaption(int index, std::string_view caption) override {
        w_.lblDisplay_.at(static_cast<std::size_t>(index))->setCaption(toQString(caption));
    }
    void setTimerEnabled(bool enabled) override { w_.tmrDisplay_->setEnabled(enabled); }
    void setTimerInterval(int milliseconds) override { w_.tmrDisplay_->setInterval(milliseconds); }

private:
    frmDisplay& w_;
};

frmDisplay::frmDisplay(QWidget* parent, TimerClock& clock)
    : frmDisplay(&writeMainCountdownInterval, parent, clock) {}

frmDisplay::frmDisplay(MainIntervalWriter writeMainInterval, QWidget* parent, TimerClock& clock)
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
    for (std::size_t i = 0; i < lblDisplay_.size(); ++i) {
        auto* label = new CaptionLabel(this);
        label->setObjectName(QStringLiteral("lblDisplay(%1)").arg(i));
        label->setFont(layoutFont(font::kAgencyFb, 144, FontStyle::Bold));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCaption(QStringLiteral("8"));
        label->setColours(colour::kMenuText, colour::kPureGreen);
        label->setGeometry(
            toPixels({kLblDisplayLefts[i], kLblDisplayTop, kLblDisplayWidth, kLblDisplayHeight}));
        lblDisplay_[i] = label;
    }

    lblSpeed_ = new CaptionLabel(this);
    lblSpeed_->setObjectName(QStringLiteral("lblSpeed"));
    lblSpeed_->setFont(layoutFont(font::kAgencyFb, 27.75, FontStyle::Bold));
    lblSpeed_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSpeed_->setCaption(QStringLiteral("0"));
    lblSpeed_->setColours(colour::kButtonText, kOrange);
    lblSpeed_->setGeometry(toPixels(kLblSpeedPlace));

    Slider1_ = new SelectionSlider(Qt::Horizontal, this);
    Slider1_->setObjectName(QStringLiteral("Slider1"));
    Slider1_->setRange(kSlider1Minimum, kSlider1Maximum);
    Slider1_->setValue(0);
    Slider1_->setSingleStep(kSlider1SmallChange);
    Slider1_->setPageStep(kSlider1LargeChange);
    Slider1_->setTickPosition(QSlider::TicksBothSides);
    Slider1_->setTickInterval(1);
    Slider1_->setSelectionStart(0);
    Slider1_->setSelectionLength(kSlider1SelectionLength);
    Slider1_->setFocusPolicy(Qt::StrongFocus);
    Slider1_->setGeometry(toPixels(kSlider1Place));
    Slider1_->setFocus();

    // Enabled with interval 0: it does not tick until something gives it an interval.
    tmrDisplay_ = new IntervalTimer(QStringLiteral("tmrDisplay"), 0, this, clock);
    tmrDisplay_->setEnabled(true);

    new FramePacer(*this);

    // Connected last, so that the initial values above reported nothing.
    DisplayEngine& e = engine_;
    connect(Slider1_, &QSlider::valueChanged, this, [&e] { e.Slider1_Change(); });
    connect(lblSpeed_, &CaptionLabel::captionChanged, this, [&e] { e.lblSpeed_Change(); });
    connect(tmrDisplay_, &IntervalTimer::timer, this, [&e] { e.tmrDisplay_Timer(); });
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), resolveColour(colour::kMenuText, palette()));
}
