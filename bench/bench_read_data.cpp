// Time to load the topology model of a project of seven KZ units and eight SF units with
// gfn_ReadData, next to raw SQLite reading the same rows of the same file into values.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

namespace {

// A project of seven KZ units with eight slots each and eight SF units (two on KZ unit 1,
// one on each of KZ units 2 to 7) with ten slots each, open in g_ProjectDb.
std::string MakeProject() {
    static const auto folder = std::filesystem::temp_directory_path() / "teron-bench-read";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "seven.md2").string();
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        std::exit(1);
    }
    g_ProjectDb.BeginTrans();
    typSystem sys;
    sys.Id = 1;
    sys.ProjName = "Hall";
    bool ok = gfn_SystemAddRs(sys) == 0;
    for (int kz = 1; kz <= 7; ++kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        ok = ok && gfn_KzAddRs(unit) == 0;
        for (int slot = 1; slot <= 8; ++slot) {
            ok = ok && gfn_KzSlotAddRs({kz, slot, "Slot-" + std::to_string(slot), 1, 0}) == 0;
        }
    }
    for (int sf = 1; sf <= 8; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.Name = "SF-" + std::to_string(sf);
        unit.KZId = sf <= 2 ? 1 : sf - 1;
        ok = ok && gfn_SFAddRs(unit) == 0;
        for (int slot = 1; slot <= 10; ++slot) {
            ok = ok && gfn_SfSlotAddRs({sf, slot, "Slot-" + std::to_string(slot), 2}) == 0;
        }
    }
    g_ProjectDb.CommitTrans();
    if (!ok) {
        std::fprintf(stderr, "project rows could not be added\n");
        std::exit(1);
    }
    return path;
}

using Value = std::variant<long long, std::string>;

// Reads every row of a query into values, the way a record is filled column by column.
size_t ReadRaw(sqlite3* db, const char* sql, std::vector<std::vector<Value>>& rows) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    rows.clear();
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<Value> row;
        const int n = sqlite3_column_count(st);
        row.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                row.emplace_back(
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            } else {
                row.emplace_back(static_cast<long long>(sqlite3_column_int64(st, c)));
            }
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows.size();
}

void BM_ReadData(benchmark::State& state) {
    for (auto _ : state) {
        if (gfn_ReadData() != 0) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(g_SfSlotTbl.data());
    }
    state.counters["rows"] =
        1 + g_KzStatus.KzCnt + g_KzStatus.KzSlotCnt + g_KzStatus.SfCnt + g_KzStatus.SfSlotCnt;
}

void BM_RawSqliteSameRows(benchmark::State& state) {
    static const char* queries[] = {
        "SELECT * FROM system_tbl WHERE Id=1",
        "SELECT * FROM kz_tbl ORDER BY KZId",
        "SELECT * FROM kzslot_tbl ORDER BY KZId,KZSlotNo",
        "SELECT * FROM sf_tbl ORDER BY SFId",
        "SELECT * FROM sfslot_tbl ORDER BY SFId,SFSlotNo",
    };
    std::vector<std::vector<Value>> rows[5];
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < 5; ++i) {
            total += ReadRaw(g_ProjectDb.Handle(), queries[i], rows[i]);
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_ReadData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = MakeProject();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double model = reporter.Times["BM_ReadData"];
    const double raw = reporter.Times["BM_RawSqliteSameRows"];
    if (model > 0 && raw > 0) {
        std::printf("gfn_ReadData: %.1f us, raw SQLite: %.1f us, ratio %.1f\n", model, raw,
                    model / raw);
    }
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
