// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace whirlomat::resgen {

constexpr int kIconPixels = 32;

// Indices into the standard 16-colour Windows palette, in its usual order.
enum WindowsColour : std::uint8_t {
    kBlack = 0,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kMagenta,
    kCyan,
    kWhite,
};

// 0xRRGGBB for each WindowsColour.
extern const std::array<std::uint32_t, 16> kWindowsPalette;

// A 32 x 32 picture in palette indices, row 0 at the top, with a per-pixel transparency flag.
struct IndexedIcon {
    std::array<std::uint8_t, kIconPixels * kIconPixels> index{};
    std::array<bool, kIconPixels * kIconPixels> transparent{};
};

// The cassette as hand-placed pixels: at 32 px every pixel matters, so it is not rasterised from
// the vector shapes.
IndexedIcon drawCassettePixels();

}  // namespace whirlomat::resgen
