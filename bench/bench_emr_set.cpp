// Time of the emergency dialog's Apply on the maximal sample project: phase 1 of the sequence
// loses its EV message, which takes all 50 sequence patterns out of use while control inputs
// and RM keys refer to them. Next to raw SQLite running the same statements in one
// transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSampleProject.h"
#include "BenchSettingProject.h"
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

void BM_EmrApplyOutOfUse(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Seed();
        clsEmrSetModel model;
        if (model.Load(1) != 0 || !model.PickEv(0, 0)) {
            state.SkipWithError("the sequence has no message to take away");
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

size_t RawOutOfUse() {
    gsb_RawExec("BEGIN");
    gsb_RawExec("UPDATE emr_tbl SET Phase1_EVNo=0 WHERE Id=1");
    gsb_RawRunFor("UPDATE emrptn_tbl SET Use=0, Name=NULL WHERE EmrPtnID=?", 50);
    gsb_RawRunFor(
        "UPDATE cin_tbl SET EmrPtnID=0, Function=0, Name=NULL, VolWidth=0 WHERE EmrPtnID=?", 50);
    gsb_RawRunFor("UPDATE rmsw_tbl SET EmrPtnID=0, Function=0, Name=NULL WHERE EmrPtnID=?", 50);
    gsb_RawExec("COMMIT");
    return 1 + 3 * 50;
}

void BM_RawSqliteOutOfUse(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "statements", Seed, RawOutOfUse);
}

BENCHMARK(BM_EmrApplyOutOfUse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteOutOfUse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_MakeSampleProject("teron-bench-emrset", 4);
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("emergency Apply taking 50 referred patterns out of use",
                        "BM_EmrApplyOutOfUse", "raw SQLite", "BM_RawSqliteOutOfUse");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
