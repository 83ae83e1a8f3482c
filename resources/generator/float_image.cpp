// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "float_image.h"

#include <algorithm>
#include <cmath>

namespace whirlomat::resgen {

FloatImage::FloatImage(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void FloatImage::blend(int x, int y, Rgb colour, float opacity) {
    // The bounds test must come before at(), which does not check: (-1, 1) would reach the last
    // pixel of row 0.
    if (!contains(x, y) || opacity <= 0)
        return;
    Rgb& p = at(x, y);
    // Without the cap an opacity of 1.5 would weight the old colour by -0.5.
    p = mix(p, colour, std::min(opacity, 1.0f));
}

void FloatImage::add(int x, int y, Rgb light) {
    if (!contains(x, y))
        return;
    Rgb& p = at(x, y);
    // The sum is not capped, so overlapping lights can pass 1, which the bloom step relies on to
    // find bright parts.
    p = p + light;
}

float boxCoverage(int x, int y, float left, float top, float right, float bottom) {
    // The pixel spans x to x + 1, so a box starting at 10.25 covers 0.75 of column 10 if it
    // reaches past 11.
    const float w = std::min(right, x + 1.0f) - std::max(left, static_cast<float>(x));
    const float h = std::min(bottom, y + 1.0f) - std::max(top, static_cast<float>(y));
    // Both overlaps are tested because two negative ones, from a pixel off a corner, would
    // multiply to a positive area.
    return (w > 0 && h > 0) ? w * h : 0.0f;
}

namespace {

float distanceToSegment(float px, float py, const Segment& s) {
    const float dx = s.x1 - s.x0;
    const float dy = s.y1 - s.y0;
    const float lengthSquared = dx * dx + dy * dy;
    float t = 0;
    // A segment of zero length keeps t at 0 and is measured as a point, avoiding a division by
    // zero. Clamping t to the segment gives strokes round ends.
    if (lengthSquared > 0)
        t = std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / lengthSquared, 0.0f, 1.0f);
    const float ex = s.x0 + t * dx - px;
    const float ey = s.y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

float strokeCoverage(int x, int y, const std::vector<Segment>& strokes, float halfWidth) {
    constexpr int kSamples = 4;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way, so coverage moves in
            // steps of 1/16.
            const float px = x + (sx + 0.5f) / kSamples;
            const float py = y + (sy + 0.5f) / kSamples;
            for (const Segment& s : strokes) {
                if (distanceToSegment(px, py, s) <= halfWidth) {
                    ++inside;
                    break;
                }
            }
        }
    }
    return static_cast<float>(inside) / (kSamples * kSamples);
}

void drawStrokes(FloatImage& image, const std::vector<Segment>& strokes, float width, Rgb colour,
                 bool additive) {
    if (strokes.empty())
        return;
    float left = strokes.front().x0;
    float right = left;
    float top = strokes.front().y0;
    float bottom = top;
    for (const Segment& s : strokes) {
        left = std::min({left, s.x0, s.x1});
        right = std::max({right, s.x0, s.x1});
        top = std::min({top, s.y0, s.y1});
        bottom = std::max({bottom, s.y0, s.y1});
    }
    const float half = width / 2;
    // The box around the strokes grows by half the width. Strokes from x = 131.4 to 131.4 with
    // width 1.4 visit columns 130 to 132. Pixels off the picture are dropped by add() and blend().
    for (int y = static_cast<int>(std::floor(top - half)); y <= static_cast<int>(bottom + half);
         ++y) {
        for (int x = static_cast<int>(std::floor(left - half)); x <= static_cast<int>(right + half);
             ++x) {
            const float coverage = strokeCoverage(x, y, strokes, half);
            if (coverage <= 0)
                continue;
            if (additive) {
                image.add(x, y, colour * coverage);
            } else {
                image.blend(x, y, colour, coverage);
            }
        }
    }
}

void gaussianBlur(FloatImage& image, float sigma) {
    // Three sigmas hold nearly all of the weight: sigma 4 gives radius 12 and 25 weights, 0.6
    // gives radius 2 and 5 weights. Sigma must be above 0, as the weights divide by it.
    const int radius = static_cast<int>(std::ceil(sigma * 3));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const float w = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[static_cast<std::size_t>(i + radius)] = w;
        sum += w;
    }
    // Weights summing to 1 keep the brightness of flat areas unchanged.
    for (float& w : kernel)
        w /= sum;

    const int width = image.width();
    const int height = image.height();
    // Rows are blurred into this second image and columns back from it. Working in place would
    // feed already blurred neighbours into later pixels.
    FloatImage pass(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb acc;
            for (int i = -radius; i <= radius; ++i) {
                // Past the edge the border pixel is repeated, so the weights still sum to 1 and
                // the edges do not darken.
                const int sx = std::clamp(x + i, 0, width - 1);
                acc = acc + image.at(sx, y) * kernel[static_cast<std::size_t>(i + radius)];
            }
            pass.at(x, y) = acc;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb acc;
            for (int i = -radius; i <= radius; ++i) {
                const int sy = std::clamp(y + i, 0, height - 1);
                acc = acc + pass.at(x, sy) * kernel[static_cast<std::size_t>(i + radius)];
            }
            image.at(x, y) = acc;
        }
    }
}

}  // namespace whirlomat::resgen
