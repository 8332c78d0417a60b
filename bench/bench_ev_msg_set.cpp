// Time of the EV message dialog's Apply on the maximal sample project: all sixteen messages of
// KZ unit 1 change from business to emergency alarm, so every message is written, its
// priority row moves into the alarm band and the EV broadcast patterns and RM keys lose the
// business message. Next to raw SQLite running the same statements in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSampleProject.h"
#include "BenchSettingProject.h"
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

void BM_EvApplySixteenKinds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Seed();
        clsEvMsgSetModel model;
        model.Load(1);
        bool all = true;
        for (int32_t idx = 0; idx < kMessages; ++idx) {
            const int16_t list = idx < 8 ? 1 : 2;
            all &= model.SetKind(list, idx, clsEvMsgSetModel::OptionOfKind(list, kAlarm));
        }
        if (!all) {
            state.SkipWithError("a kind could not be chosen");
            break;
        }
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

size_t RawSixteenKinds() {
    gsb_RawExec("BEGIN");
    gsb_RawRunFor("UPDATE evmsg_tbl SET Name='Emergency alarm', Kind=3 WHERE KZId=1 AND EVNo=?",
                  kMessages);
    gsb_RawRunFor("UPDATE pri_tbl SET Kind=3, Pri=50, PriStyle=0 WHERE KZId=1 AND EVNo=?",
                  kMessages);
    gsb_RawRunFor("UPDATE evptn_tbl SET Use=0, Name=NULL, Zone1=0, EVNo=0 WHERE KZId=1 AND EVNo=?",
                  kMessages);
    gsb_RawRunFor("UPDATE rmsw_tbl SET EVNo=0, Function=0, Name=NULL WHERE KZId=1 AND EVNo=?",
                  kMessages);
    gsb_RawExec("COMMIT");
    return 4 * kMessages;
}

void BM_RawSqliteSixteenKinds(benchmark::State& state) {
    gsb_TimeRawAfterReset(state, "statements", Seed, RawSixteenKinds);
}

BENCHMARK(BM_EvApplySixteenKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSixteenKinds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_MakeSampleProject("teron-bench-evmsgset", 4);
    g_DbErrFlag = 1;
    if (g_KzUnitTbl.empty()) {
        g_KzUnitTbl.resize(1);
    }
    g_KzUnitTbl[0].EVOption = 3;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("EV message Apply changing 16 kinds", "BM_EvApplySixteenKinds",
                        "raw SQLite", "BM_RawSqliteSixteenKinds");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
