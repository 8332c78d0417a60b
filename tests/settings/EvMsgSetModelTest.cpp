// The EV message model on the project of the unit property tests: unit 1 with EV option 1,
// unit 2 given EV option 3 by the unit dialog's own edit, both with their 16 messages and
// priority rows. Kinds on offer, the list edits and refusals, and the save with its priority
// bands, reference removal and all-or-nothing failure, asserted with SQL.
#include <gtest/gtest.h>

#include "KzPropTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/records/DspCtrlInf.h"
#include "settings/emergency/EvMsgSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

// Drives clsEvMsgSetModel without a window: a test plants rows with Store, lets Ev load a unit,
// edits through SetKind or Grid, and then looks at Ev.Work(), the save plan or the tables. Because
// Store writes to the database behind the model's back, it has to run before the Load that should
// see it. Grid plays the part of the popup menu and shares the g_Grid globals with the model. The
// recording port collects the unit numbers the model reports, so a test can tell whether a save
// told the diagram.
class RecordingEvDiagram : public IEvMsgDiagramPort {
  public:
    void PriButtonChanged(int32_t KZId) override { Calls.push_back(KZId); }
    std::vector<int32_t> Calls;
};

// Messages count from 1 in the tables and from 0 in Work(). Indexes 0 to 7 belong to list 1 and 8
// to 15 to list 2, so row 3 of list 2 is index 10, which is message 11.
class EvMsgSetModelTest : public KzPropTest {
  protected:
    void SetUp() override {
        KzPropTest::SetUp();
        SetOption(2, 2);
        // A caption's position is the option number that SetKind takes, and the caption becomes
        // the message name. Option and kind can differ: option 3 of the second list gives
        // "Recovery2" with kind 5.
        Ev.SetOptionCaptions({"None", "Business", "Evacuation", "Alarm", "False", "Recovery"},
                             {"None", "Business2", "Evacuation2", "Recovery2"});
    }
    // Adds the text of the refusal box, so a refused paste appears in Shown() as "9/0".
    std::vector<MsgRow> Messages() override {
        auto rows = KzPropTest::Messages();
        rows.push_back({9, 0, "9/0", 2, 0});
        return rows;
    }
    void TearDown() override {
        // The mode is a global that one test switches; without this reset it would carry over into
        // the tests that follow.
        g_SetMode = kModeConfig;
        KzPropTest::TearDown();
    }
    // The unit's EV option by the unit dialog (list index 0, 1, 2 for options 0, 1, 3).
    void SetOption(int32_t kz, int16_t listIdx) {
        Open(kz);
        // The save runs only if SetEvSelect returns true. A failing ASSERT leaves just this
        // helper, so the calling test would carry on.
        if (Model.SetEvSelect(listIdx)) {
            ASSERT_EQ(Model.Save(), 0);
        }
    }
    // Stores message no of unit kz with a kind and a priority.
    static void Store(int32_t kz, int32_t no, int32_t kind, int32_t pri) {
        const std::string key =
            " WHERE KZId=" + std::to_string(kz) + " AND EVNo=" + std::to_string(no);
        // The kind stands in evmsg_tbl and pri_tbl, so both are updated together. The priority
        // goes in as given, which lets a test plant one outside its band, such as 64 on unit 2.
        gsb_ProjectExec("UPDATE evmsg_tbl SET Name='M" + std::to_string(no) +
                        "', Kind=" + std::to_string(kind) + key);
        gsb_ProjectExec("UPDATE pri_tbl SET Kind=" + std::to_string(kind) +
                        ", Pri=" + std::to_string(pri) + key);
    }
    // The result keeps the newline that ends a row, so a priority of 64 compares as "64\n".
    static std::string Pri(int32_t kz, int32_t no) {
        return gfn_ProjectRows("SELECT Pri FROM pri_tbl WHERE KZId=" + std::to_string(kz) +
                               " AND EVNo=" + std::to_string(no) + " AND RMNo=0 AND KZSlotNo=0");
    }
    int16_t Grid(int16_t list, int16_t action, int32_t row) {
        // Taken before the flags change: a refused paste must put the earlier undo offer back, and
        // by the time the model runs the globals already name the new row.
        const clsSlotClipboard<typEvMsg>::typSaved saved{g_GridClipFlag, g_GridUndoFlag,
                                                         g_GridUndoRow};
        // The shared popup sets its flags as the menu does before the action runs.
        if (action == kGridCopy || action == kGridCut) {
            g_GridClipFlag = 1;
        }
        if (action == kGridCut || action == kGridClear || action == kGridPaste) {
            g_GridUndoFlag = 1;
            g_GridUndoRow = row;
        }
        return Ev.GridCommand(list, action, clsEvMsgSetModel::IndexOf(list, row), saved);
    }

    // Declared before Ev, which receives its address, so it is built first and destroyed last.
    RecordingEvDiagram Port;
    clsEvMsgSetModel Ev{&Port};
};

TEST_F(EvMsgSetModelTest, KindsOnOfferFollowTheUnitAndItsOption) {
    struct Case {
        int32_t kz;
        int16_t option;  // list index of the unit dialog
        int32_t width;
        bool ev2;
        std::string ev1;  // visible options top to bottom; "-" marks a greyed one
        std::string ev2Kinds;
    };
    // Index 1 is EV option 1 with one list, index 2 is EV option 3 with both. On option 3
    // evacuation (2) leaves the first list; unit 2 greys what is offered beyond 0 and 1 in either
    // list.
    const std::vector<Case> cases = {
        {1, 1, 6075, false, "0 1 3 2 5", "0 1 2 3"},
        {1, 2, 12000, true, "0 1 3 5", "0 1 2 3"},
        {2, 2, 12000, true, "0 1 -3 -5", "0 1 -2 -3"},
        {2, 1, 6075, false, "0 1 -3 -2 -5", "0 1 -2 -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kz * 10 + c.option);
        SetOption(c.kz, c.option);
        Ev.Load(c.kz);
        const typEvMsgLayout l = Ev.Layout();
        EXPECT_EQ(l.Width, c.width);
        EXPECT_EQ(l.ShowEv2, c.ev2);
        EXPECT_EQ(l.ButtonLeft[0], c.ev2 ? 7800 : 1920);
        std::vector<std::pair<int32_t, std::string>> shown;
        for (int i = 0; i < 6; ++i) {
            if (l.Kind1[i].Visible) {
                shown.emplace_back(l.Kind1[i].Top,
                                   (l.Kind1[i].Enabled ? "" : "-") + std::to_string(i));
            }
        }
        // The order on screen comes from Top, not from the index: on option 1 alarm (3) stands
        // above evacuation (2), which gives "0 1 3 2 5".
        std::sort(shown.begin(), shown.end());
        std::string ev1;
        for (const auto& s : shown) {
            ev1 += (ev1.empty() ? "" : " ") + s.second;
        }
        EXPECT_EQ(ev1, c.ev1);
        std::string ev2;
        for (int i = 0; i < 4; ++i) {
            ev2 += (i ? " " : "") + std::string(l.Kind2[i].Enabled ? "" : "-") + std::to_string(i);
        }
        EXPECT_EQ(ev2, c.ev2Kinds);
        // Both lists count 8 rows even where the layout hides the second one.
        EXPECT_EQ(Ev.Work().ListCnt[0], 8);
        EXPECT_EQ(Ev.Work().ListCnt[1], 8);
    }
}

TEST_F(EvMsgSetModelTest, AKindNamesItsMessage) {
    Store(1, 3, 0, 0);
    // The name stays in the file although the kind is 0, so the empty RowName below shows that the
    // kind decides.
    gsb_ProjectExec("UPDATE evmsg_tbl SET Name='Kept' WHERE KZId=1 AND EVNo=3");
    Ev.Load(1);
    EXPECT_EQ(Ev.RowName(2), "");  // a message without kind shows no name
    ASSERT_TRUE(Ev.SetKind(1, 2, 1));
    EXPECT_EQ(Ev.Work().EvMsg[2].Name, "Business");
    EXPECT_EQ(Ev.Work().EvMsg[2].Kind, 1);
    EXPECT_EQ(Ev.Work().EvMsgChg[2], kTrue);
    EXPECT_TRUE(Ev.Dirty());
    ASSERT_TRUE(Ev.SetKind(2, 9, 3));
    EXPECT_EQ(Ev.Work().EvMsg[9].Kind, 5);
    EXPECT_EQ(Ev.Work().EvMsg[9].Name, "Recovery2");
    ASSERT_TRUE(Ev.SetKind(1, 2, 0));
    EXPECT_EQ(Ev.Work().EvMsg[2].Name, "");
    EXPECT_FALSE(Ev.SetKind(1, 8, 1));  // message 9 is not in EV1
    EXPECT_EQ(clsEvMsgSetModel::OptionOfKind(2, 5), 3);
    // A kind the list has no entry for falls back to option 0.
    EXPECT_EQ(clsEvMsgSetModel::OptionOfKind(2, 4), 0);
    EXPECT_EQ(clsEvMsgSetModel::OptionOfKind(1, 7), 0);
}

TEST_F(EvMsgSetModelTest, PasteRefusalsAndUndoAcrossLists) {
    SetOption(1, 2);
    // These are the sources of the copies: message 2 is business, 3 is alarm, and 10, row 2 of the
    // second list, is evacuation.
    Store(1, 2, 1, 64);
    Store(1, 3, 3, 50);
    Store(1, 10, 2, 49);
    Ev.Load(1);
    // Business message 2 pasted on row 3 of EV2: message 11 takes name and kind, keeps its keys.
    EXPECT_EQ(Grid(1, kGridCopy, 2), 0);
    EXPECT_EQ(Grid(2, kGridPaste, 3), 1);
    const typEvMsg& m11 = Ev.Work().EvMsg[10];
    EXPECT_EQ(m11.Name, "M2");
    EXPECT_EQ(m11.Kind, 1);
    EXPECT_EQ(m11.EVNo, 11);
    EXPECT_EQ(m11.KZId, 1);
    EXPECT_EQ(Ev.Work().EvMsgChg[10], kTrue);

    // Refused: evacuation into EV1 on option 3, alarm into EV2. Nothing changes, and the
    // pending undo of message 11 stays offered.
    const std::vector<std::pair<int32_t, int16_t>> refused = {{2, 1}, {3, 2}};
    for (const auto& [row, list] : refused) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Grid(list == 1 ? 2 : 1, kGridCopy, row), 0);  // from the other list
        const auto before = Ev.Work().EvMsg;
        EXPECT_EQ(Grid(list, kGridPaste, 5), -1);
        EXPECT_EQ(Ev.Work().EvMsg, before);
        EXPECT_EQ(g_GridUndoFlag, 1);
        // Grid had already set the row to 5 for this paste, so 3 shows that the model restored the
        // saved flags.
        EXPECT_EQ(g_GridUndoRow, 3);
        EXPECT_EQ(Ev.UndoIdx(), 10);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"9/0", "9/0"}));

    // A cut in EV1 is undone from a menu opened on EV2.
    EXPECT_EQ(Grid(1, kGridCut, 2), 1);
    EXPECT_EQ(Ev.Work().EvMsg[1].Kind, 0);
    EXPECT_EQ(Ev.Work().EvMsg[1].EVNo, 2);
    EXPECT_EQ(Ev.Work().EvMsg[1].Name, "");
    // Row 7 of EV2 is index 14, yet the undo goes to index 1, where the cut was made; the row
    // under the menu stays unflagged.
    EXPECT_EQ(Grid(2, kGridUndo, 7), 1);
    EXPECT_EQ(Ev.Work().EvMsg[1].Name, "M2");
    EXPECT_EQ(Ev.Work().EvMsg[1].Kind, 1);
    EXPECT_EQ(Ev.Work().EvMsgChg[1], kTrue);
    EXPECT_EQ(Ev.Work().EvMsgChg[14], kFalse);
    EXPECT_EQ(Grid(2, kGridUndo, 7), 0);  // one level only
}

TEST_F(EvMsgSetModelTest, OnOptionOneAnEvacuationMessagePastesIntoEv1) {
    Store(1, 4, 2, 49);
    Ev.Load(1);
    EXPECT_EQ(Grid(1, kGridCopy, 4), 0);
    // Unit 1 is still on option 1, where EV1 offers evacuation, so the same kind of paste that
    // option 3 refuses goes through.
    EXPECT_EQ(Grid(1, kGridPaste, 6), 1);
    EXPECT_EQ(Ev.Work().EvMsg[5].Kind, 2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EvMsgSetModelTest, SaveMovesPrioritiesIntoTheBandsOfTheKinds) {
    Store(1, 1, 2, 49);  // evacuation -> business: outside the band, 64
    Store(1, 2, 1, 70);  // business kept
    Store(1, 3, 0, 0);   // none -> alarm
    // Unit 2 has its own business priorities: 170 stays, while 64, which is valid on unit 1, moves
    // to 160.
    Store(2, 1, 1, 170);
    Store(2, 2, 1, 64);
    Store(2, 3, 1, 170);
    struct Case {
        int32_t kz;
        int32_t no;
        int16_t list;
        int16_t option;  // -1: left as stored
        const char* pri;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1, "64\n"},   {1, 2, 1, -1, "70\n"},  {1, 3, 1, 3, "50\n"}, {1, 9, 2, 3, "48\n"},
        {2, 1, 1, -1, "170\n"}, {2, 2, 1, -1, "160\n"}, {2, 3, 1, 0, "0\n"},
    };
    for (int32_t kz : {1, 2}) {
        Ev.Load(kz);
        for (const Case& c : cases) {
            if (c.kz == kz && c.option >= 0) {
                // Cases with option -1 are not edited, yet message 2 of unit 2 must still move
                // from 64 to 160: the save also corrects priorities of untouched messages.
                ASSERT_TRUE(Ev.SetKind(c.list, c.no - 1, c.option));
            }
        }
        ASSERT_EQ(Ev.Save(), 0);
        EXPECT_FALSE(Ev.Dirty());
    }
    // Read back after both units are saved, so a save of unit 2 that disturbed unit 1 would show
    // as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kz * 100 + c.no);
        EXPECT_EQ(Pri(c.kz, c.no), c.pri);
    }
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Kind FROM evmsg_tbl WHERE KZId=1 AND EVNo IN (1,3,9)"),
              "Business|1\nAlarm|3\nRecovery2|5\n");
}

TEST_F(EvMsgSetModelTest, AChangedKindRemovesTheReferencesOfItsFormerKindOnly) {
    Store(1, 2, 2, 49);
    Store(1, 5, 1, 64);
    Store(2, 2, 1, 160);
    // A switch refers to an evacuation message through EVNo_Eva and to a business message through
    // EVNo, so messages 2 and 5 both have a reference to lose.
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=5, Name='Eva', EVNo_Eva=2 WHERE KZId=1 AND "
        "RMNo=1 AND SWNo=1");
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=4, Name='Biz', EVNo=5 WHERE KZId=1 AND "
        "RMNo=1 AND SWNo=2");
    gsb_ProjectExec("UPDATE emr_tbl SET Phase1_EVNo=2, Phase2_EVNo=2");
    gsb_ProjectExec("UPDATE emrptn_tbl SET EVNo=2 WHERE EmrPtnID=101");
    gsb_ProjectExec("UPDATE evptn_tbl SET EVNo=5, Use=1, Name='P' WHERE KZId=1 AND EVPtnID=1");
    // Message numbers repeat from unit to unit. This reference to message 2 of unit 2 must survive
    // the change to message 2 of unit 1.
    gsb_ProjectExec("UPDATE evptn_tbl SET EVNo=2, Use=1, Name='Q' WHERE KZId=2 AND EVPtnID=1");
    const std::string otherUnit =
        gfn_ProjectRows("SELECT * FROM evptn_tbl WHERE KZId=2 ORDER BY EVPtnID");
    Ev.Load(1);
    ASSERT_TRUE(Ev.SetKind(1, 1, 1));  // evacuation -> business
    ASSERT_TRUE(Ev.SetKind(1, 4, 3));  // business -> alarm
    const typSavePlan plan = Ev.PlanSave();
    // The removal step lists the numbers of the messages whose kind differs from the last saved
    // one, here 2 and 5.
    EXPECT_EQ(plan.Texts(), "gsb_WriteEVMsg\ngsb_UpdPri\ngsb_UpdReldatEvMsg(2,5)\n");
    EXPECT_EQ(plan.ProgressTotal, 4 + 300 + 20);
    ASSERT_EQ(Ev.Save(), 0);
    // A switch that loses its message also loses its function and name, not just the number.
    EXPECT_EQ(gfn_ProjectRows("SELECT Function,Name,EVNo_Eva,EVNo FROM rmsw_tbl WHERE KZId=1 AND "
                              "RMNo=1 AND SWNo IN (1,2) ORDER BY SWNo"),
              "0|<null>|0|0\n0|<null>|0|0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Phase1_EVNo,Phase2_EVNo FROM emr_tbl"), "0|0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT EVNo FROM emrptn_tbl WHERE EmrPtnID=101"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT EVNo FROM evptn_tbl WHERE KZId=1 AND EVPtnID=1"), "0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM evptn_tbl WHERE KZId=2 ORDER BY EVPtnID"), otherUnit);
}

TEST_F(EvMsgSetModelTest, KindsComparedWithTheLastSave) {
    Store(1, 2, 2, 49);
    Ev.Load(1);
    // Changed and changed back: written again, nothing removed.
    ASSERT_TRUE(Ev.SetKind(1, 1, 1));
    ASSERT_TRUE(Ev.SetKind(1, 1, 2));
    // The message still counts as edited, but its kind is back at 2, equal to the saved one, so no
    // removal is planned.
    EXPECT_EQ(Ev.PlanSave().Texts(), "gsb_WriteEVMsg\ngsb_UpdPri\n");
    ASSERT_EQ(Ev.Save(), 0);
    // Two saves: the second compares with the kinds of the first.
    ASSERT_TRUE(Ev.SetKind(1, 1, 1));
    ASSERT_EQ(Ev.Save(), 0);
    // Kind 0, set next, differs from 2 as well as from 1, so the plan could not show which kind it
    // was compared with. OldKind is therefore checked directly.
    EXPECT_EQ(Ev.Work().OldKind[1], 1);
    ASSERT_TRUE(Ev.SetKind(1, 1, 0));
    EXPECT_EQ(Ev.PlanSave().Texts(), "gsb_WriteEVMsg\ngsb_UpdPri\ngsb_UpdReldatEvMsg(2)\n");
    EXPECT_EQ(Ev.PlanSave().ProgressTotal, 2 + 20);
}

TEST_F(EvMsgSetModelTest, SaveRecountsTheUnitAndTellsThePriorityButtonInSystemModeOnly) {
    Store(1, 1, 1, 64);
    Store(1, 12, 1, 64);  // not editable on option 1, counted all the same
    for (int16_t mode : {kModeConfig, kModeSystem}) {
        SCOPED_TRACE(mode);
        g_SetMode = mode;
        Port.Calls.clear();
        // A wrong count on purpose: the 3 expected below (messages 1, 3 and 12) proves a fresh
        // count, since adding one to 9 would give 10.
        g_DspCtrlInf.g_EvMsgCnt[0] = 9;
        Ev.Load(1);
        ASSERT_TRUE(Ev.SetKind(1, 2, 1));
        ASSERT_EQ(Ev.Save(), 0);
        EXPECT_EQ(g_DspCtrlInf.g_EvMsgCnt[0], 3);
        EXPECT_EQ(Port.Calls,
                  mode == kModeSystem ? std::vector<int32_t>{1} : std::vector<int32_t>{});
        // Takes the kind off message 3 again, so the second mode starts from the same rows.
        Store(1, 3, 0, 0);
    }
}

TEST_F(EvMsgSetModelTest, AFailedSaveLeavesEverythingAsItWas) {
    Store(1, 2, 2, 49);
    // Gives the reference removal a row to update; without one the trigger on rmsw_tbl would have
    // nothing to stop.
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=5, EVNo_Eva=2 WHERE KZId=1 AND RMNo=1 AND "
        "SWNo=1");
    // The tables stand in the order the save writes them. A failure in pri_tbl comes after
    // evmsg_tbl was written, and one in rmsw_tbl after both, so the earlier writes must be rolled
    // back.
    for (const char* table : {"evmsg_tbl", "pri_tbl", "rmsw_tbl"}) {
        SCOPED_TRACE(table);
        g_DspCtrlInf.g_EvMsgCnt[0] = 7;
        Ev.Load(1);
        ASSERT_TRUE(Ev.SetKind(1, 1, 1));
        const std::string before = gfn_ProjectDump();
        Inject(table, "UPDATE");
        EXPECT_EQ(Ev.Save(), -2);
        EXPECT_TRUE(gfn_ProjectDump() == before);
        EXPECT_TRUE(Ev.Dirty());
        EXPECT_EQ(Ev.Work().EvMsgChg[1], kTrue);
        // The former kind must stay 2 after a failure, or a repeated save would no longer see that
        // the references need removing.
        EXPECT_EQ(Ev.Work().OldKind[1], 2);
        EXPECT_EQ(g_DspCtrlInf.g_EvMsgCnt[0], 7);
        // A trigger left in place would stop the next round at this table instead of the one under
        // test.
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + table + "_UPDATE");
    }
    ASSERT_EQ(Shown().size(), 3U);
    for (const std::string& text : Shown()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(text.rfind("Writing failed.", 0), 0U);
    }
}

}  // namespace
