// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The layout tables give places and sizes in twips (1/1440 inch, 15 to a pixel at 96 dpi) and
// points. They become Qt logical pixels once, so Qt's device pixel ratio keeps the physical size.

#include <QRect>
#include <cmath>

namespace whirlomat {

inline constexpr double kTwipsPerPixel = 15.0;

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
