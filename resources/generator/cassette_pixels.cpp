// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "cassette_pixels.h"

#include <cstddef>

namespace whirlomat::resgen {

const std::array<std::uint32_t, 16> kWindowsPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

namespace {

class Canvas {
public:
    Canvas() {
        // Everything starts transparent; the ICO format wants index 0 under transparent pixels.
        icon_.index.fill(kBlack);
        icon_.transparent.fill(true);
    }

    void set(int x, int y, WindowsColour colour) {
        const auto at = static_cast<std::size_t>(y * kIconPixels + x);
        icon_.index[at] = colour;
        icon_.transparent[at] = false;
    }

    void clear(int x, int y) {
        const auto at = static_cast<std::size_t>(y * kIconPixels + x);
        icon_.index[at] = kBlack;
        icon_.transparent[at] = true;
    }

    // Inclusive corners, so the numbers match the pixel columns and rows directly.
    void fill(int x0, int y0, int x1, int y1, WindowsColour colour) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                set(x, y, colour);
        }
    }

    // Stamps an 8 x 8 pattern; '.' leaves the pixel as it is.
    void stamp(int left, int top, const char* const rows[8]) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                switch (rows[y][x]) {
                    case 'K':
                        set(left + x, top + y, kBlack);
                        break;
                    case 'W':
                        set(left + x, top + y, kWhite);
                        break;
                    case 'S':
                        set(left + x, top + y, kSilver);
                        break;
                    case 'G':
                        set(left + x, top + y, kGrey);
                        break;
                    default:
                        break;
                }
            }
        }
    }

    const IndexedIcon& icon() const { return icon_; }

private:
    IndexedIcon icon_;
};

// A reel hub: a white spool with a black rim and a black centre hole with white teeth.
const char* const kHub[8] = {
    "..KKKK..",  //
    ".KWWWWK.",  //
    "KWWWWWWK",  //
    "KWWKKWWK",  //
    "KWWKKWWK",  //
    "KWWWWWWK",  //
    ".KWWWWK.",  //
    "..KKKK..",  //
};

}  // namespace

IndexedIcon drawCassettePixels() {
    Canvas c;

    // Body: columns 1..30, rows 5..26, black rim, silver face. The one-pixel cut corners read
    // as rounded at this size.
    c.fill(1, 5, 30, 26, kBlack);
    c.fill(2, 6, 29, 25, kSilver);
    c.clear(1, 5);
    c.clear(30, 5);
    c.clear(1, 26);
    c.clear(30, 26);

    // Bevel: light from the top left, shade on the right and bottom inner edges.
    c.fill(2, 6, 29, 6, kWhite);
    c.fill(2, 6, 2, 25, kWhite);
    c.fill(29, 7, 29, 25, kGrey);
    c.fill(3, 25, 29, 25, kGrey);

    // Screws in the four corners of the face.
    c.set(4, 8, kGrey);
    c.set(27, 8, kGrey);
    c.set(4, 23, kGrey);
    c.set(27, 23, kGrey);

    // Tape window between the hubs: yellow tape behind black top and bottom frame lines.
    c.fill(13, 11, 18, 11, kBlack);
    c.fill(13, 12, 18, 15, kYellow);
    c.fill(13, 16, 18, 16, kBlack);

    // Reel hubs, mirror images around the vertical centre line.
    c.stamp(5, 10, kHub);
    c.stamp(19, 10, kHub);

    // Bottom strip: a dark grey trapezoid widening towards the bottom rim, with the head and
    // capstan openings.
    c.fill(9, 21, 22, 21, kBlack);
    for (int row = 22; row <= 25; ++row) {
        const int inset = 30 - row;  // row 22 -> column 8, row 25 -> column 5
        c.set(inset, row, kBlack);
        c.set(31 - inset, row, kBlack);
        c.fill(inset + 1, row, 30 - inset, row, kGrey);
    }
    c.fill(9, 23, 10, 24, kBlack);
    c.fill(13, 23, 14, 24, kBlack);
    c.fill(17, 23, 18, 24, kBlack);
    c.fill(21, 23, 22, 24, kBlack);

    return c.icon();
}

}  // namespace whirlomat::resgen
