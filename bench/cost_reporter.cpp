// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "cost_reporter.h"

#include <string_view>
#include <vector>

namespace whirlomat::bench {

// Prints one figure line for a single run or a median, skipping the other repetitions and
// aggregates. runCostBenchmarks puts default flags before the caller's, and the library then
// passes its results here.
void CostReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions only the median speaks; a single run speaks for itself.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median)
            continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "." + run.run_name.args;
        if (run.error_occurred) {
            printUnmeasured(prefix_ + name, run.error_message);
            continue;
        }
        // The adjusted time is per iteration in the run's own unit; dividing by the multiplier
        // gives seconds, so 50 ns becomes 50 / 1e9 * 1e6 = 0.05 us.
        const double microseconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        const auto found = targets_.find(run.run_name.function_name);
        // The key leaves out the arguments, so variants of one function share a target; without an
        // entry, Goal::None prints no verdict.
        const CostTarget target = found == targets_.end() ? CostTarget{} : found->second;
        std::string detail = run.report_label;
        printFigure(prefix_ + name, microseconds, "us", target.goal, target.microseconds, detail);
    }
}

int runCostBenchmarks(int argc, char** argv, CostReporter& reporter) {
    // Five short repetitions: the median resists a stray interruption better than one long run.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string minTime = "--benchmark_min_time=0.1";
    // Ahead of the caller's flags, so that a repeated flag given there is parsed later and wins.
    args.insert(args.begin() + 1, {repetitions.data(), minTime.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // Initialize has taken out the flags it knows and lowered count, so leftovers are unknown.
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace whirlomat::bench
