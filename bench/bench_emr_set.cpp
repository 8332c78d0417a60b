// Time of the emergency dialog's Apply: phase 1 of the sequence loses its EV message, which takes
// all 50 sequence patterns out of use while control inputs and RM keys refer to them. On the
// small, medium and large samples and a File > New project (BenchEachProject.h), each Apply timed
// as the first operation after opening the project, as a user meets it, next to the net-change
// floor on a copy opened afresh (NetFloorBench.h: raw SQLite making only the net change in one
// transaction, on a copy of the same file; disk flushes off on both connections).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchEachProject.h"
#include "BenchSampleProject.h"
#include "data/tables/EmrTables.h"
#include "settings/emergency/EmrSetModel.h"

namespace {

// KZ unit 1 with the emergency sequence (EV option 1), patterns 1 to 50 in use with a phase-1
// zone under an alarm message, and referred to by every control input and RM key.
void Seed() {
    gsb_RawExec("BEGIN");
    gsb_RawExec("UPDATE kz_tbl SET EVOption=1 WHERE KZId=1");
    gsb_RawExec(
        "INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo, Name, Kind) VALUES (1, 1, 'Fire', 3)");
    gsb_RawExec("UPDATE evmsg_tbl SET Kind=3 WHERE KZId=1 AND EVNo=1");
    gsb_RawExec("UPDATE emr_tbl SET Phase1_EVNo=1, Phase1_Continue=1");
    gsb_RawExec("UPDATE emrptn_tbl SET Use=1, Name='P', Phase1_Zone1=1 WHERE EmrPtnID<=50");
    gsb_RawExec("UPDATE cin_tbl SET Function=1, EmrPtnID=1+TermNo%50");
    gsb_RawExec("UPDATE rmsw_tbl SET Function=1, EmrPtnID=1+SWNo%50");
    gsb_RawExec("COMMIT");
}

// The emergency dialog opened on KZ unit 1 with phase 1's message taken away; false when
// the sequence has none.
bool LoadWithoutMessage(clsEmrSetModel& model) {
    return model.Load(1) == 0 && model.PickEv(0, 0);
}

// The sequence record and the 150 patterns, which the projects lack, then the seed.
void AddSequenceAndSeed() {
    typEmr seq;
    seq.Id = 1;
    gfn_EmAddRs(seq);
    for (int32_t id = 1; id <= kEmrPtnCount; ++id) {
        typEmrPtn ptn;
        ptn.EmrPtnID = id;
        gfn_EmPtnAddRs(ptn);
    }
    Seed();
}

}  // namespace

int main(int argc, char** argv) {
    clsEachProjectCases cases("teron-bench-emrset", "emergency Apply");
    for (const typBenchProject& project : gfn_BenchProjects()) {
        cases.AddDialog<clsEmrSetModel>(project, "50 referred patterns out of use",
                                        AddSequenceAndSeed,
                                        [](std::optional<clsEmrSetModel>& model) {
                                            return LoadWithoutMessage(model.emplace());
                                        });
    }
    return cases.Run(argc, argv);
}
