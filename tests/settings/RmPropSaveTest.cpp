// The RM property model's save: rows by SQL, the globals and the diagram after a commit, and
// a failure at each write leaving everything as it was.
#include <gtest/gtest.h>

#include <vector>

#include "RmPropTest.h"
#include "data/model/Topology.h"
#include "data/tables/RmSwTable.h"
#include "support/ProjectQuery.h"
#include "support/StatementCount.h"

namespace {

using RmPropSaveTest = RmPropTest;

const char* const kKeys =
    "SELECT SWNo, Name, Function FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 "
    "AND RMNo=2 ORDER BY SWNo";

TEST_F(RmPropSaveTest, SavesTheRmItsKeysAndTheDiagram) {
    Open(Model, 1, 2, 2);
    Model.SetName("Hall");
    Model.SetUnit(1);
    Model.SetKeyName(0, "Talk");
    Model.SetKeyName(1, "");
    const typSavePlan plan = Model.PlanSave();
    EXPECT_EQ(plan.ProgressTotal, 3 + 10 + 25);
    int32_t steps = 0;
    for (const auto& call : plan.Calls) {
        steps += call.Progress;
    }
    EXPECT_EQ(steps, plan.ProgressTotal);
    ASSERT_EQ(Model.Save(), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2"),
              "Hall");
    EXPECT_EQ(gfn_ProjectInt("SELECT Unit FROM rm_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2"), 1);
    EXPECT_EQ(
        gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2"), 25);
    EXPECT_FALSE(Model.Dirty());
    EXPECT_EQ(Model.Work().RmSwCntDb, 25);
    ASSERT_EQ(Diagram.Calls.size(), 1u);
    EXPECT_EQ(Diagram.Calls[0], "rm " + std::to_string(Entry(1, 2, 2).CtlIdx) + " Hall blue");
}

// The keys of the RM in the file, as the table engine reads them.
std::vector<typRmSw> StoredKeys(int32_t kz, int32_t slot, int32_t rm) {
    std::vector<typRmSw> rows;
    gfn_RmSwSelectKeys(kz, slot, rm, rows);
    return rows;
}

// An FM-6400 with a used key becomes an RM-6400 with an expansion unit and back: the keys it
// gains are inserted as the window ends them and not written again, the keys it had and
// left as they were are not written at all, the keys it loses go in
// one statement, and every key in the file is the window's row, Nulls where they were.
TEST_F(RmPropSaveTest, GainedKeysAreInsertedAsTheyEndAndLostKeysGoAtOnce) {
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=10, Name='K3', Zone1=5 WHERE KZId=1 AND KZSlotNo=2 AND "
        "RMNo=1 AND SWNo=3");
    const int64_t others = gfn_ProjectInt(
        "SELECT COUNT(*) FROM rmsw_tbl WHERE NOT (KZId=1 AND KZSlotNo=2 AND RMNo=1)");
    Open(Model, 1, 2, 1);
    ASSERT_EQ(Model.SetDevice(0), 0);
    Model.SetUnit(1);
    ASSERT_EQ(Model.Work().RmSwCnt, 25);
    {
        const StatementCount statements;
        ASSERT_EQ(Model.Save(), 0);
        EXPECT_EQ(statements.Count("INSERT INTO rmsw_tbl"), 20);
        EXPECT_EQ(statements.Count("UPDATE rmsw_tbl"), 0) << "the keys it had hold their values";
    }
    const auto& saved = Model.Work().RmSwRec;
    EXPECT_EQ(StoredKeys(1, 2, 1), std::vector<typRmSw>(saved.begin(), saved.begin() + 25));
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 AND "
                             "RMNo=1 AND Name IS NULL AND Function=0"),
              24);

    Model.SetUnit(0);
    {
        const StatementCount statements;
        ASSERT_EQ(Model.Save(), 0);
        EXPECT_EQ(statements.Count("DELETE FROM rmsw_tbl"), 1);
    }
    EXPECT_EQ(StoredKeys(1, 2, 1), std::vector<typRmSw>(saved.begin(), saved.begin() + 15));
    EXPECT_EQ(gfn_ProjectInt(
                  "SELECT COUNT(*) FROM rmsw_tbl WHERE NOT (KZId=1 AND KZSlotNo=2 AND RMNo=1)"),
              others);
}

// A key the RM is to gain already stands in the file (put there after the window read it):
// the save still leaves every key as the window holds it.
TEST_F(RmPropSaveTest, AGainedKeyAlreadyInTheFileEndsAsTheWindowHoldsIt) {
    Open(Model, 1, 2, 1);
    ASSERT_EQ(Model.SetDevice(0), 0);
    gsb_ProjectExec(
        "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function) VALUES (1,2,1,8,'Stray',3)");
    ASSERT_EQ(Model.Save(), 0);
    const auto& saved = Model.Work().RmSwRec;
    EXPECT_EQ(StoredKeys(1, 2, 1), std::vector<typRmSw>(saved.begin(), saved.begin() + 15));
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Function FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 AND "
                              "RMNo=1 AND SWNo=8"),
              "<null>|0\n");
}

TEST_F(RmPropSaveTest, BusinessRmLosesEmergencyUsesAndKeysGetDefaultNames) {
    // Keys 1-6 with functions 11, 20, 21, 30 (emergency uses), 10 and 22 (kept), all named,
    // with emergency data; key 7 used without a name; key 8 unused with a name.
    const int functions[] = {11, 20, 21, 30, 10, 22};
    for (int i = 0; i < 6; ++i) {
        gsb_ProjectExec(
            "UPDATE rmsw_tbl SET Function=" + std::to_string(functions[i]) + ", Name='K" +
            std::to_string(i + 1) +
            "', EmrPtnID=3, EVNo_War=1, EVNo_Eva=2, EVNo_Res=4, EVNo_Fal=5 WHERE KZId=1 "
            "AND KZSlotNo=2 AND RMNo=2 AND SWNo=" +
            std::to_string(i + 1));
    }
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=1, Name=NULL WHERE KZId=1 AND KZSlotNo=2 AND "
        "RMNo=2 AND SWNo=7");
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=0, Name='Old' WHERE KZId=1 AND KZSlotNo=2 AND "
        "RMNo=2 AND SWNo=8");
    Open(Model, 1, 2, 2);
    Model.SetComp(1);
    ASSERT_EQ(Model.Save(), 0);
    const auto rows = gfn_ProjectQuery(
        "SELECT SWNo, Function, IFNULL(Name,''), EmrPtnID, EVNo_War, EVNo_Eva, EVNo_Res, EVNo_Fal "
        "FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2 AND SWNo<=8 ORDER BY SWNo");
    ASSERT_EQ(rows.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i], (std::vector<std::string>{std::to_string(i + 1), "0", "", "0", "0", "0",
                                                     "0", "5"}));
    }
    EXPECT_EQ(rows[4], (std::vector<std::string>{"5", "10", "K5", "3", "1", "2", "4", "5"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"6", "22", "K6", "3", "1", "2", "4", "5"}));
    EXPECT_EQ(rows[6][2], "SW-2-2-7");
    EXPECT_EQ(rows[7][2], "");
}

TEST_F(RmPropSaveTest, PrioritiesAndMixingFollowTheRowsAsSaved) {
    const std::string pri =
        "SELECT Pri FROM pri_tbl WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2 AND EVNo=0";
    ASSERT_GE(gfn_ProjectInt(pri), 64);
    // Two emergency RMs share slot 1, so unit 1's mixing is off: a stored 1 must give way.
    gsb_ProjectExec("UPDATE system_tbl SET Mixing=1");
    g_System.Mixing = 1;
    Open(Model, 1, 2, 2);
    // Window of another RM, opened before this one saved: its later save must not move this
    // RM back to the business range.
    clsRmPropModel other{nullptr};
    Open(other, 1, 1, 3);
    Model.SetKind(1);
    ASSERT_EQ(Model.Save(), 0);
    EXPECT_EQ(gfn_ProjectInt(pri), 32);
    other.SetName("Other");
    ASSERT_EQ(other.Save(), 0);
    EXPECT_EQ(gfn_ProjectInt(pri), 32);
    EXPECT_EQ(gfn_ProjectInt("SELECT Mixing FROM system_tbl"), 0);
    EXPECT_EQ(g_System.Mixing, 0);
}

TEST_F(RmPropSaveTest, AFailureAtEachWriteLeavesEverythingAsItWas) {
    const char* const targets[][2] = {{"system_tbl", "UPDATE"},
                                      {"rm_tbl", "UPDATE"},
                                      {"rmsw_tbl", "INSERT"},
                                      {"rmsw_tbl", "UPDATE"},
                                      {"pri_tbl", "UPDATE"}};
    for (const auto& t : targets) {
        SCOPED_TRACE(std::string(t[0]) + " " + t[1]);
        Reload();
        // A key it had and that keeps its name changes, so that the key write runs.
        gsb_ProjectExec(
            "UPDATE rmsw_tbl SET Function=10, Name='K3' WHERE KZId=1 AND KZSlotNo=2 "
            "AND RMNo=2 AND SWNo=3");
        gsb_ProjectExec("UPDATE system_tbl SET Mixing=7");  // so that the save writes the row
        Inject(t[0], t[1]);
        clsRmPropModel m{&Diagram};
        Open(m, 1, 2, 2);
        m.SetName("Hall");
        m.SetUnit(1);
        m.SetKind(1);
        m.SetKeyName(2, "Desk");
        g_System.Mixing = 7;  // a value no save would compute
        const typSystem sys = g_System;
        const std::string dump = gfn_ProjectDump();
        const typKzDtl restore = m.Work().RmDtl;
        Diagram.Calls.clear();
        EXPECT_EQ(m.Save(), -2);
        EXPECT_EQ(gfn_ProjectDump(), dump);
        EXPECT_EQ(g_System, sys);
        EXPECT_EQ(m.Work().RmDtl, restore);
        EXPECT_TRUE(Diagram.Calls.empty());
        EXPECT_TRUE(m.Dirty());
        EXPECT_EQ(Shown().back().rfind("Writing failed.", 0), 0u);
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + t[0] + "_" + t[1]);
    }
}

}  // namespace
