// Time of an SF unit property Apply that puts one amplifier module into a slot of SF unit 1
// on a full project (eight SF units with eight amplifier modules each: the dialog loads the
// unit's rows; the save writes the module, the slot, the whole amplifier, zone and
// control-input tables, the default names and the position upkeep in one transaction), next
// to raw SQLite doing the same in one transaction with prepared statements: reading once every
// table the save must look at (the dialog's rows, every map that holds zone or amplifier
// positions, the supervision factors), writing every column of the amplifier and
// control-input rows and the names of the rest.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "RawRowRewrite.h"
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
constexpr int kSlot = 9;

// Slot 9 of SF unit 1 empty again, in the file and in the model.
void ResetSlot() {
    fnc_SfSlotDelete(1, kSlot);
    gfn_ReadData();
}

bool ApplyOneModule() {
    clsSfPropModel model;
    return model.Load(1, 1, kSlot) == 0 && model.SetModule(kSlot, 1) == 0 && model.Apply() == 0;
}

// Runs one prepared statement per row of a query's result, binding the row's columns.
size_t RewriteRows(sqlite3* db, const char* select, const char* update) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_stmt* up = nullptr;
    sqlite3_prepare_v2(db, select, -1, &rows, nullptr);
    sqlite3_prepare_v2(db, update, -1, &up, nullptr);
    size_t n = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(rows); ++c) {
            sqlite3_bind_value(up, c + 1, sqlite3_column_value(rows, c));
        }
        sqlite3_step(up);
        sqlite3_reset(up);
        ++n;
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(up);
    return n;
}

// Reads every column of every row of a kept statement, as the program's readers do.
int64_t ReadAllRows(sqlite3_stmt* st) {
    int64_t sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_INTEGER) {
                sum += sqlite3_column_int64(st, c);
            } else if (const unsigned char* text = sqlite3_column_text(st, c)) {
                sum += sqlite3_column_bytes(st, c) + *text;
            }
        }
    }
    sqlite3_reset(st);
    return sum;
}

// Every table the Apply must look at, each once: the rows the dialog shows, every map that
// may hold a zone or amplifier position past the new module (each must shift), and the
// supervision factors (their input-fault bits and amplifier references follow the save).
constexpr const char* kReads[] = {
    "SELECT * FROM sfslot_tbl", "SELECT * FROM amp_tbl",    "SELECT * FROM ss_tbl",
    "SELECT * FROM zone_tbl",   "SELECT * FROM watari_tbl", "SELECT * FROM cin_tbl WHERE KZId=1",
    "SELECT * FROM cout_tbl",   "SELECT * FROM music_tbl",  "SELECT * FROM basezone_tbl",
    "SELECT * FROM intptn_tbl", "SELECT * FROM evptn_tbl",  "SELECT * FROM emrptn_tbl",
    "SELECT * FROM rmsw_tbl",   "SELECT * FROM volptn_tbl", "SELECT * FROM svfact_tbl",
};

// The amplifier and control-input rows as the saved project holds them (slot 9 filled), each
// written whole, as the dialog's lists are.
const clsRawRowRewrite* g_AmpRows = nullptr;
// The reads, prepared once as the program keeps its statements.
std::vector<sqlite3_stmt*> g_Reads;
const clsRawRowRewrite* g_CinRows = nullptr;

size_t RawSameRows() {
    sqlite3* db = g_ProjectDb.Handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    int64_t read = 0;
    for (sqlite3_stmt* st : g_Reads) {
        read += ReadAllRows(st);
    }
    benchmark::DoNotOptimize(read);
    sqlite3_exec(db,
                 "UPDATE sf_tbl SET Name='SF-1' WHERE SFId=1;"
                 "INSERT INTO amp_tbl (SFId,SFSlotNo,Name,StandbyFlg,EQ,InitVol,OutAtt,EQBypass)"
                 " VALUES (1,9,'Zone-9',0,0,0,0,0);"
                 "INSERT INTO ss_tbl (SFId,SFSlotNo,Name,SSNum) VALUES (1,9,'SS-1-9',1);"
                 "INSERT INTO zone_tbl (SFId,SFSlotNo,SSNo,Name) VALUES (1,9,1,'Zone-9');"
                 "UPDATE sfslot_tbl SET Name='KZ-840PA',Module=2 WHERE SFId=1 AND SFSlotNo=9;",
                 nullptr, nullptr, nullptr);
    size_t n = 5;
    n += g_AmpRows->Run();
    n += g_CinRows->Run();
    n += RewriteRows(db, "SELECT Name,SFId,SFSlotNo,SSNo FROM zone_tbl",
                     "UPDATE zone_tbl SET Name=? WHERE SFId=? AND SFSlotNo=? AND SSNo=?");
    n += RewriteRows(db, "SELECT Name,KZId,SFId,SFSlotNo,TermNo FROM cin_tbl WHERE KZId=1",
                     "UPDATE cin_tbl SET Name=? WHERE KZId=? AND SFId=? AND SFSlotNo=? AND "
                     "TermNo=?");
    n += RewriteRows(db, "SELECT Name,KZId,SFId,SFSlotNo,TermNo FROM cout_tbl",
                     "UPDATE cout_tbl SET Name=? WHERE KZId=? AND SFId=? AND SFSlotNo=? AND "
                     "TermNo=?");
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return n;
}

void BM_SfApplyOneModule(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetSlot();
        state.ResumeTiming();
        if (!ApplyOneModule()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "rows", ResetSlot, RawSameRows);
}

BENCHMARK(BM_SfApplyOneModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-sfapply", "apply.md2");
    bool ok = true;
    for (int sf = 1; sf <= kSfUnits && ok; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.KZId = 1;
        unit.Name = "SF-" + std::to_string(sf);
        ok = fnc_SfAdd(unit) == 0;
        for (int slot = 1; slot <= kAmpSlots && ok; ++slot) {
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-";
            ok = fnc_AmpAdd(amp, 1, 2) == 0;
        }
    }
    if (!ok || gfn_ReadData() != 0 || !ApplyOneModule()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    const clsRawRowRewrite amps("amp_tbl", "");
    const clsRawRowRewrite inputs("cin_tbl", "KZId=1");
    for (const char* select : kReads) {
        sqlite3_prepare_v2(g_ProjectDb.Handle(), select, -1, &g_Reads.emplace_back(), nullptr);
    }
    g_AmpRows = &amps;
    g_CinRows = &inputs;
    const int result = gfn_RunWithRatio(argc, argv, "SF Apply of one module", "BM_SfApplyOneModule",
                                        "raw SQLite", "BM_RawSqliteSameRows");
    for (sqlite3_stmt* st : g_Reads) {
        sqlite3_finalize(st);
    }
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return result;
}
