// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window's widgets as the digit engine and IntervalsAndProduct, which keeps the settings,
// see them.

#include "main_window/main_window_controls.h"
#include "whirlomat/engine_controls.h"
#include "whirlomat/intervals_and_product.h"

namespace whirlomat {

class WindowControlsAdapter final : public EngineControls, public IntervalsAndProductControls {
public:
    explicit WindowControlsAdapter(const MainWindowControls& controls) : controls_(controls) {}

    std::string cellCaption(int cell) const override;
    void setCellCaption(int cell, std::string_view caption) override;
    void setCellVisible(int cell, bool visible) override;
    void setControlVisible(HideableControl control, bool visible) override;
    void setNumberText(std::string_view text) override;
    std::string spinIntervalText() const override;
    void setTimerEnabled(TimerName timer, bool enabled) override;
    void setTimerInterval(TimerName timer, int milliseconds) override;

    int sliderValue() const override;
    void setSliderValue(int value) override;
    std::string intervalText() const override;
    void setIntervalText(std::string_view text) override;
    std::string multiplierText() const override;
    std::string numberText() const override;
    void setProductText(std::string_view text) override;

private:
    CaptionLabel* cell(int index) const;  // null for an index that is not a cell
    QWidget& widgetOf(HideableControl control) const;

    const MainWindowControls& controls_;
};

}  // namespace whirlomat
