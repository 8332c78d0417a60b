/*
 * Keeps a grid's selection off the rows whose unit differs from the wanted one. An Init routine
 * stores one unit per row in RowState; a Set routine compares them with the wanted unit, greys the
 * mismatches, lists them in InvRows and picks the starting CurRow; gsb_CtrlInvRow then checks
 * presses and selection changes against that list. The stages must run in this order, since each
 * reads what the one before left in the shared typInvRow.
 */
#include "ui/common/InvalidRows.h"

#include <algorithm>
#include <functional>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "platform/OleColor.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridModel.h"

namespace {

// The rows the list grids show without scrolling.
constexpr int32_t kInvalidRowsInView = 16;

// Checked access for the routines here: an index outside the vector raises a subscript fault,
// which ends the guarded routine that asked. The index is 64 bits wide so that a sum of offset and
// row arrives unwrapped.
template <class T>
const T& fn_Record(const std::vector<T>& records, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(records.size())) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return records[static_cast<size_t>(index)];
}

// The KZ unit of an SF unit, 0 when the project has no SF unit of that id.
int32_t fn_KzOfSf(int32_t sfId) {
    // A negative SfCnt counts as 0 and one beyond the table is cut to its size, so the loop stays
    // inside g_SfUnitTbl.
    const auto count = std::min<size_t>(std::max<int16_t>(g_KzStatus.SfCnt, 0), g_SfUnitTbl.size());
    for (size_t i = 0; i < count; ++i) {
        if (g_SfUnitTbl[i].SFId == sfId) {
            return g_SfUnitTbl[i].KZId;
        }
    }
    return 0;
}

// The build steps the four kinds share; stateOf(i) is the state value of grid row i + 1.
void sb_Build(const char* procName, typInvRow& state, int16_t count,
              const std::function<int32_t(int16_t)>& stateOf) {
    gsb_Guard(procName, [&] {
        state.NavState = kNavNone;
        // With InvCnt at 0 every row passes as valid, which is the state sb_Mark relies on when it
        // skips the marking for unit 1.
        state.InvCnt = 0;
        if (count <= 0) {
            return;
        }
        state.RowState.assign(static_cast<size_t>(count), 0);
        for (int16_t i = 0; i < count; ++i) {
            state.RowState[static_cast<size_t>(i)] = stateOf(i);
        }
    });
}

// Units of a control output or input: all 1 while the project has no SF unit.
int32_t fn_UnitOfTerminal(int32_t kzId) {
    return g_KzStatus.SfCnt >= 1 ? kzId : 1;
}

// Compares RowState with the wanted unit for rowCount rows, so sb_Build must have filled at least
// that many entries; a shorter RowState ends the routine with a fault, with the rows before it
// already grey.
void sb_Mark(const char* procName, FlexGridModel& grid, typInvRow& state, int32_t rowCount,
             int32_t wanted, bool unitOneTakesAll) {
    gsb_Guard(procName, [&] {
        if (!(unitOneTakesAll && wanted == 1)) {
            int16_t count = 0;
            for (int32_t r = 0; r < rowCount; ++r) {
                if (fn_Record(state.RowState, r) == wanted) {
                    continue;
                }
                grid.SetRow(r + 1);
                for (int32_t c = 0; c < grid.Cols(); ++c) {
                    grid.SetCol(c);
                    grid.SetCellBackColor(kSysButtonFace);
                    grid.SetCellForeColor(kSysWindow);
                }
                state.InvRows.resize(static_cast<size_t>(count) + 1);
                // Grid rows are stored, not record indexes: a mismatch at r = 3 is kept as row 4,
                // because row 0 is the header.
                state.InvRows[static_cast<size_t>(count)] = r + 1;
                ++count;
            }
            // Must be set before the search below, as gfn_ChkInvalidRow looks at the first InvCnt
            // entries only.
            state.InvCnt = count;
            state.CurRow = 0;
        }
        // Header plus invalid rows make up the whole grid, so there is nothing to select; after a
        // marking pass CurRow is then 0, which turns gsb_CtrlInvRow off.
        if (grid.Rows() == state.InvCnt + 1) {
            return;
        }
        // The search starts beyond CurRow, so row 1 is tested by itself first. With rows 1 and 2
        // invalid in a grid of 5 rows, it goes on from row 1 and finds row 3.
        state.CurRow = 1;
        if (gfn_ChkInvalidRow(state, 1) == kTrue) {
            state.CurRow = gfn_GetValidRow(state, grid.Rows(), 1);
        }
        grid.SetRow(state.CurRow);
    });
}

// Sets the current cell first and the far end second, so the selection runs from the given column
// to the last one within a single row.
void sb_MoveTo(FlexGridModel& grid, int32_t row, int32_t column) {
    grid.SetCol(column);
    grid.SetRow(row);
    grid.SetColSel(grid.Cols() - 1);
    grid.SetRowSel(row);
}

}  // namespace

void gsb_InitZoneInvRow(typInvRow& State, const std::vector<typOutZone>& Zones, int16_t Count) {
    sb_Build("gsb_InitZoneInvRow", State, Count,
             [&](int16_t i) { return fn_KzOfSf(fn_Record(Zones, i).SFId); });
}

void gsb_InitAmpInvRow(typInvRow& State, const std::vector<typAmp>& Amps, int16_t Count) {
    sb_Build("gsb_InitAmpInvRow", State, Count,
             [&](int16_t i) { return fn_KzOfSf(fn_Record(Amps, i).SFId); });
}

void gsb_InitCoutInvRow(typInvRow& State, const std::vector<typCOut>& Couts, int16_t Count) {
    sb_Build("gsb_InitCoutInvRow", State, Count,
             [&](int16_t i) { return fn_UnitOfTerminal(fn_Record(Couts, i).KZId); });
}

void gsb_InitCinInvRow(typInvRow& State, const std::vector<typCIn>& Cins, int16_t Count,
                       int16_t Offset) {
    sb_Build("gsb_InitCinInvRow", State, Count, [&](int16_t i) {
        return fn_UnitOfTerminal(fn_Record(Cins, static_cast<int64_t>(Offset) + i).KZId);
    });
}

void gsb_SetZoneInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted) {
    sb_Mark("gsb_SetZoneInvRow", Grid, State, RowCount, Wanted, true);
}

void gsb_SetCoutInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted) {
    sb_Mark("gsb_SetCoutInvRow", Grid, State, RowCount, Wanted, false);
}

void gsb_SetCinInvRow(FlexGridModel& Grid, typInvRow& State, int32_t RowCount, int32_t Wanted) {
    sb_Mark("gsb_SetCinInvRow", Grid, State, RowCount, Wanted, false);
}

int16_t gfn_ChkInvalidRow(const typInvRow& State, int32_t Row) {
    return gfn_Guard("gfn_ChkInvalidRow", int16_t{kFalse}, [&]() -> int16_t {
        for (int16_t j = 0; j < State.InvCnt; ++j) {
            if (fn_Record(State.InvRows, j) == Row) {
                return kTrue;
            }
        }
        return kFalse;
    });
}

int32_t gfn_GetValidRow(const typInvRow& State, int32_t Rows, int32_t Direction) {
    // Preset outside the guard, so CurRow is also the answer when the search fails with a fault.
    int32_t found = State.CurRow;
    gsb_Guard("gfn_GetValidRow", [&] {
        if (Direction > 0) {
            for (int32_t r = State.CurRow + 1; r < Rows; ++r) {
                if (gfn_ChkInvalidRow(State, r) != kTrue) {
                    found = r;
                    return;
                }
            }
        } else {
            for (int32_t r = State.CurRow - 1; r >= 1; --r) {
                if (gfn_ChkInvalidRow(State, r) != kTrue) {
                    found = r;
                    return;
                }
            }
        }
    });
    return found;
}

void gsb_CtrlInvRow(FlexGridModel& Grid, typInvRow& State, int16_t Mode, int32_t Column) {
    gsb_Guard("gsb_CtrlInvRow", [&] {
        if (State.CurRow == 0) {
            return;
        }
        int32_t target = 0;
        if (Mode == 0) {
            // Remembered for the SelChange that follows: it tells a click on an invalid row, which
            // goes back, from an arrow key, which goes on.
            State.NavState = kNavPressed;
            target = Grid.Row();
            if (gfn_ChkInvalidRow(State, target) == kTrue) {
                sb_MoveTo(Grid, State.CurRow, Column);
            }
        } else {
            if (State.NavState == kNavMovedOn) {
                Grid.SetRow(State.CurRow);
                Grid.SetRowSel(State.CurRow);
                State.NavState = kNavNone;
                return;
            }
            target = Grid.Row();
            if (gfn_ChkInvalidRow(State, target) == kTrue) {
                if (State.NavState == kNavPressed) {
                    State.NavState = kNavNone;
                    target = State.CurRow;
                } else {
                    State.NavState = kNavMovedOn;
                    // The sign of the step gives the direction: from CurRow 3 to row 4 it is 1, so
                    // the search runs down. With rows 1 and 2 invalid, a step up from 3 to 2 gives
                    // -1, finds nothing and returns to row 3.
                    target = gfn_GetValidRow(State, Grid.Rows(), Grid.Row() - State.CurRow);
                }
                sb_MoveTo(Grid, target, Column);
            }
        }
        // Read back from the grid after any move, so that CurRow holds the row the selection
        // really ended on.
        State.CurRow = Grid.Row();
        // Scrolls only when the target lies outside the 16 rows in view, leaving seven rows above
        // it: with TopRow 1, target 20 is beyond row 16 and TopRow becomes 13. Near the start it
        // stops at 1, as row 0 is the header.
        if (target < Grid.TopRow() || target >= Grid.TopRow() + kInvalidRowsInView) {
            Grid.SetTopRow(std::max(target - 7, 1));
        }
    });
}
