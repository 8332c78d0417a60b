/*
 * Drives a check grid with simulated keys and clicks, to test how the selection gets past rows
 * that cannot be chosen and how a toggle reaches the bit map. The fixture fills the global SF
 * table, then builds the dialog, which derives its invalid rows from its zones. The tests read the
 * results from the grid's model, Inv and Map.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "DoubleClick.h"
#include "UiFixture.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "platform/Twips.h"
#include "platform/qt/VbDialog.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"

namespace {

// A dialog of KZ unit 2 that chooses output zones: ten zones, of which zones 4 and 5 belong
// to an SF unit of KZ unit 1 and cannot be chosen.
class SelectionDialog : public VbDialog {
  public:
    SelectionDialog() {
        MoveTwips(0, 0, 4500, 5000);
        Grid = new FlexGrid(this, 2, 4);
        Grid->Model().Move(120, 120, 3000, 2 * 255 + 30);
        Apply = new QPushButton("Apply", this);
        Apply->setEnabled(false);
        // Entry i belongs to the zone on row i + 1, so the two 1s make rows 4 and 5 invalid.
        const int32_t sfOfZone[] = {2, 2, 2, 1, 1, 2, 2, 2, 2, 2};
        for (int i = 0; i < 10; ++i) {
            typOutZone zone;
            zone.SFId = sfOfZone[i];
            zone.Name = "Zone-" + std::to_string(i + 1);
            Zones.push_back(zone);
        }
        g_Caption = {"", "No.", "Name", ""};
        int16_t index = 1;
        gsb_SetFlexGridCaption(Grid->Model(), index, 3, -1);
        // The last column has width 0: it holds the "V" of a checked row, while the picture in
        // column 0 is what the user sees.
        gsb_SetZoneFlexGrid(Grid->Model(), Zones, 10, {350, 350, 1520, 0}, 2, 11);
        gsb_InitZoneInvRow(Inv, Zones, 10);
        gsb_SetZoneInvRow(Grid->Model(), Inv, 10, 2);
        gsb_SetFlexGridChecked(Grid->Model(), Map, 3, 10, 0);
        // The check grid works on the model, Inv and Map, so it is attached after they are filled.
        // Its last callback enables Apply.
        Check = std::make_unique<clsCheckGrid>(
            Grid->Model(), Inv, [this] { return MapBytes(Map); }, 0,
            [this] { Apply->setEnabled(true); });
        Check->Attach();
    }
    FlexGrid* Grid;
    QPushButton* Apply;
    std::vector<typOutZone> Zones;
    typInvRow Inv;
    typZoneMap Map{};
    // Declared last and so destroyed first, while the Inv and Map it works on still exist.
    std::unique_ptr<clsCheckGrid> Check;
};

class SelectionDialogTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A zone names only its SF unit; the KZ unit comes from this table, so it must be filled
        // before the dialog is built.
        g_SfUnitTbl.assign(2, typSf{});
        g_SfUnitTbl[0].SFId = 1;
        g_SfUnitTbl[0].KZId = 1;
        g_SfUnitTbl[1].SFId = 2;
        g_SfUnitTbl[1].KZId = 2;
        g_KzStatus.SfCnt = 2;
        Dialog = std::make_unique<SelectionDialog>();
        Dialog->show();
        QApplication::setActiveWindow(Dialog.get());
        Dialog->Grid->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        Dialog.reset();
        g_SfUnitTbl.clear();
        g_KzStatus = typKzStatus{};
        UiTest::TearDown();
    }
    // A point in the name column, 300 twips past the two narrow ones. Row 6 gives 255 + 5 * 255 +
    // 120 = 1650 twips down, which holds only while the grid is not scrolled.
    QPoint At(int32_t row) const {
        return {gfn_TwipsToPixels(350 + 350 + 300), gfn_TwipsToPixels(255 + (row - 1) * 255 + 120)};
    }
    void Click(int32_t row) {
        // The 600 ms wait before the press keeps two clicks in a row from counting as a double
        // click.
        QTest::mouseClick(Dialog->Grid->viewport(), Qt::LeftButton, {}, At(row), 600);
    }
    FlexGridModel& Grid() { return Dialog->Grid->Model(); }
    std::unique_ptr<SelectionDialog> Dialog;
};

TEST_F(SelectionDialogTest, AnArrowStepsOverTwoInvalidRowsAndTheNextMovesOneRowOn) {
    EXPECT_EQ(Dialog->Inv.InvRows, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(Grid().BackColorAt(4, 2), kSysButtonFace);
    // From the first row by arrows (a mouse press would make the first invalid row return).
    ASSERT_EQ(Grid().Row(), 1);
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    ASSERT_EQ(Grid().Row(), 3);
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    EXPECT_EQ(Grid().Row(), 6);
    EXPECT_EQ(Dialog->Inv.CurRow, 6);
    EXPECT_EQ(Dialog->Inv.NavState, kNavNone) << "the echo re-anchored the selection";
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    EXPECT_EQ(Grid().Row(), 7);
    // The first Up goes from 7 to 6, the second passes 5 and 4 and lands on 3.
    QTest::keyClick(Dialog->Grid, Qt::Key_Up);
    QTest::keyClick(Dialog->Grid, Qt::Key_Up);
    EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(SelectionDialogTest, AfterAPressTheFirstInvalidRowReturnsAndTheNextStepSkips) {
    Click(3);
    // The step onto row 4 is taken back once; only the second Down passes both invalid rows.
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    EXPECT_EQ(Grid().Row(), 3);
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    EXPECT_EQ(Grid().Row(), 6);
}

TEST_F(SelectionDialogTest, AClickOnAnInvalidRowReturnsToTheCurrentRow) {
    Click(7);
    Click(4);
    EXPECT_EQ(Grid().Row(), 7);
    // The end of the selection must return too, or a range from row 7 to row 4 would stay marked.
    EXPECT_EQ(Grid().RowSel(), 7);
    QTest::keyClick(Dialog->Grid, Qt::Key_Down);
    EXPECT_EQ(Grid().Row(), 8);
}

TEST_F(SelectionDialogTest, DoubleClickAndSpaceToggleTheRowAndItsBit) {
    Click(6);
    gsb_DoubleClick(Dialog->Grid->viewport(), At(6));
    EXPECT_EQ(Grid().TextMatrix(6, 3), "V");
    EXPECT_NE(Grid().PictureAt(6, 0), nullptr);
    // Row r has bit (r - 1) % 8 of byte (r - 1) / 8, so row 6 is bit 5 of byte 0.
    EXPECT_EQ(Dialog->Map[0], 0b00100000);
    EXPECT_TRUE(Dialog->Apply->isEnabled());
    QTest::keyClick(Dialog->Grid, Qt::Key_Space);
    EXPECT_EQ(Grid().TextMatrix(6, 3), "");
    EXPECT_EQ(Grid().PictureAt(6, 0), nullptr);
    EXPECT_EQ(Dialog->Map[0], 0);
    Dialog->Check->AllCheck(0, 10);
    // Bits 3 and 4 stay clear for the invalid rows 4 and 5; rows 9 and 10 are the two low bits of
    // the next byte.
    EXPECT_EQ(Dialog->Map[0], 0b11100111);
    EXPECT_EQ(Dialog->Map[1], 0b00000011);
    EXPECT_EQ(Grid().TextMatrix(4, 3), "");
}

}  // namespace
