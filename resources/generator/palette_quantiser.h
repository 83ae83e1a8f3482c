// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace whirlomat::resgen {

struct IndexedFrames {
    std::vector<std::uint32_t> palette;             // 0xRRGGBB, exactly the requested count
    std::vector<std::vector<std::uint8_t>> frames;  // one palette index per pixel
};

// Builds one shared palette of exactly `colours` distinct entries for all frames (median cut,
// refined by a few k-means passes) and maps every pixel to its nearest entry. Every entry is
// made to occur in the first frame, so a viewer of that frame alone sees the full palette in
// use. Fully deterministic: no randomness, ties broken by colour value.
IndexedFrames quantise(const std::vector<std::vector<std::uint32_t>>& frames, int colours);

}  // namespace whirlomat::resgen
