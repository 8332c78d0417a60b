// Time of an RM property save that turns an FM-6400 without expansion units into an RM-6400
// with nine (5 keys to 105) on a KZ unit with eight RMs and 310 keys after the save, as full
// as the unit's key room allows: the model's plan run in one transaction (mixing, the RM row
// with its hundred new keys, every key row, priorities), next to raw SQLite running the same
// statements in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"
#include "diagram/DgmLists.h"
#include "settings/rm/RmPropModel.h"
#include "shell/ShellGlobals.h"

namespace {

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

typRm Mic(int slot, int no, int device) {
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = slot;
    rm.RMNo = no;
    rm.Name = "RM-" + std::to_string(no);
    rm.Device = device;
    return rm;
}

void BuildRmMng() {
    gsb_InitKZMng(g_RmMng);
    std::vector<typRm> rows;
    const int16_t n = gfn_ReadRM(rows, 1, 0, 0, 110);
    std::vector<int16_t> idx;
    int16_t count = 0;
    gsb_BldRMMng(rows, n, 1, idx, count);
}

// RM 1-1-1 back to an FM-6400 with five keys, in the file and the diagram list.
void ResetRm() {
    typRm fm = Mic(1, 1, 1);
    fnc_RmUpdate(fm, 0);
    BuildRmMng();
}

void Select() {
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key2 == 1 && e.Key3 == 1) {
            g_CurKzId = 1;
            g_CurKzSlot = 1;
            g_CurRmNo = 1;
            g_CurRmDevice = e.Key4;
            g_CmdBtnIdx = e.Key5;
            g_CurCtlIdx = e.CtlIdx;
        }
    }
}

void BM_RmSaveFmToNineUnits(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetRm();
        Select();
        clsRmPropModel model;
        if (model.Load(0, true) != 0 || model.SetDevice(0) != 0) {
            state.SkipWithError("the window could not be prepared");
            break;
        }
        model.SetUnit(9);
        if (model.Work().RmSwCnt != 105) {
            state.SkipWithError("the unit has no room for nine expansion units");
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// The statements of the save: the system row, the RM row, 100 new key rows, every one of the
// 105 key rows, and the RM's priority row.
size_t RawSameStatements() {
    sqlite3* db = g_ProjectDb.Handle();
    Exec("BEGIN");
    Exec("UPDATE system_tbl SET Mixing=0 WHERE Id=1");
    Exec(
        "UPDATE rm_tbl SET Device=0, Kind=0, Unit=9, MicCheck=1, EmrBtn=0 WHERE KZId=1 AND "
        "KZSlotNo=1 AND RMNo=1");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO rmsw_tbl (KZId, KZSlotNo, RMNo, SWNo, Function) VALUES "
                       "(1, 1, 1, ?, 0)",
                       -1, &st, nullptr);
    for (int k = 6; k <= 105; ++k) {
        sqlite3_bind_int(st, 1, k);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       "UPDATE rmsw_tbl SET Name=?, Function=0 WHERE KZId=1 AND KZSlotNo=1 AND "
                       "RMNo=1 AND SWNo=?",
                       -1, &st, nullptr);
    for (int k = 1; k <= 105; ++k) {
        sqlite3_bind_null(st, 1);
        sqlite3_bind_int(st, 2, k);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec("UPDATE pri_tbl SET Pri=64 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND EVNo=0");
    Exec("COMMIT");
    return 2 + 100 + 105 + 1;
}

void BM_RawSqliteSameStatements(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "statements", ResetRm, RawSameStatements);
}

BENCHMARK(BM_RmSaveFmToNineUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-rmsave", "rmsave.md2");
    typSf sf;
    sf.SFId = 1;
    sf.KZId = 1;
    sf.Name = "SF-1";
    bool ok = fnc_SfAdd(sf) == 0;
    // Eight RMs on the unit: the FM-6400 and seven RM-6400s on slots 1 to 4, six with one
    // expansion unit and one with four, so that the save brings the unit to 310 of its 315 keys.
    for (int i = 0; ok && i < 8; ++i) {
        typRm rm = Mic(1 + i / 2, 1 + i % 2, i == 0 ? 1 : 0);
        rm.Unit = i == 0 ? 0 : (i == 7 ? 4 : 1);
        ok = fnc_RmUpdate(rm, i % 2 == 0 ? 0 : 1) == 0;
    }
    if (!ok || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    g_DbErrFlag = 1;
    const int result =
        gfn_RunWithRatio(argc, argv, "RM save, FM-6400 to RM-6400 with 9 units",
                         "BM_RmSaveFmToNineUnits", "raw SQLite", "BM_RawSqliteSameStatements");
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return result;
}
