// The EQ dialog's model on the audio project (AudioTest.h): in amp mode rows 1 to 3 are
// Amp-1-1, Amp-1-3 (EQ off, grey) and Amp-2-1; in unit mode unit 1 lists EQ slots 1 and 3.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AudioTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "settings/eq/EqSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

class EqSetTest : public AudioTest {
  protected:
    void Open(int32_t sf = 1, int32_t slot = 1, int32_t runType = 0) {
        g_System.RunType = runType;
        ASSERT_EQ(Model.Load(1, sf, slot), 0);
    }
    std::string Row(int32_t row) const {
        std::string out;
        for (const int32_t g : Model.Gains(row)) {
            out += std::to_string(g) + ",";
        }
        return out + "b" + std::to_string(Model.Bypass(row));
    }
    bool Grid(int16_t action, int32_t row) {
        return Model.AmpMode() ? Model.sb_CtrlGridMenuEQ(action, row, {})
                               : Model.sb_CtrlGridMenuKZEQ(action, row, {});
    }

    clsEqSetModel Model;
};

}  // namespace

TEST_F(EqSetTest, AmpModeListsNonStandbyAmplifiersWithGreyRows) {
    Open();
    ASSERT_TRUE(Model.AmpMode());
    ASSERT_EQ(Model.Rows(), 3);
    EXPECT_EQ(Model.RowText(1) + "|" + Model.RowText(2) + "|" + Model.RowText(3),
              "Amp-1-1|Amp-1-3|Amp-2-1");
    EXPECT_TRUE(Model.Selectable(1));
    EXPECT_FALSE(Model.Selectable(2));
    EXPECT_TRUE(Model.Selectable(3));
    // The transfer counts standby amplifiers: Amp-2-1 is the fourth amplifier.
    EXPECT_EQ(Model.SendPosition(1), 1);
    EXPECT_EQ(Model.SendPosition(3), 4);
    // Keys skip grey rows in the direction of the move, or stay.
    EXPECT_EQ(Model.NextSelectable(1, 1), 3);
    EXPECT_EQ(Model.NextSelectable(3, -1), 1);
    EXPECT_EQ(Model.NextSelectable(3, 1), 3);
    // A grey row takes no edit.
    EXPECT_FALSE(Model.sb_UpdData(2, 0, 4));
    EXPECT_FALSE(Grid(kGridClear, 2));
}

TEST_F(EqSetTest, PreselectedRowFollowsTheDiagramsAmplifier) {
    // SF unit, slot -> first row
    const std::vector<std::tuple<int, int, int>> cases = {
        {1, 1, 1},
        {2, 1, 3},
        {1, 3, 3},  // a grey row gives the next selectable below
        {1, 2, 1},  // a standby amplifier is not listed
    };
    for (const auto& [sf, slot, row] : cases) {
        Open(sf, slot);
        EXPECT_EQ(Model.FirstRow(), row) << sf << "/" << slot;
    }
    gsb_ProjectExec("UPDATE amp_tbl SET EQ=0");
    Open();
    EXPECT_EQ(Model.FirstRow(), 0);
}

TEST_F(EqSetTest, UnitModeListsFittedSlotsMatchedByEqNo) {
    Open(1, 1, 1);
    ASSERT_FALSE(Model.AmpMode());
    ASSERT_EQ(Model.Rows(), 2);
    EXPECT_EQ(Model.RowText(1) + "|" + Model.RowText(2), "1|3");
    EXPECT_EQ(Row(2), "3,6,9,12,12,12,12,12,12,0,b0");
    EXPECT_EQ(Model.FirstRow(), 1);
    // Without the row of EQ slot 1 the slot is not listed; slot 3 keeps its own row.
    gsb_ProjectExec("DELETE FROM kzeq_tbl WHERE KZId=1 AND EQNo=1");
    Open(1, 1, 1);
    ASSERT_EQ(Model.Rows(), 1);
    EXPECT_EQ(Model.RowText(1), "3");
    g_KzUnitTbl[0].EQOption = 0;
    Open(1, 1, 1);
    EXPECT_EQ(Model.Rows(), 0);
    EXPECT_EQ(Model.FirstRow(), 0);
}

TEST_F(EqSetTest, BandEditsClampAndSkipUnchangedValues) {
    Open();
    EXPECT_TRUE(Model.sb_UpdData(1, 0, 2));
    EXPECT_FALSE(Model.sb_UpdData(1, 0, 2));  // the gain the band already shows
    EXPECT_TRUE(Model.sb_UpdData(1, 8, 26));
    EXPECT_TRUE(Model.sb_UpdData(1, 4, -30));
    EXPECT_TRUE(Model.sb_UpdData(1, kEqBypassIdx, 1));
    EXPECT_FALSE(Model.sb_UpdData(1, 10, 1));
    EXPECT_EQ(Row(1), "2,0,0,0,-12,0,0,0,12,0,b1");
    EXPECT_TRUE(Model.Changed(1));
    EXPECT_FALSE(Model.Changed(3));
    EXPECT_TRUE(Model.Dirty());
}

TEST_F(EqSetTest, MemoriesBypassAndFlat) {
    Open();
    ASSERT_TRUE(Model.sb_UpdData(1, 2, -6));
    ASSERT_TRUE(Model.sb_UpdData(1, kEqBypassIdx, 1));
    EXPECT_FALSE(Model.EqMenu(3, kEqRecallA));  // nothing stored yet
    EXPECT_FALSE(Model.EqMenu(1, kEqStoreA));   // storing changes no row
    EXPECT_TRUE(Model.Memory(0).Stored);
    EXPECT_FALSE(Model.Changed(3));
    EXPECT_TRUE(Model.EqMenu(3, kEqRecallA));
    EXPECT_EQ(Row(3), "0,0,-6,0,0,0,0,0,0,0,b1");
    EXPECT_TRUE(Model.Changed(3));
    EXPECT_TRUE(Model.EqMenu(3, kEqFlat));
    EXPECT_EQ(Row(3), "0,0,0,0,0,0,0,0,0,0,b1");  // flat keeps the bypass
    EXPECT_TRUE(Model.EqMenu(3, kEqBypassAll));
    EXPECT_TRUE(Model.EqMenu(3, kEqBypassAll));
    EXPECT_EQ(Model.Bypass(3), 1);
    EXPECT_EQ(Row(1), "0,0,-6,0,0,0,0,0,0,0,b1");
}

TEST_F(EqSetTest, ClipboardMovesSettingsAndKeepsKeys) {
    Open();
    ASSERT_TRUE(Model.sb_UpdData(3, kEqBypassIdx, 1));
    // Amp mode: a cut keeps the bypass; a paste brings gains and bypass.
    EXPECT_TRUE(Grid(kGridCut, 3));
    EXPECT_EQ(Row(3), "0,0,0,0,0,0,0,0,0,0,b1");
    EXPECT_TRUE(Grid(kGridPaste, 1));
    EXPECT_EQ(Row(1), "2,2,2,2,2,2,2,2,2,0,b1");
    EXPECT_TRUE(Grid(kGridUndo, 1));
    EXPECT_EQ(Row(1), "0,0,0,0,0,0,0,0,0,0,b0");
    EXPECT_EQ(Model.RowText(1), "Amp-1-1");
    EXPECT_TRUE(Model.Changed(1));  // undo leaves the row changed
    EXPECT_FALSE(Grid(kGridCopy, 3));
    // Unit mode: a clear takes the bypass off.
    gsb_ProjectExec("UPDATE kzeq_tbl SET EQBypass=1 WHERE EQNo=3");
    Open(1, 1, 1);
    EXPECT_TRUE(Grid(kGridClear, 2));
    EXPECT_EQ(Row(2), "0,0,0,0,0,0,0,0,0,0,b0");
    EXPECT_EQ(Model.RowText(2), "3");
}

TEST_F(EqSetTest, ApplyWritesFlaggedRowsAndClearsTheMemories) {
    Open();
    ASSERT_TRUE(Model.sb_UpdData(3, 4, -8));
    Model.EqMenu(3, kEqStoreB);
    EXPECT_EQ(Model.PlanSave().Texts(), "gsb_WriteAmp(3,1)\n");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kAmpEqs), "1|1|0|0|0|0\n1|2|0|0|0|0\n1|3|0|0|0|0\n2|1|2|-8|2|0\n");
    EXPECT_FALSE(Model.Memory(1).Stored);
    EXPECT_FALSE(Model.Dirty());
    EXPECT_FALSE(Model.Changed(3));

    Open(1, 1, 1);
    ASSERT_TRUE(Model.sb_UpdData(2, kEqBypassIdx, 1));
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT EQNo,EQBypass FROM kzeq_tbl WHERE KZId=1 ORDER BY EQNo"),
              "1|0\n2|0\n3|1\n4|0\n");
}

TEST_F(EqSetTest, FailedWriteChangesNothingAndKeepsTheEdits) {
    Open();
    ASSERT_TRUE(Model.sb_UpdData(1, 0, 4));
    ASSERT_TRUE(Model.sb_UpdData(3, 0, 4));
    Inject("amp_tbl");
    const std::string before = gfn_ProjectDump();
    EXPECT_EQ(Model.Apply(), -2);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(Model.Dirty());
    EXPECT_TRUE(Model.Changed(1) && Model.Changed(3));
    ASSERT_FALSE(Presenter.Boxes.empty());
    EXPECT_NE(Presenter.Boxes.back().Text.find("Writing failed."), std::string::npos);
}

TEST_F(EqSetTest, AFailedReadOpensWithAnEmptyList) {
    // The unit's EQ rows come from a select that reads a failed query as no rows; the box
    // names the list, and the dialog opens with nothing to select or write.
    const std::pair<int32_t, const char*> cases[] = {{0, "amp_tbl"}, {1, "kzeq_tbl"}};
    for (const auto& [runType, table] : cases) {
        SCOPED_TRACE(table);
        gsb_ProjectExec(std::string("ALTER TABLE ") + table + " RENAME TO gone_tbl");
        g_System.RunType = runType;
        Presenter.Boxes.clear();
        EXPECT_EQ(Model.Load(1, 1, 1), 0);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, runType == 0 ? "The amplifier settings cannot be read."
                                                        : "The equaliser settings cannot be read.");
        EXPECT_EQ(Model.Rows(), 0);
        gsb_ProjectExec(std::string("ALTER TABLE gone_tbl RENAME TO ") + table);
    }
}

TEST_F(EqSetTest, SendCarriesTheRowsEditsAndItsPositionAmongAllAmplifiers) {
    FakeAudioLink link(kCommEq);
    Open();
    ASSERT_TRUE(Model.sb_UpdData(3, 4, 10));
    const std::string before = gfn_ProjectDump();
    ASSERT_EQ(Model.Send(link, 3), 0);
    EXPECT_EQ(link.Calls, (std::vector<std::string>{"5/1/4"}));
    EXPECT_EQ(link.SentAmps, "1|1|0|0|0|0\n1|2|0|0|0|0\n1|3|0|0|0|0\n2|1|2|10|2|0\n");
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(Model.Dirty());
    EXPECT_TRUE(Model.Changed(3));
    EXPECT_EQ(Model.Gains(3)[4], 10);
}

TEST_F(EqSetTest, SendIsOfferedInAmpModeOnASelectableRow) {
    FakeAudioLink link(kCommEq);
    Open();
    EXPECT_TRUE(Model.CanSend(link, 1));
    EXPECT_FALSE(Model.CanSend(link, 2));  // grey
    EXPECT_EQ(Model.Send(link, 2), -2);
    Open(1, 1, 1);
    EXPECT_FALSE(Model.CanSend(link, 1));  // unit mode: no transfer carries the EQ slots
    EXPECT_TRUE(link.Calls.empty());
}
