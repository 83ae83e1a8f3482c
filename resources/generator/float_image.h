// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <vector>

namespace whirlomat::resgen {

// Linear-ish display colour with headroom above 1 for bright light; clipped only at the end.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, float s) {
    return {a.r * s, a.g * s, a.b * s};
}
inline Rgb mix(Rgb a, Rgb b, float t) {
    return a * (1 - t) + b * t;
}

struct Segment {
    float x0, y0, x1, y1;
};

class FloatImage {
public:
    FloatImage(int width, int height, Rgb fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Paints colour over the pixel with the given opacity; ignores pixels outside the picture.
    void blend(int x, int y, Rgb colour, float opacity);
    // Adds light to the pixel; ignores pixels outside the picture.
    void add(int x, int y, Rgb light);

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// Fraction of pixel (x, y) covered by the box [left, right) x [top, bottom).
float boxCoverage(int x, int y, float left, float top, float right, float bottom);

// Fraction of pixel (x, y) within halfWidth of any of the segments (4 x 4 samples, so
// crossing strokes are not counted twice).
float strokeCoverage(int x, int y, const std::vector<Segment>& strokes, float halfWidth);

// Paints strokes with antialiased edges: blended over, or added as light when additive.
void drawStrokes(FloatImage& image, const std::vector<Segment>& strokes, float width, Rgb colour,
                 bool additive);

// Separable Gaussian blur, edges clamped.
void gaussianBlur(FloatImage& image, float sigma);

}  // namespace whirlomat::resgen
