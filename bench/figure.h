// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The one output format of every benchmark: one line per figure, with its target when it has one.
// A missed target is reported, never an error: the benchmarks measure, they do not judge.

#include <string>
#include <string_view>

namespace whirlomat::bench {

enum class Goal {
    AtLeast,  // the figure should be at least the target
    Below,    // the figure should be below the target
    AtMost,   // the figure should not exceed the target
    None,     // reported for context only
};

// Prints "name  value unit  target  met|MISSED  (detail)".
void printFigure(std::string_view name, double value, std::string_view unit, Goal goal = Goal::None,
                 double target = 0, std::string_view detail = {});

// A figure that could not be measured, with the reason.
void printUnmeasured(std::string_view name, std::string_view reason);

}  // namespace whirlomat::bench
