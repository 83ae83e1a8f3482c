#pragma once
// The main window, frmSpinnerMain: five huge digit cells, the controls panel below them and the
// "Output" and "Visual" menus.
//
// How it is put together: MainWindowControls builds every widget, timer and menu item from the
// window's layout table; this class connects their events to handlers. The digit engine
// (DigitEngine, no Qt) does all the counting and spinning and reaches the widgets through
// EngineControlsAdapter. Colour schemes and start-up live here; no logic hides in the widgets.

#include <QMainWindow>

#include "engine_controls_adapter.h"
#include "main_window_controls.h"
#include "whirlomat/clock_seeded_random.h"
#include "whirlomat/digit_engine.h"

namespace whirlomat {
struct ColourScheme;
}

class frmSpinnerMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window with all its controls and runs its load step; the caller shows it.
    explicit frmSpinnerMain(QWidget* parent = nullptr);

    // The colour schemes.
    void normal();
    void negative();
    void grey();
    void fluro();

    const whirlomat::DigitEngine& engine() const { return engine_; }

private:
    void connectEngine();
    void Form_Load();
    void cmdExit_Click();
    void applyScheme(const whirlomat::ColourScheme& scheme);

    whirlomat::MainWindowControls c_;
    whirlomat::EngineControlsAdapter engineControls_;
    whirlomat::ClockSeededRandom random_;
    whirlomat::DigitEngine engine_;
};
