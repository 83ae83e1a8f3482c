// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "figure.h"

#include <cmath>
#include <cstdio>

namespace whirlomat::bench {

namespace {

// Enough significant digits for a ratio near 1 and for a cost of a few nanoseconds alike.
std::string formatValue(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    // Zero is kept out of the five-decimal case and prints as 0.0000; 0.00123456 gives 0.00123,
    // 0.05 gives 0.0500 and 12345.67 gives 12345.7.
    if (magnitude != 0 && magnitude < 0.01)
        std::snprintf(text, sizeof text, "%.5f", value);
    else if (magnitude < 10)
        std::snprintf(text, sizeof text, "%.4f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

void printFigure(std::string_view name, double value, std::string_view unit, Goal goal,
                 double target, std::string_view detail) {
    // Without a goal the dash and the empty verdict still fill their columns.
    std::string targetText = "-";
    std::string verdict;
    if (goal != Goal::None) {
        targetText = goal == Goal::AtLeast ? ">= " : goal == Goal::Below ? "< " : "<= ";
        targetText.append(formatValue(target));
        // Compares the unrounded value: 0.09999 against a target below 0.1 is met, though both
        // print as 0.1000.
        const bool met = goal == Goal::AtLeast ? value >= target
                         : goal == Goal::Below ? value < target
                                               : value <= target;
        verdict = met ? "met" : "MISSED";
    }
    std::string note;
    if (!detail.empty()) {
        note.push_back('(');
        note.append(detail);
        note.push_back(')');
    }
    // A string_view need not end in a null, which %s requires, hence the string copies; they live
    // until printf returns. The widths are minimums, so a longer name shifts the columns instead
    // of being cut.
    std::printf("%-66s %12s %-9s target %-12s %-6s %s\n", std::string(name).c_str(),
                formatValue(value).c_str(), std::string(unit).c_str(), targetText.c_str(),
                verdict.c_str(), note.c_str());
    std::fflush(stdout);
}

// Uses the same name, value and unit widths as printFigure, so both kinds of line align.
void printUnmeasured(std::string_view name, std::string_view reason) {
    std::printf("%-66s %12s %-9s (%s)\n", std::string(name).c_str(), "n/a", "",
                std::string(reason).c_str());
    std::fflush(stdout);
}

}  // namespace whirlomat::bench
