#pragma once
// The secondary display window, frmDisplay: eight big green digit labels, a speed label and a
// slider that sets the main window's countdown interval. Nothing in the program opens it.
//
// This class builds the controls from the window's layout table and wires them to
// DisplayEngine (no Qt), which reaches them, and the main window's interval text, through
// DisplayControlsAdapter.

#include <QWidget>
#include <array>

#include "toolkit/timer_clock.h"
#include "whirlomat/display_engine.h"

namespace whirlomat {
class CaptionLabel;
class SelectionSlider;
}  // namespace whirlomat

class frmDisplay : public QWidget {
    Q_OBJECT
public:
    // Its timer runs on clock.
    explicit frmDisplay(QWidget* parent = nullptr,
                        whirlomat::TimerClock& clock = whirlomat::monotonicClock());
    ~frmDisplay() override;

    const whirlomat::DisplayEngine& engine() const { return engine_; }
    whirlomat::DisplayEngine& engine() { return engine_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Adapter;

    whirlomat::ContractTimer* tmrDisplay_ = nullptr;
    whirlomat::SelectionSlider* Slider1_ = nullptr;
    whirlomat::CaptionLabel* lblSpeed_ = nullptr;
    std::array<whirlomat::CaptionLabel*, 8> lblDisplay_{};
    std::unique_ptr<Adapter> adapter_;
    whirlomat::DisplayEngine engine_;
};
