// Time of a KZ unit property Apply that turns all eight input slots into audio inputs
// (the model's plan run in one transaction: system and unit rows, eight slot edits with
// their music and priority rows, the RM rows, priorities and mixing), next to the net-change
// floor (NetFloorBench.h): raw SQLite making only the net change in one transaction, on a
// copy of the same file. Disk flushes are off on both connections.
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before, reads its lists and opens the dialog,
// untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
// The first is compared with the first-operation floor (a fresh connection that prepares the
// change), the later one with the warm floor; the first runs once more with the statement cache
// off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"
#include "settings/kz/KzPropModel.h"

namespace {

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

// Back to eight empty slots, in the file and in the model.
void ResetSlots() {
    Exec("DELETE FROM music_tbl");
    Exec("DELETE FROM pri_tbl WHERE KZSlotNo>0 AND RMNo=0 AND EVNo=0");
    Exec("UPDATE kzslot_tbl SET Module=0, Name='Slot-'||KZSlotNo");
    gfn_ReadData();
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// The project as it was before the measured Apply, in the file and in the model.
void Reset() {
    g_Floor->RestoreProgramFile();
    gfn_ReadData();
}

// The dialog as a user has it open: loaded, before the Apply.
std::unique_ptr<clsKzPropModel> g_Dialog;

bool OpenDialog() {
    g_Dialog = std::make_unique<clsKzPropModel>(nullptr);
    return g_Dialog->Load(1, 1) == 0;
}

bool ApplyOpenDialog() {
    for (int slot = 1; slot <= 8; ++slot) {
        g_Dialog->SetSlotKind(slot, kKzOptAudio);
    }
    return g_Dialog->Apply() == 0;
}

bool ApplyEightSlots() {
    return OpenDialog() && ApplyOpenDialog();
}

void BM_KzApplyEightSlotsWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reset();
        const bool open = OpenDialog();
        state.ResumeTiming();
        if (!open || !ApplyOpenDialog()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first Apply after opening the project, as a user meets it (NetFloorBench.h): the
// dialog is opened (its Load reads the unit's rows) untimed, as the floor reads nothing.
void BM_KzApplyEightSlotsFirstAfterOpening(benchmark::State& state) {
    gsb_RunFirstAfterOpening(state, *g_Floor, g_Path, OpenDialog, ApplyOpenDialog);
}

// The same with the statement cache off (its gain on the first operation).
void BM_KzApplyEightSlotsFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_KzApplyEightSlotsFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_KzApplyEightSlotsWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_KzApplyEightSlotsFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KzApplyEightSlotsFirstUncached)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-kzapply", "apply.md2");
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    // The first Apply also seeds the supervision factors; the measured one does not.
    if (!ApplyEightSlots()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    ResetSlots();
    gsb_RequireOpenableAsTimed(path,
                               gfn_FileNewTitle(1) + ", after a first KZ Apply (untimed) put back");
    floor.TakeBefore(path);
    if (!ApplyEightSlots()) {
        std::fprintf(stderr, "the Apply failed\n");
        return 1;
    }
    floor.TakeAfter(path, "the KZ Apply of eight slots");
    g_Floor = &floor;
    g_Path = path;
    const int result = gfn_RunFirstAgainstFirstFloor(
        argc, argv, "KZ Apply of eight slots", "BM_KzApplyEightSlotsFirstAfterOpening",
        "BM_KzApplyEightSlotsFirstUncached", "BM_KzApplyEightSlotsWarm");
    g_Dialog.reset();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
