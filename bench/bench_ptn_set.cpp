// Time of the pattern dialog on the large sample (BenchMadeProject.h: eight SF units, 78 amplifiers
// and zones): loading the working set of KZ unit 1 (296 patterns, 160 base-zone rows and the
// lists) next to raw SQLite reading the same rows into values (PreparedReads.h), and an OK that
// takes all 296 patterns out of use while control inputs, RM keys and timer events refer to
// them, next to the net-change floor (NetFloorBench.h: raw SQLite making only the net change
// in one transaction, on a copy of the same file; disk flushes off on both connections): the
// first OK next to the floor on a copy opened afresh for each run, the later OK next to the
// floor on a warm connection.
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
#include "PreparedReads.h"
#include "RatioReporter.h"
#include "settings/ptn/PtnSetModel.h"
#include "ui/common/GridPopup.h"

namespace {

void BM_PtnSetLoadWarm(benchmark::State& state) {
    for (auto _ : state) {
        clsPtnSetModel model;
        if (model.Load(1) != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(model.Work().Cnt[4]);
    }
}

void BM_RawSqliteRead(benchmark::State& state) {
    clsPreparedReads reads(
        g_ProjectDb.Handle(),
        {
            "SELECT * FROM outptn_tbl WHERE KZId=1 ORDER BY CoutPtnID",
            "SELECT * FROM intptn_tbl WHERE KZId=1 ORDER BY IntPtnID",
            "SELECT * FROM evptn_tbl WHERE KZId=1 ORDER BY EVPtnID",
            "SELECT * FROM baseptn_tbl WHERE KZId=1 ORDER BY BasePtnID",
            "SELECT * FROM basezone_tbl WHERE KZId=1 ORDER BY BasePtnID, KZSlotNo",
            "SELECT * FROM volptn_tbl WHERE KZId=1 ORDER BY VolPtnID",
            "SELECT * FROM music_tbl WHERE KZId=1 ORDER BY KZSlotNo",
            "SELECT * FROM evmsg_tbl WHERE KZId=1 ORDER BY EVNo",
            "SELECT * FROM zone_tbl ORDER BY SFId, SFSlotNo, SSNo",
            "SELECT * FROM cout_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo",
            "SELECT * FROM amp_tbl ORDER BY SFId, SFSlotNo",
        });
    for (auto _ : state) {
        benchmark::DoNotOptimize(reads.Read());
    }
}

// Every pattern of unit 1 in use, and referred to by every control input, RM key and timer
// event of the unit.
void Seed() {
    gsb_RawExec("BEGIN");
    for (const char* table :
         {"outptn_tbl", "intptn_tbl", "evptn_tbl", "baseptn_tbl", "volptn_tbl"}) {
        gsb_RawExec((std::string("UPDATE ") + table + " SET Use=1, Name='P' WHERE KZId=1").c_str());
    }
    gsb_RawExec(
        "UPDATE cin_tbl SET Function=1, CoutPtnID=1+TermNo%50, IntPtnID=1+TermNo%50, "
        "EVPtnID=1+TermNo%20, BasePtnID=1+TermNo%20, VolPtnID=1+TermNo%156 WHERE KZId=1");
    gsb_RawExec(
        "UPDATE rmsw_tbl SET Function=1, CoutPtnID=1+SWNo%50, BasePtnID=1+SWNo%20, "
        "VolPtnID=1+SWNo%156 WHERE KZId=1");
    gsb_RawExec(
        "UPDATE timerevent_tbl SET Function=1, CoutPtnID=1+Id%50, IntPtnID=1+Id%50, "
        "EVPtnID=1+Id%20, BasePtnID=1+Id%20, VolPtnID=1+Id%156 WHERE KZId=1");
    gsb_RawExec("COMMIT");
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// The dialog opened on KZ unit 1 with every pattern cleared.
void LoadAllCleared(clsPtnSetModel& model) {
    model.Load(1);
    for (int16_t kind = 0; kind < kPtnKinds; ++kind) {
        for (int32_t i = 0; i < model.Count(kind); ++i) {
            model.LoadPopupState(kind);
            g_PopupGridRow = i + 1;
            gsb_CtrlGridMenu(kGridClear);
            model.GridCommand(kind, kGridClear, i);
        }
    }
}

void BM_PtnSetOkAllOutOfUseWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Seed();
        clsPtnSetModel model;
        LoadAllCleared(model);
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first OK after opening the project, as a user meets it (NetFloorBench.h).
void BM_PtnSetOkAllOutOfUseFirstAfterOpening(benchmark::State& state) {
    std::optional<clsPtnSetModel> model;
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path,
        [&] {
            LoadAllCleared(model.emplace());
            return true;
        },
        [&] { return model->Save() == 0; });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first OK: the net change on a copy opened afresh for each run.
void BM_NetChangeFloorFresh(benchmark::State& state) {
    g_Floor->RunReadingFirst(state, {});
}

BENCHMARK(BM_PtnSetLoadWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PtnSetOkAllOutOfUseWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFresh)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_PtnSetOkAllOutOfUseFirstAfterOpening)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_OpenLargeSample("teron-bench-ptnset");
    g_DbErrFlag = 1;
    // 200 timer events of unit 1 in place of the sample's, which Seed() points at the patterns.
    gsb_RawExec("DELETE FROM timerevent_tbl WHERE KZId=1");
    gsb_RawExec("BEGIN");
    for (int day = 1; day <= 10; ++day) {
        for (int id = 1; id <= 20; ++id) {
            gsb_RawExec(
                ("INSERT INTO timerevent_tbl (KZId, DayProgramID, Id, Function) VALUES (1, " +
                 std::to_string(day) + ", " + std::to_string(id) + ", 0)")
                    .c_str());
        }
    }
    gsb_RawExec("COMMIT");
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    // The first OK also adds the base patterns the sample lacks; the measured one does not.
    for (int run = 0; run < 2; ++run) {
        Seed();
        if (run == 1) {
            gsb_RequireOpenableAsTimed(
                path, gfn_SampleTitle(demo::enmSampleSize::Large) +
                          " + 200 timer events of KZ unit 1 and every pattern referred");
            floor.TakeBefore(path);
        }
        clsPtnSetModel model;
        LoadAllCleared(model);
        if (model.Save() != 0) {
            std::fprintf(stderr, "the OK failed\n");
            return 1;
        }
    }
    floor.TakeAfter(path, "the pattern OK");
    g_Floor = &floor;
    g_Path = path;
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("pattern dialog loading", "BM_PtnSetLoadWarm", "raw SQLite",
                        "BM_RawSqliteRead");
    reporter.PrintRatio("OK taking 296 referred patterns out of use, first after opening",
                        "BM_PtnSetOkAllOutOfUseFirstAfterOpening", "net floor (fresh connection)",
                        "BM_NetChangeFloorFresh");
    reporter.PrintRatio("OK taking 296 referred patterns out of use, first after opening",
                        "BM_PtnSetOkAllOutOfUseFirstAfterOpening", "net floor (warm connection)",
                        "BM_NetChangeFloor");
    reporter.PrintRatio("OK taking 296 referred patterns out of use, warm",
                        "BM_PtnSetOkAllOutOfUseWarm", "net floor (warm connection)",
                        "BM_NetChangeFloor");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
