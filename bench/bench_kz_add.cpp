// Time to add KZ units 2 to 7 with their default rows through fnc_KzAdd (each unit its own
// transaction) to a project made through File > New's writer (the system row with its
// supervision factors, KZ unit 1 with one SF unit), next to the net-change floor
// (NetFloorBench.h): raw SQLite inserting the same rows, every value bound with its type, in
// one transaction on a copy of the same file. Disk flushes are off on both connections. Each
// warm run removes the added units' rows first (untimed), on the same connection.
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before and reads its lists, untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/project/CreateDb.h"

namespace {

constexpr int kFirstAdded = 2;
constexpr int kLastAdded = 7;

const std::vector<std::string> kTables = {
    "kz_tbl",         "kzslot_tbl",     "cin_tbl",         "cout_tbl",
    "emr_tbl",        "emrptn_tbl",     "baseptn_tbl",     "basezone_tbl",
    "intptn_tbl",     "volptn_tbl",     "outptn_tbl",      "evptn_tbl",
    "timerevent_tbl", "dayprogram_tbl", "weekprogram_tbl", "holidayprogram_tbl",
    "kzeq_tbl"};

std::string MakeProject() {
    return gfn_OpenFileNewProject((gfn_BenchFolder("teron-bench-kzadd") / "units.md2").string(), 1);
}

void Exec(const std::string& sql) {
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

void ClearUnits() {
    for (const auto& t : kTables) {
        Exec("DELETE FROM " + t + " WHERE KZId >= " + std::to_string(kFirstAdded));
    }
}

bool AddUnits() {
    for (int kz = kFirstAdded; kz <= kLastAdded; ++kz) {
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

void BM_KzAddSixUnitsWarm(benchmark::State& state) {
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

// The first adds after opening the project, as a user meets them (NetFloorBench.h).
void BM_KzAddSixUnitsFirstAfterOpening(benchmark::State& state) {
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path, [] { return true; }, AddUnits);
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

BENCHMARK(BM_KzAddSixUnitsWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_KzAddSixUnitsFirstAfterOpening)->Unit(benchmark::kMillisecond);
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
    floor.TakeAfter(g_Path, "adding six KZ units");
    g_Floor = &floor;
    const int result = gfn_RunFirstAndLater(
        argc, argv, "fnc_KzAdd x6 (KZ units 2 to 7)", "BM_KzAddSixUnitsFirstAfterOpening",
        "BM_KzAddSixUnitsWarm", "net floor", "BM_NetChangeFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(g_Path).parent_path());
    return result;
}
