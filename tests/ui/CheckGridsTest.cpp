/*
 * Lays out selection grids and checks how tick marks follow a bitmap. Column 0 carries the tick
 * picture and ground colour, column 1 the number, column 2 the name and column 3, of zero width,
 * the state "V". A layout call sizes and fills the rows first; gsb_SetFlexGridChecked then shows a
 * bitmap in them, and gfn_CtrlFlexGridAllCheck changes grid and bitmap together. Both put the
 * current row back where it was.
 */
#include <gtest/gtest.h>

#include <array>

#include "UiFixture.h"
#include "platform/OleColor.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/FlexGridModel.h"

namespace {

// Ground of a row that can be checked. An OLE colour holds blue in its high byte, so this is a
// light blue; rows that cannot be checked have the button face colour.
constexpr typOleColor kCheckable = 0xFFC0C0;

class CheckGridsTest : public UiTest {
  protected:
    // A selection grid as the forms design it: 2 rows, 4 columns.
    static FlexGridModel Designed() {
        FlexGridModel grid(2, 4);
        grid.Move(0, 0, 3000, 540);
        return grid;
    }
    static std::vector<typOutZone> Zones(int n) {
        std::vector<typOutZone> zones(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            zones[static_cast<size_t>(i)].Name = "Zone-" + std::to_string(i + 1);
        }
        return zones;
    }
    // "V" rows and pictured rows, as two strings of 0 and 1 for rows 1 to Rows-1.
    static std::pair<std::string, std::string> Marks(const FlexGridModel& grid) {
        std::string state, picture;
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            // State and picture are read apart because they are set in separate passes and can
            // differ after a failure.
            state += grid.TextMatrix(r, 3) == "V" ? '1' : '0';
            picture += grid.PictureAt(r, 0) != nullptr ? '1' : '0';
        }
        return {state, picture};
    }
    // Column 3 has width 0: it holds the state without being seen.
    const std::vector<int32_t> Widths{350, 350, 1520, 0};
};

TEST_F(CheckGridsTest, LayoutsGrowLikeListsAndFormatTheCheckColumn) {
    FlexGridModel empty = Designed();
    gsb_SetCheckFlexGrid(empty, 0, Widths, 2, 11);
    // An empty list keeps one row below the header, marked " * " in place of a number.
    EXPECT_EQ(empty.Rows(), 2);
    EXPECT_EQ(empty.TextMatrix(1, 1), " * ");
    EXPECT_EQ(empty.BackColorAt(1, 0), kCheckable);
    EXPECT_NE(empty.HighLight(), 0) << "an empty list gets no list settings";

    FlexGridModel ten = Designed();
    gsb_SetCheckFlexGrid(ten, 10, Widths, 2, 11);
    // The designed 540 covers the header and one row; nine more rows at 255 give 2835.
    EXPECT_EQ(ten.Height(), 540 + 9 * 255);
    EXPECT_EQ(ten.ColWidth(2), 1520);
    EXPECT_TRUE(ten.FontAt(4, 0).Bold && ten.FontAt(4, 0).Italic);
    EXPECT_EQ(ten.TextMatrix(7, 1), "7");
    EXPECT_EQ(ten.ColAlignment(1), 4);
    EXPECT_EQ(ten.Row(), 10);
    EXPECT_EQ(ten.Col(), 0);

    FlexGridModel eleven = Designed();
    gsb_SetCheckFlexGrid(eleven, 11, Widths, 2, 11);
    // The eleventh row no longer adds 255: the height stops at that of ten rows plus 10, and the
    // name column gives up 240, from 1520 to 1280.
    EXPECT_EQ(eleven.Height(), 540 + 9 * 255 + 10);
    EXPECT_EQ(eleven.ColWidth(2), 1520 - 240);

    FlexGridModel usable = Designed();
    // The first list gives the numbers shown, the second those that can be checked: 2 and 5 stand
    // in rows 2 and 3, so just these have the checkable ground.
    gsb_SetCheckFlexGridEx2(usable, 4, Widths, 2, {1, 2, 5, 7}, {2, 5}, 11);
    EXPECT_EQ(usable.BackColorAt(1, 0), kSysButtonFace);
    EXPECT_EQ(usable.BackColorAt(2, 0), kCheckable);
    EXPECT_EQ(usable.BackColorAt(3, 0), kCheckable);
    EXPECT_EQ(usable.BackColorAt(4, 0), kSysButtonFace);
    EXPECT_EQ(usable.TextMatrix(4, 1), "7");
}

TEST_F(CheckGridsTest, ZoneLayoutFillsNamesWithFontsAndEndsOnTheFirstCell) {
    FlexGridModel grid = Designed();
    gsb_SetZoneFlexGrid(grid, Zones(5), 5, Widths, 2, 11);
    EXPECT_EQ(grid.TextMatrix(3, 2), "Zone-3");
    EXPECT_EQ(grid.FontAt(3, 2).Name, "Cell Font");
    EXPECT_EQ(grid.FontAt(3, 1).Name, "Header Font");
    EXPECT_EQ(grid.FontAt(3, 0).Name, "Cell Font");
    EXPECT_EQ(grid.AlignmentAt(3, 2), 1);
    EXPECT_EQ(grid.AlignmentAt(3, 1), 4);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.ColSel(), 0);
    FlexGridModel shown = Designed();
    gsb_SetZoneFlexGridEX(shown, Zones(3), 3, Widths, 2, 11);
    EXPECT_EQ(shown.BackColorAt(2, 0), kSysButtonFace);
    FlexGridModel short_ = Designed();
    // Two rows are asked for but the list has no entries, so the setter reports a failure.
    gsb_SetCoutFlexGrid(short_, {}, 2, Widths, 2, 11);
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_SetCoutFlexGrid"});
}

TEST_F(CheckGridsTest, ABitmapIsShownFromItsOffsetWithPicturesByRuns) {
    FlexGridModel grid = Designed();
    gsb_SetCheckFlexGrid(grid, 12, Widths, 2, 11);
    // A position away from the layout's last row, to show that the current row is restored
    // afterwards.
    grid.SetRow(4);
    grid.SetCol(0);
    // Offset 5: row 1 is bit 5 of byte 0, row 3 bit 7, row 4 bit 0 of byte 1.
    std::array<uint8_t, 3> map{0b10100000, 0b00000001, 0};
    gsb_SetFlexGridChecked(grid, map, 3, 12, 5);
    EXPECT_EQ(Marks(grid), (std::pair<std::string, std::string>{"101100000000", "101100000000"}));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_TRUE(grid.Visible());

    // Rows 2, 3, 4 and the last row set; the run on the last row gets its picture too.
    std::array<uint8_t, 2> runs{0b00001110, 0b00001000};
    gsb_SetFlexGridChecked(grid, runs, 3, 12, 0);
    EXPECT_EQ(Marks(grid), (std::pair<std::string, std::string>{"011100000001", "011100000001"}));

    // A bitmap too short for the rows: the rows before the missing byte keep their new state.
    std::array<uint8_t, 1> one{0xFF};
    gsb_SetFlexGridChecked(grid, one, 3, 12, 0);
    // One byte serves rows 1 to 8. Row 9 needs the second byte and fails, so rows 9 to 12 keep
    // "0001" from the call before.
    EXPECT_EQ(Marks(grid).first, "111111110001");
    EXPECT_EQ(Marks(grid).second, "011100000001") << "no picture pass after the failure";
    EXPECT_TRUE(grid.Visible());
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_SetFlexGridChecked"});
}

TEST_F(CheckGridsTest, SelectAllSkipsInvalidRowsAndCountsWhatItChanged) {
    FlexGridModel grid = Designed();
    gsb_SetCheckFlexGrid(grid, 6, Widths, 2, 11);
    grid.SetCol(0);
    grid.SetRow(2);
    std::array<uint8_t, 2> map{0b00000001, 0};  // row 1 already checked
    gsb_SetFlexGridChecked(grid, map, 3, 6, 0);
    typInvRow inv{1, 0, 2, {3, 5}, {}};
    // Rows 3 and 5 are invalid and row 1 is already checked, so rows 2, 4 and 6 change. Together
    // with row 1 they are bits 0, 1, 3 and 5 of the bitmap.
    EXPECT_EQ(gfn_CtrlFlexGridAllCheck(grid, map, 0, 6, inv, 0), 3);
    EXPECT_EQ(map[0], 0b00101011);
    EXPECT_EQ(Marks(grid), (std::pair<std::string, std::string>{"110101", "110101"}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(gfn_CtrlFlexGridAllCheck(grid, map, 0, 6, inv, 0), 0);
    // With 1 as the third argument the call unchecks: rows 1, 2, 4 and 6 make four changes, and a
    // repeat finds nothing left to change.
    EXPECT_EQ(gfn_CtrlFlexGridAllCheck(grid, map, 1, 6, inv, 0), 4);
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(Marks(grid), (std::pair<std::string, std::string>{"000000", "000000"}));
    EXPECT_EQ(gfn_CtrlFlexGridAllCheck(grid, map, 1, 6, inv, 0), 0);
}

TEST_F(CheckGridsTest, TheCheckPictureIsATickOnATransparentGround) {
    const QImage& tick = gfn_CheckPicture();
    EXPECT_EQ(tick.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(tick.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(tick.pixel(13, 24)), 0);
    // Comparing addresses shows that both calls return the same image and not a new one.
    EXPECT_EQ(&gfn_CheckPicture(), &tick);
}

}  // namespace
