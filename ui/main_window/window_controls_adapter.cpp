// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_controls_adapter.h"

#include "toolkit/controls/control_at.h"
#include "toolkit/units/text_conversion.h"

namespace whirlomat {

// The engine checks its indices; this check keeps a fault there from reaching past the cells in
// any build.
CaptionLabel* WindowControlsAdapter::cell(int index) const {
    return controlAt(controls_.digitCells, index, "cell");
}

// There is no default case, so a compiler that checks switches over enums can point out a new
// HideableControl with no widget here. Every case returns, so the end is reached only by a value
// outside the enumerators, which is undefined behaviour in a release build.
QWidget& WindowControlsAdapter::widgetOf(HideableControl control) const {
    switch (control) {
        case HideableControl::endPicture:
            return *controls_.endPicture;
        case HideableControl::endLabel:
            return *controls_.endLabel;
        case HideableControl::countdownButton:
            return *controls_.countdownButton;
        case HideableControl::pauseCountdownButton:
            return *controls_.pauseCountdownButton;
        case HideableControl::autoSpinButton:
            return *controls_.autoSpinButton;
        case HideableControl::pauseAutoSpinButton:
            return *controls_.pauseAutoSpinButton;
    }
    Q_UNREACHABLE();
}

// Reads caption(), the latest one set, and not QLabel::text(), which can lag until the label's
// next frame: the engine reads back at once what it has just written. An empty result means either
// a blank cell or an index that is not a cell.
std::string WindowControlsAdapter::cellCaption(int index) const {
    const CaptionLabel* label = cell(index);
    return label ? label->caption().toStdString() : std::string();
}

void WindowControlsAdapter::setCellCaption(int index, std::string_view caption) {
    if (CaptionLabel* label = cell(index))
        label->setCaption(toQString(caption));
}

void WindowControlsAdapter::setCellVisible(int index, bool visible) {
    if (CaptionLabel* label = cell(index))
        label->setVisible(visible);
}

void WindowControlsAdapter::setControlVisible(HideableControl which, bool visible) {
    widgetOf(which).setVisible(visible);
}

void WindowControlsAdapter::setNumberText(std::string_view text) {
    controls_.numberBox->write(toQString(text));
}

// The text goes out just as the box holds it, empty or not a number included; nothing is parsed or
// checked here. This is the spin interval's box, while intervalText() reads the countdown's.
std::string WindowControlsAdapter::spinIntervalText() const {
    return controls_.spinIntervalBox->text().toStdString();
}

void WindowControlsAdapter::setTimerEnabled(TimerName which, bool enabled) {
    controls_.timer(which).setEnabled(enabled);
}

void WindowControlsAdapter::setTimerInterval(TimerName which, int milliseconds) {
    controls_.timer(which).setInterval(milliseconds);
}

int WindowControlsAdapter::sliderValue() const {
    return controls_.countdownSlider->value();
}

void WindowControlsAdapter::setSliderValue(int value) {
    controls_.countdownSlider->setValue(value);
}

std::string WindowControlsAdapter::intervalText() const {
    return controls_.countdownIntervalBox->text().toStdString();
}

void WindowControlsAdapter::setIntervalText(std::string_view text) {
    controls_.countdownIntervalBox->write(toQString(text));
}

std::string WindowControlsAdapter::multiplierText() const {
    return controls_.multiplierBox->text().toStdString();
}

// Reads the same box that setNumberText() writes, so the result can be the engine's number as well
// as typed text.
std::string WindowControlsAdapter::numberText() const {
    return controls_.numberBox->text().toStdString();
}

void WindowControlsAdapter::setProductText(std::string_view text) {
    controls_.productBox->write(toQString(text));
}

}  // namespace whirlomat
