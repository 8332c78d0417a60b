// Writing a new project of one KZ unit and eight SF units through the system information
// writer (one transaction, the model's unit edits nested in it) with the status-bar progress
// bar installed, next to the net-change floor (NetFloorBench.h): raw SQLite inserting the same
// rows, every value bound with its type, into a copy of the empty project in one transaction.
// Disk flushes are off on both connections.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchApp.h"
#include "BenchFolder.h"
#include "BenchProgressBar.h"
#include "BenchUserProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "shell/lifecycle/SystemInfWriter.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

namespace {

const auto g_Folder = gfn_BenchFolder("teron-bench-newproject");

std::string ProjectPath() {
    return (g_Folder / "new.md2").string();
}

void NewFile() {
    g_ProjectDb.CloseDB();
    std::filesystem::remove(ProjectPath());
    if (gfn_Newm_mdb(ProjectPath(), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    gsb_NoDiskFlushes();
}

bool Write() {
    return gfn_WriteThroughFileNew(8);
}

clsNetFloor* g_Floor = nullptr;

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
    g_Floor->CheckProgramRun(state, ProjectPath());
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_WriterOneKzEightSf)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(g_Folder);
    NewFile();
    clsNetFloor floor(g_Folder);
    floor.TakeBefore(ProjectPath());
    if (!Write()) {
        std::fprintf(stderr, "the writer failed\n");
        return 1;
    }
    floor.TakeAfter(ProjectPath(), "writing a new project");
    gsb_RequireOpenable(ProjectPath());
    gsb_PrintProject("written by the timed operation: " + gfn_FileNewTitle(8));
    g_Floor = &floor;
    const int result =
        gfn_RunWithRatio(argc, argv, "writer, 1 KZ + 8 SF", "BM_WriterOneKzEightSf/iterations:10",
                         "net floor", "BM_NetChangeFloor/iterations:10");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(g_Folder);
    return result;
}
