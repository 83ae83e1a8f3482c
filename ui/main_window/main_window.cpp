// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window.h"

#include "main_window/main_window_keyboard.h"
#include "main_window/main_window_layout.h"
#include "toolkit/desktop/program_end.h"
#include "toolkit/timing/repaint_pacer.h"

namespace whirlomat {

// engine_ takes adapter_ and random_ by name, so the class must declare both before it. random_ is
// missing from this list but is still default-initialised in its declared place, between adapter_
// and engine_. clock_ is a reference, so the caller's clock must outlive the window.
MainWindow::MainWindow(TimerClock& clock, QWidget* parent)
    : QMainWindow(parent),
      clock_(clock),
      controls_(buildMainWindowControls(*this, clock)),
      adapter_(controls_),
      engine_(adapter_, random_),
      intervalsAndProduct_(adapter_) {
    // Handlers are connected only now, so the initial values above reported nothing.
    connectEngine();
    connectIntervalsAndProduct();
    connectMenus();
    connect(controls_.exitButton, &QPushButton::clicked, this, &MainWindow::exitClicked);
    new RepaintPacer(*this);
    setUpKeyboard(*this, controls_);
    load();
}

void MainWindow::connectEngine() {
    DigitEngine& e = engine_;
    // timer is captured by value because the loop variable is gone after each pass; every
    // connection keeps its own name to hand to tick. e can be captured by reference, since that
    // binds to engine_ itself.
    for (TimerName timer : kTimerNames)
        connect(&controls_.timer(timer), &IntervalTimer::ticked, this,
                [&e, timer] { e.tick(timer); });
    connect(controls_.spinButton, &QPushButton::clicked, this, [&e] { e.spinClicked(); });
    connect(controls_.autoSpinButton, &QPushButton::clicked, this, [&e] { e.autoSpinClicked(); });
    connect(controls_.pauseAutoSpinButton, &QPushButton::clicked, this,
            [&e] { e.pauseAutoSpinClicked(); });
    connect(controls_.countdownButton, &QPushButton::clicked, this,
            [&e] { e.startCountdownClicked(); });
    connect(controls_.pauseCountdownButton, &QPushButton::clicked, this,
            [&e] { e.pauseCountdownClicked(); });
    connect(controls_.zeroButton, &QPushButton::clicked, this, [&e] { e.zeroClicked(); });
    connect(controls_.numberBox, &TextBox::clicked, this, [&e] { e.numberTextClicked(); });
}

void MainWindow::connectIntervalsAndProduct() {
    IntervalsAndProduct& s = intervalsAndProduct_;
    connect(controls_.countdownSlider, &QSlider::valueChanged, this,
            [&s] { s.countdownSliderChanged(); });
    // writeCountdownInterval writes this same box, so an interval set from outside the window
    // takes the same path as a typed one.
    connect(controls_.countdownIntervalBox, &TextBox::changed, this,
            [&s] { s.countdownIntervalChanged(); });
    connect(controls_.spinIntervalBox, &TextBox::changed, this, [&s] { s.spinIntervalChanged(); });
    connect(controls_.multiplierBox, &TextBox::changed, this, [&s] { s.multiplierChanged(); });
    connect(controls_.numberBox, &TextBox::changed, this, [&s] { s.numberChanged(); });
}

// The start-up scheme, then the check marks.
void MainWindow::load() {
    // kLoadStepScheme is an index into kSchemeChoices, so reordering that table changes the
    // start-up scheme unless the index follows. The colours set here replace the button-face ones
    // the cells were built with.
    applyScheme(layout::kSchemeChoices[layout::kLoadStepScheme].scheme);
    writeLoadStepMarks();
}

// Hands over the same clock that the window's timers run on.
void MainWindow::exitClicked() {
    endProgramNow(clock_);
}

}  // namespace whirlomat
