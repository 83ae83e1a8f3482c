// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Turns Google Benchmark's results into figure lines: each benchmark's median cost per iteration
// in microseconds, with the target the benchmark was registered with.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "figure.h"

namespace whirlomat::bench {

struct CostTarget {
    Goal goal = Goal::None;
    double microseconds = 0;
};

class CostReporter : public benchmark::BenchmarkReporter {
public:
    // figurePrefix is put before each benchmark's name: "engine." gives "engine.countdown_tick".
    CostReporter(std::string figurePrefix, std::map<std::string, CostTarget> targets)
        : prefix_(std::move(figurePrefix)), targets_(std::move(targets)) {}

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    std::string prefix_;
    std::map<std::string, CostTarget> targets_;
};

// Runs every registered benchmark a few times each and prints its median as a figure.
// Flags from the command line (--benchmark_filter=...) still apply.
int runCostBenchmarks(int argc, char** argv, CostReporter& reporter);

}  // namespace whirlomat::bench
