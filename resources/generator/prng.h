// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace whirlomat::resgen {

// A fixed-seed generator of our own (SplitMix64), so every run writes the same bytes on every
// platform; std:: distributions are not guaranteed to give identical sequences everywhere. The
// engine mixes its random digits with the same steps in a copy of its own
// (engine/src/clock_seeded_random.cpp): this generator is a build tool that links no engine.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

}  // namespace whirlomat::resgen
