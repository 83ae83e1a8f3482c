// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_controls_adapter.h"

#include "toolkit/text_conversion.h"

namespace whirlomat {

CaptionLabel& WindowControlsAdapter::cell(int index) const {
    Q_ASSERT(index >= 0 && index < kCellCount);
    return *c_.Label1[static_cast<std::size_t>(index)];
}

QWidget& WindowControlsAdapter::widgetOf(HideableControl control) const {
    switch (control) {
        case HideableControl::imgStop:
            return *c_.imgStop;
        case HideableControl::lblStop:
            return *c_.lblStop;
        case HideableControl::cmdstart:
            return *c_.cmdstart;
        case HideableControl::cmdPause:
            return *c_.cmdPause;
        case HideableControl::cmdAuto:
            return *c_.cmdAuto;
        case HideableControl::CmdPauseAuto:
            return *c_.CmdPauseAuto;
    }
    Q_UNREACHABLE();
}

IntervalTimer& WindowControlsAdapter::timer(TimerName timer) const {
    switch (timer) {
        case TimerName::tmr4:
            return *c_.tmr4;
        case TimerName::Timer1:
            return *c_.Timer1;
        case TimerName::Timer2:
            return *c_.Timer2;
        case TimerName::Timer3:
            return *c_.Timer3;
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
    c_.txtStart->write(toQString(text));
}

std::string WindowControlsAdapter::spinIntervalText() const {
    return c_.txtloop->text().toStdString();
}

void WindowControlsAdapter::setTimerEnabled(TimerName which, bool enabled) {
    timer(which).setEnabled(enabled);
}

void WindowControlsAdapter::setTimerInterval(TimerName which, int milliseconds) {
    timer(which).setInterval(milliseconds);
}

int WindowControlsAdapter::sliderValue() const {
    return c_.sldSpeed->value();
}

void WindowControlsAdapter::setSliderValue(int value) {
    c_.sldSpeed->setValue(value);
}

std::string WindowControlsAdapter::intervalText() const {
    return c_.txtInterval->text().toStdString();
}

void WindowControlsAdapter::setIntervalText(std::string_view text) {
    c_.txtInterval->write(toQString(text));
}

std::string WindowControlsAdapter::multiplierText() const {
    return c_.txtMulti->text().toStdString();
}

std::string WindowControlsAdapter::numberText() const {
    return c_.txtStart->text().toStdString();
}

void WindowControlsAdapter::setProductText(std::string_view text) {
    c_.txtCopy->write(toQString(text));
}

}  // namespace whirlomat
