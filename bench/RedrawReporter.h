#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by a table of every scene's median time per action and its
// ratio to the floor of the same screen size. Benchmarks are named "<scene>/<size>"; the
// floor's scene is "floor".
class RedrawReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Median milliseconds per action, by scene and size, in the order they ran.
    std::vector<std::pair<std::string, std::string>> order_;
    std::map<std::pair<std::string, std::string>, double> medianMs_;
};
