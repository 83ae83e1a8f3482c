// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The secondary display window, frmDisplay: eight big green digit labels, a speed label and a
// slider that sets the main window's countdown interval. Nothing in the program opens it.
//
// This class builds the controls from the window's layout table and wires them to
// DisplayEngine (no Qt), which reaches them through frmDisplay::Adapter, and the main window's
// interval text through the writer it is given.

#include <QWidget>
#include <array>
#include <functional>

#include "toolkit/timer_clock.h"
#include "whirlomat/display_engine.h"

namespace whirlomat {
class CaptionLabel;
class SelectionSlider;
}  // namespace whirlomat

class frmDisplay : public QWidget {
    Q_OBJECT
public:
    // Writes the main window's countdown interval text.
    using MainIntervalWriter = std::function<void(const QString&)>;

    // By default the slider writes into the application's main window, creating it if needed.
    // The window's timer runs on clock.
    explicit frmDisplay(QWidget* parent = nullptr,
                        whirlomat::TimerClock& clock = whirlomat::monotonicClock());
    explicit frmDisplay(MainIntervalWriter writeMainInterval, QWidget* parent = nullptr,
                        whirlomat::TimerClock& clock = whirlomat::monotonicClock());
    ~frmDisplay() override;

    const whirlomat::DisplayEngine& engine() const { return engine_; }
    whirlomat::DisplayEngine& engine() { return engine_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Adapter;

    whirlomat::IntervalTimer* tmrDisplay_ = nullptr;
    whirlomat::SelectionSlider* Slider1_ = nullptr;
    whirlomat::CaptionLabel* lblSpeed_ = nullptr;
    std::array<whirlomat::CaptionLabel*, 8> lblDisplay_{};
    MainIntervalWriter writeMainInterval_;
    std::unique_ptr<Adapter> adapter_;
    whirlomat::DisplayEngine engine_;
};
