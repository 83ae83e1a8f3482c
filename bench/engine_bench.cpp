// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The digit engine's cost per tick, without any window: captions live in plain arrays and the
// timers are ignored, so only the engine's own work is timed.

#include <array>
#include <string>

#include "cost_reporter.h"
#include "whirlomat/clock_seeded_random.h"
#include "whirlomat/conversions.h"
#include "whirlomat/digit_engine.h"
#include "whirlomat/intervals_and_product.h"

namespace {

using whirlomat::DigitEngine;
using whirlomat::HideableControl;
using whirlomat::TimerName;

// The least a window can be: one character per cell, the number text in a fixed buffer.
class ArrayControls : public whirlomat::EngineControls {
public:
    std::string cellCaption(int cell) const override {
        return std::string(1, captions[static_cast<std::size_t>(cell)]);
    }
    void setCellCaption(int cell, std::string_view caption) override {
        captions[static_cast<std::size_t>(cell)] = caption.empty() ? ' ' : caption.front();
    }
    void setCellVisible(int cell, bool visible) override {
        shown[static_cast<std::size_t>(cell)] = visible;
    }
    void setControlVisible(HideableControl, bool) override {}
    void setNumberText(std::string_view text) override {
        number.fill(' ');
        text.copy(number.data(), std::min(text.size(), number.size()));
    }
    std::string spinIntervalText() const override { return "23"; }
    void setTimerEnabled(TimerName, bool) override {}
    void setTimerInterval(TimerName, int) override {}

    std::array<char, whirlomat::kCellCount> captions{'0', '0', '0', '0', '0'};
    std::array<bool, whirlomat::kCellCount> shown{};
    std::array<char, 8> number{};
};

// A window whose cells read back the number they were given, whatever is written to them since:
// a countdown tick reads the cells after its step, so every tick starts from that number again
// and nothing is put back between ticks.
class HeldCells final : public ArrayControls {
public:
    explicit HeldCells(std::array<char, whirlomat::kCellCount> number) : held(number) {}
    std::string cellCaption(int cell) const override {
        return std::string(1, held[static_cast<std::size_t>(cell)]);
    }

    std::array<char, whirlomat::kCellCount> held;
};

// A countdown tick that only lowers the units digit: 12345 -> 12344, every time.
void countdown_tick(benchmark::State& state) {
    HeldCells controls({'1', '2', '3', '4', '5'});
    whirlomat::ClockSeededRandom random;
    DigitEngine engine(controls, random);
    engine.startCountdownClicked();
    for (auto _ : state) {
        engine.countdownTick();
        benchmark::DoNotOptimize(controls.number);
    }
}

// A countdown tick that borrows through four digits: 10000 -> 09999, every time.
void countdown_tick_borrow(benchmark::State& state) {
    HeldCells controls({'1', '0', '0', '0', '0'});
    whirlomat::ClockSeededRandom random;
    DigitEngine engine(controls, random);
    engine.startCountdownClicked();
    for (auto _ : state) {
        engine.countdownTick();
        benchmark::DoNotOptimize(controls.number);
    }
}

// One step of the single spin (singleSpinTimer): a random digit into the next cell, then the number
// text.
void spin_step(benchmark::State& state) {
    ArrayControls controls;
    whirlomat::ClockSeededRandom random;
    DigitEngine engine(controls, random);
    engine.spinClicked();
    for (auto _ : state) {
        engine.singleSpinTick();
        benchmark::DoNotOptimize(controls.number);
    }
}

// One tick of the auto-spinner (autoSpinTimer): reads the spin interval text, then a spin step.
void auto_spin_tick(benchmark::State& state) {
    ArrayControls controls;
    whirlomat::ClockSeededRandom random;
    DigitEngine engine(controls, random);
    engine.autoSpinClicked();
    for (auto _ : state) {
        engine.autoSpinTick();
        benchmark::DoNotOptimize(controls.number);
    }
}

// What every change of the number text runs in the window: the number times the multiplier.
void product_update(benchmark::State& state) {
    for (auto _ : state) {
        auto product = whirlomat::productOf("54321", "037");
        benchmark::DoNotOptimize(product);
    }
}

void leading_number(benchmark::State& state) {
    for (auto _ : state) {
        double value = whirlomat::leadingNumber("54321");
        benchmark::DoNotOptimize(value);
    }
}

void product_text(benchmark::State& state) {
    double value = 2009877.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = whirlomat::productText(value);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(countdown_tick);
BENCHMARK(countdown_tick_borrow);
BENCHMARK(spin_step);
BENCHMARK(auto_spin_tick);
BENCHMARK(product_update);
BENCHMARK(leading_number);
BENCHMARK(product_text);

}  // namespace

int main(int argc, char** argv) {
    using whirlomat::bench::CostTarget;
    using whirlomat::bench::Goal;
    // A tick of the engine alone should cost next to nothing beside the window's own work.
    const CostTarget tick{Goal::Below, 0.1};
    whirlomat::bench::CostReporter reporter("engine.", {{"countdown_tick", tick},
                                                        {"countdown_tick_borrow", tick},
                                                        {"spin_step", tick},
                                                        {"auto_spin_tick", tick}});
    return whirlomat::bench::runCostBenchmarks(argc, argv, reporter);
}
