// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_controls_adapter.h"

#include "toolkit/units/text_conversion.h"

namespace whirlomat {

CaptionLabel& WindowControlsAdapter::cell(int index) const {
    Q_ASSERT(index >= 0 && index < kCellCount);
    return *c_.digitCells[static_cast<std::size_t>(index)];
}

QWidget& WindowControlsAdapter::widgetOf(HideableControl control) const {
    switch (control) {
        case HideableControl::endPicture:
            return *c_.endPicture;
        case HideableControl::endLabel:
            return *c_.endLabel;
        case HideableControl::countdownButton:
            return *c_.countdownButton;
        case HideableControl::pauseCountdownButton:
            return *c_.pauseCountdownButton;
        case HideableControl::autoSpinButton:
            return *c_.autoSpinButton;
        case HideableControl::pauseAutoSpinButton:
            return *c_.pauseAutoSpinButton;
    }
    Q_UNREACHABLE();
}

std::string WindowControlsAdapter::cellCaption(int index) const {
    return cell(index).caption().toStdString();
}

void WindowControlsAdapter::setCellCaption(int index, std::string_view caption) {
    cell(index).setCaption(toQString(caption));
}

void WindowControlsAdapter::setCellVisible(int index, bool visible) {
    cell(index).setVisible(visible);
}

void WindowControlsAdapter::setControlVisible(HideableControl which, bool visible) {
    widgetOf(which).setVisible(visible);
}

void WindowControlsAdapter::setNumberText(std::string_view text) {
    c_.numberBox->write(toQString(text));
}

std::string WindowControlsAdapter::spinIntervalText() const {
    return c_.spinIntervalBox->text().toStdString();
}

void WindowControlsAdapter::setTimerEnabled(TimerName which, bool enabled) {
    c_.timer(which).setEnabled(enabled);
}

void WindowControlsAdapter::setTimerInterval(TimerName which, int milliseconds) {
    c_.timer(which).setInterval(milliseconds);
}

int WindowControlsAdapter::sliderValue() const {
    return c_.countdownSlider->value();
}

void WindowControlsAdapter::setSliderValue(int value) {
    c_.countdownSlider->setValue(value);
}

std::string WindowControlsAdapter::intervalText() const {
    return c_.countdownIntervalBox->text().toStdString();
}

void WindowControlsAdapter::setIntervalText(std::string_view text) {
    c_.countdownIntervalBox->write(toQString(text));
}

std::string WindowControlsAdapter::multiplierText() const {
    return c_.multiplierBox->text().toStdString();
}

std::string WindowControlsAdapter::numberText() const {
    return c_.numberBox->text().toStdString();
}

void WindowControlsAdapter::setProductText(std::string_view text) {
    c_.productBox->write(toQString(text));
}

}  // namespace whirlomat
