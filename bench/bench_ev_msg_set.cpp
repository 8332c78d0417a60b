// Time of the EV message dialog's Apply: all sixteen messages of KZ unit 1 change from business
// to emergency alarm, so every message is written, its priority row moves into the alarm band and
// the EV broadcast patterns and RM keys lose the business message. On the small, medium and large
// samples and a File > New project (BenchEachProject.h), each Apply timed as the first operation
// after opening the project, as a user meets it, next to the net-change floor on a copy opened
// afresh (NetFloorBench.h: raw SQLite making only the net change in one transaction, on a copy of
// the same file; disk flushes off on both connections).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchEachProject.h"
#include "BenchSampleProject.h"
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

}  // namespace

int main(int argc, char** argv) {
    clsEachProjectCases cases("teron-bench-evmsgset", "EV message Apply");
    for (const typBenchProject& project : gfn_BenchProjects()) {
        cases.AddDialog<clsEvMsgSetModel>(
            project, "16 business messages made alarms, referred by patterns and keys", Seed,
            [](std::optional<clsEvMsgSetModel>& model) {
                return LoadAllAlarms(model.emplace(nullptr));
            });
    }
    return cases.Run(argc, argv);
}
