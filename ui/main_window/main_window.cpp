// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window.h"

#include "main_window/main_window_keyboard.h"
#include "main_window/main_window_layout.h"
#include "toolkit/desktop/program_end.h"
#include "toolkit/timing/repaint_pacer.h"

using namespace whirlomat;

MainWindow::MainWindow(TimerClock& clock, QWidget* parent)
    : QMainWindow(parent),
      clock_(clock),
      c_(buildMainWindowControls(*this, clock)),
      adapter_(c_),
      engine_(adapter_, random_),
      speeds_(adapter_) {
    // Handlers are connected only now, so the initial values above reported nothing.
    connectEngine();
    connectSettings();
    connectMenus();
    connect(c_.exitButton, &QPushButton::clicked, this, &MainWindow::exitClicked);
    new RepaintPacer(*this);
    setUpKeyboard(*this, c_);
    load();
}

void MainWindow::connectEngine() {
    DigitEngine& e = engine_;
    for (TimerName timer : kTimerNames)
        connect(&c_.timer(timer), &IntervalTimer::timer, this, [&e, timer] { e.tick(timer); });
    connect(c_.spinButton, &QPushButton::clicked, this, [&e] { e.spinClicked(); });
    connect(c_.autoSpinButton, &QPushButton::clicked, this, [&e] { e.autoSpinClicked(); });
    connect(c_.pauseAutoSpinButton, &QPushButton::clicked, this,
            [&e] { e.pauseAutoSpinClicked(); });
    connect(c_.countdownButton, &QPushButton::clicked, this, [&e] { e.startCountdownClicked(); });
    connect(c_.pauseCountdownButton, &QPushButton::clicked, this,
            [&e] { e.pauseCountdownClicked(); });
    connect(c_.zeroButton, &QPushButton::clicked, this, [&e] { e.zeroClicked(); });
    connect(c_.numberBox, &TextBox::clicked, this, [&e] { e.numberTextClicked(); });
}

void MainWindow::connectSettings() {
    SpeedAndMultiplier& s = speeds_;
    connect(c_.countdownSlider, &QSlider::valueChanged, this, [&s] { s.countdownSliderChanged(); });
    connect(c_.countdownIntervalBox, &TextBox::changed, this,
            [&s] { s.countdownIntervalChanged(); });
    connect(c_.spinIntervalBox, &TextBox::changed, this, [&s] { s.spinIntervalChanged(); });
    connect(c_.multiplierBox, &TextBox::changed, this, [&s] { s.multiplierChanged(); });
    connect(c_.numberBox, &TextBox::changed, this, [&s] { s.numberChanged(); });
}

// The start-up scheme, then the check marks.
void MainWindow::load() {
    applyScheme(layout::kSchemeChoices[layout::kStartUpScheme].scheme);
    writeStartUpMarks();
}

void MainWindow::exitClicked() {
    endProgramNow(clock_);
}
