#pragma once
// The reporting every benchmark program shares: the machine's load at the start and at the
// end (the machine may be shared: judge ratios, not absolute times), three runs of each
// benchmark unless told otherwise, and for each pair of a measurement and its floor the
// ratio of every run, "program ÷ net floor".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The first three fields of /proc/loadavg (1, 5 and 15 minutes).
inline std::string gfn_LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

inline void gsb_PrintLoad(const char* when) {
    std::printf("machine load at the %s: %s\n", when, gfn_LoadAverage().c_str());
    std::fflush(stdout);
}

// Set by a benchmark whose floor is not a floor (its file differs from the program's) or
// whose program failed; the program then ends with a failure.
inline bool g_BenchFailed = false;

inline double gfn_Median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// "what ÷ reference: a / b ms = r, ... (median r)": the runs paired in order.
inline void gsb_PrintRatios(const char* what, const char* reference,
                            const std::vector<double>& programMs,
                            const std::vector<double>& floorMs) {
    const size_t n = std::min(programMs.size(), floorMs.size());
    if (n == 0) {
        return;
    }
    std::vector<double> ratios;
    std::printf("%s ÷ %s:", what, reference);
    for (size_t i = 0; i < n; ++i) {
        ratios.push_back(programMs[i] / floorMs[i]);
        std::printf("%s %.3g / %.3g ms = %.2f", i == 0 ? "" : ",", programMs[i], floorMs[i],
                    ratios.back());
    }
    std::printf(" (median %.2f)\n", gfn_Median(ratios));
}

// Prints the usual table and keeps each run's real time in milliseconds, so that a
// benchmark program can print the ratios of a measurement to its floor afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const double ms =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
                RunsMs[r.benchmark_name()].push_back(ms);
                Times[r.benchmark_name()] = gfn_Median(RunsMs[r.benchmark_name()]);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio of every run of measured to the same run of base, when both ran.
    void PrintRatio(const char* what, const std::string& measured, const char* reference,
                    const std::string& base) {
        gsb_PrintRatios(what, reference, RunsMs[measured], RunsMs[base]);
    }
    std::map<std::string, std::vector<double>> RunsMs;  // every run, in order
    std::map<std::string, double> Times;                // the median run, in milliseconds
};

// Initialises the benchmark library with three repetitions of each benchmark unless the
// command line asks for another number, after printing the machine's load.
inline void gsb_BenchInitialize(int* argc, char** argv) {
    gsb_PrintLoad("start");
    static std::vector<char*> args;
    static char threeRuns[] = "--benchmark_repetitions=3";
    args.assign(argv, argv + *argc);
    const bool asked = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", 23) == 0;
    });
    if (!asked) {
        args.push_back(threeRuns);
        ++*argc;
    }
    args.push_back(nullptr);
    benchmark::Initialize(argc, args.data());
}

// Ends the benchmark library and prints the machine's load; the program's exit status.
inline int gfn_BenchFinish() {
    benchmark::Shutdown();
    gsb_PrintLoad("end");
    if (g_BenchFailed) {
        std::fprintf(stderr, "FAILED: a floor or a measured operation failed (see above)\n");
    }
    return g_BenchFailed ? 1 : 0;
}

// Runs the benchmarks of the program and prints the ratios of measured to base.
inline int gfn_RunWithRatio(int argc, char** argv, const char* what, const std::string& measured,
                            const char* reference, const std::string& base) {
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(what, measured, reference, base);
    return gfn_BenchFinish();
}

// Runs the benchmarks of the program and prints the ratios of the first operation after
// opening the project (first) and of a later operation on the same connection (later) to
// base, each named as such.
inline int gfn_RunFirstAndLater(int argc, char** argv, const std::string& what,
                                const std::string& first, const std::string& later,
                                const char* reference, const std::string& base) {
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio((what + ", first operation after opening the project").c_str(), first,
                        reference, base);
    reporter.PrintRatio((what + ", later operation (after a first on the same connection)").c_str(),
                        later, reference, base);
    return gfn_BenchFinish();
}
