// Writing a new project of one KZ unit and eight SF units through the system information
// writer (one transaction, the model's unit edits nested in it) with the status-bar progress
// bar installed, next to raw SQLite inserting the same rows into an empty project in one
// transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "BenchProgressBar.h"
#include "RatioReporter.h"
#include "RowCopy.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "shell/lifecycle/SystemInfWriter.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

namespace {

const auto g_Folder = std::filesystem::temp_directory_path() / "teron-bench-newproject";

void NewFile() {
    g_ProjectDb.CloseDB();
    const std::string path = (g_Folder / "new.md2").string();
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
}

bool Write() {
    typSystemInfWork work;
    gsb_InitSystemInfWork(work);
    work.SysChanged = work.CntChanged = work.NameChanged = true;
    work.Status.KzSf[0].SfCnt = 8;
    typSystemInfInput input;
    input.MakeDate = "20261212";
    input.ProjName = "Station";
    input.VersionText = "V1.0.0";
    input.KzNames[0] = "Main";
    return sb_CtrlUpdate(work, input, [] {}) == 0;
}

// Every project table that holds rows after the writer ran.
std::vector<std::string> ProjectTables() {
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(g_ProjectDb.Handle(),
                       "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%_tbl'",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return tables;
}

std::vector<typTableRows> g_Rows;

void BM_WriterOneKzEightSf(benchmark::State& state) {
    gfn_BenchApp();
    BenchProgressBar bar;
    for (auto _ : state) {
        state.PauseTiming();
        NewFile();
        state.ResumeTiming();
        if (!Write()) {
            state.SkipWithError("the writer failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewFile();
        state.ResumeTiming();
        rows = gfn_InsertRows(g_Rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_WriterOneKzEightSf)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(g_Folder);
    NewFile();
    if (!Write()) {
        std::fprintf(stderr, "the writer failed\n");
        return 1;
    }
    g_Rows = gfn_CaptureRows(ProjectTables());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("writer, 1 KZ + 8 SF", "BM_WriterOneKzEightSf/iterations:10", "raw SQLite",
                        "BM_RawSqliteSameRows/iterations:10");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(g_Folder);
    return 0;
}
