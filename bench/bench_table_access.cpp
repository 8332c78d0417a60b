// Time to read every table of the large sample (seven KZ units, eight SF units, made as a
// user makes a project: BenchMadeProject.h) through the table functions, next to the time raw
// SQLite needs to step through the same rows and fetch every column of them. The reads are
// warm: each run reads the same open connection again.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchSampleProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

namespace {

// Reads every table of the project through its select; the number of rows read.
long fn_ReadAll() {
    long n = 0;
    std::vector<typRmSw> rmsw;
    n += gfn_RmSwSelectRs(0, 0, 0, 0, rmsw, 0);
    std::vector<typRm> rm;
    n += gfn_RmSelectRs(0, 0, 0, rm);
    typSystem sys;
    n += gfn_SystemSelectRs(sys) == 0 ? 1 : 0;
    std::vector<typKz> kz;
    n += gfn_KZSelectRs(0, kz);
    std::vector<typKzSlot> kzslot;
    n += gfn_KzSlotSelectRs(0, 0, kzslot);
    std::vector<typMusic> music;
    n += gfn_MusicSelectRs(0, 0, music);
    std::vector<typKzEq> kzeq;
    n += gfn_KzEqSelectRs(0, 0, kzeq);
    std::vector<typPri> pri;
    n += gfn_PriSelectRs(0, 0, 0, 0, pri);
    std::vector<typEvMsg> evmsg;
    n += gfn_EvMsgSelectRs(0, 0, -1, evmsg);
    std::vector<typSf> sf;
    n += gfn_SFSelectRs(0, sf, 0);
    std::vector<typSfSlot> sfslot;
    n += gfn_SfSlotSelectRs(0, 0, sfslot);
    std::vector<typAmp> amp;
    n += gfn_AmpSelectRs(0, 0, amp, 0);
    std::vector<typOutZone> zone;
    n += gfn_OutZoneSelectRs(0, 0, 0, zone, 0);
    std::vector<typCOut> cout;
    n += gfn_CtrOutSelectRs(0, 0, 0, cout);
    std::vector<typCIn> cin;
    n += gfn_CtrInSelectRs(0, 0, 0, cin, 0);
    std::vector<typSS> ss;
    n += gfn_SSSelectRs(0, 0, ss);
    std::vector<typWatari> watari;
    n += gfn_WatariSelectRs(0, 0, watari);
    std::vector<typBasePtn> baseptn;
    n += gfn_BasePtnSelectRs(0, 0, baseptn, 0);
    std::vector<typBaseZone> basezone;
    n += gfn_BaseZoneSelectRs(0, 0, 0, basezone);
    std::vector<typCOutPtn> outptn;
    n += gfn_OutPtnSelectRs(0, 0, outptn);
    std::vector<typIntPtn> intptn;
    n += gfn_IntPtnSelectRs(0, 0, intptn);
    std::vector<typEvPtn> evptn;
    n += gfn_EvPtnSelectRs(0, 0, evptn);
    std::vector<typVolPtn> volptn;
    n += gfn_VolPtnSelectRs(0, 0, volptn);
    std::vector<typTimerEvent> events;
    n += gfn_TimeEventSelectRs(0, 0, 0, events, "", kTimerEventTable);
    std::vector<typDayTimer> days;
    n += gfn_TimeDaySelectRs(0, 0, days);
    std::vector<typWeekTimer> weeks;
    n += gfn_TimeWeekSelectRs(0, 0, weeks);
    std::vector<typHolidayTimer> holidays;
    n += gfn_TimeHolidaySelectRs(0, 0, holidays);
    std::vector<typEmr> emr;
    n += gfn_EmSelectRs(emr);
    std::vector<typEmrPtn> emrptn;
    n += gfn_EmPtnSelectRs(0, emrptn, 0);
    std::vector<typSavPF> svfact;
    n += gfn_SerSelectRs(0, svfact);
    std::vector<typLog> log;
    n += gfn_LogSelectRs(log, "");
    return n;
}

// Steps through every row of every table with raw SQLite and fetches each column by its type.
long fn_ReadAllRaw(sqlite3* db) {
    long n = 0;
    long long sum = 0;
    std::string text;
    for (const auto& t : gfn_ProjectTables()) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT * FROM " + t.Name;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            return -1;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++n;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                if (sqlite3_column_type(st, i) == SQLITE_TEXT) {
                    text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                } else {
                    sum += sqlite3_column_int(st, i);
                }
            }
        }
        sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(text);
    return n;
}

// Opens every table through the database class without filling records: the share of the
// time that the record sets take before the descriptors fill a single member.
long fn_ReadAllRecordSets() {
    long n = 0;
    for (const auto& t : gfn_ProjectTables()) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", t.Name, "", "", "") == kDbDone) {
            n += rs->RecordCount();
        }
    }
    return n;
}

long g_Rows = 0;

void BM_ReadEveryTableThroughTheFunctionsWarm(benchmark::State& state) {
    for (auto _ : state) {
        g_Rows = fn_ReadAll();
    }
    state.counters["rows"] = static_cast<double>(g_Rows);
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    long rows = 0;
    for (auto _ : state) {
        rows = fn_ReadAllRaw(g_ProjectDb.Handle());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_RecordSetsOfTheDatabaseClassWarm(benchmark::State& state) {
    long rows = 0;
    for (auto _ : state) {
        rows = fn_ReadAllRecordSets();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_ReadEveryTableThroughTheFunctionsWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSetsOfTheDatabaseClassWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gsb_BenchInitialize(&argc, argv);
    const std::string path = gfn_OpenLargeSample("teron-bench-tables");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double functions = reporter.Times["BM_ReadEveryTableThroughTheFunctionsWarm"];
    const double sets = reporter.Times["BM_RecordSetsOfTheDatabaseClassWarm"];
    const double raw = reporter.Times["BM_RawSqliteSameRows"];
    if (functions > 0 && raw > 0) {
        std::printf(
            "%ld rows: table functions %.2f ms, raw SQLite %.2f ms, ratio %.1f; the database "
            "class's record sets alone %.2f ms, ratio %.1f\n",
            g_Rows, functions, raw, functions / raw, sets, sets / raw);
    }
    g_ProjectDb.CloseDB();
    reporter.PrintRatio("reading every table through the table functions",
                        "BM_ReadEveryTableThroughTheFunctionsWarm", "raw SQLite",
                        "BM_RawSqliteSameRows");
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return gfn_BenchFinish();
}
