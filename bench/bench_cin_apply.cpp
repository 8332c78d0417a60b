// Time of a control input Apply on a unit with 128 inputs, all external fault inputs over
// all 315 supervision factors: every input gets another purpose, so the Apply writes the 128
// input rows, masks and writes the 315 factors (each falls out of use) and clears the RM keys
// that named them, in one transaction. Next to raw SQLite writing the same rows in one
// transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "data/tables/TableAccess.h"
#include "settings/cio/CinSetModel.h"

namespace {

constexpr int kInputs = 128;
constexpr int kFactors = 315;

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

// Every input an external fault input, every factor holding every input.
void ResetInputs() {
    Exec("UPDATE cin_tbl SET Function=28, Name='Fault'");
    std::string maps;
    for (int b = 1; b <= 16; ++b) {
        maps += (b > 1 ? "," : "") + std::string("ExtFaultCin") + std::to_string(b) + "=255";
    }
    Exec("UPDATE svfact_tbl SET Use=1, Name='Factor', " + maps);
}

bool ApplyAllInputs() {
    clsCinSetModel model;
    if (model.Load(1, {"-", "-"}) != 0 || model.Rows().Count() != kInputs) {
        return false;
    }
    for (int32_t row = 1; row <= kInputs; ++row) {
        model.fn_CtrlChgAbility(row, 9);
    }
    return model.Apply() == 0;
}

size_t RawSameRows() {
    sqlite3* db = g_ProjectDb.Handle();
    Exec("BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE cin_tbl SET Name=?, Function=9, VolWidth=0, Monitor_SFID=0, "
                       "Monitor_SFSlotNo=0, Monitor_SSNo=0, IntPtnID=0, EVPtnID=0, BasePtnID=0, "
                       "CoutPtnID=0, VolPtnID=0, EmrPtnID=0, CoutTermNo=0 "
                       "WHERE KZId=1 AND SFId=0 AND SFSlotNo=? AND TermNo=?",
                       -1, &st, nullptr);
    for (int i = 0; i < kInputs; ++i) {
        sqlite3_bind_text(st, 1, "Fault", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, i / 16 + 1);
        sqlite3_bind_int(st, 3, i % 16 + 1);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    std::string maps;
    for (int b = 1; b <= 16; ++b) {
        maps += ", ExtFaultCin" + std::to_string(b) + "=0";
    }
    sqlite3_prepare_v2(
        db, ("UPDATE svfact_tbl SET Use=0, Name=NULL" + maps + " WHERE SvFactID=?").c_str(), -1,
        &st, nullptr);
    for (int id = 1; id <= kFactors; ++id) {
        sqlite3_bind_int(st, 1, id);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db,
                       "UPDATE rmsw_tbl SET SvFactID=0, Function=0, Name=NULL "
                       "WHERE SvFactID>=? AND SvFactID<=?",
                       -1, &st, nullptr);
    for (int id = 1; id <= kFactors; ++id) {
        sqlite3_bind_int(st, 1, id);
        sqlite3_bind_int(st, 2, id);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Exec("COMMIT");
    return kInputs + 2 * kFactors;
}

void BM_CinApply128(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetInputs();
        state.ResumeTiming();
        if (!ApplyAllInputs()) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "statements", ResetInputs, RawSameRows);
}

BENCHMARK(BM_CinApply128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_NewSettingBenchProject("teron-bench-cinapply", "cin.md2");
    typSf sf;
    sf.SFId = 1;
    sf.KZId = 1;
    sf.Name = "SF-1";
    bool ok = fnc_SfAdd(sf) == 0 && gfn_ReadData() == 0 && fnc_SystemUpdate(g_System) == 0;
    for (int i = 0; ok && i < kInputs; ++i) {
        typCIn in;
        in.KZId = 1;
        in.SFSlotNo = i / 16 + 1;
        in.TermNo = i % 16 + 1;
        ok = gfn_CtrInAddRs(in) == 0;
    }
    g_CurKzId = 1;
    if (!ok || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("control input Apply, 128 inputs and 315 factors", "BM_CinApply128",
                        "raw SQLite", "BM_RawSqliteSameRows");
    return 0;
}
