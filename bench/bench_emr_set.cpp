// Time of the emergency dialog's Apply on the large sample (BenchMadeProject.h): phase 1 of the
// sequence loses its EV message, which takes all 50 sequence patterns out of use while control
// inputs and RM keys refer to them. Next to the net-change floor (NetFloorBench.h): raw SQLite
// making only the net change in one transaction, on a copy of the same file: the first Apply next
// to the floor on a copy opened afresh for each run, the later Apply next to the floor on a warm
// connection. Disk flushes are off on both connections.
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before and reads its lists, untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "BenchSampleProject.h"
#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/model/Topology.h"
#include "data/tables/EmrTables.h"
#include "settings/emergency/EmrSetModel.h"

namespace {

// Patterns 1 to 50 in use with a phase-1 zone under an alarm message, and referred to by
// every control input and RM key.
void Seed() {
    gsb_RawExec("BEGIN");
    gsb_RawExec(
        "INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo, Name, Kind) VALUES (1, 1, 'Fire', 3)");
    gsb_RawExec("UPDATE evmsg_tbl SET Kind=3 WHERE KZId=1 AND EVNo=1");
    gsb_RawExec("UPDATE emr_tbl SET Phase1_EVNo=1, Phase1_Continue=1");
    gsb_RawExec("UPDATE emrptn_tbl SET Use=1, Name='P', Phase1_Zone1=1 WHERE EmrPtnID<=50");
    gsb_RawExec("UPDATE cin_tbl SET Function=1, EmrPtnID=1+TermNo%50");
    gsb_RawExec("UPDATE rmsw_tbl SET Function=1, EmrPtnID=1+SWNo%50");
    gsb_RawExec("COMMIT");
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// The emergency dialog opened on KZ unit 1 with phase 1's message taken away; false when
// the sequence has none.
bool LoadWithoutMessage(clsEmrSetModel& model) {
    return model.Load(1) == 0 && model.PickEv(0, 0);
}

void BM_EmrApplyOutOfUseWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Seed();
        clsEmrSetModel model;
        if (!LoadWithoutMessage(model)) {
            state.SkipWithError("the sequence has no message to take away");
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

// The first Apply after opening the project, as a user meets it (NetFloorBench.h).
void BM_EmrApplyOutOfUseFirstAfterOpening(benchmark::State& state) {
    std::optional<clsEmrSetModel> model;
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path, [&] { return LoadWithoutMessage(model.emplace()); },
        [&] { return model->Save() == 0; });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a copy opened afresh for each run.
void BM_NetChangeFloorFresh(benchmark::State& state) {
    g_Floor->RunReadingFirst(state, {});
}

BENCHMARK(BM_EmrApplyOutOfUseWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFresh)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_EmrApplyOutOfUseFirstAfterOpening)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_OpenLargeSample("teron-bench-emrset");
    g_DbErrFlag = 1;
    if (g_KzUnitTbl.empty()) {
        g_KzUnitTbl.resize(1);
    }
    g_KzUnitTbl[0].EVOption = 1;
    // The sample has no emergency rows: the sequence record and the 150 patterns.
    typEmr seq;
    seq.Id = 1;
    gfn_EmAddRs(seq);
    for (int32_t id = 1; id <= kEmrPtnCount; ++id) {
        typEmrPtn ptn;
        ptn.EmrPtnID = id;
        gfn_EmPtnAddRs(ptn);
    }
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    Seed();
    gsb_RequireOpenableAsTimed(path, gfn_SampleTitle(demo::enmSampleSize::Large) +
                                         " + the emergency sequence referred by inputs and keys");
    floor.TakeBefore(path);
    clsEmrSetModel model;
    if (!LoadWithoutMessage(model) || model.Save() != 0) {
        std::fprintf(stderr, "the Apply failed\n");
        return 1;
    }
    floor.TakeAfter(path, "the emergency Apply");
    g_Floor = &floor;
    g_Path = path;
    const int result = gfn_RunFirstAndLaterNet(
        argc, argv, "emergency Apply taking 50 referred patterns out of use",
        "BM_EmrApplyOutOfUseFirstAfterOpening", "BM_EmrApplyOutOfUseWarm", "BM_NetChangeFloorFresh",
        "BM_NetChangeFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
