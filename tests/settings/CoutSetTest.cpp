// The control output name model on the audio project (AudioTest.h) with unit 1's own 16
// control outputs (SF 0, slot 1), each named "Cout" but terminal 3, named "Door".
#include <gtest/gtest.h>

#include <string>

#include "AudioTest.h"
#include "DemoProject.h"
#include "settings/cio/CoutSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

// Checks that edits to output names stay in the model's list until Apply, and what then reaches
// cout_tbl. Each test loads unit 1, edits through SetName or the grid actions, applies, and reads
// the first five rows back with this query. An emptied name comes back as <null>, and a failed
// read or write shows one message box.
const char* const kNames =
    "SELECT TermNo,Name FROM cout_tbl WHERE KZId=1 AND TermNo<=5 ORDER BY TermNo";

class CoutSetTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_TRUE(demo::AddCout(0, 1));
        gsb_ProjectExec("UPDATE cout_tbl SET Name='Door' WHERE TermNo=3");
    }
    void Open() { ASSERT_EQ(Model.Load(1), 0); }
    clsNameListModel<typCOut>& List() { return Model.List(); }
    bool Grid(int16_t action, int32_t row) { return List().GridAction(action, row, {}); }

    clsCoutSetModel Model;
};

}  // namespace

TEST_F(CoutSetTest, EditedNamesAreWrittenOnApply) {
    Open();
    ASSERT_EQ(List().Count(), 16);
    EXPECT_EQ(List().RowAt(3).Name, "Door");
    // The apostrophe must survive the SQL write, and the empty name on row 4 must be stored as
    // NULL.
    List().SetName(1, "Bell's ring");
    List().SetName(4, "");
    // The plan carries 16 outputs and 2 edited rows, here rows 1 and 4.
    EXPECT_EQ(Model.PlanSave().Texts(), "gsb_WriteCout(16,2)\n");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kNames), "1|Bell's ring\n2|Cout\n3|Door\n4|<null>\n5|Cout\n");
    EXPECT_EQ(List().RowAt(1).Name, "Bell's ring");
    EXPECT_FALSE(List().Dirty());
    EXPECT_FALSE(List().Changed(1));
}

TEST_F(CoutSetTest, CutAndClearEmptyTheNameAndKeysStay) {
    Open();
    EXPECT_FALSE(Grid(kGridCopy, 1));
    EXPECT_FALSE(List().Dirty());
    EXPECT_TRUE(Grid(kGridCut, 3));
    EXPECT_EQ(List().RowAt(3).Name, "");
    // Paste carries only the name cut from row 3; row 5 keeps its own TermNo, the key its record
    // is written under.
    EXPECT_TRUE(Grid(kGridPaste, 5));
    EXPECT_EQ(List().RowAt(5).Name, "Door");
    EXPECT_EQ(List().RowAt(5).TermNo, 5);
    EXPECT_TRUE(Grid(kGridUndo, 5));
    EXPECT_EQ(List().RowAt(5).Name, "Cout");
    EXPECT_TRUE(List().Changed(5));  // undo leaves the row changed
    EXPECT_TRUE(Grid(kGridClear, 2));
    EXPECT_EQ(List().RowAt(2).Name, "");
    // Row 17 lies past the 16 outputs, so the action is refused.
    EXPECT_FALSE(Grid(kGridCut, 17));
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kNames), "1|Cout\n2|<null>\n3|<null>\n4|Cout\n5|Cout\n");
}

TEST_F(CoutSetTest, FailedWriteChangesNothingAndKeepsTheEdits) {
    Open();
    List().SetName(2, "Gate");
    Inject("cout_tbl");
    const std::string before = gfn_ProjectDump();
    EXPECT_EQ(Model.Apply(), -2);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(List().Dirty());
    EXPECT_TRUE(List().Changed(2));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Writing failed.\rTable " + g_ProjectDb.FileName());
}

TEST_F(CoutSetTest, AFailedReadOpensAsAUnitWithoutOutputs) {
    gsb_ProjectExec("ALTER TABLE cout_tbl RENAME TO gone_tbl");
    // Load still answers 0 when the read fails; the box and the empty list are the only signs.
    EXPECT_EQ(Model.Load(1), 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "The control output settings cannot be read.");
    EXPECT_EQ(List().Count(), 0);
}
