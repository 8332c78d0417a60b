// The RM key function dialog on a full KZ unit 1 of a File > New project (80 zones, 128
// control outputs, every pattern, 16 EV messages, Prepare below) with an RM-6400 of nine expansion
// units (105 keys): loading the model (ten reads, EV split, lists), next to raw SQLite running the
// same ten selects into values (PreparedReads.h); and saving 105 changed keys, next to the
// net-change floor (NetFloorBench.h: raw SQLite making only the net change in one transaction, on a
// copy of the same file; disk flushes off on both connections).
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before and reads its lists, untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
// The first is compared with the first-operation floor (a fresh connection that prepares the
// change), the later one with the warm floor; the first runs once more with the statement cache
// off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BenchProject.h"
#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "PreparedReads.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "diagram/DgmLists.h"
#include "settings/rm/RmSwModel.h"

namespace {

typRmSwRequest Request() {
    typRmSwRequest r;
    r.KzId = 1;
    r.KzSlotNo = 1;
    r.RmNo = 1;
    r.SwNo = 1;
    return r;
}

const typRmSwTexts kTexts{"None", "No message", "No pattern"};

void BM_RmSwLoadWarm(benchmark::State& state) {
    for (auto _ : state) {
        clsRmSwModel model;
        if (model.Load(Request(), kTexts) != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(model.Work().SwCnt);
    }
}

void BM_RawSqliteSameReads(benchmark::State& state) {
    clsPreparedReads reads(
        g_ProjectDb.Handle(),
        {
            "SELECT * FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 ORDER BY SWNo",
            "SELECT * FROM baseptn_tbl WHERE KZId=1 ORDER BY BasePtnID",
            "SELECT * FROM outptn_tbl WHERE KZId=1 ORDER BY CoutPtnID",
            "SELECT * FROM volptn_tbl WHERE KZId=1 ORDER BY VolPtnID",
            "SELECT * FROM svfact_tbl ORDER BY SvFactID",
            "SELECT * FROM evmsg_tbl WHERE KZId=1",
            "SELECT * FROM emrptn_tbl ORDER BY EmrPtnID",
            "SELECT * FROM emr_tbl",
            "SELECT * FROM zone_tbl ORDER BY SFId, SFSlotNo, SSNo",
            "SELECT * FROM cout_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo",
        });
    size_t rows = 0;
    for (auto _ : state) {
        rows = reads.Read();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

void ResetKeys() {
    sqlite3_exec(g_ProjectDb.Handle(), "UPDATE rmsw_tbl SET Function=0, Name=NULL, Timeout=0",
                 nullptr, nullptr, nullptr);
}

// The dialog opened on key 1 of RM 1-1-1 with every key given another function; false when
// a key could not be changed.
bool LoadAllChanged(clsRmSwModel& model) {
    bool ok = model.Load(Request(), kTexts) == 0;
    for (int32_t row = 1; ok && row <= 105; ++row) {
        model.ShowKey(row);
        // Key 1 offers only none and the emergency function.
        ok = model.ChooseAbility(row == 1 ? kRmSwOptEmergency : int16_t{12});
    }
    return ok;
}

void BM_RmSwSave105KeysWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetKeys();
        clsRmSwModel model;
        if (!LoadAllChanged(model)) {
            state.SkipWithError("the keys could not be changed");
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

// The first save after opening the project, as a user meets it (NetFloorBench.h).
void BM_RmSwSave105KeysFirstAfterOpening(benchmark::State& state) {
    std::optional<clsRmSwModel> model;
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path,
        [&] {
            gsb_BldKZMng();
            gsb_BldSFMng();
            return LoadAllChanged(model.emplace());
        },
        [&] { return model->Save() == 0; });
}

// The same with the statement cache off (its gain on the first operation).
void BM_RmSwSave105KeysFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_RmSwSave105KeysFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_RmSwLoadWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RmSwSave105KeysWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);

// KZ unit 1 as full as it gets: an RM-6400 with nine units, 80 zones (16 amplifier modules
// with a 5-station SS of five zones each, the most such a module has, on SF units 1 to 3),
// 128 control outputs (its own 16 and seven output modules on SF units 1 and 2), 16 EV
// messages, every pattern in use. The units, the RM and the modules go
// in through the model's edits, as the dialogs put them in.
bool Prepare() {
    typKz unit = g_KzUnitTbl.empty() ? typKz{} : g_KzUnitTbl[0];
    unit.KZId = 1;
    unit.EVOption = 1;
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = 1;
    rm.RMNo = 1;
    rm.Name = "RM-1";
    rm.Unit = 9;
    bool ok = fnc_EvMsgOnOff(unit, 1) == 0 && fnc_RmUpdate(rm, 0) == 0;
    for (const auto& [sf, first, last] : {std::tuple{1, 1, 8}, {2, 6, 10}, {3, 1, 3}}) {
        for (int slot = first; ok && slot <= last; ++slot) {
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            amp.Name = "Zone";
            ok = fnc_AmpAdd(amp, 5, 4) == 0;
        }
    }
    for (const auto& [sf, slot] :
         {std::pair{1, 9}, {1, 10}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}) {
        ok = ok && fnc_CtrOutAdd(sf, slot) == 0;
    }
    for (const char* sql :
         {"UPDATE evmsg_tbl SET Kind=1+(EVNo % 5), Name='EV'||EVNo", "UPDATE baseptn_tbl SET Use=1",
          "UPDATE outptn_tbl SET Use=1", "UPDATE volptn_tbl SET Use=1",
          "UPDATE svfact_tbl SET Use=1", "UPDATE emrptn_tbl SET Use=1"}) {
        ok = ok && sqlite3_exec(g_ProjectDb.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    return ok && gfn_ReadData() == 0;
}

// Last: it leaves the project opened afresh.
BENCHMARK(BM_RmSwSave105KeysFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RmSwSave105KeysFirstUncached)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const std::string path =
        gfn_OpenFileNewProject((gfn_BenchFolder("teron-bench-rmsw") / "rmsw.md2").string(), 3);
    if (!Prepare()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    gsb_BldKZMng();
    gsb_BldSFMng();
    g_DbErrFlag = 1;
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    ResetKeys();
    gsb_RequireOpenableAsTimed(path, gfn_FileNewTitle(3) +
                                         " + an RM-6400 of nine units, amplifier and output "
                                         "modules added through the model, every pattern in use");
    floor.TakeBefore(path);
    clsRmSwModel model;
    if (!LoadAllChanged(model) || model.Save() != 0) {
        std::fprintf(stderr, "the save failed\n");
        return 1;
    }
    floor.TakeAfter(path, "the RM key save");
    g_Floor = &floor;
    g_Path = path;
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("RM key dialog load, 105 keys", "BM_RmSwLoadWarm", "raw SQLite",
                        "BM_RawSqliteSameReads");
    gsb_PrintFirstAgainstFirstFloor(reporter, "RM key dialog save, 105 keys",
                                    "BM_RmSwSave105KeysFirstAfterOpening",
                                    "BM_RmSwSave105KeysFirstUncached", "BM_RmSwSave105KeysWarm");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
