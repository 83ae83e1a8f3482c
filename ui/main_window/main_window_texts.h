// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Every text of the main window that a person reads or hears: the title, the menus, the captions,
// the tooltips and the names a screen reader speaks where no caption names a control. Each is
// marked for Qt's translation tools (lupdate) in the context "MainWindow", and userText() looks it
// up where it is set. No translation ships, so each is shown exactly as written here, blanks
// included.

#include <QCoreApplication>
#include <QString>

namespace whirlomat::texts {

inline QString userText(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// The title: the program's name, a long run of blanks, then the maker's web address; the
// blanks are kept on purpose (docs/deliberate-ways.md).
inline constexpr const char* kTitleName = QT_TRANSLATE_NOOP("MainWindow", "Whirlomat: Tallowmere");
inline constexpr int kTitleBlanks = 92;
inline constexpr const char* kMakerWebAddress = "http://www.example.com/whirlomat";

// The menus and their items.
inline constexpr const char* kOutputMenu = QT_TRANSLATE_NOOP("MainWindow", "Output");
inline constexpr const char* kFiveNumbers = QT_TRANSLATE_NOOP("MainWindow", "5 Numbers");
inline constexpr const char* kFourNumbers = QT_TRANSLATE_NOOP("MainWindow", "4 Numbers");
inline constexpr const char* kThreeNumbers = QT_TRANSLATE_NOOP("MainWindow", "3 Numbers");
inline constexpr const char* kTwoNumbers = QT_TRANSLATE_NOOP("MainWindow", "2 Numbers");
inline constexpr const char* kOneNumber = QT_TRANSLATE_NOOP("MainWindow", "1 Number");
inline constexpr const char* kVisualMenu = QT_TRANSLATE_NOOP("MainWindow", "Visual");
inline constexpr const char* kNormal = QT_TRANSLATE_NOOP("MainWindow", "Normal");
inline constexpr const char* kNegative = QT_TRANSLATE_NOOP("MainWindow", "Negative");
inline constexpr const char* kFluro = QT_TRANSLATE_NOOP("MainWindow", "Fluro");
inline constexpr const char* kGrey = QT_TRANSLATE_NOOP("MainWindow", "Grey");
inline constexpr const char* kGridShow = QT_TRANSLATE_NOOP("MainWindow", "Grid -Show");
inline constexpr const char* kGridHide = QT_TRANSLATE_NOOP("MainWindow", "Grid  -Hide");
inline constexpr const char* kControlsHide = QT_TRANSLATE_NOOP("MainWindow", "Controls - Hide");
inline constexpr const char* kControlsShow = QT_TRANSLATE_NOOP("MainWindow", "Controls - Show");
inline constexpr const char* kSeparator = "-";  // drawn as a line, never read

// Buttons: the caption, then the tooltip. "Pause" and "Pause Spin" take the tooltips of the buttons
// they stand in for (docs/deliberate-ways.md).
struct ButtonTexts {
    const char* caption;
    const char* toolTip;
};
inline constexpr const char* kStartCountdownTip =
    QT_TRANSLATE_NOOP("MainWindow", "Start Countdown");
inline constexpr const char* kAutoSpinTip =
    QT_TRANSLATE_NOOP("MainWindow", "Automatically Select a Random Spun Number");
inline constexpr ButtonTexts kCountdownButton{QT_TRANSLATE_NOOP("MainWindow", "Countdown"),
                                              kStartCountdownTip};
inline constexpr ButtonTexts kPauseCountdownButton{QT_TRANSLATE_NOOP("MainWindow", "Pause"),
                                                   kStartCountdownTip};
inline constexpr ButtonTexts kSpinButton{
    QT_TRANSLATE_NOOP("MainWindow", "Spin"),
    QT_TRANSLATE_NOOP("MainWindow", "Select a Random Spun Number")};
inline constexpr ButtonTexts kAutoSpinButton{QT_TRANSLATE_NOOP("MainWindow", "Auto- Spinner"),
                                             kAutoSpinTip};
inline constexpr ButtonTexts kPauseAutoSpinButton{QT_TRANSLATE_NOOP("MainWindow", "Pause Spin"),
                                                  kAutoSpinTip};
inline constexpr ButtonTexts kZeroButton{QT_TRANSLATE_NOOP("MainWindow", "Zero"),
                                         QT_TRANSLATE_NOOP("MainWindow", "Set All to Zero")};
inline constexpr ButtonTexts kExitButton{QT_TRANSLATE_NOOP("MainWindow", "Exit"),
                                         QT_TRANSLATE_NOOP("MainWindow", "Exit Device")};

// Labels of the controls panel.
inline constexpr const char* kMilliseconds = QT_TRANSLATE_NOOP("MainWindow", "Milli-seconds");
inline constexpr const char* kCountdownSpeed = QT_TRANSLATE_NOOP("MainWindow", "Countdown Speed");
inline constexpr const char* kSpeedOfSpins = QT_TRANSLATE_NOOP("MainWindow", "Speed of Spins");

// The end of a countdown: the label's caption, and the end picture's tooltip and spoken name.
inline constexpr const char* kEndTime = QT_TRANSLATE_NOOP("MainWindow", "End Time");

// Tooltips of the slider and the spin interval box. The slider's two blanks, like those of
// "Grid  -Hide", are kept (docs/deliberate-ways.md).
inline constexpr const char* kCountdownSliderTip =
    QT_TRANSLATE_NOOP("MainWindow", "Adjust Countdown Speed  in Milliseconds");
inline constexpr const char* kSpinIntervalTip =
    QT_TRANSLATE_NOOP("MainWindow", "Speed of Auto-Spinner");

// Spoken names of controls that no caption names: the text boxes and the slider.
inline constexpr const char* kNumberName = QT_TRANSLATE_NOOP("MainWindow", "Number");
inline constexpr const char* kCountdownIntervalName =
    QT_TRANSLATE_NOOP("MainWindow", "Countdown interval");
inline constexpr const char* kSpinIntervalName = QT_TRANSLATE_NOOP("MainWindow", "Spin interval");
inline constexpr const char* kMultiplierName = QT_TRANSLATE_NOOP("MainWindow", "Multiplier");
inline constexpr const char* kProductName = QT_TRANSLATE_NOOP("MainWindow", "Product");
inline constexpr const char* kCountdownSliderName = kCountdownSpeed;

}  // namespace whirlomat::texts
