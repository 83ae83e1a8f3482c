// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Work-around, needed on Qt 6.4, 6.8 and 6.11 (checked: PE_FrameLineEdit draws the same in all
// three): Qt's Fusion style draws a text box's border antialiased in logical pixels; this file can
// go when Qt draws it on whole device pixels at fractional scales.
//
// A text box's sunken border on whole device pixels. The Fusion style draws the border
// antialiased in logical pixels; at a fractional scale a box's edge falls part-way into a device
// pixel, and the box's clip cuts the border's faint fringe off one side but not the other. This
// style draws the same border with every logical pixel of it as the same whole number of device
// pixels, counted from the box's edges, so all four sides come out alike. At scale 1 it is
// Fusion's border pixel for pixel. Everything else is the application style's.

#include <QProxyStyle>

namespace whirlomat {

class TextBoxBorderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace whirlomat
