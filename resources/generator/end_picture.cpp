// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "end_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "float_image.h"
#include "glyphs.h"
#include "prng.h"

namespace whirlomat::resgen {

namespace {

constexpr int kW = kEndPictureWidth;
constexpr int kH = kEndPictureHeight;

// The dial's centre; the glow sits here and the numeral plates stand in an oval around it.
constexpr float kCx = 97.0f;
constexpr float kCy = 70.0f;
constexpr float kRingRx = 76.0f;
constexpr float kRingRy = 52.0f;
constexpr float kPlateSide = 19.0f;

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void paintBackground(FloatImage& image) {
    const Rgb top{0.030f, 0.036f, 0.062f};
    const Rgb bottom{0.050f, 0.036f, 0.030f};
    const Rgb dial{0.070f, 0.075f, 0.090f};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            Rgb c = mix(top, bottom, static_cast<float>(y) / (kH - 1));
            // A slightly lighter dial face behind the plates, with a soft edge like an
            // out-of-focus rim.
            const float dx = (x + 0.5f - kCx) / 96.0f;
            const float dy = (y + 0.5f - kCy) / 74.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            c = mix(c, dial, 0.8f * (1 - smoothstep(0.85f, 1.05f, d)));
            // A faint lit arc along the upper left of the rim.
            const float rim = std::exp(-std::pow((d - 0.98f) / 0.035f, 2.0f));
            const float upperLeft = std::clamp(-(dx + dy) * 0.9f, 0.0f, 1.0f);
            c = c + Rgb{0.10f, 0.11f, 0.13f} * (rim * upperLeft);
            image.at(x, y) = c;
        }
    }
}

void paintPlates(FloatImage& image, SplitMix64& rng) {
    const Rgb paper{0.80f, 0.78f, 0.71f};
    const Rgb ink{0.07f, 0.06f, 0.06f};
    for (int hour = 1; hour <= 12; ++hour) {
        const float angle = static_cast<float>(hour) * std::numbers::pi_v<float> / 6.0f;
        const float px = kCx + kRingRx * std::sin(angle);
        const float py = kCy - kRingRy * std::cos(angle);
        const float left = px - kPlateSide / 2;
        const float top = py - kPlateSide / 2;
        const float right = left + kPlateSide;
        const float bottom = top + kPlateSide;

        // Plates nearer the glow catch more of its light; each one a little different, as real
        // objects in a photograph are.
        const float distance = std::hypot(px - kCx, py - kCy);
        const float light = 0.42f + 0.40f * std::exp(-distance * distance / (2 * 70.0f * 70.0f)) +
                            static_cast<float>(rng.range(-0.05, 0.05));

        for (int y = static_cast<int>(top) - 1; y <= static_cast<int>(bottom) + 3; ++y) {
            for (int x = static_cast<int>(left) - 1; x <= static_cast<int>(right) + 3; ++x) {
                // A soft drop shadow below and to the right gives the plates depth.
                image.blend(
                    x, y, Rgb{0.01f, 0.01f, 0.015f},
                    0.6f * boxCoverage(x, y, left + 1.5f, top + 2, right + 1.5f, bottom + 2));
            }
        }
        for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
            for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
                const float coverage = boxCoverage(x, y, left, top, right, bottom);
                if (coverage <= 0)
                    continue;
                // Lighter at the top, and a darker bevel along the edges.
                const float v = (y + 0.5f - top) / kPlateSide;
                const float edge = std::min(
                    {x + 0.5f - left, right - x - 0.5f, y + 0.5f - top, bottom - y - 0.5f});
                const float bevel = edge < 1.2f ? 0.78f : 1.0f;
                image.blend(x, y, paper * (light * (1.08f - 0.22f * v) * bevel), coverage);
            }
        }
        drawStrokes(image, romanNumeral(hour, px, py, 10.0f), 1.3f, ink, false);
    }
}

void paintGlow(FloatImage& image, float pulse) {
    const Rgb white{1.0f, 1.0f, 1.0f};
    const Rgb iceBlue{0.55f, 0.75f, 1.0f};
    const Rgb deepBlue{0.10f, 0.17f, 0.40f};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = (x + 0.5f - kCx) / 31.0f;
            const float dy = (y + 0.5f - kCy) / 21.0f;
            const float d2 = dx * dx + dy * dy;
            const Rgb light = white * (1.7f * std::exp(-d2 * 2.6f)) +
                              iceBlue * (0.85f * std::exp(-d2 * 0.9f)) +
                              deepBlue * (0.9f * std::exp(-d2 * 0.16f));
            image.add(x, y, light * pulse);
        }
    }
}

void paintStreaks(FloatImage& image, int frame) {
    static const std::array<Rgb, 6> kColours = {{
        {1.00f, 0.22f, 0.16f},
        {1.00f, 0.62f, 0.12f},
        {0.25f, 1.00f, 0.40f},
        {0.22f, 0.75f, 1.00f},
        {0.95f, 0.30f, 0.85f},
        {1.00f, 0.90f, 0.40f},
    }};
    // The same seed every frame: the streaks stay put and only flicker a little.
    SplitMix64 rng(0x57E4C0DEULL);
    const float phase = 2 * std::numbers::pi_v<float> * frame / kEndPictureFrames;
    for (int i = 0; i < 11; ++i) {
        const float y = 7.0f + i * 13.2f + static_cast<float>(rng.range(-3, 3));
        const float x0 = static_cast<float>(rng.range(-2, 2));
        float length = static_cast<float>(rng.range(10, 24));
        // Beside the IX plate the streaks stay short so they do not run across it.
        if (std::abs(y - kCy) < 14)
            length = std::min(length, 10.0f);
        // Stepping through the colours keeps neighbouring streaks different.
        const Rgb colour = kColours[static_cast<std::size_t>(i * 5) % kColours.size()];
        const float strength = static_cast<float>(rng.range(0.7, 1.2)) *
                               (1.0f + 0.15f * std::sin(phase + static_cast<float>(i)));
        const float shift = 0.8f * std::sin(phase * 2 + static_cast<float>(i) * 1.7f);
        for (int py = static_cast<int>(y) - 3; py <= static_cast<int>(y) + 3; ++py) {
            const float vy = (py + 0.5f - y) / 1.1f;
            const float across = std::exp(-vy * vy / 2);
            for (int px = 0; px <= static_cast<int>(x0 + length) + 2; ++px) {
                // Fades in quickly at its head and trails off, like a moving light in a long
                // exposure.
                const float t = (px + 0.5f - x0 - shift) / length;
                const float along = smoothstep(0.0f, 0.1f, t) * (1 - smoothstep(0.55f, 1.0f, t));
                image.add(px, py, colour * (strength * across * along));
            }
        }
    }
}

void paintReadout(FloatImage& image, FloatImage& bloom, int frame) {
    constexpr float kLeft = 114.0f;
    constexpr float kTop = 134.0f;
    constexpr float kDigitW = 5.0f;
    constexpr float kDigitH = 10.0f;
    constexpr float kPitch = 8.5f;
    constexpr float kColonGap = 4.0f;

    // A dark housing behind the digits.
    for (int y = 129; y <= 149; ++y) {
        for (int x = 108; x <= 153; ++x) {
            const float c = boxCoverage(x, y, 109.0f, 130.0f, 153.0f, 149.0f);
            image.blend(x, y, Rgb{0.012f, 0.008f, 0.008f}, 0.85f * c);
        }
    }

    // Counts the last seconds down to zero, so the first frame, the one that is shown, reads
    // 00:00; the lit display flickers slightly.
    const int seconds = (kEndPictureFrames - frame) % kEndPictureFrames;
    const std::array<int, 4> digits = {0, 0, seconds / 10, seconds % 10};
    const Rgb red{1.0f, 0.13f, 0.07f};
    const Rgb unlit{0.07f, 0.012f, 0.010f};
    const float brightness = 1.0f - 0.12f * static_cast<float>(frame % 2);

    for (std::size_t i = 0; i < digits.size(); ++i) {
        const float left = kLeft + static_cast<float>(i) * kPitch + (i >= 2 ? kColonGap : 0.0f);
        drawStrokes(image, sevenSegmentAll(left, kTop, kDigitW, kDigitH), 1.3f, unlit, true);
        const auto lit = sevenSegmentDigit(digits[i], left, kTop, kDigitW, kDigitH);
        drawStrokes(image, lit, 1.3f, red * (1.1f * brightness), true);
        drawStrokes(bloom, lit, 1.3f, red * brightness, true);
    }
    const float colonX = kLeft + 2 * kPitch - 1.6f + kColonGap / 2;
    const std::vector<Segment> colon = {{colonX, kTop + 2.8f, colonX, kTop + 3.4f},
                                        {colonX, kTop + 6.6f, colonX, kTop + 7.2f}};
    drawStrokes(image, colon, 1.4f, red * brightness, true);
    drawStrokes(bloom, colon, 1.4f, red * brightness, true);
}

void addBloom(FloatImage& image, FloatImage& bloom) {
    // Bright parts spill into their surroundings, as in a camera lens.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Rgb p = image.at(x, y);
            const float luma = 0.3f * p.r + 0.55f * p.g + 0.15f * p.b;
            if (luma > 0.85f)
                bloom.add(x, y, p * ((luma - 0.85f) / luma));
        }
    }
    gaussianBlur(bloom, 4.0f);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x)
            image.add(x, y, bloom.at(x, y) * 0.9f);
    }
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::vector<std::uint32_t> renderEndPictureFrame(int frame) {
    FloatImage image(kW, kH);
    FloatImage bloom(kW, kH);
    const float phase = 2 * std::numbers::pi_v<float> * frame / kEndPictureFrames;

    paintBackground(image);
    SplitMix64 plateRng(0xD1A1ULL);
    paintPlates(image, plateRng);
    paintGlow(image, 1.0f + 0.10f * std::cos(phase));
    paintStreaks(image, frame);
    paintReadout(image, bloom, frame);

    // Slightly out of focus overall, like a hand-held photograph.
    gaussianBlur(image, 0.6f);
    addBloom(image, bloom);

    // Vignette and film grain; the grain differs per frame, deterministically.
    SplitMix64 grain(0x6A1A0000ULL + static_cast<std::uint64_t>(frame));
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(kW * kH));
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = (x + 0.5f - kW / 2.0f) / (kW / 2.0f);
            const float dy = (y + 0.5f - kH / 2.0f) / (kH / 2.0f);
            const float vignette = std::clamp(1.0f - 0.30f * (dx * dx + dy * dy), 0.35f, 1.0f);
            Rgb p = image.at(x, y) * vignette;
            const float luma =
                static_cast<float>(grain.uniform() + grain.uniform() + grain.uniform() - 1.5) *
                0.030f;
            p = p + Rgb{luma, luma, luma};
            p.r += static_cast<float>(grain.range(-0.008, 0.008));
            p.b += static_cast<float>(grain.range(-0.008, 0.008));
            out.push_back((std::uint32_t{toByte(p.r)} << 16) | (std::uint32_t{toByte(p.g)} << 8) |
                          toByte(p.b));
        }
    }
    return out;
}

}  // namespace whirlomat::resgen
