/*
 * Builds the project that the control input and output tests start from, on top of the audio
 * project. Rows are first added through the table functions, then given their test values with
 * plain SQL, because an UPDATE changes only rows that exist. Several inputs get values that the
 * dialog cannot show, so that tests can check how these are displayed and saved. The closing
 * queries stop the setup if the supervision factors or RM keys differ from what the save tests
 * expect.
 */
#include "CioTest.h"

#include <gtest/gtest.h>

#include <vector>

#include "DemoProject.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/tables/BasePtnTables.h"
#include "data/tables/EmrTables.h"
#include "data/tables/PatternTables.h"
#include "data/tables/RmSwTable.h"
#include "data/tables/SystemUpdate.h"
#include "support/ProjectQuery.h"

void CioTest::SetUp() {
    AudioTest::SetUp();
    g_DlgId = 5;
    ASSERT_EQ(fnc_SystemUpdate(g_System), 0);  // seeds the 315 supervision factors
    ASSERT_TRUE(demo::AddCin(0, 1) && demo::AddCout(0, 1));
    ASSERT_TRUE(demo::AddZone(1, 1, 1) && demo::AddZone(1, 1, 2));
    for (int id : {1, 2, 3}) {
        ASSERT_EQ(gfn_IntPtnAddRs(typIntPtn{.KZId = 1,
                                            .IntPtnID = id,
                                            .Name = "Int-" + std::to_string(id),
                                            .Use = id == 2 ? 0 : 1}),
                  0);
        ASSERT_EQ(gfn_VolPtnAddRs(typVolPtn{
                      .KZId = 1, .VolPtnID = id, .Name = "Vol-" + std::to_string(id), .Use = 1}),
                  0);
    }
    for (int id : {3, 4, 60}) {
        ASSERT_EQ(gfn_EmPtnAddRs(typEmrPtn{.KZId = 1,
                                           .EmrPtnID = id,
                                           .Name = "Emr-" + std::to_string(id),
                                           .Use = id == 4 ? 0 : 1}),
                  0);
    }
    std::vector<typBasePtn> base;
    // Called for its effect on the file; the rows it returns are not used. Without it the update
    // of base pattern 4 below could find no row.
    gfn_BasePtnSelectRs(1, 0, base, 1);  // completes the unit's 20 base patterns
    gsb_ProjectExec(
        "UPDATE baseptn_tbl SET Use=1, Name='Base-4' WHERE KZId=1 AND BasePtnID=4;"
        "UPDATE cout_tbl SET Name='Door' WHERE TermNo=3;"
        "UPDATE cin_tbl SET Function=28 WHERE TermNo=1;"
        "UPDATE cin_tbl SET Function=1, IntPtnID=3 WHERE TermNo=2;"
        "UPDATE cin_tbl SET Function=6, VolPtnID=2, VolWidth=12 WHERE TermNo=3;"
        "UPDATE cin_tbl SET Function=3, BasePtnID=0 WHERE TermNo=4;"
        "UPDATE cin_tbl SET Function=20 WHERE TermNo=5;"
        "UPDATE cin_tbl SET Function=8, CoutTermNo=99 WHERE TermNo=6;"
        "UPDATE cin_tbl SET Function=10, EmrPtnID=60, VolWidth=1 WHERE TermNo=7;"
        "UPDATE cin_tbl SET Function=5, Monitor_SFID=1, Monitor_SFSlotNo=1, Monitor_SSNo=2"
        " WHERE TermNo=8;"
        "UPDATE cin_tbl SET Function=0, Name='Cin' WHERE TermNo>=9;");
    // Factor 1: input 1 only; 2: inputs 1 and 2 and an RM; 3: input 3 only. RM keys 1 and
    // 3 of RM 1 select factors 1 and 3.
    gsb_ProjectExec(
        "UPDATE svfact_tbl SET Use=1, Name='Fault-1', ExtFaultCin1=1 WHERE SvFactID=1;"
        "UPDATE svfact_tbl SET Use=1, Name='Fault-2', ExtFaultCin1=3, RM=1 WHERE SvFactID=2;"
        "UPDATE svfact_tbl SET Use=1, Name='Fault-3', ExtFaultCin1=4 WHERE SvFactID=3;");
    // Each key selects the factor of its own number, so a factor that falls out of use has a key
    // to be cleared with it.
    for (int sw : {1, 3}) {
        typRmSw key{.KZId = 1, .KZSlotNo = 1, .RMNo = 1, .SWNo = sw};
        key.Name = "Key-" + std::to_string(sw);
        key.Function = 19;
        key.SvFactID = sw;
        ASSERT_EQ(gfn_RmSwAddRs(key), 0);
    }
    // ExtFaultCin1 holds input n in bit n-1: 3 is inputs 1 and 2, 4 is input 3. Only input 1 has
    // purpose 28, so the bits of inputs 2 and 3 are stale from the start.
    ASSERT_EQ(gfn_ProjectRows(kSvFact), "1|1|Fault-1|1|0\n2|1|Fault-2|3|1\n3|1|Fault-3|4|0\n");
    ASSERT_EQ(gfn_ProjectRows(kRmKeys), "1|1|19|Key-1\n3|3|19|Key-3\n");
}
