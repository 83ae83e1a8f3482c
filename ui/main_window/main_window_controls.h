// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Every control, timer and menu item of the main window, created with the values the window
// shows before its load step runs. Creating them connects no handler, so loading these initial
// values reports no change to anyone.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <vector>

#include "toolkit/caption_label.h"
#include "toolkit/colour_frame.h"
#include "toolkit/hatch_shape.h"
#include "toolkit/interval_timer.h"
#include "toolkit/text_box.h"

class QMainWindow;

namespace whirlomat {

struct MainWindowControls {
    ColourFrame* ground = nullptr;  // the client area; seen only beyond Frame2
    ColourFrame* Frame2 = nullptr;
    ColourFrame* frmControl = nullptr;

    std::array<CaptionLabel*, 5> Label1{};
    QLabel* imgStop = nullptr;
    CaptionLabel* lblStop = nullptr;
    HatchShape* shpGrid = nullptr;

    QPushButton* cmdstart = nullptr;
    QPushButton* cmdPause = nullptr;
    QPushButton* cmdSpin = nullptr;
    QPushButton* cmdAuto = nullptr;
    QPushButton* CmdPauseAuto = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;
    TextBox* txtStart = nullptr;
    TextBox* txtInterval = nullptr;
    TextBox* txtloop = nullptr;
    TextBox* txtMulti = nullptr;
    TextBox* txtCopy = nullptr;
    QSlider* sldSpeed = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label5 = nullptr;
    HatchShape* Shape1 = nullptr;

    IntervalTimer* tmr4 = nullptr;
    IntervalTimer* Timer1 = nullptr;
    IntervalTimer* Timer2 = nullptr;
    IntervalTimer* Timer3 = nullptr;

    QMenu* mnuOut = nullptr;
    QAction* mnufive = nullptr;
    QAction* mnuFour = nullptr;
    QAction* mnuThree = nullptr;
    QAction* mnuTwo = nullptr;
    QAction* mnuOne = nullptr;
    QMenu* mnuvisual = nullptr;
    QAction* mnuNormal = nullptr;
    QAction* mnuNeg = nullptr;
    QAction* MnuFluro = nullptr;
    QAction* mnuGrey = nullptr;
    QAction* mnuhython = nullptr;
    QAction* mnogrideShow = nullptr;
    QAction* mnuGridNO = nullptr;
    QAction* mnuhyphon2 = nullptr;
    QAction* mnuControlHide = nullptr;
    QAction* mnuControlShow = nullptr;
};

// Builds the window's content, places it from the layout table and sets the stacking and tab
// order. The window's title, icon, size and place are set here too. The timers run on clock.
MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock);

// The controls that take the keyboard focus, in the order Tab visits them.
std::vector<QWidget*> mainWindowTabOrder(const MainWindowControls& c);

// The title: the program's name, 92 blanks, then the maker's web address.
QString mainWindowTitle();

}  // namespace whirlomat
