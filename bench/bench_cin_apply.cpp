// Time of a control input Apply on a unit with 128 inputs, all external fault inputs over
// all 315 supervision factors: every input gets another purpose, so the Apply writes the 128
// input rows, masks and writes the 315 factors (each falls out of use) and clears the RM keys
// that named them, in one transaction. Next to raw SQLite writing the same rows in one
// transaction with prepared statements. The rows are written whole, every non-key column, as
// the table engine's updates write them; the dialog's opening (reading its lists) is not
// part of the Apply and is not timed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "RawRowRewrite.h"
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

bool LoadAllInputs(clsCinSetModel& model) {
    return model.Load(1, {"-", "-"}) == 0 && model.Rows().Count() == kInputs;
}

bool ApplyAllInputs(clsCinSetModel& model) {
    for (int32_t row = 1; row <= kInputs; ++row) {
        model.fn_CtrlChgAbility(row, 9);
    }
    return model.Apply() == 0;
}

// The rows as the Apply writes them, captured from the reset project.
struct typRawRows {
    clsRawRowRewrite Inputs{"cin_tbl", "KZId=1"};
    clsRawRowRewrite Factors{"svfact_tbl", ""};
};

size_t RawSameRows(const typRawRows& raw) {
    sqlite3* db = g_ProjectDb.Handle();
    Exec("BEGIN");
    const int64_t purpose = 9;
    const int64_t zero = 0;
    size_t rows = raw.Inputs.Run({{"Function", &purpose},
                                  {"VolWidth", &zero},
                                  {"Monitor_SFID", &zero},
                                  {"Monitor_SFSlotNo", &zero},
                                  {"Monitor_SSNo", &zero},
                                  {"IntPtnID", &zero},
                                  {"EVPtnID", &zero},
                                  {"BasePtnID", &zero},
                                  {"CoutPtnID", &zero},
                                  {"VolPtnID", &zero},
                                  {"EmrPtnID", &zero},
                                  {"CoutTermNo", &zero}});
    std::map<std::string, const int64_t*> unused{{"Use", &zero}, {"Name", nullptr}};
    for (int b = 1; b <= 16; ++b) {
        unused["ExtFaultCin" + std::to_string(b)] = &zero;
    }
    rows += raw.Factors.Run(unused);
    sqlite3_stmt* st = nullptr;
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
    return rows + kFactors;
}

void BM_CinApply128(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetInputs();
        clsCinSetModel model;
        const bool loaded = LoadAllInputs(model);
        state.ResumeTiming();
        if (!loaded || !ApplyAllInputs(model)) {
            state.SkipWithError("the Apply failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    ResetInputs();
    const typRawRows raw;
    gsb_TimeRawAfterReset(state, "statements", ResetInputs, [&raw] { return RawSameRows(raw); });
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
