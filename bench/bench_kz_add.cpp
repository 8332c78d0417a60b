// Time to create seven KZ units with their default rows through fnc_KzAdd (each unit its own
// transaction), next to raw SQLite inserting the same rows into the same file in one
// transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "RowCopy.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/project/CreateDb.h"

namespace {

constexpr int kUnits = 7;

const std::vector<std::string> kTables = {
    "kz_tbl",         "kzslot_tbl",     "cin_tbl",         "cout_tbl",
    "emr_tbl",        "emrptn_tbl",     "baseptn_tbl",     "basezone_tbl",
    "intptn_tbl",     "volptn_tbl",     "outptn_tbl",      "evptn_tbl",
    "timerevent_tbl", "dayprogram_tbl", "weekprogram_tbl", "holidayprogram_tbl",
    "kzeq_tbl"};

std::string MakeProject() {
    static const auto folder = std::filesystem::temp_directory_path() / "teron-bench-kzadd";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "units.md2").string();
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    return path;
}

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

void ClearUnits() {
    for (const auto& t : kTables) {
        Exec("DELETE FROM " + t);
    }
}

bool AddUnits() {
    for (int kz = 1; kz <= kUnits; ++kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        if (fnc_KzAdd(unit) != 0) {
            return false;
        }
    }
    return true;
}

std::vector<typTableRows> g_Rows;

void BM_KzAddSevenUnits(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ClearUnits();
        state.ResumeTiming();
        if (!AddUnits()) {
            state.SkipWithError("fnc_KzAdd failed");
            break;
        }
    }
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearUnits();
        state.ResumeTiming();
        rows = gfn_InsertRows(g_Rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_KzAddSevenUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = MakeProject();
    if (!AddUnits()) {
        std::fprintf(stderr, "fnc_KzAdd failed\n");
        return 1;
    }
    g_Rows = gfn_CaptureRows(kTables);
    size_t rows = 0;
    for (const auto& tr : g_Rows) {
        rows += tr.Rows.size();
    }
    std::printf("rows of seven units: %zu\n", rows);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double model = reporter.Times["BM_KzAddSevenUnits"];
    const double raw = reporter.Times["BM_RawSqliteSameRows"];
    if (model > 0 && raw > 0) {
        std::printf("fnc_KzAdd x7: %.1f ms, raw SQLite: %.1f ms, ratio %.1f\n", model, raw,
                    model / raw);
    }
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
