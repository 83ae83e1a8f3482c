// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window.h"

#include "main_window/colour_schemes.h"
#include "main_window/main_window_keyboard.h"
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
    connect(c_.spinButton, &QPushButton::clicked, this, [&e] { e.spinClicked(); });
    connect(c_.singleSpinTimer, &IntervalTimer::timer, this, [&e] { e.singleSpinTick(); });
    connect(c_.autoSpinButton, &QPushButton::clicked, this, [&e] { e.autoSpinClicked(); });
    connect(c_.autoSpinTimer, &IntervalTimer::timer, this, [&e] { e.autoSpinTick(); });
    connect(c_.pauseAutoSpinButton, &QPushButton::clicked, this,
            [&e] { e.pauseAutoSpinClicked(); });
    connect(c_.countdownButton, &QPushButton::clicked, this, [&e] { e.startCountdownClicked(); });
    connect(c_.pauseCountdownButton, &QPushButton::clicked, this,
            [&e] { e.pauseCountdownClicked(); });
    connect(c_.countdownTimer, &IntervalTimer::timer, this, [&e] { e.countdownTick(); });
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

void MainWindow::load() {
    fluro();
    c_.negativeItem->setChecked(false);
    c_.normalItem->setChecked(false);
    c_.greyItem->setChecked(false);
    c_.fluroItem->setChecked(true);
    c_.showControlsItem->setChecked(true);
    c_.oneCellItem->setChecked(false);
    c_.twoCellsItem->setChecked(false);
    c_.threeCellsItem->setChecked(false);
    c_.fourCellsItem->setChecked(false);
    c_.fiveCellsItem->setChecked(true);
    c_.showGridItem->setChecked(false);
    c_.hideGridItem->setChecked(true);
}

void MainWindow::exitClicked() {
    endProgramNow(clock_);
}

void MainWindow::applyScheme(const ColourScheme& scheme) {
    c_.digitPanel->setBackgroundColour(scheme.ground);
    for (CaptionLabel* cell : c_.digitCells) {
        cell->setBackgroundColour(scheme.cell);
        cell->setTextColour(scheme.digit);
    }
}

void MainWindow::normal() {
    applyScheme(scheme::kNormal);
}
void MainWindow::negative() {
    applyScheme(scheme::kNegative);
}
void MainWindow::grey() {
    applyScheme(scheme::kGrey);
}
void MainWindow::fluro() {
    applyScheme(scheme::kFluro);
}
