#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "UiFixture.h"
#include "platform/OleColor.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/PopupGrid.h"

namespace {

// Items 0 Copy, 1 Cut, 2 Clear, 3 Paste, 4 separator, 5 Undo; -1 until set.
class FakeGridMenu : public IGridMenu {
  public:
    FakeGridMenu() { gsb_SetGridMenuItems(this); }
    ~FakeGridMenu() override { gsb_SetGridMenuItems(nullptr); }
    void SetItemEnabled(int16_t item, bool on) override {
        Items.at(static_cast<size_t>(item)) = on;
    }
    std::array<int, 6> Items{-1, -1, -1, -1, -1, -1};
};

class GridPopupTest : public UiTest {
  protected:
    GridPopupTest() {
        Grid.SetFillStyle(FlexGridModel::kFillRepeat);
        for (int32_t r = 0; r < Grid.Rows(); ++r) {
            Grid.SetRowHeight(r, 255);
        }
        Grid.Move(0, 0, 3000, 17 * 255 + 30);
    }
    void SetUp() override {
        UiTest::SetUp();
        g_GridClipFlag = 0;
        g_GridUndoFlag = 0;
        g_GridUndoRow = 0;
        g_DlgId = 6;
    }
    void TearDown() override {
        // The clip and undo state belong to the grid that goes with the test.
        g_GridClipFlag = 0;
        g_GridUndoFlag = 0;
        g_GridUndoRow = 0;
        UiTest::TearDown();
    }
    // The grid under id 6, made once the application stands.
    static PopupGrid* NewGrid() {
        gfn_TestApp();
        return new PopupGrid(6, nullptr, 61, 3);
    }
    std::unique_ptr<PopupGrid> Widget{NewGrid()};
    FlexGridModel& Grid = Widget->Model();
    FakeGridMenu Menu;
};

using Items = std::array<int, 6>;

TEST_F(GridPopupTest, MenuOpensOnTheSelectionWithItemsFromTheFlags) {
    Grid.SetRow(3);
    EXPECT_EQ(gfn_SetGridMenu(Grid, 200), 0);  // header
    EXPECT_EQ(Menu.Items, (Items{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(gfn_SetGridMenu(Grid, 2000), 0);  // off the selection, nothing to undo
    EXPECT_EQ(gfn_SetGridMenu(Grid, 800), -1);
    EXPECT_EQ(Menu.Items, (Items{1, 1, 1, 0, -1, 0}));
    g_GridClipFlag = -1;
    g_GridUndoFlag = -1;
    EXPECT_EQ(gfn_SetGridMenu(Grid, 800), -1);
    EXPECT_EQ(Menu.Items, (Items{1, 1, 1, 1, -1, 1}));
    EXPECT_EQ(gfn_SetGridMenu(Grid, 2000), -1);  // off the selection: only Undo
    EXPECT_EQ(Menu.Items, (Items{0, 0, 0, 0, -1, 1}));
    // Extended upwards two rows: the band is empty, so only Undo is ever offered.
    Grid.SetRow(5);
    Grid.SetRowSel(3);
    EXPECT_EQ(gfn_SetGridMenu(Grid, 5 * 255 - 10), -1);
    EXPECT_EQ(Menu.Items, (Items{0, 0, 0, 0, -1, 1}));
    g_GridUndoFlag = 0;
    EXPECT_EQ(gfn_SetGridMenu(Grid, 5 * 255 - 10), 0);
}

TEST_F(GridPopupTest, ActionsMoveTheClipAndUndoState) {
    struct Step {
        int16_t Action;
        int32_t Row;
        int16_t Clip, Undo;
        int32_t UndoRow;
        int16_t RecIdx;
    };
    const Step steps[] = {
        {0, 2, -1, 0, 0, 1},   // copy
        {3, 5, -1, -1, 5, 4},  // paste
        {3, 7, -1, -1, 7, 6},  // paste again: the clipboard stays
        {4, 9, -1, 0, 7, 6},   // undo restores the last pasted row only
        {2, 3, -1, -1, 3, 2},  // clear
        {1, 4, -1, -1, 4, 3},  // cut
        {9, 8, -1, -1, 4, 7},  // no action
    };
    for (const Step& s : steps) {
        g_PopupGridRow = s.Row;
        gsb_CtrlGridMenu(s.Action);
        EXPECT_EQ(g_GridClipFlag, s.Clip) << s.Action;
        EXPECT_EQ(g_GridUndoFlag, s.Undo) << s.Action;
        EXPECT_EQ(g_GridUndoRow, s.UndoRow) << s.Action;
        EXPECT_EQ(g_PopupRecIdx, s.RecIdx) << s.Action;
    }
    g_PopupGridRow = 40000;  // a row number less 1 beyond an Integer
    gsb_CtrlGridMenu(0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_CtrlGridMenu"});
}

TEST_F(GridPopupTest, SetRowScrollsTheUndoRowIntoView) {
    struct Case {
        int32_t UndoRow, Top, TopAfter;
    };
    for (const Case& c :
         {Case{5, 10, 1}, Case{30, 1, 23}, Case{7, 12, 1}, Case{16, 1, 1}, Case{17, 1, 10}}) {
        Grid.SetTopRow(c.Top);
        g_GridUndoRow = c.UndoRow;
        g_PopupGridRow = c.UndoRow;
        gsb_SetRow();
        EXPECT_EQ(Grid.TopRow(), c.TopAfter) << c.UndoRow << " " << c.Top;
    }
}

TEST_F(GridPopupTest, SetRowRepaintsTheClickedRowAndSetChgSelectsTheUndoRow) {
    gsb_SelectGridRow(Grid, 8);
    gsb_ChgRowState(Grid, 1, 0);
    g_PopupGridRow = 8;
    g_PopupRowFlag = -1;
    g_GridUndoRow = 3;
    gsb_SetRow();
    EXPECT_EQ(Grid.ForeColorAt(8, 2), 0xFF0000U);
    EXPECT_EQ(Grid.BackColorAt(8, 2), kSysWindow);

    int applies = 0;
    int16_t flag = 0;
    gsb_SetChg([&] { ++applies; }, Grid, 2, flag);
    EXPECT_EQ(applies, 1);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(Grid.Row(), 3);
    EXPECT_EQ(Grid.ColSel(), 2);
    EXPECT_EQ(Grid.ForeColorAt(3, 0), 0x80FFFFU);
    EXPECT_EQ(Grid.BackColorAt(3, 0), kSysHighlight);

    g_DlgId = 17;  // the timer event list reselects its rows itself: no grid of that id
    gsb_SetRow();
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_SetRow"});
}

// Undo finds a grid by its id for exactly as long as the grid lives, whatever the dialog
// does: no registration of its own can be missed.
TEST_F(GridPopupTest, AGridIdNamesItsPopupGridWhileTheGridLives) {
    EXPECT_EQ(PopupGrid::Find(6), &Grid);
    {
        PopupGrid first(9, nullptr, 20, 2);
        auto second = std::make_unique<PopupGrid>(9, nullptr, 20, 2);
        EXPECT_EQ(PopupGrid::Find(9), &second->Model()) << "the grid made last";
        first.Claim();
        EXPECT_EQ(PopupGrid::Find(9), &first.Model());
        second.reset();
        EXPECT_EQ(PopupGrid::Find(9), &first.Model()) << "a grid that goes releases only itself";

        first.SetGridId(8);
        EXPECT_EQ(PopupGrid::Find(9), nullptr);
        EXPECT_EQ(PopupGrid::Find(8), &first.Model());
    }
    EXPECT_EQ(PopupGrid::Find(8), nullptr);
    g_DlgId = 8;
    g_PopupGridRow = 1;
    g_GridUndoRow = 1;
    gsb_SetRow();
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_SetRow"});
}

}  // namespace
