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
#include "whirlomat/engine_controls.h"

class QMainWindow;

namespace whirlomat {

// What the program works on after it is built. The client area, the three panel labels, the button
// band and the two menus are built too, but nothing changes them later, so they are not kept here.
struct MainWindowControls {
    ColourPanel* digitPanel = nullptr;
    ColourPanel* controlsPanel = nullptr;

    std::array<CaptionLabel*, kCellCount> digitCells{};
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

    // In the order of TimerName.
    std::array<IntervalTimer*, kTimerNames.size()> timers{};
    IntervalTimer& timer(TimerName name) const { return *timers[static_cast<std::size_t>(name)]; }

    // Menu items, one for each row of their choice tables in the layout and in that order; the
    // program marks them. Vectors, so that only the files that read the layout table are rebuilt
    // when it changes.
    std::vector<QAction*> cellCountItems;
    std::vector<QAction*> schemeItems;
    std::vector<QAction*> gridItems;
    std::vector<QAction*> controlsPanelItems;
};

// Builds the window's content, names and places it from the layout table and sets the stacking
// order. The window's title, icon, size and place are set here too. The timers run on clock.
MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock);

// The title: the program's name, a long run of blanks, then the maker's web address.
QString mainWindowTitle();

}  // namespace whirlomat
