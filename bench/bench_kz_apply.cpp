// Time of a KZ unit property Apply that turns all eight input slots into audio inputs
// (the model's plan run in one transaction: system and unit rows, eight slot edits with
// their music and priority rows, the RM rows, priorities and mixing), next to raw SQLite
// writing the same rows in one transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "RowCopy.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"
#include "settings/kz/KzPropModel.h"
#include "settings/kz/KzSlotKinds.h"

namespace {

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

// Back to eight empty slots, in the file and in the model.
void ResetSlots() {
    Exec("DELETE FROM music_tbl");
    Exec("DELETE FROM pri_tbl WHERE KZSlotNo>0 AND RMNo=0 AND EVNo=0");
    Exec("UPDATE kzslot_tbl SET Module=0, Name='Slot-'||KZSlotNo");
    gfn_ReadData();
}

bool ApplyEightSlots() {
    clsKzPropModel model;
    if (model.Load(1, 1) != 0) {
        return false;
    }
    for (int slot = 1; slot <= 8; ++slot) {
        model.SetSlotKind(slot, kKzOptAudio);
    }
    return model.Apply() == 0;
}

std::vector<typTableRows> g_Music;
std::vector<typTableRows> g_Pri;

// The rows the Apply writes: the system and unit rows, eight slot rows, eight music rows
// and their eight priority rows.
size_t RawSameRows() {
    sqlite3* db = g_ProjectDb.Handle();
    Exec("BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "UPDATE system_tbl SET RunType=?, RunMode=?, Mixing=? WHERE Id=1", -1,
                       &st, nullptr);
    sqlite3_bind_int(st, 1, 0);
    sqlite3_bind_int(st, 2, 0);
    sqlite3_bind_int(st, 3, 0);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "UPDATE kz_tbl SET Name=? WHERE KZId=1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "KZ-1", -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "UPDATE kzslot_tbl SET Name=?, Module=? WHERE KZId=1 AND KZSlotNo=?", -1,
                       &st, nullptr);
    for (int slot = 1; slot <= 8; ++slot) {
        sqlite3_bind_text(st, 1, "H-24", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, 12);
        sqlite3_bind_int(st, 3, slot);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const size_t inserted = gfn_InsertRowsIn(g_Music) + gfn_InsertRowsIn(g_Pri);
    Exec("COMMIT");
    return 10 + inserted;
}

void BM_KzApplyEightSlots(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetSlots();
        state.ResumeTiming();
        if (!ApplyEightSlots()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "rows", ResetSlots, RawSameRows);
}

BENCHMARK(BM_KzApplyEightSlots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-kzapply", "apply.md2");
    typSf sf;
    sf.SFId = 1;
    sf.KZId = 1;
    sf.Name = "SF-1";
    if (fnc_SfAdd(sf) != 0 || gfn_ReadData() != 0 || !ApplyEightSlots()) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    // The rows the Apply inserted, as the raw reference inserts them.
    g_Music = gfn_CaptureRows({"music_tbl"});
    g_Pri = gfn_CaptureRows({"pri_tbl"});
    std::erase_if(g_Pri[0].Rows, [](const auto& row) {
        return row[1].second == "0" || row[2].second != "0" || row[3].second != "0";
    });
    const int result =
        gfn_RunWithRatio(argc, argv, "KZ Apply of eight slots", "BM_KzApplyEightSlots",
                         "raw SQLite", "BM_RawSqliteSameRows");
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return result;
}
