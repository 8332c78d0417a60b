#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints the usual table and keeps each benchmark's real time, so that a benchmark program
// can print the ratio of a measurement to its reference afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            Times[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // "what: a ms, reference: b ms, ratio a/b" when both ran.
    void PrintRatio(const char* what, const std::string& measured, const char* reference,
                    const std::string& base) {
        const double a = Times[measured];
        const double b = Times[base];
        if (a > 0 && b > 0) {
            std::printf("%s: %.2f ms, %s: %.2f ms, ratio %.2f\n", what, a, reference, b, a / b);
        }
    }
    std::map<std::string, double> Times;
};

// Runs the benchmarks of the program and prints the ratio of measured to base.
inline int gfn_RunWithRatio(int argc, char** argv, const char* what, const std::string& measured,
                            const char* reference, const std::string& base) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(what, measured, reference, base);
    benchmark::Shutdown();
    return 0;
}
