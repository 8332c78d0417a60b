// Time to delete the last SF unit of the large sample from the diagram (its modules removed
// from every selection map, the references and supervision factors kept up, all in one
// transaction), next to its floor (NetFloorBench.h): raw SQLite reading once the rows of the
// pattern and map tables whose maps reach the removed zones, amplifiers and outputs (every
// table the deletion examines to find its live rows: the zone, output and amplifier maps,
// and the Use of the patterns it keeps up), then making only the rows' net change in one
// transaction, on a copy of the same file. The write-only floor of before (the net change
// alone) is printed beside it. Disk flushes are off on both connections.
//
// The large sample (BenchMadeProject.h): seven KZ units, the last with two SF units, 78
// amplifiers, control outputs on SF unit 1. With --project=FILE or --project=new
// (BenchUserProject.h) the bench deletes the last SF unit of that project instead.
//
// Two figures: the first deletion after opening the project, as a user meets it (each run
// opens a fresh copy of the project and reads its lists, untimed, then deletes), and a later
// deletion on the same connection, after a first, untimed one (each run puts the rows back,
// untimed, on the open project). Each has its floor: the first on a connection opened afresh for
// each run, the later on a warm one.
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
#include "diagram/edit/UnitEdits.h"

namespace {

const std::filesystem::path kFolder = gfn_BenchFolder("teron-bench-delsf");
const std::string kPristine = (kFolder / "pristine.md2").string();
const std::string kWork = (kFolder / "work.md2").string();

int32_t g_SfId = 8;  // the SF unit deleted

// The project named on the command line, or the large sample.
bool MakeProject(const std::string& named) {
    std::filesystem::create_directories(kFolder);
    if (named.empty()) {
        gfn_WriteBenchSample(kPristine, demo::enmSampleSize::Large);
    } else {
        gsb_WriteUserProject(named, kPristine);
    }
    g_SfId = gfn_ProjectValue(kPristine, "SELECT max(SFId) FROM sf_tbl");
    return g_SfId > 0;
}

// Opens a fresh copy of the project and reads its topology.
bool OpenWork() {
    g_ProjectDb.CloseDB();
    std::filesystem::copy_file(kPristine, kWork, std::filesystem::copy_options::overwrite_existing);
    if (g_ProjectDb.OpenDB(kWork) != kTrue) {
        return false;
    }
    gsb_NoDiskFlushes();
    return gfn_ReadData() == 0;
}

clsNetFloor* g_Floor = nullptr;

// The tables the deletion examines, with the columns that show a live row.
const std::vector<typFloorTable> kMapTables = {
    {"music_tbl", false, {kFloorZoneMap, kFloorCoutMap}},
    {"basezone_tbl", false, {kFloorZoneMap}},
    {"baseptn_tbl", true, {kFloorCoutMap}},
    {"intptn_tbl", true, {kFloorZoneMap, kFloorCoutMap}},
    {"outptn_tbl", true, {kFloorCoutMap}},
    {"evptn_tbl", true, {kFloorZoneMap, kFloorCoutMap}},
    {"emr_tbl", false, {kFloorCoutMap}},
    {"emrptn_tbl",
     true,
     {{"Phase1_Zone", 13},
      {"Phase2_Zone", 13},
      {"Phase3_Zone", 13},
      {"Phase1_Cout", 16},
      {"Phase2_Cout", 16}}},
    {"volptn_tbl", true, {kFloorAmpMap}},
    {"rmsw_tbl", false, {kFloorZoneMap, kFloorCoutMap}},
    // The supervision factors of the unit, its zones and outputs, and the input maps masked.
    {"svfact_tbl",
     false,
     {{"SF", 0},
      {"SAmp", 0},
      {"DS", 2},
      {"Amp", 13},
      {"Sp_Open", 13},
      {"Sp_Short", 13},
      {"Sp_Ground", 13},
      {"SFId", 0},
      {"ExtFaultCin", 16},
      {"CinFault", 16}}},
};

// One timed deletion of the last SF unit a run; startFrom (untimed) brings the file to where
// the deletion starts.
void fn_TimeDeletions(benchmark::State& state, void (*startFrom)()) {
    for (auto _ : state) {
        state.PauseTiming();
        startFrom();
        if (gfn_ReadData() != 0) {
            state.SkipWithError("project not read");
            break;
        }
        state.ResumeTiming();
        gsb_DelSF(g_SfId, false);
    }
    g_Floor->CheckProgramRun(state, kWork);
}

// Each run starts from the project as it was before the first deletion, in the file and in
// the model, on the open project.
void BM_DelSfFromTheDiagramWarm(benchmark::State& state) {
    fn_TimeDeletions(state, [] { g_Floor->RestoreProgramFile(); });
}

void BM_DelSfFirstAfterOpening(benchmark::State& state) {
    fn_TimeDeletions(state, [] { g_Floor->ReopenProgramFile(kWork); });
}

// The same with the statement cache off (its gain on the first operation).
void BM_DelSfFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_DelSfFirstAfterOpening(state); });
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

BENCHMARK(BM_DelSfFromTheDiagramWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteFloorFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOnlyFloor)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_DelSfFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DelSfFirstUncached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string named = gfn_TakeProjectOption(argc, argv);
    if (!MakeProject(named) || !OpenWork()) {
        std::fprintf(stderr, "project creation failed\n");
        return 1;
    }
    clsNetFloor floor(kFolder);
    floor.TakeBefore(kWork);
    gsb_DelSF(g_SfId, false);
    floor.TakeAfter(kWork, "one SF deletion");
    g_Floor = &floor;
    const int result = gfn_RunFirstAndLaterReading(
        argc, argv, "SF deletion", kMapTables, "BM_DelSfFirstAfterOpening",
        "BM_DelSfFromTheDiagramWarm", "BM_ReadAndWriteFloorFirst", "BM_ReadAndWriteFloor",
        "BM_WriteOnlyFloor", "BM_DelSfFirstUncached");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(kFolder);
    return result;
}
