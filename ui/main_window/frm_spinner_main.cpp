// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "frm_spinner_main.h"

#include "main_window/colour_schemes.h"
#include "main_window/main_window_keyboard.h"
#include "toolkit/frame_pacer.h"
#include "toolkit/program_end.h"

using namespace whirlomat;

// Each part is built on the one before: the controls, then the adapter over them, then the engine
// and speeds_ over the adapter. C++ initialises members in the order the class declares them,
// whatever this list says, so the declarations must keep that order.
frmSpinnerMain::frmSpinnerMain(QWidget* parent, TimerClock& clock)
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
    connect(c_.cmdExit, &QPushButton::clicked, this, &frmSpinnerMain::cmdExit_Click);
    new FramePacer(*this);
    setUpKeyboard(*this, c_);
    Form_Load();
}

// The lambdas capture e by reference, which binds them to engine_ itself and not to the local
// name, so they stay valid after this method returns.
void frmSpinnerMain::connectEngine() {
    DigitEngine& e = engine_;
    connect(c_.cmdSpin, &QPushButton::clicked, this, [&e] { e.cmdSpin_Click(); });
    connect(c_.tmr4, &IntervalTimer::timer, this, [&e] { e.tmr4_Timer(); });
    connect(c_.cmdAuto, &QPushButton::clicked, this, [&e] { e.cmdAuto_Click(); });
    connect(c_.Timer1, &IntervalTimer::timer, this, [&e] { e.Timer1_Timer(); });
    connect(c_.CmdPauseAuto, &QPushButton::clicked, this, [&e] { e.CmdPauseAuto_Click(); });
    connect(c_.cmdstart, &QPushButton::clicked, this, [&e] { e.cmdstart_Click(); });
    connect(c_.cmdPause, &QPushButton::clicked, this, [&e] { e.cmdPause_Click(); });
    connect(c_.Timer3, &IntervalTimer::timer, this, [&e] { e.Timer3_Timer(); });
    connect(c_.cmdClear, &QPushButton::clicked, this, [&e] { e.cmdClear_Click(); });
    connect(c_.txtStart, &TextBox::clicked, this, [&e] { e.txtStart_Click(); });
}

void frmSpinnerMain::connectSettings() {
    SpeedAndMultiplier& s = speeds_;
    connect(c_.sldSpeed, &QSlider::valueChanged, this, [&s] { s.sldSpeed_Change(); });
    connect(c_.txtInterval, &TextBox::changed, this, [&s] { s.txtInterval_Change(); });
    connect(c_.txtloop, &TextBox::changed, this, [&s] { s.txtloop_Change(); });
    connect(c_.txtMulti, &TextBox::changed, this, [&s] { s.txtMulti_Change(); });
    // txtStart reports to two objects: a click goes to the engine, a change of its text goes here.
    connect(c_.txtStart, &TextBox::changed, this, [&s] { s.txtStart_Change(); });
}

// Only the colour scheme is really applied. The cell, grid and panel marks below show or hide
// nothing, so they must agree with the state in which buildMainWindowControls leaves those
// widgets.
void frmSpinnerMain::Form_Load() {
    fluro();
    c_.mnuNeg->setChecked(false);
    c_.mnuNormal->setChecked(false);
    c_.mnuGrey->setChecked(false);
    c_.MnuFluro->setChecked(true);
    c_.mnuControlShow->setChecked(true);
    c_.mnuOne->setChecked(false);
    c_.mnuTwo->setChecked(false);
    c_.mnuThree->setChecked(false);
    c_.mnuFour->setChecked(false);
    c_.mnufive->setChecked(true);
    c_.mnogrideShow->setChecked(false);
    c_.mnuGridNO->setChecked(true);
}

void frmSpinnerMain::cmdExit_Click() {
    endProgramNow(clock_);
}

// Recolours hidden cells too, so a cell that the Output menu shows later already has the current
// scheme. kNegative, for example, gives Frame2 and the cells kButtonText and the digits
// kHighlightText.
void frmSpinnerMain::applyScheme(const ColourScheme& scheme) {
    c_.Frame2->setBackgroundColour(scheme.ground);
    for (CaptionLabel* cell : c_.Label1) {
        cell->setBackgroundColour(scheme.cell);
        cell->setTextColour(scheme.digit);
    }
}

// The four scheme methods change colours only. Menu check marks are written by the callers, so a
// new caller has to update them itself.
void frmSpinnerMain::normal() {
    applyScheme(scheme::kNormal);
}
void frmSpinnerMain::negative() {
    applyScheme(scheme::kNegative);
}
void frmSpinnerMain::grey() {
    applyScheme(scheme::kGrey);
}
void frmSpinnerMain::fluro() {
    applyScheme(scheme::kFluro);
}
