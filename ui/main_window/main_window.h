// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window: five huge digit cells, the controls panel below them and the "Output" and
// "Visual" menus.
//
// How it is put together: MainWindowControls builds every widget, timer and menu item from the
// window's layout table; this class connects their events to handlers. The digit engine
// (DigitEngine, no Qt) does all the counting and spinning, and IntervalsAndProduct (no Qt either)
// keeps the intervals and the product in step; both reach the widgets through
// WindowControlsAdapter. Start-up, the colour schemes and the two menus live here; no logic hides
// in the widgets.

#include <QMainWindow>

#include "main_window/main_window_controls.h"
#include "main_window/window_controls_adapter.h"
#include "whirlomat/clock_seeded_random.h"
#include "whirlomat/digit_engine.h"
#include "whirlomat/intervals_and_product.h"

namespace whirlomat {

struct ColourScheme;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window with all its controls, its timers running on clock, and runs its load
    // step; the caller shows it.
    explicit MainWindow(TimerClock& clock, QWidget* parent = nullptr);

    const DigitEngine& engine() const { return engine_; }
    // Writes the countdown interval text as a user's edit would, running its change chain.
    void writeCountdownInterval(const QString& text) {
        controls_.countdownIntervalBox->write(text);
    }

private:
    void connectEngine();
    void connectIntervalsAndProduct();
    void connectMenus();
    void load();
    void writeLoadStepMarks();
    void exitClicked();

    // The menus' actions; the check marks are written after them (main_window_menus.cpp).
    void showCells(const std::array<bool, kCellCount>& shown);
    void applyScheme(const ColourScheme& scheme);
    void showGrid(bool shown);
    void showControlsPanel(bool shown);

    TimerClock& clock_;
    MainWindowControls controls_;
    WindowControlsAdapter adapter_;
    ClockSeededRandom random_;
    DigitEngine engine_;
    IntervalsAndProduct intervalsAndProduct_;
};

}  // namespace whirlomat
