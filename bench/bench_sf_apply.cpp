// Time of an SF unit property Apply that puts one amplifier module into slot 9 of SF unit 1
// on a full project (File > New's project of KZ unit 1 with eight SF units, then eight
// amplifier modules in each put in through the model's add, their zones not yet named: each
// run starts from the project as it was before the first Apply; the dialog loads the
// unit's rows; the save writes the module, the slot, the whole amplifier, zone and
// control-input tables, the default names and the position upkeep in one transaction), next
// to its floor (NetFloorBench.h): raw SQLite reading once the rows of the map tables whose
// zone and amplifier maps reach the added positions (every table the Apply examines to find its
// live rows), then making only the rows' net change in one transaction, on a copy of the same
// file. The write-only floor of before (the net change alone) is printed beside it. The
// Apply's other reads are its own work. Disk flushes are off on both connections.
//
// With --project=FILE or --project=new (BenchUserProject.h) the Apply runs on that project: one
// amplifier module put into the first empty slot of its first SF unit that has one, or, on a
// project without an empty slot, the module of slot 9 of SF unit 1 taken out.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchUserProject.h"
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
// The SF unit and slot of the Apply, and the module list position it sets there.
int g_KzId = 1;
int g_SfId = 1;
int g_Slot = 9;
int16_t g_ListPos = 1;

clsNetFloor* g_Floor = nullptr;

// The supervision-factor maps of zone positions and the input-fault map the save masks.
const typFloorTable kSvFactZones = {
    "svfact_tbl",
    false,
    {{"Amp", 13}, {"Sp_Open", 13}, {"Sp_Short", 13}, {"Sp_Ground", 13}, {"CinFault", 16}}};

// The tables the Apply's position upkeep examines, with the maps that show a live row.
const std::vector<typFloorTable> kAddedMapTables = {
    {"music_tbl", false, {kFloorZoneMap}},
    {"basezone_tbl", false, {kFloorZoneMap}},
    {"intptn_tbl", false, {kFloorZoneMap}},
    {"evptn_tbl", false, {kFloorZoneMap}},
    {"emrptn_tbl", false, {{"Phase1_Zone", 13}, {"Phase2_Zone", 13}, {"Phase3_Zone", 13}}},
    {"rmsw_tbl", false, {kFloorZoneMap}},
    {"volptn_tbl", false, {kFloorAmpMap}},
    kSvFactZones,
};
// A module taken out: the patterns it may leave without a zone are kept up too (their Use).
std::vector<typFloorTable> fn_RemovedMapTables() {
    std::vector<typFloorTable> tables = kAddedMapTables;
    for (typFloorTable& t : tables) {
        t.Use = std::string(t.Table).ends_with("ptn_tbl");
    }
    tables.insert(tables.begin() + 2, {"baseptn_tbl", true, {}});
    return tables;
}
const std::vector<typFloorTable> kRemovedMapTables = fn_RemovedMapTables();
const std::vector<typFloorTable>* g_MapTables = &kAddedMapTables;
std::string g_Path;

// The project as it was before the Apply, in the file and in the model.
void Reset() {
    g_Floor->RestoreProgramFile();
    gfn_ReadData();
}

bool ApplyOneModule() {
    clsSfPropModel model{nullptr};
    return model.Load(g_KzId, g_SfId, g_Slot) == 0 && model.SetModule(g_Slot, g_ListPos) == 0 &&
           model.Apply() == 0;
}

// A later Apply on the same connection, after a first, untimed one.
void BM_SfApplyOneModuleWarm(benchmark::State& state) {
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

// The same with the statement cache off (its gain on the first operation).
void BM_SfApplyFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_SfApplyFirstAfterOpening(state); });
}

void BM_ReadAndWriteFloor(benchmark::State& state) {
    g_Floor->Run(state, *g_MapTables);
}

void BM_ReadAndWriteFloorFirst(benchmark::State& state) {
    g_Floor->RunReadingFirst(state, *g_MapTables);
}

void BM_WriteOnlyFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_SfApplyOneModuleWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloorFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOnlyFloor)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_SfApplyFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SfApplyFirstUncached)->Unit(benchmark::kMillisecond);

// The bench's own project: File > New's eight SF units, then eight amplifier modules in each
// through the model's add, open.
bool MakeOwnProject(const std::string& path) {
    gfn_OpenFileNewProject(path, kSfUnits);
    bool ok = true;
    for (int sf = 1; sf <= kSfUnits && ok; ++sf) {
        ok = gfn_AddAmplifiers(sf, 1, kAmpSlots);
    }
    return ok;
}

// The project named on the command line in place of the bench's, open, and the Apply on it.
bool OpenNamedProject(const std::string& named, const std::string& path) {
    gsb_WriteUserProject(named, path);
    const char* emptySlot = "FROM sfslot_tbl WHERE Module=0 ORDER BY SFId, SFSlotNo LIMIT 1";
    g_SfId = gfn_ProjectValue(path, (std::string("SELECT SFId ") + emptySlot).c_str());
    if (g_SfId != 0) {
        g_Slot = gfn_ProjectValue(path, (std::string("SELECT SFSlotNo ") + emptySlot).c_str());
    } else {
        g_SfId = 1;
        g_ListPos = 0;
        g_MapTables = &kRemovedMapTables;
    }
    const std::string unit = "SELECT KZId FROM sf_tbl WHERE SFId=" + std::to_string(g_SfId);
    g_KzId = gfn_ProjectValue(path, unit.c_str());
    return g_ProjectDb.OpenDB(path) == kTrue;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string named = gfn_TakeProjectOption(argc, argv);
    const std::string path = (gfn_BenchFolder("teron-bench-sfapply") / "apply.md2").string();
    bool ok = named.empty() ? MakeOwnProject(path) : OpenNamedProject(named, path);
    if (ok && named.empty()) {
        gsb_RequireOpenableAsTimed(path, gfn_FileNewTitle(kSfUnits) +
                                             " + eight amplifier modules in each added through "
                                             "the model");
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
        argc, argv, "SF Apply of one module", *g_MapTables, "BM_SfApplyFirstAfterOpening",
        "BM_SfApplyOneModuleWarm", "BM_ReadAndWriteFloorFirst", "BM_ReadAndWriteFloor",
        "BM_WriteOnlyFloor", "BM_SfApplyFirstUncached");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
