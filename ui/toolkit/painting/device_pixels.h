// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Drawing in whole device pixels. At a fractional scale a one-pixel line drawn in logical
// coordinates covers one device pixel in one place and two in the next, so a row of equal lines
// comes out unevenly dark. Here every line starts on a device pixel and is the same number of
// device pixels wide, however far it lies from the widget's origin.

#include <QColor>
#include <QPainter>
#include <QTransform>

namespace whirlomat {

class DevicePixels {
public:
    // From here on the painter draws in device pixels; the destructor gives back its transform.
    explicit DevicePixels(QPainter& painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // The device pixel column or row where a logical coordinate falls, rounded.
    int x(qreal logicalX) const;
    int y(qreal logicalY) const;
    // One logical pixel, in whole device pixels: never less than one.
    int lineWidth() const { return lineWidth_; }

    // A vertical or horizontal line one logical pixel wide whose logical pixel column (row)
    // starts at `at`, from `from` to `to` (logical, `to` excluded).
    void verticalLine(qreal at, qreal from, qreal to, const QColor& colour);
    void horizontalLine(qreal at, qreal from, qreal to, const QColor& colour);
    // The outline of a logical rectangle, one line width inside it.
    void outline(const QRectF& logical, const QColor& colour);
    // A logical rectangle filled from the device pixel of its top-left corner to that of its
    // bottom-right corner (excluded).
    void fill(const QRectF& logical, const QColor& colour);

private:
    QPainter& painter_;
    QTransform saved_;
    QTransform toDevice_;
    int lineWidth_ = 1;
};

}  // namespace whirlomat
