// The RM key function dialog on a full KZ unit 1 (80 zones, 128 control outputs, every
// pattern, 16 EV messages) with an RM-6400 of nine expansion units (105 keys): loading the
// model (ten reads, EV split, lists), next to raw SQLite running the same ten selects; and
// saving 105 changed keys, next to raw SQLite updating the same rows in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProject.h"
#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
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

void BM_RmSwLoad(benchmark::State& state) {
    for (auto _ : state) {
        clsRmSwModel model;
        if (model.Load(Request(), kTexts) != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(model.Work().SwCnt);
    }
}

size_t RawSameReads() {
    sqlite3* db = g_ProjectDb.Handle();
    std::vector<std::vector<Value>> rows;
    size_t n = 0;
    const char* sql[] = {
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
    };
    for (const char* s : sql) {
        n += gfn_ReadRaw(db, s, rows);
    }
    return n;
}

void BM_RawSqliteSameReads(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        rows = RawSameReads();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void ResetKeys() {
    sqlite3_exec(g_ProjectDb.Handle(), "UPDATE rmsw_tbl SET Function=0, Name=NULL, Timeout=0",
                 nullptr, nullptr, nullptr);
}

void BM_RmSwSave105Keys(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetKeys();
        clsRmSwModel model;
        bool ok = model.Load(Request(), kTexts) == 0;
        for (int32_t row = 1; ok && row <= 105; ++row) {
            model.ShowKey(row);
            // Key 1 offers only none and the emergency function.
            ok = model.ChooseAbility(row == 1 ? kRmSwOptEmergency : int16_t{12});
        }
        if (!ok) {
            state.SkipWithError("the keys could not be changed");
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// Every column of the 105 key rows, as the writer sets them, in one transaction.
size_t RawSameUpdates() {
    sqlite3* db = g_ProjectDb.Handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    std::string sql =
        "UPDATE rmsw_tbl SET Name=?, Function=17, Pulse_Level=0, TalkSwType=0, "
        "Timeout=21, OnChime=0, OffChime=0, ChimeNo=0, SFId=0, SFSlotNo=0, SSNo=0, "
        "EVNo=0, BasePtnID=0, CoutPtnID=0, VolPtnID=0, EVNo_War=0, EVNo_Eva=0, "
        "EVNo_Fal=0, EVNo_Res=0, SvFactID=0, EmrPtnID=0, TimeoutPass=0";
    for (int z = 1; z <= 13; ++z) {
        sql += ", Zone" + std::to_string(z) + "=0";
    }
    for (int c = 1; c <= 16; ++c) {
        sql += ", Cout" + std::to_string(c) + "=0";
    }
    sql += " WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo=?";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    for (int k = 1; k <= 105; ++k) {
        const std::string name = "SW-1-1-" + std::to_string(k);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, k);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return 105;
}

void BM_RawSqliteSameUpdates(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "rows", ResetKeys, RawSameUpdates);
}

BENCHMARK(BM_RmSwLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RmSwSave105Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameUpdates)->Unit(benchmark::kMillisecond);

// KZ unit 1 as full as it gets: an RM-6400 with nine units, one SF unit with 80 zones, 128
// control outputs, 16 EV messages, every pattern in use.
bool Prepare() {
    typKz unit = g_KzUnitTbl.empty() ? typKz{} : g_KzUnitTbl[0];
    unit.KZId = 1;
    unit.Name = "KZ-1";
    unit.EVOption = 1;
    typSf sf;
    sf.SFId = 1;
    sf.KZId = 1;
    sf.Name = "SF-1";
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = 1;
    rm.RMNo = 1;
    rm.Name = "RM-1";
    rm.Unit = 9;
    bool ok = fnc_EvMsgOnOff(unit, 1) == 0 && fnc_SfAdd(sf) == 0 && fnc_RmUpdate(rm, 0) == 0;
    g_ProjectDb.BeginTrans();
    for (int slot = 1; ok && slot <= 8; ++slot) {
        for (int ss = 1; ok && ss <= 10; ++ss) {
            ok = gfn_OutZoneAddRs(typOutZone{1, slot, ss, "Zone"}) == 0;
        }
        for (int t = 1; ok && t <= 16; ++t) {
            ok = gfn_CtrOutAddRs(typCOut{1, 1, slot, t, "Cout"}) == 0;
        }
    }
    g_ProjectDb.CommitTrans();
    for (const char* sql :
         {"UPDATE evmsg_tbl SET Kind=1+(EVNo % 5), Name='EV'||EVNo", "UPDATE baseptn_tbl SET Use=1",
          "UPDATE outptn_tbl SET Use=1", "UPDATE volptn_tbl SET Use=1",
          "UPDATE svfact_tbl SET Use=1", "UPDATE emrptn_tbl SET Use=1"}) {
        ok = ok && sqlite3_exec(g_ProjectDb.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    return ok && gfn_ReadData() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-rmsw", "rmsw.md2");
    if (!Prepare()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    gsb_BldKZMng();
    gsb_BldSFMng();
    g_DbErrFlag = 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("RM key dialog load, 105 keys", "BM_RmSwLoad", "raw SQLite",
                        "BM_RawSqliteSameReads");
    reporter.PrintRatio("RM key dialog save, 105 keys", "BM_RmSwSave105Keys", "raw SQLite",
                        "BM_RawSqliteSameUpdates");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
