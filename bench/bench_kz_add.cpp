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
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/project/CreateDb.h"

namespace {

constexpr int kUnits = 7;

const char* const kTables[] = {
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
    for (const char* t : kTables) {
        Exec(std::string("DELETE FROM ") + t);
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

// The rows of one table as text values, Null kept apart.
struct TableRows {
    std::string Insert;
    int Columns = 0;
    std::vector<std::vector<std::pair<bool, std::string>>> Rows;
};

std::vector<TableRows> Capture() {
    std::vector<TableRows> all;
    for (const char* t : kTables) {
        TableRows tr;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(g_ProjectDb.Handle(), (std::string("SELECT * FROM ") + t).c_str(), -1,
                           &st, nullptr);
        tr.Columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::pair<bool, std::string>> row;
            for (int c = 0; c < tr.Columns; ++c) {
                const auto* v = sqlite3_column_text(st, c);
                row.emplace_back(v == nullptr,
                                 v == nullptr ? "" : reinterpret_cast<const char*>(v));
            }
            tr.Rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        tr.Insert = std::string("INSERT INTO ") + t + " VALUES (";
        for (int c = 0; c < tr.Columns; ++c) {
            tr.Insert += c == 0 ? "?" : ",?";
        }
        tr.Insert += ")";
        all.push_back(std::move(tr));
    }
    return all;
}

std::vector<TableRows> g_Rows;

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
        rows = 0;
        Exec("BEGIN");
        for (const auto& tr : g_Rows) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(g_ProjectDb.Handle(), tr.Insert.c_str(), -1, &st, nullptr);
            for (const auto& row : tr.Rows) {
                for (int c = 0; c < tr.Columns; ++c) {
                    const auto& [null, text] = row[static_cast<size_t>(c)];
                    if (null) {
                        sqlite3_bind_null(st, c + 1);
                    } else {
                        sqlite3_bind_text(st, c + 1, text.c_str(), -1, SQLITE_STATIC);
                    }
                }
                sqlite3_step(st);
                sqlite3_reset(st);
                ++rows;
            }
            sqlite3_finalize(st);
        }
        Exec("COMMIT");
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
    g_Rows = Capture();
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
