// Time of a control input Apply on a unit with 128 inputs (a File > New project, KZ unit 1's
// own 16 and seven control-input modules on its SF unit added through the model), all
// external fault inputs over all 315 supervision factors: every input gets another purpose, so the
// Apply writes the 128 input rows, masks and writes the 315 factors (each falls out of use) and
// clears the RM keys that named them, in one transaction. Next to the net-change floor
// (NetFloorBench.h): raw SQLite making only the net change (the rows and columns that differ) in
// one transaction, on a copy of the same file. The dialog's opening (reading its lists) is not part
// of the Apply and is not timed. Disk flushes are off on both connections.
//
// The first operation after opening the project is compared with the first-operation floor (a
// fresh connection that prepares the change), a later one with the warm floor; the first runs
// once more with the statement cache off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "data/tables/TableAccess.h"
#include "settings/cio/CinSetModel.h"

namespace {

constexpr int kInputs = 128;
constexpr int kInputModules = 7;
constexpr int kFactors = 315;

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

// Every input an external fault input, every factor holding every input.
void ResetInputs() {
    Exec("UPDATE cin_tbl SET Function=28, Name='Fault'");
    std::string maps;
    for (int b = 1; b <= 16; ++b) {
        maps += (b > 1 ? "," : "") + std::string("ExtFaultCin") + std::to_string(b) + "=255";
    }
    Exec("UPDATE svfact_tbl SET Use=1, Name='Factor', " + maps);
}

bool LoadAllInputs(clsCinSetModel& model) {
    return model.Load(1, {"-", "-"}) == 0 && model.Rows().Count() == kInputs;
}

bool ApplyAllInputs(clsCinSetModel& model) {
    for (int32_t row = 1; row <= kInputs; ++row) {
        model.fn_CtrlChgAbility(row, 9);
    }
    return model.Apply() == 0;
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// A later Apply on the same connection, after a first, untimed one.
void BM_CinApply128Warm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->RestoreProgramFile();
        clsCinSetModel model;
        const bool loaded = LoadAllInputs(model);
        state.ResumeTiming();
        if (!loaded || !ApplyAllInputs(model)) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first Apply after opening the project, as a user meets it: each run opens a fresh copy
// of the project, reads its lists and loads the dialog (untimed).
void BM_CinApplyFirstAfterOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->ReopenProgramFile(g_Path);
        clsCinSetModel model;
        const bool loaded = gfn_ReadData() == 0 && LoadAllInputs(model);
        state.ResumeTiming();
        if (!loaded || !ApplyAllInputs(model)) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The same with the statement cache off (its gain on the first operation).
void BM_CinApplyFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_CinApplyFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_CinApply128Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_CinApplyFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CinApplyFirstUncached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    g_Path = gfn_NewSettingBenchProject("teron-bench-cinapply", "cin.md2");
    // KZ unit 1's own 16 inputs and seven control-input modules on SF unit 1, put in as the SF
    // unit dialog puts them.
    bool ok = true;
    for (int slot = 1; ok && slot <= kInputModules; ++slot) {
        ok = fnc_CtrInAdd(1, slot, 6) == 0;
    }
    g_CurKzId = 1;
    if (!ok || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    gsb_NoDiskFlushes();
    ResetInputs();
    clsNetFloor floor(std::filesystem::path(g_Path).parent_path());
    gsb_RequireOpenableAsTimed(
        g_Path, gfn_FileNewTitle(1) +
                    " + seven control-input modules added through the model (128 inputs)");
    floor.TakeBefore(g_Path);
    clsCinSetModel model;
    if (!LoadAllInputs(model) || !ApplyAllInputs(model)) {
        std::fprintf(stderr, "the Apply failed\n");
        return 1;
    }
    floor.TakeAfter(g_Path, "the control input Apply");
    g_Floor = &floor;
    const int result = gfn_RunFirstAgainstFirstFloor(
        argc, argv, "control input Apply, 128 inputs and 315 factors",
        "BM_CinApplyFirstAfterOpening", "BM_CinApplyFirstUncached", "BM_CinApply128Warm");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(g_Path).parent_path());
    return result;
}
