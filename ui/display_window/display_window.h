// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The secondary display window, DisplayWindow: eight big green digit labels, an interval label and
// a slider that sets the main window's countdown interval. Nothing in the program opens it, and it
// is kept working all the same (docs/deliberate-ways.md).
//
// This class builds the controls from the window's layout table and wires them to
// DisplayEngine (no Qt), which reaches them through DisplayWindow::Adapter, and the main window's
// interval text through the writer it is given.

#include <QWidget>
#include <array>
#include <functional>

#include "toolkit/timing/timer_clock.h"
#include "whirlomat/display_engine.h"

namespace whirlomat {

class CaptionLabel;
class SelectionSlider;

class DisplayWindow : public QWidget {
    Q_OBJECT
public:
    // Writes the main window's countdown interval text.
    using MainIntervalWriter = std::function<void(const QString&)>;

    // The slider writes the main window's countdown interval through writeMainInterval; the
    // window's timer runs on clock.
    DisplayWindow(MainIntervalWriter writeMainInterval, TimerClock& clock,
                  QWidget* parent = nullptr);
    ~DisplayWindow() override;

    const DisplayEngine& engine() const { return engine_; }
    DisplayEngine& engine() { return engine_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Adapter;

    void setUpWindow();
    void buildDigitLabels();
    void buildIntervalControls();
    void connectEngine();

    IntervalTimer* countdownTimer_ = nullptr;
    SelectionSlider* intervalSlider_ = nullptr;
    CaptionLabel* intervalLabel_ = nullptr;
    std::array<CaptionLabel*, 8> digitLabels_{};
    MainIntervalWriter writeMainInterval_;
    std::unique_ptr<Adapter> adapter_;
    DisplayEngine engine_;
};

}  // namespace whirlomat
