// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The layout tables give places and sizes in twips (1/1440 inch, 15 to a pixel at 96 dpi) and
// points. They become Qt logical pixels once, so Qt's device pixel ratio keeps the physical size.

#include <QRect>
#include <cmath>

namespace whirlomat {

// The layouts' logical pixel: a point is kLogicalDpi / kPointsPerInch of them, whatever dpi the
// screen reports, so text keeps its size relative to the twips.
inline constexpr double kLogicalDpi = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPixel = kTwipsPerInch / kLogicalDpi;

inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect toPixels(const TwipsRect& r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

}  // namespace whirlomat
