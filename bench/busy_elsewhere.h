// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How much of the machine other processes used while a benchmark started its programs in turn:
// the context that says whether a ratio taken on a shared machine can be trusted.

#include <utility>

namespace whirlomat::bench {

// The share of all cores that other processes kept busy since this was made, from /proc/stat and
// the CPU time of our own children (those already waited for) over the same span.
class BusyElsewhere {
public:
    BusyElsewhere();

    double percent() const;

private:
    std::pair<double, double> machine_;  // busy and total core seconds since boot
    double children_;
};

}  // namespace whirlomat::bench
