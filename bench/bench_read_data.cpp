// Time to load the topology model of the large sample (BenchMadeProject.h: seven KZ units,
// eight SF units, made as a user makes a project) with gfn_ReadData, next to raw SQLite reading the
// same rows of the same file into values, each select prepared once (PreparedReads.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "BenchProject.h"
#include "PreparedReads.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/tables/TableAccess.h"

namespace {

void BM_ReadDataWarm(benchmark::State& state) {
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
    clsPreparedReads reads(g_ProjectDb.Handle(),
                           {
                               "SELECT * FROM system_tbl WHERE Id=1",
                               "SELECT * FROM kz_tbl ORDER BY KZId",
                               "SELECT * FROM kzslot_tbl ORDER BY KZId,KZSlotNo",
                               "SELECT * FROM sf_tbl ORDER BY SFId",
                               "SELECT * FROM sfslot_tbl ORDER BY SFId,SFSlotNo",
                           });
    for (auto _ : state) {
        benchmark::DoNotOptimize(reads.Read());
    }
}

BENCHMARK(BM_ReadDataWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    static const auto folder = gfn_BenchFolder("teron-bench-read");
    const std::string path =
        gfn_OpenBenchSample((folder / "seven.md2").string(), demo::enmSampleSize::Large);
    const int result = gfn_RunWithRatio(argc, argv, "gfn_ReadData", "BM_ReadDataWarm", "raw SQLite",
                                        "BM_RawSqliteSameRows");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
