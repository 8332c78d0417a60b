// Time to read every table of a project with seven KZ units and eight SF units through the
// table functions, next to the time raw SQLite needs to step through the same rows and fetch
// every column of them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

namespace {

constexpr int32_t kKzUnits = 7;
constexpr int32_t kSfUnits = 8;

bool fn_Ok(int16_t r) {
    return r == 0;
}

// One KZ unit with every row the configuration model gives a new unit, two RMs with twenty
// keys each, two music sources and 320 timer events.
bool fn_AddKzUnit(int32_t kz) {
    bool ok = fn_Ok(gfn_KzAddRs({kz, "KZ-" + std::to_string(kz)}));
    for (int32_t slot = 1; slot <= 8; ++slot) {
        ok &= fn_Ok(gfn_KzSlotAddRs({kz, slot, "Slot-" + std::to_string(slot)}));
    }
    for (int32_t rm = 1; rm <= 2; ++rm) {
        typRm r{kz, 1, rm, "RM-" + std::to_string(rm)};
        ok &= fn_Ok(gfn_RmAddRs(r));
        ok &= fn_Ok(gfn_PriAddRs({kz, 1, rm, 0, 1, rm}));
        for (int32_t sw = 1; sw <= 20; ++sw) {
            typRmSw k;
            k.KZId = kz;
            k.KZSlotNo = 1;
            k.RMNo = rm;
            k.SWNo = sw;
            k.Name = "Key-" + std::to_string(sw);
            ok &= fn_Ok(gfn_RmSwAddRs(k));
        }
    }
    for (int32_t slot : {2, 3}) {
        ok &= fn_Ok(gfn_MusicAddRs({kz, slot, "Music"}));
        ok &= fn_Ok(gfn_PriAddRs({kz, slot, 0, 0, 2, slot}));
    }
    for (int32_t eq = 1; eq <= 4; ++eq) {
        ok &= fn_Ok(gfn_KzEqAddRs({kz, eq}));
    }
    for (int32_t ev = 1; ev <= 16; ++ev) {
        ok &= fn_Ok(gfn_EvMsgAddRs({kz, ev, "EV-" + std::to_string(ev)}));
        ok &= fn_Ok(gfn_PriAddRs({kz, 0, 0, ev, 3, ev}));
    }
    for (int32_t id = 1; id <= 50; ++id) {
        ok &= fn_Ok(gfn_OutPtnAddRs({kz, id, "OUTPTN-" + std::to_string(id)}));
        ok &= fn_Ok(gfn_IntPtnAddRs({kz, id, "INTPTN-" + std::to_string(id)}));
        ok &= fn_Ok(gfn_EvPtnAddRs({kz, id, "EVPTN-" + std::to_string(id)}));
        ok &= fn_Ok(gfn_VolPtnAddRs({kz, id, "VOLPTN-" + std::to_string(id)}));
    }
    std::vector<typBasePtn> base;
    ok &= gfn_BasePtnSelectRs(kz, 0, base, 1) == 0;  // completes the twenty base patterns
    for (int32_t day = 1; day <= 10; ++day) {
        ok &= fn_Ok(gfn_TimeDayAddRs({kz, day, "DAYPROG-" + std::to_string(day)}));
        for (int32_t id = 1; id <= 32; ++id) {
            ok &= fn_Ok(gfn_TimeEventAddRs({kz, day, id, 0, 0, 0, 0, 0, 0, 0, "0000", "0000"},
                                           kTimerEventTable));
        }
    }
    for (int32_t id = 1; id <= 7; ++id) {
        ok &= fn_Ok(gfn_TimeWeekAddRs({kz, id, "WEEKPROG-" + std::to_string(id)}));
    }
    for (int32_t id = 1; id <= 40; ++id) {
        ok &= fn_Ok(gfn_TimeHolidayAddRs({kz, id, "", 0, "20240101", "20240101"}));
    }
    for (int32_t term = 1; term <= 16; ++term) {
        ok &= fn_Ok(gfn_CtrOutAddRs({kz, 0, 0, term, "OUT-" + std::to_string(term)}));
        ok &= fn_Ok(gfn_CtrInAddRs({kz, 0, 0, term, "IN-" + std::to_string(term)}));
    }
    return ok;
}

// One SF unit of unit kz: ten slots, eight amplifiers, two SS modules of eight zones each and
// a watari module.
bool fn_AddSfUnit(int32_t sf, int32_t kz) {
    bool ok = fn_Ok(gfn_SFAddRs({sf, "SF-" + std::to_string(sf), kz}));
    for (int32_t slot = 1; slot <= 10; ++slot) {
        ok &= fn_Ok(gfn_SfSlotAddRs({sf, slot, "Slot-" + std::to_string(slot), 1}));
    }
    for (int32_t slot = 1; slot <= 8; ++slot) {
        ok &= fn_Ok(gfn_AmpAddRs({sf, slot, "AMP-" + std::to_string(slot)}));
    }
    for (int32_t slot : {9, 10}) {
        ok &= fn_Ok(gfn_SSAddRs({sf, slot, "SS-" + std::to_string(slot), 8}));
        for (int32_t ss = 1; ss <= 8; ++ss) {
            ok &= fn_Ok(gfn_OutZoneAddRs({sf, slot, ss, "Zone-" + std::to_string(ss)}));
        }
    }
    ok &= fn_Ok(gfn_WatariAddRs({sf, 1}));
    return ok;
}

bool fn_BuildProject(const std::string& path) {
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        return false;
    }
    g_ProjectDb.BeginTrans();
    typSystem sys;
    bool ok = fnc_SystemUpdate(sys) == 0;
    for (int32_t kz = 1; kz <= kKzUnits; ++kz) {
        ok &= fn_AddKzUnit(kz);
    }
    for (int32_t sf = 1; sf <= kSfUnits; ++sf) {
        ok &= fn_AddSfUnit(sf, 1 + (sf - 1) % kKzUnits);
    }
    ok &= fn_Ok(gfn_EmAddRs({0, 1}));
    for (int32_t id = 1; id <= 150; ++id) {
        ok &= fn_Ok(gfn_EmPtnAddRs({0, id}));
    }
    for (int32_t id = 1; id <= 1000; ++id) {
        ok &= fn_Ok(gfn_LogAddRs({id, "20240101", "120000"}));
    }
    return g_ProjectDb.CommitTrans() == kTrue && ok;
}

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

const std::string& fn_ProjectPath() {
    static const std::string path = [] {
        const auto folder = std::filesystem::temp_directory_path() / "teron-bench-tables";
        std::filesystem::create_directories(folder);
        return (folder / "seven-units.md2").string();
    }();
    return path;
}

long g_Rows = 0;

void BM_ReadEveryTableThroughTheFunctions(benchmark::State& state) {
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

void BM_RecordSetsOfTheDatabaseClass(benchmark::State& state) {
    long rows = 0;
    for (auto _ : state) {
        rows = fn_ReadAllRecordSets();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_ReadEveryTableThroughTheFunctions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSetsOfTheDatabaseClass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gsb_BenchInitialize(&argc, argv);
    if (!fn_BuildProject(fn_ProjectPath())) {
        std::fprintf(stderr, "building the project failed\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double functions = reporter.Times["BM_ReadEveryTableThroughTheFunctions"];
    const double sets = reporter.Times["BM_RecordSetsOfTheDatabaseClass"];
    const double raw = reporter.Times["BM_RawSqliteSameRows"];
    if (functions > 0 && raw > 0) {
        std::printf(
            "%d KZ and %d SF units, %ld rows: table functions %.2f ms, raw SQLite %.2f ms, "
            "ratio %.1f; the database class's record sets alone %.2f ms, ratio %.1f\n",
            kKzUnits, kSfUnits, g_Rows, functions, raw, functions / raw, sets, sets / raw);
    }
    g_ProjectDb.CloseDB();
    reporter.PrintRatio("reading every table through the table functions",
                        "BM_ReadEveryTableThroughTheFunctions", "raw SQLite",
                        "BM_RawSqliteSameRows");
    std::filesystem::remove(fn_ProjectPath());
    return gfn_BenchFinish();
}
