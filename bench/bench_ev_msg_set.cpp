// Time of the EV message dialog's Apply on the large sample (BenchMadeProject.h): all sixteen
// messages of KZ unit 1 change from business to emergency alarm, so every message is written, its
// priority row moves into the alarm band and the EV broadcast patterns and RM keys lose the
// business message. Next to the net-change floor (NetFloorBench.h): raw SQLite making only the
// net change in one transaction, on a copy of the same file: the first Apply next to the floor on
// a copy opened afresh for each run, the later Apply next to the floor on a warm connection. Disk
// flushes are off on both connections.
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before and reads its lists, untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "BenchSampleProject.h"
#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/model/Topology.h"
#include "settings/emergency/EvMsgSetModel.h"

namespace {

constexpr int kMessages = 16;
constexpr int16_t kAlarm = 3;

// Sixteen business messages with their priority rows, each the message of an EV broadcast
// pattern and of RM keys.
void Seed() {
    gsb_RawExec("BEGIN");
    gsb_RawExec("UPDATE kz_tbl SET EVOption=3 WHERE KZId=1");
    for (int n = 1; n <= kMessages; ++n) {
        const std::string ev = std::to_string(n);
        gsb_RawExec(
            ("INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo) VALUES (1, " + ev + ")").c_str());
        gsb_RawExec(
            ("INSERT OR IGNORE INTO pri_tbl (KZId, KZSlotNo, RMNo, EVNo) VALUES (1, 0, 0, " + ev +
             ")")
                .c_str());
    }
    gsb_RawExec("UPDATE evmsg_tbl SET Kind=1, Name='Business' WHERE KZId=1");
    gsb_RawExec("UPDATE pri_tbl SET Kind=1, Pri=63+EVNo, PriStyle=0 WHERE KZId=1 AND EVNo>0");
    gsb_RawExec(
        "UPDATE evptn_tbl SET Use=1, Name='E', EVNo=EVPtnID, Zone1=1 WHERE KZId=1 AND "
        "EVPtnID<=16");
    gsb_RawExec("UPDATE rmsw_tbl SET Function=3, Name='K', EVNo=1+SWNo%16 WHERE KZId=1");
    gsb_RawExec("COMMIT");
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// The dialog opened on KZ unit 1 with every message made an emergency alarm; false when a
// kind could not be chosen.
bool LoadAllAlarms(clsEvMsgSetModel& model) {
    model.Load(1);
    bool all = true;
    for (int32_t idx = 0; idx < kMessages; ++idx) {
        const int16_t list = idx < 8 ? 1 : 2;
        all &= model.SetKind(list, idx, clsEvMsgSetModel::OptionOfKind(list, kAlarm));
    }
    return all;
}

void BM_EvApplySixteenKindsWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Seed();
        clsEvMsgSetModel model{nullptr};
        if (!LoadAllAlarms(model)) {
            state.SkipWithError("a kind could not be chosen");
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first Apply after opening the project, as a user meets it (NetFloorBench.h).
void BM_EvApplySixteenKindsFirstAfterOpening(benchmark::State& state) {
    std::optional<clsEvMsgSetModel> model;
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path, [&] { return LoadAllAlarms(model.emplace(nullptr)); },
        [&] { return model->Save() == 0; });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a copy opened afresh for each run.
void BM_NetChangeFloorFresh(benchmark::State& state) {
    g_Floor->RunReadingFirst(state, {});
}

BENCHMARK(BM_EvApplySixteenKindsWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFresh)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_EvApplySixteenKindsFirstAfterOpening)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_OpenLargeSample("teron-bench-evmsgset");
    g_DbErrFlag = 1;
    if (g_KzUnitTbl.empty()) {
        g_KzUnitTbl.resize(1);
    }
    g_KzUnitTbl[0].EVOption = 3;
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    Seed();
    gsb_RequireOpenableAsTimed(
        path, gfn_SampleTitle(demo::enmSampleSize::Large) +
                  " + 16 business EV messages on KZ unit 1 referred by patterns and keys");
    floor.TakeBefore(path);
    clsEvMsgSetModel model{nullptr};
    if (!LoadAllAlarms(model) || model.Save() != 0) {
        std::fprintf(stderr, "the Apply failed\n");
        return 1;
    }
    floor.TakeAfter(path, "the EV message Apply");
    g_Floor = &floor;
    g_Path = path;
    const int result = gfn_RunFirstAndLaterNet(
        argc, argv, "EV message Apply changing 16 kinds", "BM_EvApplySixteenKindsFirstAfterOpening",
        "BM_EvApplySixteenKindsWarm", "BM_NetChangeFloorFresh", "BM_NetChangeFloor");
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
