// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "whirlomat/clock_seeded_random.h"

#include <chrono>
#include <utility>

namespace whirlomat {

namespace {

// SplitMix64: a well-mixed 64-bit output for every step of a plain counter. The picture
// generator has a copy (resources/generator/prng.h); this one stays in the engine's own source,
// where tools/mutants plants its faults and docs/unseen-faults.md lists the unseen ones.
std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t steadyClockNanoseconds() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch() /
                                      std::chrono::nanoseconds(1));
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(steadyClockNanoseconds) {}

ClockSeededRandom::ClockSeededRandom(ClockReading clock) : clock_(std::move(clock)) {}

void ClockSeededRandom::reseedFromClock() {
    std::uint64_t mix = clock_() ^ (++reseeds_ * 0xD1B54A32D192ED03ULL);
    state_ = splitMix64(mix);
}

float ClockSeededRandom::nextUniform() {
    // The top 24 bits fill a float's mantissa exactly: 0 <= r < 1, all steps equally likely.
    return static_cast<float>(splitMix64(state_) >> 40) * 0x1.0p-24f;
}

}  // namespace whirlomat
