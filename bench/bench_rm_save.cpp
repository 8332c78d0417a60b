// Time of an RM property save that turns an FM-6400 without expansion units into an RM-6400
// with nine (5 keys to 105) on a KZ unit with eight RMs and 310 keys after the save, as full
// as the unit's key room allows: the model's plan run in one transaction (mixing, the RM row
// with its hundred new keys, every key row, priorities), next to the net-change floor
// (NetFloorBench.h): raw SQLite making only the net change in one transaction, on a copy of
// the same file. Disk flushes are off on both connections.
//
// The first operation after opening the project is compared with the first-operation floor (a
// fresh connection that prepares the change), a later one with the warm floor; the first runs
// once more with the statement cache off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"
#include "diagram/DgmLists.h"
#include "settings/rm/RmPropModel.h"
#include "shell/ShellGlobals.h"

namespace {

typRm Mic(int slot, int no, int device) {
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = slot;
    rm.RMNo = no;
    rm.Name = "RM-" + std::to_string(no);
    rm.Device = device;
    return rm;
}

void BuildRmMng() {
    gsb_InitKZMng(g_RmMng);
    std::vector<typRm> rows;
    const int16_t n = gfn_ReadRM(rows, 1, 0, 0, 110);
    std::vector<int16_t> idx;
    int16_t count = 0;
    gsb_BldRMMng(rows, n, 1, idx, count);
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// The project as it was before the first save, in the file and the diagram list.
void Reset() {
    g_Floor->RestoreProgramFile();
    BuildRmMng();
}

void Select() {
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key2 == 1 && e.Key3 == 1) {
            g_CurKzId = 1;
            g_CurKzSlot = 1;
            g_CurRmNo = 1;
            g_CurRmDevice = e.Key4;
            g_CmdBtnIdx = e.Key5;
            g_CurCtlIdx = e.CtlIdx;
        }
    }
}

// Selects RM 1-1-1 and makes it an RM-6400 with nine expansion units in the window's model;
// an empty text, or what went wrong.
std::string PrepareNineUnits(clsRmPropModel& model) {
    Select();
    if (model.Load(0, true) != 0 || model.SetDevice(0) != 0) {
        return "the window could not be prepared";
    }
    model.SetUnit(9);
    return model.Work().RmSwCnt == 105 ? "" : "the unit has no room for nine expansion units";
}

// One timed save a run; startFrom (untimed) brings the file and the diagram list to where
// the save starts and says whether it got there.
void fn_TimeSaves(benchmark::State& state, const std::function<bool()>& startFrom) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!startFrom()) {
            state.SkipWithError("project not read");
            break;
        }
        clsRmPropModel model{nullptr};
        if (const std::string error = PrepareNineUnits(model); !error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// A later save on the same connection, after a first, untimed one: each run starts from the
// project as it was before the first save.
void BM_RmSaveFmToNineUnitsWarm(benchmark::State& state) {
    fn_TimeSaves(state, [] {
        Reset();
        return true;
    });
}

// The first save after opening the project, as a user meets it: each run opens a fresh copy
// of the project, reads its lists and prepares the window (untimed).
void BM_RmSaveFirstAfterOpening(benchmark::State& state) {
    fn_TimeSaves(state, [] {
        g_Floor->ReopenProgramFile(g_Path);
        if (gfn_ReadData() != 0) {
            return false;
        }
        BuildRmMng();
        return true;
    });
}

// The same with the statement cache off (its gain on the first operation).
void BM_RmSaveFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_RmSaveFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_RmSaveFmToNineUnitsWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_RmSaveFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RmSaveFirstUncached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-rmsave", "rmsave.md2");
    bool ok = true;
    // Eight RMs on the unit: the FM-6400 and seven RM-6400s on slots 1 to 4, six with one
    // expansion unit and one with four, so that the save brings the unit to 310 of its 315 keys.
    for (int i = 0; ok && i < 8; ++i) {
        typRm rm = Mic(1 + i / 2, 1 + i % 2, i == 0 ? 1 : 0);
        rm.Unit = i == 0 ? 0 : (i == 7 ? 4 : 1);
        ok = fnc_RmUpdate(rm, i % 2 == 0 ? 0 : 1) == 0;
    }
    if (!ok || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    g_DbErrFlag = 1;
    gsb_NoDiskFlushes();
    BuildRmMng();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    gsb_RequireOpenableAsTimed(
        path,
        gfn_FileNewTitle(1) + " + eight RMs (310 keys after the save) added through the model");
    floor.TakeBefore(path);
    clsRmPropModel model{nullptr};
    if (const std::string error = PrepareNineUnits(model); !error.empty() || model.Save() != 0) {
        std::fprintf(stderr, "the first save failed: %s\n", error.c_str());
        return 1;
    }
    floor.TakeAfter(path, "the RM save");
    g_Floor = &floor;
    g_Path = path;
    const int result = gfn_RunFirstAgainstFirstFloor(
        argc, argv, "RM save, FM-6400 to RM-6400 with 9 units", "BM_RmSaveFirstAfterOpening",
        "BM_RmSaveFirstUncached", "BM_RmSaveFmToNineUnitsWarm");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
