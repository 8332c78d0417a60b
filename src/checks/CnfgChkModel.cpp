/*
 * Shows the project's configuration beside the one the unit reports, in three grids with a project
 * and a unit column each. Load() builds the grids and fills labels and project values; Start()
 * empties the unit columns and old marks and sends the request. The record writers take the column
 * as an argument, so the same code serves both sides. The difference markers work back from a row
 * number to its device block, so they depend on the same row arithmetic as the writers.
 */
#include "checks/CnfgChkModel.h"

#include "checks/CheckCaptions.h"
#include "checks/CnfgChkRecords.h"
#include "comm/CommState.h"
#include "data/master/Caption.h"
#include "data/master/MasterInfTexts.h"

namespace {

// Row counts follow from the layout: RM has a header and 8 blocks of 3 rows (25), KZ a header, one
// unit row and 8 slots (10), SF a header and 8 blocks of 21 rows (169). Changing one means
// changing the row formulas below.
const std::array<typCheckGridDesc, 3>& fn_CnfgDescs() {
    static const std::array<typCheckGridDesc, 3> descs = {{
        {"msgRM",
         25,
         4,
         2,
         3400,
         5300,
         2,
         {500, 1860, 1300, 1300},
         {4, 1, 1, 1},
         {4, 1, 1, 1},
         3,
         {0},
         {},
         true},
        {"msgKZ",
         10,
         5,
         3,
         2640,
         5060,
         0,
         {0, 880, 1470, 1300, 1300},
         {4, 1, 1, 1, 1},
         {4, 1, 1, 1, 1},
         3,
         {0},
         {0, 1},
         false},
        {"msgSF",
         169,
         6,
         3,
         5700,
         5300,
         2,
         {500, 640, 1220, 1300, 0, 1300},
         {4, 1, 1, 1, 4, 1},
         {3, 0, 1, 1, 3, 1},
         2,
         {0, 1, 2},
         // The header and the first row of each SF block.
         {0, 1, 22, 43, 64, 85, 106, 127, 148},
         true},
    }};
    return descs;
}

std::string fn_Code(uint8_t group, uint8_t code) {
    return gfn_GetCommInf(group, code);
}

}  // namespace

CnfgChkModel::CnfgChkModel() : CheckDialog(kCommCnfgChk) {}

const typCheckGridDesc& CnfgChkModel::GridDesc(int grid) {
    return fn_CnfgDescs()[static_cast<size_t>(grid)];
}

// The captions come first because they build the grids and load the labels the init routines
// write. The records must be built before those routines, which copy them into the project
// columns.
bool CnfgChkModel::Load() {
    sb_SetCaption();
    Frame.Load();
    if (!gfn_BuildCnfgChkRecords()) {
        return false;
    }
    sb_InitRMFlexGrid();
    sb_InitKZFlexGrid();
    sb_InitSFFlexGrid();
    Changed();
    return true;
}

// The texts are taken from c strictly in sequence, with as many header texts per grid as it has
// columns (4, 5 and 6). The order of the reads must not change.
void CnfgChkModel::sb_SetCaption() {
    CheckCaptions c(g_Caption);
    Title = c.One();
    // Relies on the group holding at least as many texts as the target; the size of from is not
    // checked.
    auto copy = [](const std::vector<std::string>& from, auto& to) {
        for (size_t i = 0; i < to.size(); ++i)
            to[i] = from[i];
    };
    copy(c.Group(3), FrameTexts);
    copy(c.Group(3), ResTexts);
    ExplText = c.One();
    for (size_t g = 0; g < 3; ++g) {
        const typCheckGridDesc& d = GridDesc(static_cast<int>(g));
        Grids[g].Build(d);
        const std::vector<std::string> header = c.Group(static_cast<size_t>(d.Cols));
        for (int32_t col = 0; col < d.Cols; ++col) {
            Grids[g].SetText(0, col, header[static_cast<size_t>(col)]);
        }
    }
    StartText = c.One();
    CancelText = c.One();
    for (auto* labels : {&RmLabels, &KzLabels}) {
        for (std::string& l : *labels)
            l = c.Raw();
    }
    for (std::string& l : SfLabels)
        l = c.Raw();
}

// Device n takes rows 3n - 2 to 3n, so device 8 ends on row 24. Its name is repeated in all three
// rows because the grid merges neighbouring cells only when their texts are equal.
void CnfgChkModel::sb_InitRMFlexGrid() {
    CheckGrid& g = Grids[kRM];
    for (int n = 1; n <= 8; ++n) {
        const int r = 3 * n - 2;
        for (int j = 0; j < 3; ++j) {
            g.SetText(r + j, 0, RmLabels[0] + std::to_string(n));
            g.SetText(r + j, 1, RmLabels[static_cast<size_t>(j + 1)]);
        }
    }
    gsb_SetCnfgChkRm(std::span<const typCnfgChkRm>(g_CnfgChkRm).first(8), ProjectCol(kRM));
}

void CnfgChkModel::sb_InitKZFlexGrid() {
    CheckGrid& g = Grids[kKZ];
    g.SetText(1, 0, KzLabels[0]);
    g.SetText(1, 1, KzLabels[1]);
    // The same text in columns 1 and 2 lets the merging row 1 show them as one cell.
    g.SetText(1, 2, KzLabels[1]);
    for (int s = 1; s <= 8; ++s) {
        g.SetText(s + 1, 0, KzLabels[0]);
        g.SetText(s + 1, 1, KzLabels[2] + std::to_string(s));
        g.SetText(s + 1, 2, KzLabels[3]);
    }
    gsb_SetCnfgChkKz(g_CnfgChkKz, ProjectCol(kKZ));
}

// Unit n starts at row 21(n - 1) + 1 with one row of its own, followed by two rows per slot. For
// unit 2, slot 3 this gives b = 22 and rows 27 and 28.
void CnfgChkModel::sb_InitSFFlexGrid() {
    CheckGrid& g = Grids[kSF];
    for (int n = 1; n <= 8; ++n) {
        const int b = 21 * (n - 1) + 1;
        const std::string unit = SfLabels[0] + std::to_string(n);
        g.SetText(b, 0, unit);
        g.SetText(b, 1, SfLabels[1]);
        g.SetText(b, 2, SfLabels[1]);
        for (int s = 1; s <= 10; ++s) {
            for (int half = 0; half < 2; ++half) {
                const int row = b + 2 * s - 1 + half;
                g.SetText(row, 0, unit);
                g.SetText(row, 1, SfLabels[2] + std::to_string(s));
                g.SetText(row, 2, SfLabels[static_cast<size_t>(3 + half)]);
            }
        }
    }
    gsb_SetCnfgChkSf(std::span<const typCnfgChkSf>(g_CnfgChkSf).first(8), ProjectCol(kSF));
}

// Field j of record i goes to row 3i + j + 1, and each field has its own text group. Records after
// the eighth are ignored.
void CnfgChkModel::gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col) {
    static constexpr uint8_t kGroups[] = {4, 8, 9};
    for (size_t i = 0; i < records.size() && i < 8; ++i) {
        for (size_t j = 0; j < 3; ++j) {
            Grids[kRM].SetText(static_cast<int32_t>(3 * i + j + 1), col,
                               fn_Code(kGroups[j], records[i][j]));
        }
    }
    Changed();
}

// From index 1 on, the record index is also the grid row, so slot 1 is entry 2 in row 2. Entry 0
// is not displayed.
void CnfgChkModel::gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col) {
    Grids[kKZ].SetText(1, col, fn_Code(5, record[1]));
    for (size_t k = 2; k < 10; ++k) {
        Grids[kKZ].SetText(static_cast<int32_t>(k), col, fn_Code(6, record[k]));
    }
    Changed();
}

// Each slot uses two entries, s and s + 11, for its two rows. In the second record, slot 3 puts
// entry 3 in row 27 and entry 14 in row 28; entry 11 is not displayed.
void CnfgChkModel::gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col) {
    for (size_t i = 0; i < records.size() && i < 8; ++i) {
        const int32_t b = static_cast<int32_t>(21 * i + 1);
        Grids[kSF].SetText(b, col, fn_Code(4, records[i][0]));
        for (int32_t s = 1; s <= 10; ++s) {
            Grids[kSF].SetText(b + 2 * s - 1, col, fn_Code(7, records[i][static_cast<size_t>(s)]));
            Grids[kSF].SetText(b + 2 * s, col, fn_Code(4, records[i][static_cast<size_t>(s + 11)]));
        }
    }
    Changed();
}

// Bit g of mask selects grid g, so 7 clears all three. Text colour is reset from column 0 because
// the markers also redden labels; background and bold are only set from the project column on. The
// cell texts stay.
void CnfgChkModel::gsb_ClrResult(int mask) {
    for (int g = 0; g < 3; ++g) {
        if ((mask & (1 << g)) == 0) {
            continue;
        }
        CheckGrid& grid = Grids[static_cast<size_t>(g)];
        const int32_t last = grid.Rows() - 1, lastCol = grid.Cols() - 1;
        grid.FillFore(1, 0, last, lastCol, kSysWindowText);
        grid.FillBack(1, ProjectCol(g), last, lastCol, kSysWindow);
        grid.FillBold(1, ProjectCol(g), last, lastCol, false);
    }
    Changed();
}

void CnfgChkModel::sb_MarkValues(CheckGrid& grid, int row, int from) {
    grid.FillBack(row, from, row, grid.Cols() - 1, kCheckRed);
    grid.FillFore(row, from, row, grid.Cols() - 1, kSysWindow);
    grid.FillBold(row, from, row, grid.Cols() - 1, true);
    Changed();
}

// Row 5 belongs to the block starting at 3 * (4 / 3) + 1 = 4, so the name in rows 4 to 6 turns
// red, but only the label and values of row 5. Rows count from 1.
void CnfgChkModel::gsb_SetDiffCellRm(int row) {
    CheckGrid& g = Grids[kRM];
    const int first = 3 * ((row - 1) / 3) + 1;
    g.FillFore(first, 0, first + 2, 0, kCheckRed);
    g.FillFore(row, 1, row, 1, kCheckRed);
    sb_MarkValues(g, row, 2);
}

void CnfgChkModel::gsb_SetDiffCellKz(int row) {
    CheckGrid& g = Grids[kKZ];
    g.FillFore(1, 0, 9, 0, kCheckRed);
    g.FillFore(row, 1, row, 2, kCheckRed);
    sb_MarkValues(g, row, 3);
}

// Reddens the unit name over its 21 rows, the slot name over its two rows, and the label and
// values of the differing row alone.
void CnfgChkModel::gsb_SetDiffCellSf(int row) {
    CheckGrid& g = Grids[kSF];
    const int b = 21 * ((row - 1) / 21) + 1;
    g.FillFore(b, 0, b + 20, 0, kCheckRed);
    // The unit's own row has no partner; the slot formula would give b - 1, a row of the block
    // before.
    if (row == b) {
        g.FillFore(row, 1, row, 1, kCheckRed);
    } else {
        // Both rows of a slot lead to its first: with b = 22, rows 27 and 28 each give 22 + 2 * 3
        // - 1 = 27.
        const int slotRow = b + 2 * ((row - b + 1) / 2) - 1;
        g.FillFore(slotRow, 1, slotRow + 1, 1, kCheckRed);
    }
    g.FillFore(row, 2, row, 2, kCheckRed);
    sb_MarkValues(g, row, 3);
}

void CnfgChkModel::SetGridVisible(int grid, bool visible) {
    Grids[static_cast<size_t>(grid)].Visible = visible;
    Changed();
}

void CnfgChkModel::ShowDiffCount(int grid, int count) {
    ResVisible[static_cast<size_t>(grid)] = true;
    DiffCnt[static_cast<size_t>(grid)] = std::to_string(count);
    Changed();
}

// Only the unit columns are emptied; the project values from Load() remain for the next
// comparison.
void CnfgChkModel::Start() {
    for (int g = 0; g < 3; ++g) {
        CheckGrid& grid = Grids[static_cast<size_t>(g)];
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            grid.SetText(r, UnitCol(g), "");
        }
    }
    gsb_ClrResult(7);
    ResVisible = {};
    // The buttons must be disabled before the request: when the link refuses it, End() runs inside
    // Request() and enables them again. Disabling them afterwards would leave the dialog locked.
    cmdStart.Enabled = false;
    cmdCancel.Enabled = false;
    Frame.Request(false, [this] { End(); });
}

void CnfgChkModel::End() {
    // Enabled before Frame.End(), so a refresh set off by the frame already finds the buttons
    // usable.
    cmdStart.Enabled = true;
    cmdCancel.Enabled = true;
    Frame.End();
}
