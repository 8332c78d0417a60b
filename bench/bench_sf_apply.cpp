// Time of an SF unit property Apply that puts one amplifier module into a slot of SF unit 1
// on a full project (eight SF units with eight amplifier modules each, their zones not yet
// named: each run starts from the project as it was before the first Apply; the dialog loads the
// unit's rows; the save writes the module, the slot, the whole amplifier, zone and
// control-input tables, the default names and the position upkeep in one transaction), next
// to the net-change floor (NetFloorBench.h): raw SQLite making only the rows' net change in one
// transaction, on a copy of the same file. The Apply's reads are its own work; the floor
// writes only. Disk flushes are off on both connections.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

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
std::string g_Path;

// The project as it was before the Apply, in the file and in the model.
void Reset() {
    g_Floor->RestoreProgramFile();
    gfn_ReadData();
}

bool ApplyOneModule() {
    clsSfPropModel model;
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

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_SfApplyOneModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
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
    const int result =
        gfn_RunFirstAndLater(argc, argv, "SF Apply of one module", "BM_SfApplyFirstAfterOpening",
                             "BM_SfApplyOneModule", "net floor", "BM_NetChangeFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
