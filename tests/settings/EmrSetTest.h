#pragma once
// The emergency dialog's project, on the project of the unit property tests (unit 1 with
// EVOption 1 and its 16 EV messages, zones 1-20 on SF units 1 and 2, 16 control outputs):
//   EV 1 "Fire" alarm, EV 2 "Leave" evacuation, EV 3 business, EV 4 recovery;
//   the sequence: phase 1 "Fire" for 3 minutes, phase 2 "Leave" without a time limit;
//   pattern 4 "P4" with a phase-1 zone, referred to by a control input and an RM key;
//   pattern 5 with a phase-2 zone; pattern 6 with a phase-1 output.
// Other EV options are given to unit 1 through the unit dialog's own edit and save.
#include "KzPropTest.h"
#include "data/model/Topology.h"
#include "support/ProjectQuery.h"

class EmrSetTest : public KzPropTest {
  protected:
    void SetUp() override {
        KzPropTest::SetUp();
        SetMessages();
        gsb_ProjectExec("UPDATE emr_tbl SET Phase1_EVNo=1, Phase1_Continue=3, Phase2_EVNo=2");
        gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Name='P4', Phase1_Zone1=1 WHERE EmrPtnID=4");
        gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Phase2_Zone1=2 WHERE EmrPtnID=5");
        gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Phase1_Cout1=1 WHERE EmrPtnID=6");
        gsb_ProjectExec("UPDATE cin_tbl SET Function=1, EmrPtnID=4 WHERE SFId=0 AND TermNo=9");
        gsb_ProjectExec(
            "UPDATE rmsw_tbl SET Function=1, EmrPtnID=4 WHERE KZId=1 AND RMNo=1 AND SWNo=1");
    }
    std::vector<MsgRow> Messages() override {
        auto rows = KzPropTest::Messages();
        rows.insert(rows.end(), {{19, 0, "refuse 19/0", 0, 0},
                                 {19, 1, "refuse 19/1", 0, 0},
                                 {19, 2, "refuse 19/2", 0, 0},
                                 {99, 350, "read 350", 0, 0},
                                 {99, 370, "read 370", 0, 0}});
        return rows;
    }
    static void SetMessages() {
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=3, Name='Fire' WHERE KZId=1 AND EVNo=1");
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=2, Name='Leave' WHERE KZId=1 AND EVNo=2");
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=1, Name='Shop' WHERE KZId=1 AND EVNo=3");
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=5, Name='Clear' WHERE KZId=1 AND EVNo=4");
    }
    // Unit 1's EV option (0, 1 or 3), stored by the unit dialog. Its switch clears what the
    // new option does not keep of the messages; they get their kinds back afterwards.
    void SetEvOption(int32_t option) {
        if (g_KzUnitTbl.at(0).EVOption == option) {
            return;
        }
        Open(1);
        ASSERT_TRUE(Model.SetEvSelect(option == 0 ? 0 : option == 1 ? 1 : 2));
        ASSERT_EQ(Model.Save(), 0);
        ASSERT_EQ(g_KzUnitTbl.at(0).EVOption, option);
        SetMessages();
    }
};
