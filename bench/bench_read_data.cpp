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

#include "BenchProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

namespace {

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
            total += gfn_ReadRaw(g_ProjectDb.Handle(), queries[i], rows[i]);
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_ReadData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    static const auto folder = std::filesystem::temp_directory_path() / "teron-bench-read";
    std::filesystem::create_directories(folder);
    const std::string path = gfn_MakeSevenUnitProject((folder / "seven.md2").string());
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
