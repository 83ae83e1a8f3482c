// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The median of repeated samples: what the benchmarks that start programs in turn report, since
// it resists a stray run on a shared machine better than the mean.

#include <algorithm>
#include <vector>

namespace whirlomat::bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace whirlomat::bench
