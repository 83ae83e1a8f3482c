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

#include "toolkit/controls/caption_label.h"
#include "toolkit/controls/colour_panel.h"
#include "toolkit/controls/grid_shape.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/timing/interval_timer.h"

class QMainWindow;

namespace whirlomat {

struct MainWindowControls {
    ColourPanel* ground = nullptr;  // the client area; seen only beyond digitPanel
    ColourPanel* digitPanel = nullptr;
    ColourPanel* controlsPanel = nullptr;

    std::array<CaptionLabel*, 5> digitCells{};
    QLabel* endPicture = nullptr;
    CaptionLabel* endLabel = nullptr;
    GridShape* grid = nullptr;

    QPushButton* countdownButton = nullptr;
    QPushButton* pauseCountdownButton = nullptr;
    QPushButton* spinButton = nullptr;
    QPushButton* autoSpinButton = nullptr;
    QPushButton* pauseAutoSpinButton = nullptr;
    QPushButton* zeroButton = nullptr;
    QPushButton* exitButton = nullptr;
    TextBox* numberBox = nullptr;
    TextBox* countdownIntervalBox = nullptr;
    TextBox* spinIntervalBox = nullptr;
    TextBox* multiplierBox = nullptr;
    TextBox* productBox = nullptr;
    QSlider* countdownSlider = nullptr;
    CaptionLabel* spinSpeedLabel = nullptr;
    CaptionLabel* countdownSpeedLabel = nullptr;
    CaptionLabel* millisecondsLabel = nullptr;
    GridShape* buttonBand = nullptr;

    IntervalTimer* singleSpinTimer = nullptr;
    IntervalTimer* autoSpinTimer = nullptr;
    IntervalTimer* spareTimer = nullptr;
    IntervalTimer* countdownTimer = nullptr;

    QMenu* outputMenu = nullptr;
    QAction* fiveCellsItem = nullptr;
    QAction* fourCellsItem = nullptr;
    QAction* threeCellsItem = nullptr;
    QAction* twoCellsItem = nullptr;
    QAction* oneCellItem = nullptr;
    QMenu* visualMenu = nullptr;
    QAction* normalItem = nullptr;
    QAction* negativeItem = nullptr;
    QAction* fluroItem = nullptr;
    QAction* greyItem = nullptr;
    QAction* schemesGridSeparator = nullptr;
    QAction* showGridItem = nullptr;
    QAction* hideGridItem = nullptr;
    QAction* gridControlsSeparator = nullptr;
    QAction* hideControlsItem = nullptr;
    QAction* showControlsItem = nullptr;
};

// Builds the window's content, places it from the layout table and sets the stacking and tab
// order. The window's title, icon, size and place are set here too. The timers run on clock.
MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock);

// The controls that take the keyboard focus, in the order Tab visits them.
std::vector<QWidget*> mainWindowTabOrder(const MainWindowControls& c);

// The title: the program's name, 92 blanks, then the maker's web address.
QString mainWindowTitle();

}  // namespace whirlomat
