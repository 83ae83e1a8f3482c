/*
 * Puts the digit engine's EngineControls interface on top of the main window's widgets. Calls
 * arrive with a cell index, an Item or a TimerName and plain text or flags, so no widget type
 * crosses into the engine.
 */
#pragma once
// The main window's widgets as the digit engine sees them.

#include "main_window_controls.h"
#include "whirlomat/engine_controls.h"

namespace whirlomat {

class EngineControlsAdapter final : public EngineControls {
public:
    explicit EngineControlsAdapter(const MainWindowControls& controls) : c_(controls) {}

    std::string cellCaption(int cell) const override;
    void setCellCaption(int cell, std::string_view caption) override;
    void setCellVisible(int cell, bool visible) override;
    void setItemVisible(Item item, bool visible) override;
    void setNumberText(std::string_view text) override;
    std::string spinIntervalText() const override;
    void setTimerEnabled(TimerName timer, bool enabled) override;
    void setTimerInterval(TimerName timer, int milliseconds) override;

private:
    CaptionLabel& cell(int index) const;
    QWidget& item(Item item) const;
    ContractTimer& timer(TimerName timer) const;

    // Held by reference, not copied: the controls must outlive this adapter, so a class holding
    // both has to declare the controls first.
    const MainWindowControls& c_;
};

}  // namespace whirlomat
