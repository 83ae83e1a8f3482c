// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace whirlomat::resgen {

constexpr int kEndPictureWidth = 194;
constexpr int kEndPictureHeight = 158;
constexpr int kEndPictureFrames = 7;

// One frame of the end picture as 0xRRGGBB values, row by row from the top.
std::vector<std::uint32_t> renderEndPictureFrame(int frame);

}  // namespace whirlomat::resgen
