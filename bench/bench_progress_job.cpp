// A step-mode progress job of 750 units on the status-bar bar (every unit drawn, the bar
// painted on screen as the job goes, end hold 0), next to its floor (the same bar painted only
// when the job begins and ends, the percentage worked out for every unit) and next to 750
// SQLite inserts in one transaction: the bar must cost little beside the database work it
// reports.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <string>

#include "BenchApp.h"
#include "BenchProgressBar.h"
#include "RatioReporter.h"
#include "data/records/DspCtrlInf.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

namespace {

constexpr int kUnits = 750;

void BM_StepModeJob750(benchmark::State& state) {
    gfn_BenchApp();
    BenchProgressBar bar;
    int paints = 0;
    bar.Bar().Painted = [&] { ++paints; };
    for (auto _ : state) {
        gsb_InitMainProgress(kUnits, 2, 0, 1);
        for (int i = 0; i < kUnits; ++i) {
            gsb_UpdMainProgress(1, 2, 0);
        }
        gsb_EndMainProgress(0);
    }
    state.counters["paints/job"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// The floor of the job: the same bar on the same window, painted when the job begins and
// when it ends (what a job of a few milliseconds shows at the least), its percentage text
// worked out for every unit.
void BM_PlainBarBeginAndEnd(benchmark::State& state) {
    gfn_BenchApp();
    QWidget window;
    ProgressBarBox bar(&window);
    window.resize(400, 60);
    bar.setGeometry(10, 20, 300, 18);
    window.show();
    QApplication::processEvents();
    int paints = 0;
    bar.Painted = [&] { ++paints; };
    for (auto _ : state) {
        bar.Begin("Saving 0%");
        std::string text;
        for (int i = 1; i <= kUnits; ++i) {
            text = "Saving " + std::to_string(i * 100 / kUnits) + "%";
            benchmark::DoNotOptimize(text);
        }
        bar.Finish(text);
        bar.Hide();
    }
    state.counters["paints/job"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

void BM_Sqlite750Inserts(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "teron-bench-progress.db";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.string().c_str(), &db);
        sqlite3_exec(
            db, "CREATE TABLE zone_tbl (SFId INTEGER, SFSlotNo INTEGER, SSNo INTEGER, Name TEXT)",
            nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kUnits; ++i) {
            const std::string sql = "INSERT INTO zone_tbl VALUES (" + std::to_string(i / 10) +
                                    ", " + std::to_string(i % 10) + ", 1, 'Zone-" +
                                    std::to_string(i) + "')";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}

BENCHMARK(BM_StepModeJob750)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBarBeginAndEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite750Inserts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("step-mode job of 750 units", "BM_StepModeJob750",
                        "the bar painted at its begin and end", "BM_PlainBarBeginAndEnd");
    reporter.PrintRatio("step-mode job of 750 units", "BM_StepModeJob750",
                        "750 SQLite inserts in one transaction", "BM_Sqlite750Inserts");
    return gfn_BenchFinish();
}
