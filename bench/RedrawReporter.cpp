/*
 * Gathers median times while the benchmarks run and prints them as one table at the end.
 * ReportRuns fills the run order and the map that Finalize reads.
 */
#include "RedrawReporter.h"

#include <cstdio>

namespace {

// The multiplier is units per second: 2,000,000 ns gives 2e6 * 1e3 / 1e9 = 2 ms.
double toMilliseconds(double time, benchmark::TimeUnit unit)
{
    return time * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

} // namespace

void RedrawReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        const std::string& name = run.run_name.function_name;
        // Splits at the first slash: "floor/1920x1080" gives {"floor", "1920x1080"}.
        const std::size_t slash = name.find('/');
        const auto key = std::make_pair(name.substr(0, slash), name.substr(slash + 1));
        order_.push_back(key);
        medianMs_[key] = toMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
    }
}

void RedrawReporter::Finalize()
{
    std::printf("\n%-16s %-10s %12s %10s\n", "scene", "size", "median ms", "x floor");
    for (const auto& key : order_) {
        // Without a floor of this size, say when a filter skipped it, the ratio prints as a dash.
        const auto floor = medianMs_.find({"floor", key.second});
        const double ms = medianMs_[key];
        if (floor == medianMs_.end())
            std::printf("%-16s %-10s %12.3f %10s\n", key.first.c_str(), key.second.c_str(), ms, "-");
        else
            std::printf("%-16s %-10s %12.3f %10.2f\n", key.first.c_str(), key.second.c_str(), ms,
                        ms / floor->second);
    }
    ConsoleReporter::Finalize();
}
