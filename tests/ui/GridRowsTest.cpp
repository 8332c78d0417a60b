/*
 * Checks how a list grid is laid out for a number of records and how its rows are painted as
 * plain, changed, selected or both. The tests call the grid functions on a bare FlexGridModel,
 * without a widget, and read back sizes, texts, colours and selection. Layout comes first in the
 * painting tests, because it adds the rows that are painted afterwards. Row 0 is the header, so
 * data row r takes its change flag from index r - 1, counted from the start of its block. A
 * failure shows up as the function's name in Reports().
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/OleColor.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridRows.h"

namespace {

// OLE colours hold red in the lowest byte and blue in the third, so 0xFF0000 is blue and 0x80FFFF
// is full red and green with half blue, a light yellow.
constexpr typOleColor kBlue = 0xFF0000;
constexpr typOleColor kYellow = 0x80FFFF;

// A list grid as the forms design it: 2 rows, 3 columns, fill repeat, two rows high.
class GridRowsTest : public UiTest {
  protected:
    GridRowsTest() : Grid(2, 3) {
        Grid.SetFillStyle(FlexGridModel::kFillRepeat);
        Grid.Move(120, 240, 3000, 2 * 255 + 30);
    }
    void Layout(int32_t count) { gsb_SetFlexGrid(Grid, count, {350, 2000, 600}, 1, 17); }
    // The look of row r as "fore/back" of its first and last cell, checked to agree.
    std::pair<typOleColor, typOleColor> Look(int32_t r) const {
        // Only the two outer cells are compared. A mismatch fails the test but does not stop it,
        // and the colours of cell 0 are returned.
        EXPECT_EQ(Grid.ForeColorAt(r, 0), Grid.ForeColorAt(r, 2)) << r;
        EXPECT_EQ(Grid.BackColorAt(r, 0), Grid.BackColorAt(r, 2)) << r;
        return {Grid.ForeColorAt(r, 0), Grid.BackColorAt(r, 0)};
    }
    // Selected decides the background and, together with changed, the text colour: a changed row
    // has blue text on the plain background but yellow text on the highlight.
    static std::pair<typOleColor, typOleColor> Plain() { return {kSysWindowText, kSysWindow}; }
    static std::pair<typOleColor, typOleColor> Changed() { return {kBlue, kSysWindow}; }
    static std::pair<typOleColor, typOleColor> Selected() { return {kSysWindow, kSysHighlight}; }
    static std::pair<typOleColor, typOleColor> SelectedChanged() {
        return {kYellow, kSysHighlight};
    }

    FlexGridModel Grid;
};

TEST_F(GridRowsTest, LayoutAddsRowsGrowsAndNarrowsAsTheVisibleRowsSay) {
    struct Case {
        int32_t Count;
        int32_t Rows;
        int32_t Height;
        int32_t NameWidth;
    };
    // The limit of 17 rows includes the header. 16 records make 17 rows, which all fit at 540 + 15
    // * 255 = 4365. With 17 records the grid stops growing apart from 10 more, and the name column
    // gives up 240, from 2000 to 1760. No records still leave two rows.
    for (const Case& c : {Case{0, 2, 540, 2000}, Case{16, 17, 540 + 15 * 255, 2000},
                          Case{17, 18, 540 + 15 * 255 + 10, 1760}}) {
        FlexGridModel grid(2, 3);
        grid.Move(0, 0, 3000, 540);
        gsb_SetFlexGrid(grid, c.Count, {350, 2000, 600}, 1, 17);
        EXPECT_EQ(grid.Rows(), c.Rows) << c.Count;
        EXPECT_EQ(grid.Height(), c.Height) << c.Count;
        EXPECT_EQ(grid.ColWidth(1), c.NameWidth) << c.Count;
        EXPECT_EQ(grid.RowHeight(0), 255);
        EXPECT_EQ(grid.TextMatrix(1, 0), "1");
        EXPECT_EQ(grid.TextMatrix(c.Rows - 1, 0), QString::number(c.Rows - 1));
        EXPECT_EQ(grid.FontAt(1, 0).Name, "Header Font");
        EXPECT_EQ(grid.AlignmentAt(1, 0), 4);
        EXPECT_EQ(grid.Row(), c.Rows - 1);
        EXPECT_EQ(grid.HighLight(), 0);
        EXPECT_EQ(grid.SelectionMode(), FlexGridModel::kSelByRow);
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(GridRowsTest, HistoryLayoutCentresTheNumberColumnAsAWhole) {
    FlexGridModel grid(2, 3);
    gsb_SetFlexGridEX(grid, 30, {500, 1100, 900}, 1, 21);
    EXPECT_EQ(grid.ColAlignment(0), 4);
    EXPECT_EQ(grid.AlignmentAt(12, 0), 4);
    // 31 rows exceed the limit of 21, and here the name column gives up 250, not the 240 of the
    // other layout.
    EXPECT_EQ(grid.ColWidth(1), 1100 - 250);
    EXPECT_EQ(grid.TextMatrix(30, 0), "30");
    EXPECT_EQ(grid.FontAt(5, 0).Name, "");
}

TEST_F(GridRowsTest, RowLooksFollowSelectedAndChanged) {
    Layout(5);
    gsb_SetFlexGridCurrentCell(Grid);
    EXPECT_EQ(Look(1), Selected());
    EXPECT_EQ(Grid.ColSel(), 2);
    // gsb_ChgRowState takes no row number: it repaints the grid's current row, so the row has to
    // be selected first.
    gsb_SelectGridRow(Grid, 2);
    gsb_ChgRowState(Grid, 1, -1);
    EXPECT_EQ(Look(2), SelectedChanged());
    gsb_ChgRowState(Grid, 2, 5);  // only 1 is selected; any non-zero is changed
    EXPECT_EQ(Look(2), Changed());
    gsb_ChgRowState(Grid, 0, 0);
    EXPECT_EQ(Look(2), Plain());
}

TEST_F(GridRowsTest, WholeGridIsRepaintedFromTheFlagsOfItsBlock) {
    Layout(5);
    const typChgFlags flags = {0, -1, -1, 0, -1};
    EXPECT_EQ(gfn_ChgAllRowState(Grid, flags, 0, 4, 1), 4);
    EXPECT_EQ(Look(1), Plain());
    EXPECT_EQ(Look(2), Changed());
    EXPECT_EQ(Look(3), Changed());
    EXPECT_EQ(Look(4), Selected());
    EXPECT_EQ(Look(5), Changed());

    // A block of five whose last three are changed, and the next block's first too.
    const typChgFlags blocks = {0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1};
    // The offset 5 maps row r to flag 5 + r - 1: row 3 reads index 7 and row 5 index 9. Index 10
    // belongs to the next block and has no row here.
    EXPECT_EQ(gfn_ChgAllRowState(Grid, blocks, 5, 1, 1), 1);
    EXPECT_EQ(Look(1), Selected());
    EXPECT_EQ(Look(2), Plain());
    EXPECT_EQ(Look(3), Changed());
    EXPECT_EQ(Look(5), Changed());

    // A flag array too short for the rows shown is a reported failure.
    EXPECT_EQ(gfn_ChgAllRowState(Grid, {0, 0}, 0, 1, 1), 0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"gfn_ChgAllRowState"});
}

TEST_F(GridRowsTest, ResetAfterSavingRepaintsOnlyFlaggedRowsAndKeepsTheFlags) {
    Layout(5);
    typChgFlags flags = {0, -1, 0, -1, -1};
    gfn_ChgAllRowState(Grid, flags, 0, 5, 1);
    flags = {0, -1, 0, 0, -1};  // rows 2 and 5 were saved; row 4 stays painted as it was
    gsb_ResetFlexGrid(Grid, flags, 0);
    EXPECT_EQ(Look(2), Plain());
    EXPECT_EQ(Look(4), Changed());
    EXPECT_EQ(Look(5), Selected());
    // The reset repaints but leaves the flags set, so clearing them is left to the caller.
    EXPECT_EQ(flags[1], -1);
    EXPECT_EQ(Grid.Row(), 5);
}

TEST_F(GridRowsTest, PluralSelectionsAreReducedOrKeptPainted) {
    Layout(8);
    const typChgFlags flags(8, 0);
    gfn_ChgAllRowState(Grid, flags, 0, 1, 1);
    // Remembered 3 to 6; the user selected from row 5 up to row 2.
    int32_t first = 3, last = 6;
    for (int32_t r = 3; r <= 6; ++r) {
        gsb_SelectGridRow(Grid, r);
        gsb_ChgRowState(Grid, 1, 0);
    }
    Grid.SetRow(5);
    Grid.SetRowSel(2);
    // The new range 2 to 5 replaces 3 to 6: row 2 joins, row 6 goes back to plain. first and last
    // come back in ascending order although Row is 5 and RowSel is 2, and the selection keeps its
    // direction.
    gsb_CtrlPluralSelect(Grid, first, last, flags);
    for (int32_t r = 2; r <= 5; ++r) {
        EXPECT_EQ(Look(r), Selected()) << r;
    }
    EXPECT_EQ(Look(6), Plain());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(Grid.Row(), 5);
    EXPECT_EQ(Grid.RowSel(), 2);

    Grid.SetRow(2);
    Grid.SetRowSel(6);
    gsb_ResetFlexGridEX(Grid, 2, 6);
    EXPECT_EQ(Grid.ForeColorAt(4, 1), kSysWindow);
    EXPECT_EQ(Grid.ForeColorAt(7, 1), kSysWindowText);

    // The range 2 to 6 shrinks to one row, the RowSel end and not the Row end, across all columns.
    gsb_DtrPluralSelect(Grid);
    EXPECT_EQ(Grid.Row(), 6);
    EXPECT_EQ(Grid.RowSel(), 6);
    EXPECT_EQ(Grid.ColSel(), 2);
}

// Mended: a range remembered before anything was painted (0 to 0) used to paint the header
// and read the flag of row 0.
TEST_F(GridRowsTest, PluralSelectionFromAnUnpaintedRangeLeavesTheHeaderAlone) {
    Layout(6);
    const typChgFlags flags(6, 0);
    int32_t first = 0, last = 0;
    Grid.SetRow(4);
    Grid.SetRowSel(3);
    gsb_CtrlPluralSelect(Grid, first, last, flags);
    EXPECT_EQ(Grid.BackColorAt(0, 1), kSysButtonFace);
    EXPECT_EQ(Grid.ForeColorAt(0, 1), kSysWindowText);
    EXPECT_EQ(Look(3), Selected());
    EXPECT_EQ(Look(4), Selected());
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    EXPECT_TRUE(Presenter.Boxes.empty());
}

}  // namespace
