// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "window_fixture.h"

#include "main_window/main_window_layout.h"

// Finds a digit cell's label by its name in the layout table; at() rejects an index outside it.
whirlomat::CaptionLabel* WindowFixture::cell(int i) {
    return child<whirlomat::CaptionLabel>(
        *window, whirlomat::layout::kDigitCells.at(static_cast<std::size_t>(i)).name);
}
