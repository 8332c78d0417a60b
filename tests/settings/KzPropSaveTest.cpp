// The save of the KZ unit property model: its plans, what it leaves in the file and the
// globals, g_NewRm and g_DlgResult, and a failure in the middle that changes nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "KzPropTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/Topology.h"
#include "data/tables/KzTables.h"
#include "data/tables/TableFrame.h"
#include "diagram/edit/RmWindows.h"
#include "settings/SavePlan.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

using KzPropSaveTest = KzPropTest;

// Pins the smallest plan: changing the unit's name still writes the system row, the unit, the EQ,
// both RMs and both priority groups. Texts() is compared whole, so the order of the calls is part
// of the check.
TEST_F(KzPropSaveTest, ANameOnlyApplyPlan) {
    Open(1);
    Model.SetName("Front desk");
    const typSavePlan plan = Model.PlanSave();
    EXPECT_EQ(plan.Texts(),
              "fnc_SystemUpdate\n"
              "fnc_KzUpdate(1)\n"
              "gsb_WriteKZEQ(0)\n"
              "gsb_WriteRM(2)\n"
              "gsb_UpdPri(music)\n"
              "gsb_UpdPri(rm)\n");
    EXPECT_EQ(plan.ProgressTotal, 160);
}

TEST_F(KzPropSaveTest, PlansOfAModuleAddedAndRemoved) {
    Open(1);
    ASSERT_EQ(Model.SetSlotKind(6, kKzOptAudio), 0);
    ASSERT_EQ(Model.SetSlotKind(4, kKzOptNone), 0);  // the BGM source on slot 4 goes
    const typSavePlan plan = Model.PlanSave();
    // The plan does not follow the order of the edits: slot 6 was changed first, yet the emptied
    // slot 4 is handled before it. The 12 in fnc_MusicUpdate matches the first code fn_GetSlotKind
    // gives for the audio option.
    EXPECT_EQ(plan.Texts(),
              "fnc_SystemUpdate\n"
              "fnc_KzUpdate(1)\n"
              "fnc_KzSlotDelete(1,4)\n"
              "gfn_KzSlotUpDateRs(1,4)\n"
              "fnc_MusicUpdate(1,6,12)\n"
              "gsb_WriteKZEQ(0)\n"
              "gsb_WriteRM(2)\n"
              "gsb_UpdPri(music)\n"
              "gsb_UpdPri(rm)\n"
              "gsb_UpdReldatMusic(1,4,0)\n"
              "gsb_SetMixing\n");
    // 160 is the total of the name-only plan above; the rest comes with the two slot changes.
    EXPECT_EQ(plan.ProgressTotal, 160 + 2 * 100 + 226);
}

TEST_F(KzPropSaveTest, WhatASaveLeavesInTheFileAndTheGlobals) {
    Open(1);
    // The apostrophe would end an SQL text literal early, so the name must reach the database
    // escaped and come back unchanged.
    Model.SetName("O'Brien hall");
    ASSERT_EQ(Model.SetSlotKind(6, kKzOptRm), 0);
    ASSERT_EQ(Model.SetSlotKind(4, kKzOptNone), 0);
    // Names the audio source on slot 3, not the slot: kzslot_tbl keeps KZ-840RB below while
    // music_tbl gets Door.
    Model.SetMusicName(3, "Door");
    ASSERT_EQ(Model.Save(), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "O'Brien hall");
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,Module,Name FROM kzslot_tbl WHERE KZId=1 AND "
                              "KZSlotNo IN (3,4,6) ORDER BY KZSlotNo"),
              "3|2|KZ-840RB\n4|0|Slot-4\n6|1|KZ-840RA\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl WHERE KZId=1 "
                              "ORDER BY KZSlotNo,RMNo"),
              "1|1|RM-1\n1|2|Lobby\n6|1|RM-3\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,Name FROM music_tbl WHERE KZId=1"), "3|Door\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM pri_tbl WHERE KZId=1 AND KZSlotNo=6"), 1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM pri_tbl WHERE KZId=1 AND KZSlotNo=4"), 0);
    // The global tables must match the file after a save, since code outside the dialog reads them
    // without a new query.
    EXPECT_EQ(g_KzUnitTbl[0].Name, "O'Brien hall");
    EXPECT_EQ(g_KzSlotTbl[5].Module, 1);
    EXPECT_EQ(g_DlgResult, 0);
    // The new RM is the unit's third.
    EXPECT_EQ(g_NewRm.KZId[2], 1);
    // Entries of g_NewRm are placed by the RM's position in the unit, not by slot. Slot 1 holds
    // two RMs, so the one on slot 6 lands at index 2, and the entries of RMs that were there
    // before stay at -1.
    EXPECT_EQ(g_NewRm.KZSlotNo[2], 6);
    EXPECT_EQ(g_NewRm.RMNo[2], 1);
    EXPECT_EQ(g_NewRm.KZId[0], -1);
    ASSERT_FALSE(Diagram.Calls.empty());
    EXPECT_EQ(Diagram.Calls[0],
              "captions 1 O'Brien hall|KZ-840RA|Slot-2|KZ-840RB|Slot-4|Slot-5|KZ-840RA|Slot-7|"
              "Slot-8");
    EXPECT_EQ(Diagram.Calls.back(), "redraw 1 3 1");
    EXPECT_FALSE(Model.Dirty());
}

// The save renumbers the unit's default RM names by position; a name that merely begins with
// "RM-" is one the user typed, and stays.
TEST_F(KzPropSaveTest, TheSaveRenumbersDefaultRmNamesAndKeepsTheUsersOwn) {
    struct Case {
        const char* stored;
        const char* saved;
    };
    // A default name is "RM-" followed by nothing or by a plain number. The leading zero in RM-01
    // makes it a user's name, as does any text after the number.
    const Case cases[] = {{"RM-7", "RM-1"},
                          {"RM-", "RM-1"},
                          {"RM-1 Lobby", "RM-1 Lobby"},
                          {"RM-7 Desk", "RM-7 Desk"},
                          {"RM-01", "RM-01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        gsb_ProjectExec(std::string("UPDATE rm_tbl SET Name='") + c.stored +
                        "' WHERE KZId=1 AND RMNo=1");
        Open(1);
        // No RM is edited here; the unit's name is the one change, so the renumbering has to come
        // from the save itself.
        Model.SetName("Front desk");
        ASSERT_EQ(Model.Save(), 0);
        EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM rm_tbl WHERE KZId=1 ORDER BY RMNo"),
                  std::string(c.saved) + "\nLobby\n");
    }
}

// g_NewRm must reflect the RMs that exist when the save runs, not the steps that led there. An
// entry left behind would name an RM that has no row.
TEST_F(KzPropSaveTest, AnRmAddedAndRemovedAgainLeavesNoEntry) {
    Open(1);
    ASSERT_EQ(Model.SetSlotKind(6, kKzOptRm), 0);
    ASSERT_EQ(Model.SetSlotKind(6, kKzOptNone), 0);
    ASSERT_EQ(Model.Save(), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g_NewRm.KZId[i], -1);
    }
}

TEST_F(KzPropSaveTest, EvOptionVolumesAndPriorities) {
    Open(2);
    gsb_ProjectExec("UPDATE kz_tbl SET InitVol9=-3,InitVol10=-4 WHERE KZId=2");
    // The SQL above does not touch the globals, so the same volumes are set here by hand, with
    // indexes one lower than the column numbers. The second Open then starts from a file and
    // globals that agree.
    g_KzUnitTbl[1].InitVol[8] = -3;
    g_KzUnitTbl[1].InitVol[9] = -4;
    Open(2);
    ASSERT_TRUE(Model.SetEvSelect(1));
    ASSERT_EQ(Model.Save(), 0);
    // List index 1 is stored as EVOption 1. The change keeps volume 9 at -3 but puts volume 10
    // back to 0.
    EXPECT_EQ(gfn_ProjectRows("SELECT EVOption,InitVol9,InitVol10 FROM kz_tbl WHERE KZId=2"),
              "1|-3|0\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM evmsg_tbl WHERE KZId=2"), 16);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM pri_tbl WHERE KZId=2 AND EVNo>0"), 16);
    // Open sets the result to -3, and a save that adds no RM leaves it there.
    EXPECT_EQ(g_DlgResult, -3);
}

TEST_F(KzPropSaveTest, OperatingTypeChanges) {
    Open(1);
    Model.SetRunType(1);  // leaves the system type: the SF references go
    const std::string texts = Model.PlanSave().Texts();
    EXPECT_NE(texts.find("gsb_UpdReldatSf(1)\ngsb_UpdReldatSAmp(1)\n"), std::string::npos);
    EXPECT_NE(texts.find("gsb_UpdReldatSAmp(8)\n"), std::string::npos);
    ASSERT_EQ(Model.Apply(), 0);
    // RunTypeChg gives the direction: 1 for leaving the system type, 2 for returning to it. The
    // last number of the diagram's runtype call carries the same value.
    EXPECT_EQ(Model.Work().RunTypeChg, 1);
    EXPECT_EQ(Diagram.Calls.back(), "runtype 1 1");
    EXPECT_EQ(gfn_ProjectText("SELECT RunType FROM system_tbl"), "1");
    EXPECT_EQ(g_System.RunType, 1);
    Model.SetRunType(0);  // back to the system type
    // Returning to the system type has no SF references to remove, so the plan must not contain
    // those calls.
    EXPECT_EQ(Model.PlanSave().Texts().find("gsb_UpdReldatSf"), std::string::npos);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(Model.Work().RunTypeChg, 2);
    EXPECT_EQ(Diagram.Calls.back(), "runtype 1 2");
}

TEST_F(KzPropSaveTest, TwoAppliesInARow) {
    Open(1);
    Model.SetName("First");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_FALSE(Model.Dirty());
    // Apply keeps the dialog open, so the change flags must be cleared; otherwise the second Apply
    // would write the first one's changes again.
    EXPECT_EQ(Model.Work().SlotChg[0], 0);
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptNone), 0);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rm_tbl WHERE KZId=1"), 0);
    // The RMs are gone from the snapshot too: the slot now gets one new RM.
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptRm), 0);
    // Before an Apply, emptying the slot and choosing RM again brings both old RMs back. Here the
    // count is 1, not 2, because the deletion has already been saved.
    EXPECT_EQ(Model.Work().RmCnt, 1);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,Name FROM rm_tbl WHERE KZId=1"), "1|1|RM-1\n");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "First");
}

TEST_F(KzPropSaveTest, AFailureMidSaveChangesNothing) {
    struct Case {
        const char* table;
        const char* op;
    };
    // The slot row, the RMs the emptied slot loses, and the priorities written late.
    const Case cases[] = {{"kzslot_tbl", "UPDATE"}, {"rm_tbl", "DELETE"}, {"pri_tbl", "UPDATE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A failed save keeps the edits in the model, so each case loads the unit afresh.
        Open(1);
        Model.SetName("Never");
        // Slot 1 holds both RMs of the unit, so emptying it causes the slot update and the RM
        // deletes that the first two cases make fail.
        ASSERT_EQ(Model.SetSlotKind(1, kKzOptNone), 0);
        // A priority out of its range, so that the late priority write changes a row.
        gsb_ProjectExec("UPDATE pri_tbl SET Pri=200 WHERE KZId=1");
        // Taken after the priority was changed, so that the change belongs to the expected state.
        const std::string before = gfn_ProjectDump();
        const auto kz = g_KzUnitTbl;
        const auto slots = g_KzSlotTbl;
        Diagram.Calls.clear();
        g_DlgResult = -3;
        Inject(c.table, c.op);
        const size_t shown = Shown().size();
        EXPECT_EQ(Model.Save(), -2);
        // The trigger has to go before the next case, or that save would already stop at this
        // table and not reach its own.
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + c.table + "_" + c.op);
        EXPECT_TRUE(gfn_ProjectDump() == before);
        EXPECT_FALSE(g_ProjectDb.InTransaction());
        EXPECT_EQ(g_KzUnitTbl, kz);
        EXPECT_EQ(g_KzSlotTbl, slots);
        EXPECT_TRUE(Diagram.Calls.empty());
        // The edits stay pending after the failure, so the user can try again.
        EXPECT_TRUE(Model.Dirty());
        ASSERT_GT(Shown().size(), shown);
        EXPECT_EQ(Shown().back().substr(0, 15), "Writing failed.");
    }
}

// Runs the SQL directly on the project's connection; sqlite3_exec accepts several statements in
// one string. A failed ASSERT leaves this helper but not the calling test.
void PlanExec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql;
}

// Returns the first cell of the first row, or an empty text when there is no row, so a missing row
// shows as a failed comparison and not as a crash.
std::string PlanCell(const std::string& sql) {
    const auto rows = gfn_ProjectQuery(sql);
    return rows.empty() || rows.front().empty() ? "" : rows.front().front();
}

// Every read and every write of a save's calls meets the rows as the calls before it left
// them: a read after a write of its own table, a read whose condition reads another table
// after that table changed, and an update that a relation refused, run again once its parent
// row is there.
TEST_F(KzPropSaveTest, EachCallOfASaveMeetsTheRowsTheCallsBeforeItLeft) {
    Open(1);
    PlanExec("CREATE TABLE t_parent (Id INTEGER PRIMARY KEY)");
    PlanExec(
        "CREATE TABLE t_child (Id INTEGER PRIMARY KEY, ParentId INTEGER REFERENCES t_parent(Id))");
    PlanExec("CREATE TABLE t_pick (Id INTEGER PRIMARY KEY)");
    PlanExec("INSERT INTO t_parent VALUES (1); INSERT INTO t_child VALUES (1, 1)");
    std::vector<std::string> names;
    std::vector<size_t> picked;
    const auto read = [&names] {
        std::vector<typKz> rows;
        gfn_KZSelectRs(1, rows);
        names.push_back(rows.empty() ? "" : rows.front().Name);
        return int16_t{0};
    };
    // The rows come from the unit table but the condition depends on t_pick, so a change to t_pick
    // alone must change the result of the same query.
    const auto readPicked = [&picked] {
        std::vector<typKz> rows;
        gfn_SelectRows("gfn_TestPicked", gfn_KzDesc(), enmSelShape::B, rows,
                       "KZId IN (SELECT Id FROM t_pick)", "KZId");
        picked.push_back(rows.size());
        return int16_t{0};
    };
    // Returns 0 whatever UpdateDB reports, so the refused first move does not stop the plan before
    // the parent is added.
    const auto move = [] {
        g_ProjectDb.UpdateDB("t_child", "ParentId=2", "Id=1");
        return int16_t{0};
    };
    typSavePlan plan;
    plan.Add("read", 0, read);
    plan.Add("rename", 0,
             [] { return g_ProjectDb.UpdateDB("kz_tbl", "Name='Renamed'", "KZId=1"); });
    plan.Add("read after the write", 0, read);
    plan.Add("read the picked units", 0, readPicked);
    plan.Add("pick unit 1", 0, [] { return g_ProjectDb.InsertDB("t_pick", "Id", "(1)"); });
    plan.Add("read the picked units again", 0, readPicked);
    plan.Add("move to a missing parent", 0, move);
    plan.Add("add the parent", 0, [] { return g_ProjectDb.InsertDB("t_parent", "Id", "(2)"); });
    // Exactly the same statement as the refused one; it must be executed again, not skipped as
    // already done.
    plan.Add("move again", 0, move);
    EXPECT_EQ(gfn_RunSavePlan("gsb_TestSave", plan), 0);
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[1], "Renamed");
    // t_pick is empty at the first read, giving 0 rows; after unit 1 is picked the same read finds
    // 1.
    EXPECT_EQ(picked, (std::vector<size_t>{0, 1}));
    // The first move left ParentId at 1, so a 2 here shows that the second one reached the table.
    EXPECT_EQ(PlanCell("SELECT ParentId FROM t_child WHERE Id=1"), "2");
}

}  // namespace
