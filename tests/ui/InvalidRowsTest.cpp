#include <gtest/gtest.h>

#include "UiFixture.h"
#include "data/model/Topology.h"
#include "platform/OleColor.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/InvalidRows.h"

namespace {

// SF units 1 and 2 hang from KZ unit 1, SF unit 3 from KZ unit 2.
class InvalidRowsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        g_SfUnitTbl = {typSf{}, typSf{}, typSf{}};
        for (int i = 0; i < 3; ++i) {
            g_SfUnitTbl[static_cast<size_t>(i)].SFId = i + 1;
            g_SfUnitTbl[static_cast<size_t>(i)].KZId = i < 2 ? 1 : 2;
        }
        g_KzStatus.SfCnt = 3;
    }
    void TearDown() override {
        g_SfUnitTbl.clear();
        g_KzStatus = typKzStatus{};
        UiTest::TearDown();
    }
    // A zone grid of one zone per SF id given, laid out with enough height for 16 rows.
    FlexGridModel& ZoneGrid(const std::vector<int32_t>& sfIds, int32_t wanted) {
        std::vector<typOutZone> zones(sfIds.size());
        for (size_t i = 0; i < sfIds.size(); ++i) {
            zones[i].SFId = sfIds[i];
        }
        m_Grid = std::make_unique<FlexGridModel>(static_cast<int32_t>(sfIds.size()) + 1, 4);
        for (int32_t r = 0; r < m_Grid->Rows(); ++r) {
            m_Grid->SetRowHeight(r, 255);
        }
        m_Grid->Move(0, 0, 3000, 17 * 255 + 30);
        gsb_InitZoneInvRow(State, zones, static_cast<int16_t>(zones.size()));
        gsb_SetZoneInvRow(*m_Grid, State, static_cast<int32_t>(zones.size()), wanted);
        return *m_Grid;
    }
    // The grid's SelChange as the dialog runs it, after the selection reached row.
    void SelChangeTo(int32_t row) {
        m_Grid->SetRow(row);
        gsb_CtrlInvRow(*m_Grid, State, 1, 0);
    }

    typInvRow State;
    std::unique_ptr<FlexGridModel> m_Grid;
};

TEST_F(InvalidRowsTest, MarkingGreysOtherUnitsAndStartsOnTheFirstValidRow) {
    ZoneGrid({1, 2, 1}, 2);
    EXPECT_EQ(State.InvCnt, 3);
    EXPECT_EQ(State.CurRow, 0) << "every row is invalid";

    FlexGridModel& grid = ZoneGrid({3, 3, 1, 9, 3}, 1);  // unit 1 may choose every zone
    EXPECT_EQ(State.InvCnt, 0);
    EXPECT_EQ(State.CurRow, 1);
    EXPECT_EQ(grid.Row(), 1);

    FlexGridModel& other = ZoneGrid({1, 1, 3, 9, 3}, 2);
    EXPECT_EQ(State.RowState, (std::vector<int32_t>{1, 1, 2, 0, 2}));
    EXPECT_EQ(State.InvRows, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(State.CurRow, 3);
    EXPECT_EQ(other.Row(), 3);
    EXPECT_EQ(other.BackColorAt(4, 3), kSysButtonFace);
    EXPECT_EQ(other.ForeColorAt(4, 0), kSysWindow);
    EXPECT_EQ(other.BackColorAt(3, 0), kSysWindow);
    EXPECT_EQ(gfn_ChkInvalidRow(State, 2), -1);
    EXPECT_EQ(gfn_ChkInvalidRow(State, 5), 0);
}

TEST_F(InvalidRowsTest, ControlOutputsAndInputsHaveNoExceptionForUnitOne) {
    std::vector<typCOut> couts(3);
    couts[0].KZId = 1;
    couts[1].KZId = 2;
    couts[2].KZId = 1;
    FlexGridModel grid(4, 4);
    gsb_InitCoutInvRow(State, couts, 3);
    gsb_SetCoutInvRow(grid, State, 3, 1);
    EXPECT_EQ(State.InvRows, (std::vector<int32_t>{2}));
    // Without SF units every output belongs to unit 1.
    g_KzStatus.SfCnt = 0;
    gsb_InitCoutInvRow(State, couts, 3);
    EXPECT_EQ(State.RowState, (std::vector<int32_t>{1, 1, 1}));

    std::vector<typCIn> cins(5);
    cins[3].KZId = 2;
    g_KzStatus.SfCnt = 3;
    gsb_InitCinInvRow(State, cins, 2, 2);
    EXPECT_EQ(State.RowState, (std::vector<int32_t>{0, 2}));
    gsb_InitCinInvRow(State, cins, 2, 4);  // an offset past the records
    EXPECT_EQ(Reports(), std::vector<std::string>{"gsb_InitCinInvRow"});
}

TEST_F(InvalidRowsTest, StepsSkipInvalidRowsInTheirDirectionThenReanchor) {
    // Unit 2's view of zones whose rows 4 and 5 belong to unit 1.
    ZoneGrid({3, 3, 3, 1, 1, 3, 3}, 2);
    ASSERT_EQ(State.InvRows, (std::vector<int32_t>{4, 5}));
    SelChangeTo(3);
    EXPECT_EQ(State.CurRow, 3);
    SelChangeTo(4);
    EXPECT_EQ(m_Grid->Row(), 6);
    EXPECT_EQ(State.NavState, kNavMovedOn);
    SelChangeTo(6);  // the echo of the routine's own move
    EXPECT_EQ(State.NavState, kNavNone);
    EXPECT_EQ(State.CurRow, 6);
    SelChangeTo(5);
    EXPECT_EQ(m_Grid->Row(), 3);
    EXPECT_EQ(State.NavState, kNavMovedOn);
    // Rows 4 to the last invalid: a step down has nowhere to go and returns.
    State = typInvRow{3, kNavNone, 4, {4, 5, 6, 7}, {}};
    SelChangeTo(4);
    EXPECT_EQ(m_Grid->Row(), 3);
    EXPECT_EQ(m_Grid->RowSel(), 3);
    EXPECT_EQ(m_Grid->ColSel(), 3);
}

TEST_F(InvalidRowsTest, APressMakesTheNextInvalidSelectionReturn) {
    ZoneGrid({1, 1, 1, 1, 1, 1}, 1);
    State = typInvRow{3, kNavNone, 2, {4, 5}, {}};
    // The press reported while the grid is already on the invalid row: back at once.
    m_Grid->SetRow(4);
    gsb_CtrlInvRow(*m_Grid, State, 0, 0);
    EXPECT_EQ(m_Grid->Row(), 3);
    EXPECT_EQ(State.NavState, kNavPressed);
    // A press on a valid row: the state stays 15 through valid selection changes.
    gsb_CtrlInvRow(*m_Grid, State, 0, 0);
    SelChangeTo(2);
    EXPECT_EQ(State.NavState, kNavPressed);
    EXPECT_EQ(State.CurRow, 2);
    SelChangeTo(5);
    EXPECT_EQ(m_Grid->Row(), 2) << "after a press an invalid row returns";
    EXPECT_EQ(State.NavState, kNavNone);
    SelChangeTo(4);
    EXPECT_EQ(m_Grid->Row(), 3) << "the next one moves on: the first valid row after CurRow 2";
    EXPECT_EQ(State.NavState, kNavMovedOn);
    // Nothing happens while the grid has no valid row.
    State.CurRow = 0;
    m_Grid->SetRow(5);
    gsb_CtrlInvRow(*m_Grid, State, 0, 0);
    EXPECT_EQ(m_Grid->Row(), 5);
}

TEST_F(InvalidRowsTest, TheSelectionIsScrolledIntoView) {
    std::vector<int32_t> sf(40, 1);
    ZoneGrid(sf, 1);
    struct Case {
        int32_t Target, Top, TopAfter;
    };
    for (const Case& c : {Case{7, 12, 1}, Case{30, 1, 23}, Case{16, 1, 1}}) {
        State = typInvRow{5, kNavNone, 0, {}, {}};
        m_Grid->SetTopRow(c.Top);
        SelChangeTo(c.Target);
        EXPECT_EQ(m_Grid->TopRow(), c.TopAfter) << c.Target;
        EXPECT_EQ(State.CurRow, c.Target);
    }
    EXPECT_EQ(gfn_GetValidRow(typInvRow{3, 0, 1, {2}, {}}, 10, -1), 1);
    EXPECT_EQ(gfn_GetValidRow(typInvRow{1, 0, 1, {2}, {}}, 3, 1), 1);
}

}  // namespace
