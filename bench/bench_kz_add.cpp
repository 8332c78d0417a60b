// Time to create seven KZ units with their default rows through fnc_KzAdd (each unit its own
// transaction), next to the net-change floor (NetFloorBench.h): raw SQLite inserting the same
// rows, every value bound with its type, in one transaction on a copy of the same file. Disk
// flushes are off on both connections.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "NetFloorBench.h"
#include "RatioReporter.h"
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

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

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
    g_Floor->CheckProgramRun(state, g_Path);
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_KzAddSevenUnits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    g_Path = MakeProject();
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(g_Path).parent_path());
    floor.TakeBefore(g_Path);
    if (!AddUnits()) {
        std::fprintf(stderr, "fnc_KzAdd failed\n");
        return 1;
    }
    floor.TakeAfter(g_Path, "adding seven KZ units");
    g_Floor = &floor;
    const int result = gfn_RunWithRatio(argc, argv, "fnc_KzAdd x7", "BM_KzAddSevenUnits",
                                        "net floor", "BM_NetChangeFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove(g_Path);
    return result;
}
