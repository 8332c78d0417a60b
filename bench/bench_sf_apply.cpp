// Time of an SF unit property Apply that puts one amplifier module into a slot of SF unit 1
// on a full project (eight SF units with eight amplifier modules each, their zones not yet
// named: each run starts from the project as it was before the first Apply; the dialog loads the
// unit's rows; the save writes the module, the slot, the whole amplifier, zone and
// control-input tables, the default names and the position upkeep in one transaction), next
// to its floor (NetFloorBench.h): raw SQLite reading once the rows of the map tables whose
// zone and amplifier maps reach the added positions (every table the Apply examines to find its
// live rows), then making only the rows' net change in one transaction, on a copy of the same
// file. The write-only floor of before (the net change alone) is printed beside it. The
// Apply's other reads are its own work. Disk flushes are off on both connections.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"
#include "settings/sf/SfPropModel.h"

namespace {

constexpr int kSfUnits = 8;
constexpr int kAmpSlots = 8;
constexpr int kSlot = 9;

clsNetFloor* g_Floor = nullptr;

// The tables the Apply's position upkeep examines, with the maps that show a live row.
const std::vector<typFloorTable> kMapTables = {
    {"music_tbl", false, {kFloorZoneMap}},
    {"basezone_tbl", false, {kFloorZoneMap}},
    {"intptn_tbl", false, {kFloorZoneMap}},
    {"evptn_tbl", false, {kFloorZoneMap}},
    {"emrptn_tbl", false, {{"Phase1_Zone", 13}, {"Phase2_Zone", 13}, {"Phase3_Zone", 13}}},
    {"rmsw_tbl", false, {kFloorZoneMap}},
    {"volptn_tbl", false, {kFloorAmpMap}},
};
std::string g_Path;

// The project as it was before the Apply, in the file and in the model.
void Reset() {
    g_Floor->RestoreProgramFile();
    gfn_ReadData();
}

bool ApplyOneModule() {
    clsSfPropModel model{nullptr};
    return model.Load(1, 1, kSlot) == 0 && model.SetModule(kSlot, 1) == 0 && model.Apply() == 0;
}

// A later Apply on the same connection, after a first, untimed one.
void BM_SfApplyOneModule(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        state.ResumeTiming();
        if (!ApplyOneModule()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first Apply after opening the project, as a user meets it: each run opens a fresh copy
// of the project and reads its lists (untimed).
void BM_SfApplyFirstAfterOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->ReopenProgramFile(g_Path);
        gfn_ReadData();
        state.ResumeTiming();
        if (!ApplyOneModule()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

void BM_ReadAndWriteFloor(benchmark::State& state) {
    g_Floor->Run(state, kMapTables);
}

void BM_ReadAndWriteFloorFirst(benchmark::State& state) {
    g_Floor->RunReadingFirst(state, kMapTables);
}

void BM_WriteOnlyFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_SfApplyOneModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloorFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOnlyFloor)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_SfApplyFirstAfterOpening)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-sfapply", "apply.md2");
    bool ok = true;
    for (int sf = 1; sf <= kSfUnits && ok; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.KZId = 1;
        unit.Name = "SF-" + std::to_string(sf);
        ok = fnc_SfAdd(unit) == 0;
        for (int slot = 1; slot <= kAmpSlots && ok; ++slot) {
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-";
            ok = fnc_AmpAdd(amp, 1, 2) == 0;
        }
    }
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    ok = ok && gfn_ReadData() == 0;
    floor.TakeBefore(path);
    if (!ok || !ApplyOneModule()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    floor.TakeAfter(path, "the SF Apply of one module");
    g_Floor = &floor;
    g_Path = path;
    const int result = gfn_RunFirstAndLaterReading(
        argc, argv, "SF Apply of one module", kMapTables, "BM_SfApplyFirstAfterOpening",
        "BM_SfApplyOneModule", "BM_ReadAndWriteFloorFirst", "BM_ReadAndWriteFloor",
        "BM_WriteOnlyFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
