// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Whether a control shows the focus ring, read from its pixels as a user sees them.

#include <QImage>
#include <QWidget>
#include <QtMath>

#include "toolkit/input/focus_ring.h"

// Whether the control's edge is one solid band of black or white, as thick as the focus ring:
// nothing else in the windows draws that.
inline bool ringAround(QWidget& control) {
    const QImage image = control.grab().toImage();
    const int band = qCeil(whirlomat::kFocusRingWidth * image.devicePixelRatio());
    const QRgb colour = image.pixel(0, 0);
    if (colour != qRgb(0, 0, 0) && colour != qRgb(255, 255, 255))
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            if (inBand && image.pixel(x, y) != colour)
                return false;
        }
    return true;
}
