// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The main window's layout table: for every control, the name it is found by, where it stands in
// twips from the top-left of its container's client area (the window for the digit panel, the
// digit panel for the cells, the end display, the grid and the controls panel, the controls panel
// for the controls inside it) and its font. Beside them: the slider's steps and tick marks, the
// timers' and menu items' names, the menus' choices and the window's fixed colours. First values
// of timers, slider and text boxes, the slider's range and the boxes' character limits are in the
// engine's start_values.h, which the engine's tests read too.

#include <array>

#include "main_window/colour_schemes.h"
#include "main_window/main_window_texts.h"
#include "toolkit/layout/control_layout.h"
#include "toolkit/units/colour_value.h"
#include "whirlomat/start_values.h"

namespace whirlomat::layout {

inline constexpr const char* kWindowName = "frmSpinnerMain";
inline constexpr const char* kMenuBarName = "menuBar";
inline constexpr const char* kClientAreaName = "clientArea";  // seen only beyond the digit panel
inline constexpr int kClientWidthTwips = 13335;
inline constexpr int kClientHeightTwips = 8415;

// Fonts.
inline constexpr FontSetting kWindowFont{font::kMsSansSerif, 8.25};  // for controls that set none
inline constexpr FontSetting kDigitFont{font::kAgencyFb, 222, FontStyle::Bold};
inline constexpr FontSetting kButtonFont{font::kAgencyFb, 24, FontStyle::Bold};
inline constexpr FontSetting kTextBoxFont{font::kAgencyFb, 30};
inline constexpr FontSetting kIntervalCaptionFont{font::kMsSansSerif, 17.25};

// The digit area. The panel is 29 twips taller than the client area, so its bottom edge never
// shows at the first size (docs/deliberate-ways.md).
inline constexpr ControlLayout kDigitPanel{"Frame2", {0, 0, 13335, 8444}};
inline constexpr std::array<ControlLayout, kCellCount> kDigitCells{{
    {"Label1(0)", {1440, 120, 1935, 4935}, kDigitFont},
    {"Label1(1)", {3630, 120, 1935, 4935}, kDigitFont},
    {"Label1(2)", {5820, 120, 1935, 4935}, kDigitFont},
    {"Label1(3)", {8010, 120, 1935, 4935}, kDigitFont},
    {"Label1(4)", {10200, 120, 1935, 4935}, kDigitFont},
}};
inline constexpr ControlLayout kEndPicture{"imgStop", {5040, 1320, 3255, 2490}};
inline constexpr ControlLayout kEndLabel{
    "lblStop", {3480, 3840, 6255, 615}, {font::kAgencyFb, 24, FontStyle::BoldItalic}};
inline constexpr ControlLayout kGrid{"shpGrid", {240, 840, 12975, 3855}};

// The controls panel and what it holds.
inline constexpr ControlLayout kControlsPanel{"frmControl", {360, 5160, 12855, 3135}};
inline constexpr ControlLayout kCountdownButton{"cmdstart", {360, 480, 2175, 855}, kButtonFont};
inline constexpr ControlLayout kPauseCountdownButton{
    "cmdPause", {360, 480, 2175, 855}, kButtonFont};
inline constexpr ControlLayout kNumberBox{"txtStart", {3720, 480, 1335, 840}, kTextBoxFont};
inline constexpr ControlLayout kSpinButton{"cmdSpin", {6120, 480, 1455, 855}, kButtonFont};
inline constexpr ControlLayout kAutoSpinButton{"cmdAuto", {7800, 480, 2535, 855}, kButtonFont};
inline constexpr ControlLayout kPauseAutoSpinButton{
    "CmdPauseAuto", {7800, 480, 2535, 855}, kButtonFont};
inline constexpr ControlLayout kZeroButton{"cmdClear", {10680, 480, 1815, 855}, kButtonFont};
inline constexpr ControlLayout kCountdownIntervalBox{
    "txtInterval", {360, 1560, 1095, 840}, kTextBoxFont};
inline constexpr ControlLayout kCountdownSlider{"sldSpeed", {1560, 1560, 7575, 510}};
inline constexpr int kCountdownSliderSmallChange = 1;  // the arrow keys
inline constexpr int kCountdownSliderLargeChange = 5;  // the page keys and a click in the channel
inline constexpr int kCountdownSliderTickInterval = 100;
inline constexpr ControlLayout kSpinIntervalBox{"txtloop", {9240, 1560, 1095, 840}, kTextBoxFont};
inline constexpr ControlLayout kExitButton{"cmdExit", {10680, 1560, 1815, 855}, kButtonFont};
inline constexpr ControlLayout kMillisecondsLabel{"Label5", {1560, 2160, 975, 255}, kWindowFont};
inline constexpr ControlLayout kMultiplierBox{"txtMulti", {3720, 2160, 1335, 840}, kTextBoxFont};
inline constexpr ControlLayout kProductBox{"txtCopy", {5160, 2160, 2415, 840}, kTextBoxFont};
inline constexpr ControlLayout kCountdownIntervalCaption{
    "Label4", {360, 2520, 3255, 495}, kIntervalCaptionFont};
inline constexpr ControlLayout kSpinIntervalCaption{
    "Label3", {7800, 2520, 2535, 495}, kIntervalCaptionFont};
inline constexpr ControlLayout kButtonBand{"Shape1", {240, 360, 12375, 1095}};

// Every placed control, for those who check them all.
inline constexpr std::array kPlacements = {
    kDigitPanel,
    kControlsPanel,
    kDigitCells[0],
    kDigitCells[1],
    kDigitCells[2],
    kDigitCells[3],
    kDigitCells[4],
    kEndPicture,
    kEndLabel,
    kGrid,
    kCountdownButton,
    kPauseCountdownButton,
    kNumberBox,
    kSpinButton,
    kAutoSpinButton,
    kPauseAutoSpinButton,
    kZeroButton,
    kCountdownIntervalBox,
    kCountdownSlider,
    kSpinIntervalBox,
    kExitButton,
    kMillisecondsLabel,
    kMultiplierBox,
    kProductBox,
    kCountdownIntervalCaption,
    kSpinIntervalCaption,
    kButtonBand,
};

// The timers, by the job the engine knows them by. Timer2 never ticks and is kept all the same
// (docs/deliberate-ways.md).
struct TimerRow {
    TimerName timer;
    const char* name;
};
inline constexpr std::array<TimerRow, 4> kTimers{{
    {TimerName::singleSpin, "tmr4"},
    {TimerName::autoSpin, "Timer1"},
    {TimerName::spare, "Timer2"},
    {TimerName::countdown, "Timer3"},
}};

// Menus and their items. The items of a group act as options: a click does its row's action, and
// then the program writes the check marks of the row's group, in the order of the row's
// marksWritten (indices into the group's table), the clicked item on and the others off.
struct MenuRow {
    const char* name;
    const char* caption;  // from main_window_texts.h
};
inline constexpr MenuRow kOutputMenu{"mnuOut", texts::kOutputMenu};
inline constexpr MenuRow kVisualMenu{"mnuvisual", texts::kVisualMenu};

template <std::size_t N>
using MarkOrder = std::array<std::size_t, N>;

// What the load step writes into one group: `checked` on, every other index of `order` off, in
// that order. An item left out of `order` keeps the mark it was created with (none).
template <std::size_t N>
struct LoadStepMarks {
    std::size_t checked;
    MarkOrder<N> order;
};

// "2 Numbers" and "1 Number" keep the middle cells, not the right-hand ones
// (docs/deliberate-ways.md).
struct CellCountChoice {
    MenuRow item;
    std::array<bool, kCellCount> shown;  // cell 0 (leftmost) to cell 4
    MarkOrder<5> marksWritten;
};
inline constexpr std::array<CellCountChoice, 5> kCellCountChoices{{
    {{"mnufive", texts::kFiveNumbers}, {true, true, true, true, true}, {0, 1, 2, 3, 4}},
    {{"mnuFour", texts::kFourNumbers}, {true, true, true, true, false}, {1, 0, 2, 3, 4}},
    {{"mnuThree", texts::kThreeNumbers}, {true, true, true, false, false}, {2, 0, 1, 3, 4}},
    {{"mnuTwo", texts::kTwoNumbers}, {false, true, true, false, false}, {3, 0, 1, 2, 4}},
    {{"mnuOne", texts::kOneNumber}, {false, false, true, false, false}, {4, 0, 1, 2, 3}},
}};

struct SchemeChoice {
    MenuRow item;
    ColourScheme scheme;
    MarkOrder<4> marksWritten;
};
// Negative's mark is always written first, and Grey's before Fluro's once Fluro or Grey is chosen
// (docs/deliberate-ways.md).
inline constexpr std::array<SchemeChoice, 4> kSchemeChoices{{
    {{"mnuNormal", texts::kNormal}, scheme::kNormal, {1, 0, 2, 3}},
    {{"mnuNeg", texts::kNegative}, scheme::kNegative, {1, 0, 2, 3}},
    {{"MnuFluro", texts::kFluro}, scheme::kFluro, {1, 0, 3, 2}},
    {{"mnuGrey", texts::kGrey}, scheme::kGrey, {1, 0, 3, 2}},
}};

// Two more pairs of options: show or hide the grid, and the controls panel.
struct ShowHideChoice {
    MenuRow item;
    bool shows;
    MarkOrder<2> marksWritten;
};
inline constexpr MenuRow kSchemesGridSeparator{"mnuhython", texts::kSeparator};
inline constexpr std::array<ShowHideChoice, 2> kGridChoices{{
    {{"mnogrideShow", texts::kGridShow}, true, {0, 1}},
    {{"mnuGridNO", texts::kGridHide}, false, {0, 1}},
}};
inline constexpr MenuRow kGridControlsPanelSeparator{"mnuhyphon2", texts::kSeparator};
inline constexpr std::array<ShowHideChoice, 2> kControlsPanelChoices{{
    {{"mnuControlHide", texts::kControlsHide}, false, {0, 1}},
    {{"mnuControlShow", texts::kControlsShow}, true, {0, 1}},
}};

// The load step: the scheme it applies, then the marks, group after group in this order.
inline constexpr std::size_t kLoadStepScheme = 2;  // Fluro
inline constexpr LoadStepMarks<4> kLoadStepSchemeMarks{kLoadStepScheme, {1, 0, 3, 2}};
// "Controls - Hide" is left unchecked, as created (docs/deliberate-ways.md).
inline constexpr LoadStepMarks<1> kLoadStepControlsPanelMarks{1, {1}};
inline constexpr LoadStepMarks<5> kLoadStepCellCountMarks{0, {4, 3, 2, 1, 0}};
inline constexpr LoadStepMarks<2> kLoadStepGridMarks{1, {0, 1}};

// A row's mark order names every item of its group once; a load step's names some of them, each
// once. Checked when the program is built, since a short order would fill up with item 0.
template <std::size_t Items, std::size_t N>
constexpr bool eachItemAtMostOnce(const MarkOrder<N>& order) {
    std::array<bool, Items> seen{};
    for (std::size_t item : order) {
        if (item >= Items || seen[item])
            return false;
        seen[item] = true;
    }
    return true;
}
template <typename Choice, std::size_t Items>
constexpr bool everyRowWritesEveryMark(const std::array<Choice, Items>& choices) {
    for (const Choice& row : choices)
        if (row.marksWritten.size() != Items || !eachItemAtMostOnce<Items>(row.marksWritten))
            return false;
    return true;
}
static_assert(everyRowWritesEveryMark(kCellCountChoices));
static_assert(everyRowWritesEveryMark(kSchemeChoices));
static_assert(everyRowWritesEveryMark(kGridChoices));
static_assert(everyRowWritesEveryMark(kControlsPanelChoices));
static_assert(eachItemAtMostOnce<kSchemeChoices.size()>(kLoadStepSchemeMarks.order));
static_assert(eachItemAtMostOnce<kControlsPanelChoices.size()>(kLoadStepControlsPanelMarks.order));
static_assert(eachItemAtMostOnce<kCellCountChoices.size()>(kLoadStepCellCountMarks.order));
static_assert(eachItemAtMostOnce<kGridChoices.size()>(kLoadStepGridMarks.order));

// Fixed colours, 0x00BBGGRR.
inline constexpr ColourValue kPanelGrey = 0x00C0C0C0;  // the controls panel and three text boxes
inline constexpr ColourValue kDarkRed = 0x00000080;    // the text of those boxes
inline constexpr ColourValue kRed = 0x000000FF;        // "End Time"

}  // namespace whirlomat::layout
