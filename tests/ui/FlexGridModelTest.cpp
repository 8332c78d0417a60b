#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/OleColor.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridModel.h"

namespace {

// A 30-row, 3-column list grid of 255-twip rows showing 16 data rows, whose events are
// logged. Like the program's lists it scrolls vertically only.
class FlexGridModelTest : public ::testing::Test {
  protected:
    FlexGridModelTest() : Grid(31, 3) {
        Grid.SetScrollBars(2);
        for (int32_t r = 0; r < Grid.Rows(); ++r) {
            Grid.SetRowHeight(r, 255);
        }
        Grid.Move(0, 0, 3000, 255 * 17 + 2 * FlexGridModel::kBorderTwips);
        Grid.SetSelectionMode(FlexGridModel::kSelByRow);
        auto& e = Grid.Events;
        e.LeaveCell = [this] { Log.push_back("LeaveCell@" + std::to_string(Grid.Row())); };
        e.SelChange = [this] {
            Log.push_back("SelChange@" + std::to_string(Grid.Row()) + "-" +
                          std::to_string(Grid.RowSel()));
        };
        e.MouseDown = [this](int16_t button, int16_t, float, float) {
            Log.push_back("MouseDown" + std::to_string(button) + "@" + std::to_string(Grid.Row()));
        };
        e.Click = [this] { Log.push_back("Click"); };
        e.Scroll = [this] { Log.push_back("Scroll"); };
    }
    // The y in twips of the middle of data row r.
    float RowY(int32_t r) const {
        return static_cast<float>(255 + (r - Grid.TopRow()) * 255 + 100);
    }

    FlexGridModel Grid;
    std::vector<std::string> Log;
};

TEST_F(FlexGridModelTest, SettingRowOrColCollapsesItsSelectionEnd) {
    Grid.SetRow(3);
    Grid.SetRowSel(7);
    Grid.SetColSel(2);
    EXPECT_EQ(Grid.RowSel(), 7);
    Grid.SetRow(5);
    EXPECT_EQ(Grid.RowSel(), 5);
    EXPECT_EQ(Grid.ColSel(), 2);
    Grid.SetCol(1);
    EXPECT_EQ(Grid.ColSel(), 1);
    EXPECT_THROW(Grid.SetRow(31), RuntimeFault);
    EXPECT_THROW(Grid.SetCol(-1), RuntimeFault);
}

TEST_F(FlexGridModelTest, FillRepeatCoversTheSelectionAndSingleOnlyTheCurrentCell) {
    Grid.SelectRows(4, 2);
    Grid.SetFillStyle(FlexGridModel::kFillRepeat);
    Grid.SetCellForeColor(0xFF0000);
    Grid.SetText("x");
    for (int32_t r = 1; r <= 5; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            const bool inside = r >= 2 && r <= 4;
            EXPECT_EQ(Grid.ForeColorAt(r, c), inside ? 0xFF0000U : kSysWindowText) << r << c;
            EXPECT_EQ(Grid.TextMatrix(r, c), inside ? "x" : "") << r << c;
        }
    }
    Grid.SetFillStyle(FlexGridModel::kFillSingle);
    Grid.SetCellBackColor(kSysHighlight);
    EXPECT_EQ(Grid.BackColorAt(4, 0), kSysHighlight);
    EXPECT_EQ(Grid.BackColorAt(3, 0), kSysWindow);
}

TEST_F(FlexGridModelTest, CellTopFollowsTopRow) {
    Grid.SetRow(10);
    EXPECT_EQ(Grid.CellTop(), 255 + 9 * 255);
    Grid.SetTopRow(6);
    EXPECT_EQ(Grid.TopRow(), 6);
    EXPECT_EQ(Grid.CellTop(), 255 + 4 * 255);
    // The grid cannot scroll past the row that fills its last line.
    Grid.SetTopRow(29);
    EXPECT_EQ(Grid.TopRow(), 30 - 16 + 1);
    Grid.SetRow(0);
    EXPECT_EQ(Grid.CellTop(), 0);
}

TEST_F(FlexGridModelTest, AddItemSplitsTabsAcrossColumns) {
    Grid.AddItem("a\tb\tc\td", 1);
    EXPECT_EQ(Grid.Rows(), 32);
    EXPECT_EQ(Grid.TextMatrix(1, 2), "c");
    Grid.AddItem("z");
    EXPECT_EQ(Grid.TextMatrix(32, 0), "z");
}

// Rows inserted anywhere and columns added or removed keep every other cell where it was;
// added cells are empty and take the back colour of their row's first cell.
TEST_F(FlexGridModelTest, RowsAndColumnsChangedKeepTheOtherCellsInPlace) {
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            Grid.SetTextMatrix(r, c, QString("%1.%2").arg(r).arg(c));
        }
    }
    Grid.SetRow(3);
    Grid.SetCol(0);
    Grid.SetCellBackColor(kSysHighlight);
    Grid.AddItem("x\ty", 2);
    Grid.AddItem("h", 0);
    const auto texts = [&](int32_t row) {
        QStringList cells;
        for (int32_t c = 0; c < Grid.Cols(); ++c) {
            cells << Grid.TextMatrix(row, c);
        }
        return cells.join('|').toStdString();
    };
    EXPECT_EQ(texts(0), "h||");
    EXPECT_EQ(texts(1), "0.0|0.1|0.2");
    EXPECT_EQ(texts(3), "x|y|");
    EXPECT_EQ(texts(5), "3.0|3.1|3.2");
    Grid.SetCols(5);
    EXPECT_EQ(texts(1), "0.0|0.1|0.2||");
    EXPECT_EQ(texts(5), "3.0|3.1|3.2||");
    EXPECT_EQ(Grid.BackColorAt(0, 4), kSysButtonFace);
    EXPECT_EQ(Grid.BackColorAt(1, 4), kSysButtonFace);  // the old header row
    EXPECT_EQ(Grid.BackColorAt(5, 4), kSysHighlight);
    EXPECT_EQ(Grid.BackColorAt(4, 4), kSysWindow);
    Grid.SetCols(2);
    EXPECT_EQ(texts(2), "1.0|1.1");
    EXPECT_EQ(texts(5), "3.0|3.1");
    EXPECT_EQ(Grid.TextMatrix(Grid.Rows() - 1, 1), "");
    Grid.SetRows(4);
    EXPECT_EQ(texts(3), "x|y");
    EXPECT_THROW(Grid.TextMatrix(4, 0), RuntimeFault);
}

TEST_F(FlexGridModelTest, ClickOnAnotherRowLeavesPressesThenReportsTheSelection) {
    Grid.UserMouseDown(1, 0, 500, RowY(4));
    Grid.UserMouseUp(1, 0, 500, RowY(4));
    EXPECT_EQ(Log,
              (std::vector<std::string>{"LeaveCell@1", "MouseDown1@1", "SelChange@4-4", "Click"}));
    EXPECT_EQ(Grid.Col(), 0);
    EXPECT_EQ(Grid.ColSel(), 2);
    Log.clear();
    Grid.UserMouseDown(1, 0, 2000, RowY(4));
    EXPECT_EQ(Log, (std::vector<std::string>{"MouseDown1@4"}));
}

TEST_F(FlexGridModelTest, RightClickAndHeaderClickDoNotMoveTheSelection) {
    Grid.UserMouseDown(2, 0, 500, RowY(6));
    Grid.UserMouseDown(1, 0, 500, 100);
    EXPECT_EQ(Log, (std::vector<std::string>{"MouseDown2@1", "MouseDown1@1"}));
    EXPECT_EQ(Grid.Row(), 1);
}

TEST_F(FlexGridModelTest, ShiftClickAndDragExtendTheSelectionWithoutLeaving) {
    Grid.UserMouseDown(1, 1, 500, RowY(5));
    EXPECT_EQ(Log, (std::vector<std::string>{"MouseDown1@1", "SelChange@1-5"}));
    Log.clear();
    Grid.UserMouseMove(1, 0, 500, RowY(7));
    EXPECT_EQ(Log, (std::vector<std::string>{"SelChange@1-7"}));
}

TEST_F(FlexGridModelTest, ArrowKeysLeaveMoveScrollAndReport) {
    Grid.SetRow(16);
    Grid.DeliverEvents();
    Log.clear();
    Grid.UserKeyDown(40, 0);
    EXPECT_EQ(Log, (std::vector<std::string>{"LeaveCell@16", "Scroll", "SelChange@17-17"}));
    EXPECT_EQ(Grid.TopRow(), 2);
    Log.clear();
    Grid.UserKeyDown(38, 0);
    EXPECT_EQ(Log, (std::vector<std::string>{"LeaveCell@17", "SelChange@16-16"}));
    Grid.Events.KeyDown = [](int16_t& key, int16_t) { key = 0; };
    Log.clear();
    Grid.UserKeyDown(38, 0);
    EXPECT_TRUE(Log.empty());
}

TEST_F(FlexGridModelTest, CodeChangesAreReportedOnceAfterTheHandlerReturns) {
    // Changes from code outside any event wait for the poster (here: the test).
    Grid.SetRow(3);
    Grid.SetRow(4);
    EXPECT_TRUE(Log.empty());
    Grid.DeliverEvents();
    EXPECT_EQ(Log, (std::vector<std::string>{"SelChange@4-4"}));
    // Moving away and back again before the report gives none.
    Log.clear();
    Grid.SetRow(8);
    Grid.SetRow(4);
    Grid.DeliverEvents();
    EXPECT_TRUE(Log.empty());
}

TEST_F(FlexGridModelTest, ASelChangeHandlerThatMovesTheSelectionGetsOneEchoNeverNested) {
    int depth = 0;
    int maxDepth = 0;
    std::vector<int32_t> seen;
    Grid.Events.SelChange = [&] {
        maxDepth = std::max(maxDepth, ++depth);
        seen.push_back(Grid.Row());
        if (Grid.Row() == 4) {
            Grid.SetRow(6);  // step over two rows
        }
        --depth;
    };
    Grid.UserKeyDown(40, 0);  // row 1 -> 2
    Grid.UserKeyDown(40, 0);  // 2 -> 3
    Grid.UserKeyDown(40, 0);  // 3 -> 4, moved on to 6, echo for 6
    Grid.UserKeyDown(40, 0);  // 6 -> 7
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 4, 6, 7}));
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(FlexGridModelTest, MouseRowAndColumnFollowTheScrolledRows) {
    Grid.SetColWidth(0, 350);
    Grid.SetColWidth(1, 2000);
    Grid.SetTopRow(10);
    EXPECT_EQ(Grid.MouseRowAt(100), 0);
    EXPECT_EQ(Grid.MouseRowAt(255 + 10), 10);
    EXPECT_EQ(Grid.MouseRowAt(255 * 3 + 10), 12);
    EXPECT_EQ(Grid.MouseColAt(349), 0);
    EXPECT_EQ(Grid.MouseColAt(350), 1);
    EXPECT_EQ(Grid.MouseColAt(99999), -1);
}

TEST_F(FlexGridModelTest, CellFontsAndPicturesApplyOverTheRange) {
    Grid.SelectRows(2, 3);
    Grid.SetFillStyle(FlexGridModel::kFillRepeat);
    Grid.SetCellFontName("Header Font");
    Grid.SetCellFontBold(true);
    QImage tick(8, 8, QImage::Format_ARGB32);
    tick.fill(Qt::black);
    Grid.SetCellPicture(tick);
    EXPECT_EQ(Grid.FontAt(3, 2).Name, "Header Font");
    EXPECT_TRUE(Grid.FontAt(2, 0).Bold);
    EXPECT_FALSE(Grid.FontAt(4, 0).Bold);
    EXPECT_NE(Grid.PictureAt(3, 1), nullptr);
    Grid.SetCellPicture(QImage());
    EXPECT_EQ(Grid.PictureAt(3, 1), nullptr);
}

}  // namespace

// Restricted merging: a label column merges downwards only where the column on its left
// does; a merging row merges equal neighbours.
TEST(FlexGridMergeTest, RestrictedModesFollowTheColumnOnTheLeft) {
    FlexGridModel g(4, 3);
    const char* texts[4][3] = {
        {"U", "Slot", "Slot"}, {"A", "1", "1"}, {"A", "1", "x"}, {"B", "1", "y"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetTextMatrix(r, c, texts[r][c]);
    g.SetMergeCol(0, true);
    g.SetMergeCol(1, true);
    g.SetMergeRow(1, true);
    EXPECT_FALSE(g.MergesUp(2, 0));  // mode 0 merges nothing
    g.SetMergeCells(2);
    EXPECT_TRUE(g.MergesUp(2, 0));
    EXPECT_TRUE(g.MergesUp(2, 1));
    EXPECT_FALSE(g.MergesUp(3, 1));  // "B" does not merge with "A"
    EXPECT_TRUE(g.MergesLeft(1, 2));
    EXPECT_FALSE(g.MergesLeft(0, 2));  // row 0 is no merging row
    EXPECT_FALSE(g.MergesUp(2, 2));    // column 2 is no merging column
}

// The supervision check's SF grid: 16 rows and 9 columns (column 0 2260 twips, the others
// 400) in 4380 × 4430 twips. Its columns do not fit, its rows do.
class FlexGridScrollTest : public ::testing::Test {
  protected:
    FlexGridScrollTest() : Grid(16, 9) {
        for (int32_t r = 0; r < Grid.Rows(); ++r) {
            Grid.SetRowHeight(r, 255);
        }
        Grid.SetColWidth(0, 2260);
        for (int32_t c = 1; c < 9; ++c) {
            Grid.SetColWidth(c, 400);
        }
        Grid.Move(0, 0, 4380, 4430);
        Grid.Events.Scroll = [this] { ++Scrolls; };
    }
    FlexGridModel Grid;
    int Scrolls = 0;
};

TEST_F(FlexGridScrollTest, ABarShowsWhereScrollBarsAllowsItAndTheGridOverflows) {
    struct Case {
        int16_t ScrollBars;
        int32_t Height;
        bool H, V;
        int32_t MaxLeft;
    };
    // 2090 twips of room right of column 0: columns 4 to 8 fill it from LeftCol 4 on; a
    // vertical bar leaves 1850, columns 5 to 8. At 4110 twips high the rows fit exactly,
    // and only until a horizontal bar takes its 240.
    const Case cases[] = {{1, 4430, true, false, 4},  {3, 4430, true, false, 4},
                          {2, 4430, false, false, 1}, {0, 4430, false, false, 1},
                          {3, 4110, true, true, 5},   {2, 4110, false, false, 1},
                          {3, 3000, true, true, 5}};
    for (const Case& c : cases) {
        Grid.SetScrollBars(c.ScrollBars);
        Grid.SetHeight(c.Height);
        EXPECT_EQ(Grid.ShowsHScrollBar(), c.H) << c.ScrollBars << " " << c.Height;
        EXPECT_EQ(Grid.ShowsVScrollBar(), c.V) << c.ScrollBars << " " << c.Height;
        EXPECT_EQ(Grid.MaxLeftCol(), c.MaxLeft) << c.ScrollBars << " " << c.Height;
    }
    Grid.SetWidth(2260 + 30 + 8 * 400 + 240);
    EXPECT_FALSE(Grid.ShowsHScrollBar()) << "every column fits beside the vertical bar";
}

// The vertical bar follows every change of the data rows' heights: rows added at the end
// or before the header (the old header then holds data), rows removed, and rows resized.
TEST_F(FlexGridScrollTest, TheVerticalBarFollowsEveryChangeOfTheRows) {
    Grid.SetScrollBars(2);
    Grid.SetHeight(4110);  // the 15 data rows fit exactly
    struct Step {
        const char* What;
        std::function<void()> Do;
        bool V;
    };
    const Step steps[] = {
        {"a row added at the end", [&] { Grid.AddItem(""); }, true},
        {"that row 0 twips high", [&] { Grid.SetRowHeight(16, 0); }, false},
        {"that row 255 twips high again", [&] { Grid.SetRowHeight(16, 255); }, true},
        {"the rows cut back to 16", [&] { Grid.SetRows(16); }, false},
        {"the header 400 twips high", [&] { Grid.SetRowHeight(0, 400); }, true},
        {"the header 255 twips high again", [&] { Grid.SetRowHeight(0, 255); }, false},
        // A new 240-twip header leaves 3840 twips for the 16 rows of 255 twips below it.
        {"a row put before the header", [&] { Grid.AddItem("", 0); }, true},
        {"one data row left", [&] { Grid.SetRows(2); }, false},
        {"39 data rows", [&] { Grid.SetRows(40); }, true},
    };
    for (const Step& s : steps) {
        s.Do();
        EXPECT_EQ(Grid.ShowsVScrollBar(), s.V) << s.What;
    }
}

TEST_F(FlexGridScrollTest, ScrollingAcrossKeepsColumnZeroAndMovesTheOthers) {
    Grid.SetScrollBars(1);
    Grid.UserScrollLeftTo(99);
    EXPECT_EQ(Grid.LeftCol(), 4) << "no further than the last column at the right edge";
    EXPECT_EQ(Scrolls, 1);
    EXPECT_EQ(Grid.MouseColAt(100), 0);
    EXPECT_EQ(Grid.MouseColAt(2260 + 10), 4);
    EXPECT_EQ(Grid.MouseColAt(2260 + 4 * 400 + 10), 8);
    Grid.SetCol(8);
    EXPECT_EQ(Grid.CellLeft(), 2260 + 4 * 400);
    Grid.SetCol(2);
    EXPECT_EQ(Grid.CellLeft(), 2260 - 2 * 400) << "a column scrolled out lies left of view";
    // An arrow key onto a column out of view brings it in.
    Grid.UserScrollLeftTo(1);
    Grid.SetCol(5);
    Grid.UserKeyDown(39, 0);
    EXPECT_EQ(Grid.Col(), 6);
    EXPECT_EQ(Grid.LeftCol(), 2);
    // Narrower columns leave nothing to scroll: LeftCol comes back to 1.
    for (int32_t c = 1; c < 9; ++c) {
        Grid.SetColWidth(c, 200);
    }
    EXPECT_EQ(Grid.LeftCol(), 1);
}

// A fill of many cells reaches the widget once, after the fill, also when the fill fails.
TEST_F(FlexGridModelTest, AHeldFillRepaintsOnceAtItsEnd) {
    int repaints = 0;
    Grid.View.Repaint = [&] { ++repaints; };
    Grid.HoldRedraw([&] {
        for (int32_t r = 1; r < Grid.Rows(); ++r) {
            for (int32_t c = 0; c < Grid.Cols(); ++c) {
                Grid.SetTextMatrix(r, c, QString::number(r * 10 + c));
            }
        }
        EXPECT_EQ(repaints, 0);
    });
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(Grid.TextMatrix(30, 2), "302");
    EXPECT_THROW(Grid.HoldRedraw([&] { Grid.SetTextMatrix(99, 0, "x"); }), RuntimeFault);
    EXPECT_EQ(repaints, 2);
    Grid.SetTextMatrix(1, 0, "again");
    EXPECT_EQ(repaints, 3) << "every change is shown again after the fill";
}
