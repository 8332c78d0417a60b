// The emergency model on the emergency project (EmrSetTest.h): pages per EVOption, the
// duration lists, phase enabling, the use rule and clean-up, and the save with its reference
// clean-up and its all-or-nothing failure.
#include <gtest/gtest.h>

#include "EmrSetTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "settings/emergency/EmrSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

class EmrSetModelTest : public EmrSetTest {
  protected:
    void SetUp() override {
        EmrSetTest::SetUp();
        Emr.SetTexts({"min", "no limit", "(none)"});
    }
    void Load(int32_t option = 1) {
        SetEvOption(option);
        ASSERT_EQ(Emr.Load(1), 0);
    }
    clsEmrSetModel Emr;
};

TEST_F(EmrSetModelTest, PagesFollowTheEvOption) {
    struct Case {
        int32_t option;
        int16_t first;
        int32_t base;
        std::vector<int16_t> refused;  // message numbers of tabs 1, 2, 3 (-1 taken)
    };
    for (const Case& c :
         {Case{0, kEmrTabOutputs, 0, {1, 2, -1}}, Case{1, kEmrTabSequence, 0, {-1, -1, -1}},
          Case{3, kEmrTabPatterns, 50, {0, -1, -1}}}) {
        SCOPED_TRACE(c.option);
        Load(c.option);
        EXPECT_EQ(Emr.FirstTab(), c.first);
        EXPECT_EQ(Emr.Work().TabIdx, c.first);
        EXPECT_EQ(Emr.Work().PtnBase, c.base);
        for (int16_t tab = 1; tab <= 3; ++tab) {
            EXPECT_EQ(Emr.RefusalOf(tab), c.refused[static_cast<std::size_t>(tab - 1)]);
        }
    }
    Load(0);
    EXPECT_FALSE(Emr.SelectTab(kEmrTabPatterns));
    EXPECT_EQ(Emr.Work().TabIdx, kEmrTabOutputs);
    EXPECT_EQ(Shown().back(), "refuse 19/2");
    // With EVOption 0 the EV lists offer only the none entry.
    EXPECT_EQ(Emr.EvList(0).Texts(), std::vector<std::string>{"(none)"});
}

TEST_F(EmrSetModelTest, EvListsOfferAlarmAndEvacuationInEvNoOrder) {
    Load(1);
    EXPECT_EQ(Emr.EvList(0).Texts(), (std::vector<std::string>{"(none)", "Fire", "Leave"}));
    EXPECT_EQ(Emr.EvList(0).Index(), 1);
    EXPECT_EQ(Emr.EvList(1).Index(), 2);
    // A stored message of another kind shows none and stays until picked.
    gsb_ProjectExec("UPDATE emr_tbl SET Phase1_EVNo=3");
    Load(1);
    EXPECT_EQ(Emr.EvList(0).Index(), 0);
    EXPECT_EQ(Emr.Work().Emr[0].Phase1_EVNo, 3);
    EXPECT_EQ(Emr.EvMsgName(3), "Shop");
    EXPECT_EQ(Emr.EvMsgName(99), "(none)");
    EXPECT_EQ(Emr.EvMsgName(0), "(none)");
    // The pattern page names each phase's message; one the unit does not have is none.
    gsb_ProjectExec("UPDATE emr_tbl SET Phase2_EVNo=99, Phase3_EVNo=2");
    Load(1);
    EXPECT_EQ(Emr.PhaseEvText(1), "Shop");
    EXPECT_EQ(Emr.PhaseEvText(2), "(none)");
    EXPECT_EQ(Emr.PhaseEvText(3), "Leave");
}

TEST_F(EmrSetModelTest, DurationsAndEntries) {
    struct Case {
        int32_t duration;
        int32_t entry;
    };
    for (const Case& c : {Case{1, 0}, Case{20, 19}, Case{0, 20}, Case{21, -1}, Case{-1, -1}}) {
        EXPECT_EQ(clsEmrSetModel::fn_GetListIndex(c.duration), c.entry) << c.duration;
        if (c.entry >= 0) {
            EXPECT_EQ(clsEmrSetModel::DurationOfEntry(c.entry), c.duration);
        }
    }
    // A stored duration outside 0-20 fills both lists; it shows no entry and stays.
    gsb_ProjectExec("UPDATE emr_tbl SET Phase1_Continue=25, Phase2_Continue=4");
    Load(1);
    EXPECT_EQ(Emr.TimeTexts().size(), 21U);
    EXPECT_EQ(Emr.TimeTexts().front(), "1min");
    EXPECT_EQ(Emr.TimeTexts().back(), "no limit");
    EXPECT_EQ(Emr.TimeIndex(0), -1);
    EXPECT_EQ(Emr.TimeIndex(1), 3);
    EXPECT_EQ(Emr.Work().Emr[0].Phase1_Continue, 25);
    EXPECT_EQ(Emr.PhaseTimeText(1), "25min");
    EXPECT_EQ(Emr.PhaseTimeText(2), "4min");
    EXPECT_EQ(Emr.PhaseTimeText(3), "no limit");  // phase 3 has no duration list
    EXPECT_TRUE(Emr.PickTime(0, 0));
    EXPECT_EQ(Emr.Work().Emr[0].Phase1_Continue, 1);
}

TEST_F(EmrSetModelTest, PhasesAfterOneWithoutTimeLimitAreNotUsable) {
    Load(1);
    EXPECT_EQ(Emr.LastPhase(), 1);  // phase 1 3 min, phase 2 without limit
    EXPECT_TRUE(Emr.PhaseEnabled(1));
    EXPECT_FALSE(Emr.PhaseEnabled(2));
    EXPECT_FALSE(Emr.PickTime(0, Emr.TimeIndex(0)));  // the same entry changes nothing
    EXPECT_FALSE(Emr.Dirty());
    EXPECT_TRUE(Emr.PickTime(0, 20));
    EXPECT_EQ(Emr.Work().Emr[0].Phase1_Continue, 0);
    EXPECT_EQ(Emr.LastPhase(), 0);
    EXPECT_TRUE(Emr.Dirty());
    EXPECT_TRUE(Emr.PickTime(1, 4));
    EXPECT_TRUE(Emr.PickTime(0, 1));
    EXPECT_EQ(Emr.LastPhase(), 2);
}

TEST_F(EmrSetModelTest, UseFollowsTheSequencesMessages) {
    Load(1);
    const auto& p = Emr.Work().EmrPtn;
    EXPECT_EQ(p[3].Use, 1);
    EXPECT_EQ(p[4].Use, 1);
    // Phase 1 without a message: pattern 4 (phase-1 zone only) goes out of use, flagged and
    // nameless; pattern 6 (an output) and 5 (phase 2) keep theirs, unflagged.
    ASSERT_TRUE(Emr.PickEv(0, 0));
    EXPECT_EQ(p[3].Use, 0);
    EXPECT_EQ(p[3].Name, "");
    EXPECT_NE(Emr.Work().EmrPtnChg[3], 0);
    EXPECT_EQ(p[5].Use, 1);
    EXPECT_EQ(p[4].Use, 1);
    EXPECT_EQ(Emr.Work().EmrPtnChg[4], 0);
    EXPECT_EQ(Emr.Work().EmrPtnChg[5], 0);
    // Back: pattern 4 comes back in use with its default name (its zone was not cleaned up,
    // since it is not the shown pattern).
    ASSERT_TRUE(Emr.PickEv(0, 1));
    EXPECT_EQ(p[3].Use, 1);
    EXPECT_EQ(p[3].Name, "EMRPTN-4");
}

TEST_F(EmrSetModelTest, CleanUpByIndexFlagsNothing) {
    gsb_ProjectExec("UPDATE emr_tbl SET Phase2_EVNo=0");
    // EVOption 3 patterns: 51 has a zone but no message, 52 a zone and a message.
    gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Name='A', Phase1_Zone1=1 WHERE EmrPtnID=51");
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='B', Phase1_Zone1=1, EVNo=1 WHERE EmrPtnID=52");
    Load(1);
    const auto& p = Emr.Work().EmrPtn;
    EXPECT_EQ(p[4].Use, 0);  // pattern 5 had only phase-2 zones
    EXPECT_EQ(p[4].Phase2_Zone[0], 0);
    EXPECT_EQ(p[50].Use, 0);
    EXPECT_EQ(p[50].Name, "");
    EXPECT_EQ(p[51].Use, 1);
    EXPECT_EQ(p[51].Phase1_Zone[0], 1);
    EXPECT_FALSE(Emr.Dirty());
    EXPECT_EQ(Emr.Work().EmrPtnChg[4], 0);
}

// A negative EV number stored by another program means "no message" as 0 does: the phases
// and patterns holding one lose their zones.
TEST_F(EmrSetModelTest, CleanUpTakesANegativeMessageNumberForNone) {
    gsb_ProjectExec("UPDATE emr_tbl SET Phase1_EVNo=-1, Phase2_EVNo=-3");
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='A', Phase1_Zone1=1, Phase2_Zone1=1 WHERE EmrPtnID=1");
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='B', Phase1_Zone1=1, EVNo=-2 WHERE EmrPtnID=53");
    Load(1);
    const auto& p = Emr.Work().EmrPtn;
    for (int idx : {0, 52}) {
        SCOPED_TRACE(idx);
        EXPECT_EQ(p[idx].Phase1_Zone[0], 0);
        EXPECT_EQ(p[idx].Use, 0);
        EXPECT_EQ(p[idx].Name, "");
    }
    EXPECT_EQ(p[0].Phase2_Zone[0], 0);
}

TEST_F(EmrSetModelTest, UseRuleOfEvOptionThreeCountsThePatternsMessage) {
    gsb_ProjectExec("UPDATE emrptn_tbl SET EVNo=1 WHERE EmrPtnID=60");
    Load(3);
    EXPECT_EQ(Emr.UseRule(59), 1);
    EXPECT_EQ(Emr.ZoneEnabled(59, 1), 1);
    EXPECT_EQ(Emr.ZoneEnabled(60, 1), 0);
    EXPECT_EQ(Emr.PtnNumber(50), 1);
    EXPECT_EQ(Emr.PtnNumber(100), 51);
}

TEST_F(EmrSetModelTest, SaveWritesCleanedPatternsAndClearsTheirReferences) {
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=1, CoutPtnID=4 WHERE KZId=1 AND DayProgramID=1 AND "
        "Id=1");
    Load(1);
    ASSERT_TRUE(Emr.PickEv(0, 0));
    const typSavePlan plan = Emr.PlanSave();
    EXPECT_EQ(plan.ProgressTotal, 1 + 1 + 150);
    EXPECT_EQ(plan.Texts(), "gsb_WriteEmr\ngsb_WriteEmrPtn\ngsb_UpdReldatPtns(EmrPtnID,4)\n");
    ASSERT_EQ(Emr.Save(), 0);
    EXPECT_FALSE(Emr.Dirty());
    EXPECT_EQ(gfn_ProjectRows("SELECT Phase1_EVNo FROM emr_tbl"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,Name,Phase1_Zone1 FROM emrptn_tbl WHERE EmrPtnID=4"),
              "0|<null>|1\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM cin_tbl WHERE EmrPtnID=4"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM rmsw_tbl WHERE EmrPtnID=4"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM timerevent_tbl WHERE CoutPtnID=4"), "1\n");
    // A second save finds nothing more to clear.
    EXPECT_EQ(Emr.PlanSave().Texts(), "gsb_WriteEmr\ngsb_WriteEmrPtn\n");
}

TEST_F(EmrSetModelTest, PatternsCleanedAtOpeningAreWrittenWithTheirReferencesGone) {
    gsb_ProjectExec("UPDATE emr_tbl SET Phase1_EVNo=0");
    Load(1);
    // The clean-up took pattern 4 out of use without a flag; any save writes it, also the
    // next after one that failed.
    EXPECT_FALSE(Emr.Dirty());
    Emr.SetAfterFM(1);
    Inject("emr_tbl", "UPDATE");
    ASSERT_EQ(Emr.Save(), -2);
    EXPECT_EQ(Shown().back().rfind("Writing failed", 0), 0U);
    gsb_ProjectExec("DROP TRIGGER fail_emr_tbl_UPDATE");
    ASSERT_EQ(Emr.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,Name,Phase1_Zone1 FROM emrptn_tbl WHERE EmrPtnID=4"),
              "0|<null>|0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM cin_tbl WHERE EmrPtnID=4"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT AfterFM FROM emr_tbl"), "1\n");
}

// The save compares the sequence and each pattern it writes with the row as the file holds it
// at the save and writes the fields that differ, and no others (triggers refuse any write of
// Phase2_Name and Phase1_Zone1, which no row changes): a row changed in the file behind the
// dialog takes the dialog's values where the user edited the row and keeps the file's where
// not (pattern 7), and a second Apply that puts a name back writes it.
TEST_F(EmrSetModelTest, EachSaveWritesTheFieldsChangedSinceTheFileLastHeldThem) {
    Load(1);
    gsb_ProjectExec("UPDATE emr_tbl SET Phase3_EVNo=9");
    gsb_ProjectExec("UPDATE emrptn_tbl SET Phase1_Zone5=7 WHERE EmrPtnID IN (4,7)");
    gsb_ProjectExec(
        "CREATE TRIGGER keep_phase2_name BEFORE UPDATE OF Phase2_Name ON emr_tbl "
        "BEGIN SELECT RAISE(ABORT, 'Phase2_Name written'); END");
    gsb_ProjectExec(
        "CREATE TRIGGER keep_zone1 BEFORE UPDATE OF Phase1_Zone1 ON emrptn_tbl "
        "BEGIN SELECT RAISE(ABORT, 'Phase1_Zone1 written'); END");
    Emr.SetPhaseName(0, "Evacuate");
    Emr.SetName(3, "Stairs");
    ASSERT_EQ(Emr.Save(), 0);
    const char* kRows =
        "SELECT e.Phase1_Name,e.Phase3_EVNo,p.Name,p.Phase1_Zone1,p.Phase1_Zone5,q.Phase1_Zone5 "
        "FROM emr_tbl e, emrptn_tbl p, emrptn_tbl q WHERE p.EmrPtnID=4 AND q.EmrPtnID=7";
    EXPECT_EQ(gfn_ProjectRows(kRows), "Evacuate|0|Stairs|1|0|7\n");
    Emr.SetPhaseName(0, "Phase-1");
    Emr.SetName(3, "P4");
    ASSERT_EQ(Emr.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows(kRows), "Phase-1|0|P4|1|0|7\n");
}

TEST_F(EmrSetModelTest, AFailedSaveLeavesTheFileAsItWas) {
    for (const char* table : {"emr_tbl", "emrptn_tbl", "cin_tbl", "rmsw_tbl"}) {
        SCOPED_TRACE(table);
        Load(1);
        ASSERT_TRUE(Emr.PickEv(0, 0));
        const std::string before = gfn_ProjectDump();
        Inject(table, "UPDATE");
        EXPECT_EQ(Emr.Save(), -2);
        EXPECT_TRUE(gfn_ProjectDump() == before);
        EXPECT_TRUE(Emr.Dirty());
        EXPECT_NE(Emr.Work().EmrPtnChg[3], 0);
        EXPECT_EQ(Emr.Work().OrgUse[3], 1);
        EXPECT_EQ(Shown().back().rfind("Writing failed", 0), 0U);
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + table + "_UPDATE");
    }
}

}  // namespace

namespace {

TEST_F(EmrSetModelTest, OutputRowsStandForTheirBits) {
    Load(1);
    struct Case {
        int32_t row;
        int16_t result;
        std::size_t byte;
        uint8_t value;
    };
    // Unit 1 has 16 outputs: row 1 is bit 1, 9 is byte 1's first bit, 16 its last; 17 is
    // outside the list.
    for (const Case& c :
         {Case{1, 0, 0, 0x01}, Case{9, 0, 1, 0x01}, Case{16, 0, 1, 0x81}, Case{17, -1, 2, 0x00}}) {
        EXPECT_EQ(Emr.ToggleSeqCout(c.row), c.result) << c.row;
        EXPECT_EQ(Emr.Work().Emr[0].Cout[c.byte], c.value) << c.row;
    }
    EXPECT_EQ(Emr.Work().EmrChg, kTrue);
    ASSERT_EQ(Emr.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Cout1,Cout2 FROM emr_tbl"), "1|129\n");
    // Select all over a list that is all marked changes nothing and leaves Apply off.
    Load(1);
    EXPECT_EQ(Emr.SetAllSeqCout(true), 13);
    EXPECT_EQ(Emr.SetAllSeqCout(true), 0);
    Load(1);
    EXPECT_EQ(Emr.SetAllSeqCout(false), 3);
    Load(1);
    ASSERT_EQ(Emr.SetAllSeqCout(true), 13);
    ASSERT_EQ(Emr.Save(), 0);
    Load(1);
    EXPECT_EQ(Emr.SetAllSeqCout(true), 0);
    EXPECT_FALSE(Emr.Dirty());
}

TEST_F(EmrSetModelTest, PatternEditsNeedTheGoverningMessageAndFinishWithUseAndName) {
    gsb_ProjectExec("UPDATE emr_tbl SET Phase2_EVNo=0");
    Load(1);
    const auto& p = Emr.Work().EmrPtn;
    // Phase 2 has no message: its zones take no toggle; phase 3 needs none.
    EXPECT_EQ(Emr.TogglePtnZone(9, 2, 1), -1);
    EXPECT_EQ(Emr.SetAllPtnZones(9, 2, true), 0);
    EXPECT_FALSE(Emr.Dirty());
    ASSERT_EQ(Emr.TogglePtnZone(9, 3, 2), 0);
    EXPECT_EQ(p[9].Phase3_Zone[0], 0x02);
    EXPECT_EQ(p[9].Use, 0);  // phase 3 never counts
    // A phase-1 zone puts pattern 10 in use under its default name; unmarking empties it.
    ASSERT_EQ(Emr.TogglePtnZone(9, 1, 1), 0);
    EXPECT_EQ(p[9].Use, 1);
    EXPECT_EQ(p[9].Name, "EMRPTN-10");
    EXPECT_NE(Emr.Work().EmrPtnChg[9], 0);
    ASSERT_EQ(Emr.TogglePtnZone(9, 1, 1), 0);
    EXPECT_EQ(p[9].Use, 0);
    EXPECT_EQ(p[9].Name, "");
    // Phase 3 has no output map.
    EXPECT_EQ(Emr.TogglePtnCout(9, 3, 1), -1);
    EXPECT_EQ(Emr.SetAllPtnCouts(9, 2, true), 16);
    EXPECT_EQ(p[9].Use, 1);
}

TEST_F(EmrSetModelTest, PatternMessagesOfEvOptionThree) {
    gsb_ProjectExec(
        "UPDATE emrptn_tbl SET Use=1, Name='Z', Phase1_Zone1=1, EVNo=2 "
        "WHERE EmrPtnID=101");
    Load(3);
    EXPECT_EQ(Emr.PtnEvList(1).Texts(), (std::vector<std::string>{"(none)", "Fire"}));
    EXPECT_EQ(Emr.PtnEvList(2).Texts(), (std::vector<std::string>{"(none)", "Leave"}));
    const auto& p = Emr.Work().EmrPtn;
    // A message alone does not keep a pattern in use.
    Emr.ShowPtnEv(51);
    ASSERT_TRUE(Emr.PickPtnEv(51, 1));
    EXPECT_EQ(p[51].EVNo, 1);
    EXPECT_EQ(p[51].Use, 0);
    EXPECT_FALSE(Emr.PickPtnEv(51, 1));
    // None takes pattern 101's phase-1 zones and, without outputs, its use and name.
    Emr.ShowPtnEv(100);
    ASSERT_TRUE(Emr.PickPtnEv(100, 0));
    EXPECT_EQ(p[100].Phase1_Zone[0], 0);
    EXPECT_EQ(p[100].Use, 0);
    EXPECT_EQ(p[100].Name, "");
    // Its zones then take no toggle; pattern 52's do, numbered from 51 on.
    EXPECT_EQ(Emr.TogglePtnZone(100, 1, 1), -1);
    ASSERT_EQ(Emr.TogglePtnZone(51, 1, 1), 0);
    EXPECT_EQ(p[51].Name, "EMRPTN-2");
}

}  // namespace

namespace {

// A grid command as the list runs it: the block's state into the popup, the menu's own
// change of it (ui/common/GridPopup.h), then the command.
bool Popup(clsEmrSetModel& m, int16_t action, int32_t idx) {
    m.LoadPopupState(static_cast<int16_t>(idx / kEmrBlock));
    g_PopupGridRow = idx % kEmrBlock + 1;
    g_PopupAction = action;
    gsb_CtrlGridMenu(action);
    return m.GridCommand(action, idx);
}

TEST_F(EmrSetModelTest, EachBlockKeepsItsClipboardAndPatternsTheirIds) {
    gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Name='Hall', Phase1_Cout2=4 WHERE EmrPtnID=53");
    Load(3);
    const auto& p = Emr.Work().EmrPtn;
    // Cut pattern 53 (block 1) and paste it on 60: contents and name, own id.
    ASSERT_TRUE(Popup(Emr, kGridCut, 52));
    EXPECT_EQ(p[52].EmrPtnID, 53);
    EXPECT_EQ(p[52].Use, 0);
    EXPECT_EQ(p[52].Name, "");
    EXPECT_EQ(p[52].Phase1_Cout[1], 0);
    ASSERT_TRUE(Popup(Emr, kGridPaste, 59));
    EXPECT_EQ(p[59].EmrPtnID, 60);
    EXPECT_EQ(p[59].Name, "Hall");
    EXPECT_EQ(p[59].Phase1_Cout[1], 4);
    EXPECT_NE(Emr.Work().EmrPtnChg[59], 0);
    // Block 2 has nothing to paste; block 1 still has.
    Emr.LoadPopupState(2);
    EXPECT_EQ(g_GridClipFlag, kFalse);
    Emr.LoadPopupState(1);
    EXPECT_NE(g_GridClipFlag, kFalse);
    // Undo brings pattern 60 back empty, once.
    ASSERT_TRUE(Popup(Emr, kGridUndo, 59));
    EXPECT_EQ(p[59].Use, 0);
    Emr.LoadPopupState(1);
    EXPECT_EQ(g_GridUndoFlag, kFalse);
    // A default name travels as the default of the row it lands on.
    ASSERT_EQ(Emr.TogglePtnCout(54, 1, 1), 0);
    EXPECT_EQ(p[54].Name, "EMRPTN-5");
    EXPECT_FALSE(Popup(Emr, kGridCopy, 54));
    ASSERT_TRUE(Popup(Emr, kGridPaste, 56));
    EXPECT_EQ(p[56].Name, "EMRPTN-7");
}

}  // namespace

namespace {

TEST_F(EmrSetModelTest, WithoutTheSequenceRecordNothingOfItTakesInput) {
    gsb_ProjectExec("DELETE FROM emr_tbl");
    Load(1);
    EXPECT_FALSE(Emr.HasSequence());
    EXPECT_TRUE(Emr.HasPatterns());
    EXPECT_FALSE(Emr.PickTime(0, 5));
    EXPECT_FALSE(Emr.PickEv(0, 1));
    EXPECT_EQ(Emr.ToggleSeqCout(1), -1);
    EXPECT_EQ(Emr.SetAllSeqCout(true), 0);
    EXPECT_EQ(Emr.LastPhase(), 0);
    EXPECT_EQ(Emr.TimeIndex(0), -1);
    // With no sequence message, the pattern with phase-1 zones was cleaned up at opening
    // and leaves the file in use no longer.
    ASSERT_EQ(Emr.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM emr_tbl"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Use FROM emrptn_tbl WHERE EmrPtnID=4"), "0\n");
}

}  // namespace
