// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Where every item of the main window stands, in twips from the top-left of its container's
// client area: the window for digitPanel, digitPanel for the cells, the end display, the grid and
// the controls panel, controlsPanel for the controls inside it. Beside them, the window's fixed
// colours; its other first values (timer intervals, slider range, text limits) are in the engine's
// main_window_defaults.h, which the engine's tests read too.

#include <array>

#include "toolkit/units/colour_value.h"
#include "toolkit/units/twips.h"
#include "whirlomat/main_window_defaults.h"

namespace whirlomat {

struct Placement {
    const char* name;
    TwipsRect place;
};

inline constexpr int kMainClientWidthTwips = 13335;
inline constexpr int kMainClientHeightTwips = 8415;

inline constexpr std::array kMainWindowPlacements = {
    Placement{"Frame2", {0, 0, 13335, 8444}},
    Placement{"frmControl", {360, 5160, 12855, 3135}},
    Placement{"Label1(0)", {1440, 120, 1935, 4935}},
    Placement{"Label1(1)", {3630, 120, 1935, 4935}},
    Placement{"Label1(2)", {5820, 120, 1935, 4935}},
    Placement{"Label1(3)", {8010, 120, 1935, 4935}},
    Placement{"Label1(4)", {10200, 120, 1935, 4935}},
    Placement{"imgStop", {5040, 1320, 3255, 2490}},
    Placement{"lblStop", {3480, 3840, 6255, 615}},
    Placement{"shpGrid", {240, 840, 12975, 3855}},
    Placement{"cmdstart", {360, 480, 2175, 855}},
    Placement{"cmdPause", {360, 480, 2175, 855}},
    Placement{"txtStart", {3720, 480, 1335, 840}},
    Placement{"cmdSpin", {6120, 480, 1455, 855}},
    Placement{"cmdAuto", {7800, 480, 2535, 855}},
    Placement{"CmdPauseAuto", {7800, 480, 2535, 855}},
    Placement{"cmdClear", {10680, 480, 1815, 855}},
    Placement{"txtInterval", {360, 1560, 1095, 840}},
    Placement{"sldSpeed", {1560, 1560, 7575, 510}},
    Placement{"txtloop", {9240, 1560, 1095, 840}},
    Placement{"cmdExit", {10680, 1560, 1815, 855}},
    Placement{"Label5", {1560, 2160, 975, 255}},
    Placement{"txtMulti", {3720, 2160, 1335, 840}},
    Placement{"txtCopy", {5160, 2160, 2415, 840}},
    Placement{"Label4", {360, 2520, 3255, 495}},
    Placement{"Label3", {7800, 2520, 2535, 495}},
    Placement{"Shape1", {240, 360, 12375, 1095}},
};

// Fixed colours, 0x00BBGGRR.
inline constexpr ColourValue kPanelGrey = 0x00C0C0C0;  // controlsPanel and three text boxes
inline constexpr ColourValue kDarkRed = 0x00000080;    // the text of those boxes
inline constexpr ColourValue kRed = 0x000000FF;        // "End Time"

}  // namespace whirlomat
