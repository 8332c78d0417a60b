/*
 * Builds the result grids of the supervision check in two steps. gfn_SvChkProject reads the model
 * and tables into a plain typSvChkProject, then gfn_BuildSvChkGrids runs one builder per grid or
 * grid array over it, all appending to the same vector. A builder shapes its grid through fn_Grid,
 * repaints rows of the other check mode where there are some, darkens cells the project has
 * nothing for and ends with sb_Finish. The two caption cursors move on with the texts taken, so
 * the order of the builders, and of the reads inside them, decides which text lands where.
 */
#include "checks/SvChkGrids.h"

#include <algorithm>
#include <functional>

#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"

namespace {

using Rule = CheckGrid::typCountRule;

// The shape of one grid: rows, columns, size, label and data column widths, scrolling and
// hidden rows.
struct typShape {
    int32_t Rows, Cols, Height, Width, W0, W;
    int16_t ScrollBars = 0;
    bool Enabled = false;
    std::vector<int32_t> HiddenRows = {};
};

// The common steps of every set-up: shape, widths and alignments, the column-0 labels from
// the cursor, the header of each data column, and the grid's background colour.
typSvChkGrid fn_Grid(const char* name, int k, int page, const typShape& s, CheckCaptions& labels,
                     const std::function<std::string(int32_t col)>& header, typOleColor back) {
    typCheckGridDesc d{name, s.Rows, s.Cols, 1,  s.Height, s.Width,   s.ScrollBars, {},
                       {},   {},     0,      {}, {},       s.Enabled, 255,          s.HiddenRows};
    d.ColWidths.assign(static_cast<size_t>(s.Cols), s.W);
    d.ColWidths[0] = s.W0;
    d.HeaderAlign.assign(static_cast<size_t>(s.Cols), 4);
    d.HeaderAlign[0] = 1;
    d.CellAlign = d.HeaderAlign;
    typSvChkGrid g;
    g.Name = name;
    g.K = k;
    g.Page = page;
    g.Grid.Build(d);
    // Row 0 takes a text as well, for the corner cell, and hidden rows take theirs too: a grid
    // uses up s.Rows texts here, seven for msgRM although its row 6 is hidden.
    for (int32_t r = 0; r < s.Rows; ++r) {
        g.Grid.SetText(r, 0, labels.Raw());
    }
    for (int32_t c = 1; c < s.Cols; ++c) {
        g.Grid.SetText(0, c, header(c));
    }
    // This base colour covers the whole data area. The builders paint over it afterwards, and
    // where fills overlap the last one wins, so their order matters.
    g.Grid.FillBack(1, 1, s.Rows - 1, s.Cols - 1, back);
    return g;
}

// The finishing steps: column 0 of the data rows in the window background.
void sb_Finish(typSvChkGrid& g) {
    g.Grid.FillBack(1, 0, g.Grid.Rows() - 1, 0, kSysWindow);
}

std::string fn_Num(int32_t n) {
    return std::to_string(n);
}

void sb_InitRMFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                       CheckCaptions& first) {
    typSvChkGrid g = fn_Grid("msgRM", 0, 0, {7, 9, 1875 - 250, 5600, 2260, 400, 0, false, {6}},
                             first, fn_Num, kSvChkMode1);
    const int32_t k = static_cast<int32_t>(p.RmDevices.size());
    g.Grid.FillBack(1, 1, 2, 8, kSvChkMode0);
    g.Grid.ShadeBeyond({k, 8, 8}, false, 1, 2, kSvChkMode0None);
    g.Grid.ShadeBeyond({k, 8, 8}, false, 3, 6, kSvChkMode1None);
    // RM i stands in column i + 1. A Device of 0 darkens only row 3 of that column, and RMs past
    // the eighth have no column to colour.
    for (int32_t i = 0; i < std::min(k, 8); ++i) {
        if (p.RmDevices[static_cast<size_t>(i)] == 0) {
            g.Grid.FillBack(3, i + 1, 3, i + 1, kSvChkMode1None);
        }
    }
    sb_Finish(g);
    // Has to agree with the colours above, where rows 1 and 2 were repainted for mode 0:
    // SvChkModel clears results by this number, not by colour.
    g.Mode1From = 3;
    out.push_back(std::move(g));
}

void sb_InitKZFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                       CheckCaptions& first) {
    std::string header;
    // The header function returns an empty text here, because the real header follows the nine row
    // labels in the cursor. It can only be read once fn_Grid has taken those.
    typSvChkGrid g = fn_Grid(
        "msgKZ", 0, 0, {9, 2, 2390, 5600, 2260, 3240}, first, [&](int32_t) { return header; },
        kSvChkMode0);
    g.Grid.SetText(0, 1, first.Raw());
    g.Grid.FillBack(5, 1, 8, 1, kSvChkMode1);
    // EVOption 0 darkens rows 5 to 8, 1 darkens only rows 7 and 8, and other values leave all four
    // in the plain mode 1 colour.
    if (p.EvOption == 0) {
        g.Grid.FillBack(5, 1, 8, 1, kSvChkMode1None);
    } else if (p.EvOption == 1) {
        g.Grid.FillBack(7, 1, 8, 1, kSvChkMode1None);
    }
    sb_Finish(g);
    g.Mode1From = 5;
    out.push_back(std::move(g));
}

void sb_InitSFFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                       CheckCaptions& first) {
    typSvChkGrid g =
        fn_Grid("msgSF", 0, 0, {16, 9, 4430, 4380, 2260, 400, 1, true}, first, fn_Num, kSvChkMode0);
    g.Grid.FillBack(15, 1, 15, 8, kSvChkMode1);
    g.Grid.ShadeBeyond({p.SfCount, 8, 8}, false, 1, 14, kSvChkMode0None);
    g.Grid.ShadeBeyond({p.SfCount, 8, 8}, false, 15, 15, kSvChkMode1None);
    // At most ten slot records per SF are walked: with SfCount 2 only the first 20 in key order
    // count. A negative SfCount is taken as 0, which keeps the cast to size_t from giving a huge
    // limit.
    const size_t walk =
        std::min(p.SfSlots.size(), static_cast<size_t>(10 * std::max(p.SfCount, 0)));
    for (size_t i = 0; i < walk; ++i) {
        const auto& slot = p.SfSlots[i];
        const int32_t m = slot.Module;
        // A slot holding one of these six module kinds keeps the mode 0 colour; other kinds have
        // their cell darkened.
        const bool amp = m == 1 || m == 2 || m == 3 || m == 9 || m == 10 || m == 11;
        // Slot 3 of SF 2 lands in row 7, column 2. The limits on both numbers keep the fill within
        // rows 5 to 14 and columns 1 to 8, clear of the mode 1 row 15.
        if (!amp && slot.SFId >= 1 && slot.SFId <= 8 && slot.SFSlotNo >= 1 && slot.SFSlotNo <= 10) {
            g.Grid.FillBack(slot.SFSlotNo + 4, slot.SFId, slot.SFSlotNo + 4, slot.SFId,
                            kSvChkMode0None);
        }
    }
    sb_Finish(g);
    g.Mode1From = 15;
    out.push_back(std::move(g));
}

void sb_InitAmpFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                        CheckCaptions& first, CheckCaptions& second) {
    for (int32_t k = 0; k < 4; ++k) {
        // Three members of 25 columns and a last one of five make 80 amplifiers; column 5 of
        // member 3 is headed 5 + 75 = 80.
        const typShape s{4, k == 3 ? 6 : 26, 1115, 10610, 2260, 330};
        typSvChkGrid g = fn_Grid(
            "msgAmp", k, 1, s, k < 2 ? first : second,
            [k](int32_t c) { return fn_Num(c + 25 * k); }, kSvChkMode0);
        g.Grid.FillBack(2, 1, 3, s.Cols - 1, kSvChkMode1);
        g.Grid.ShadeBeyond({p.AmpCount, 25, 80, k}, false, 1, 1, kSvChkMode0None);
        g.Grid.ShadeBeyond({p.AmpCount, 25, 80, k}, false, 2, 3, kSvChkMode1None);
        sb_Finish(g);
        g.Mode1From = 2;
        // Member 0 starts at the upper place and member 1 at the lower. Members 2 and 3 wait
        // hidden until SvChkModel::sb_Page gives them a place.
        g.Top = k == 0 ? 360 : 1680;
        g.Visible = k < 2;
        out.push_back(std::move(g));
    }
}

void sb_InitSAmpFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                         CheckCaptions& first, CheckCaptions& second) {
    for (int32_t k = 0; k < 2; ++k) {
        CheckCaptions& labels = k == 0 ? first : second;
        // Five columns in member 0 and three in member 1 cover SF 1 to 8.
        const typShape s{4, k == 0 ? 6 : 4, 1115, 10610, 2260, 1650};
        typSvChkGrid g = fn_Grid(
            "msgSAmp", k, 1, s, labels, [](int32_t) { return std::string(); }, kSvChkMode0);
        // The header template: its first two characters, the SF number, then the rest.
        const std::string t = labels.Raw();
        // Column 2 of member 1 gets the number 5 + 2 = 7. The std::min keeps substr from throwing
        // on a template shorter than two characters.
        for (int32_t c = 1; c < s.Cols; ++c) {
            g.Grid.SetText(
                0, c, t.substr(0, 2) + fn_Num(5 * k + c) + t.substr(std::min<size_t>(2, t.size())));
        }
        g.Grid.FillBack(2, 1, 3, s.Cols - 1, kSvChkMode1);
        // Row 1 belongs to mode 0 and rows 2 and 3 to mode 1, so the same columns are darkened in
        // two passes, each with the dark colour of its own mode.
        const std::pair<int32_t, int32_t> passes[] = {{1, 1}, {2, 3}};
        for (const auto& [r1, r2] : passes) {
            const typOleColor dark = r1 == 1 ? kSvChkMode0None : kSvChkMode1None;
            for (int32_t n : p.SfWithoutSAmp) {
                // Picks the SFs of this member: SF 7 is passed over for k 0 and falls in column 2
                // for k 1.
                if (n > 5 * k && n <= 5 * k + 5) {
                    g.Grid.FillBack(r1, n - 5 * k, r2, n - 5 * k, dark);
                }
            }
            g.Grid.ShadeBeyond({p.SfCount, 5, 8, k}, false, r1, r2, dark);
        }
        sb_Finish(g);
        g.Mode1From = 2;
        g.Top = 360;
        g.Visible = k == 0;
        out.push_back(std::move(g));
    }
}

void sb_InitSPFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                       CheckCaptions& first, CheckCaptions& second) {
    for (int32_t k = 0; k < 4; ++k) {
        const typShape s{4, k == 3 ? 6 : 26, 1115, 10610, 2260, 330};
        typSvChkGrid g = fn_Grid(
            "msgSP", k, 2, s, k < 2 ? first : second, [k](int32_t c) { return fn_Num(c + 25 * k); },
            kSvChkMode1);
        g.Grid.ShadeBeyond({p.AmpCount, 25, 80, k}, false, 1, 3, kSvChkMode1None);
        sb_Finish(g);
        // The four members are all visible, at tops 360, 1680, 3000 and 4320. Their data rows all
        // belong to mode 1, so Mode1From keeps its default of 1.
        g.Top = 360 + 1320 * k;
        out.push_back(std::move(g));
    }
}

void sb_InitDSFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                       CheckCaptions& first, CheckCaptions& second) {
    for (int32_t k = 0; k < 2; ++k) {
        CheckCaptions& labels = k == 0 ? first : second;
        // The unit reports four results per port (rows 1 to 4): the rows under them stay
        // hidden, so no part of an empty row shows under "Result 4".
        const typShape s{7, k == 0 ? 11 : 7, 1370, 10760, 2260, 840, 0, false, {5, 6}};
        typSvChkGrid g = fn_Grid(
            "msgDS", k, 3, s, labels,
            [k](int32_t c) {
                // Two columns belong to one SF, odd ones ending in 1 and even ones in 2. Column 4
                // of member 1 gives 5 + 5 / 2 = 7 and so reads "7-2".
                return fn_Num(5 * k + (c + 1) / 2) + "-" + fn_Num(c % 2 == 1 ? 1 : 2);
            },
            kSvChkMode1);
        // The read must stay: without it the texts taken later from the same cursor would shift by
        // one.
        labels.Raw();  // a caption the grid does not show
        g.Grid.ShadeBeyond({p.SfCount, 5, 8, k, 2}, false, 1, 6, kSvChkMode1None);
        sb_Finish(g);
        g.Top = k == 0 ? 360 : 1920;
        out.push_back(std::move(g));
    }
}

void sb_InitCinFaultFlexGrid(std::vector<typSvChkGrid>& out, const typSvChkProject& p,
                             CheckCaptions& second) {
    const int32_t n = static_cast<int32_t>(p.CinFaultChecks.size());
    // The vector already holds the grids built before, so member k of this array is found at
    // firstIdx + k.
    const size_t firstIdx = out.size();
    for (int32_t k = 0; k < 8; ++k) {
        const typShape s{3, 17, 860, 10600, 2340, 510};
        typSvChkGrid g = fn_Grid(
            "msgCinFault", k, 4, s, second, [k](int32_t c) { return fn_Num(c + 16 * k); },
            kSvChkMode1);
        if (k == 0) {
            g.Grid.FillBack(1, 1, 2, 16, kSvChkMode1None);
        } else {
            g.Grid.ShadeBeyond({n, 16, 128, k}, false, 1, 2, kSvChkMode1None);
        }
        sb_Finish(g);
        // Members 5 to 7 share the place of member 4, 4620, and start hidden; paging in SvChkModel
        // moves them.
        g.Top = 360 + 1065 * std::min(k, 4);
        g.Visible = k < 5;
        out.push_back(std::move(g));
    }
    for (int32_t j = 0; j < std::min(n, 128); ++j) {
        if (p.CinFaultChecks[static_cast<size_t>(j)] == 0) {
            // Sixteen inputs go to a member: j = 20 belongs to member 1, column 20 + 1 - 16 = 5.
            // Inputs past the 128th have no cell.
            CheckGrid& grid = out[firstIdx + static_cast<size_t>(j / 16)].Grid;
            const int32_t col = j + 1 - 16 * (j / 16);
            grid.FillBack(1, col, 2, col, kSvChkMode1None);
        }
    }
}

}  // namespace

typSvChkProject gfn_SvChkProject() {
    typSvChkProject p;
    std::vector<typRm> rms;
    if (gfn_RmSelectRs(0, 0, 0, rms) > 0) {
        for (const typRm& r : rms)
            p.RmDevices.push_back(r.Device);
    }
    // Without a unit record EvOption stays 0, which darkens rows 5 to 8 of the KZ grid.
    if (!g_KzUnitTbl.empty()) {
        p.EvOption = g_KzUnitTbl[0].EVOption;
    }
    // The count comes from the status record, not from the size of g_SfUnitTbl, which serves below
    // only to find the SFs without SAmpUse.
    p.SfCount = g_KzStatus.SfCnt;
    for (const typSf& sf : g_SfUnitTbl) {
        if (sf.SAmpUse == 0)
            p.SfWithoutSAmp.push_back(sf.SFId);
    }
    std::vector<typSfSlot> slots;
    if (gfn_SfSlotSelectRs(0, 0, slots) > 0) {
        for (const typSfSlot& s : slots)
            p.SfSlots.push_back({s.SFId, s.SFSlotNo, s.Module});
    }
    std::vector<typAmp> amps;
    p.AmpCount = gfn_ReadAmp(amps, 0, 0, 100);
    std::vector<typCIn> cins;
    gfn_ReadCIn(cins, 0, 0);
    for (const typCIn& c : cins)
        p.CinFaultChecks.push_back(c.CinFaultCheck);
    return p;
}

std::vector<typSvChkGrid> gfn_BuildSvChkGrids(const typSvChkProject& project, CheckCaptions& first,
                                              CheckCaptions& second) {
    std::vector<typSvChkGrid> grids;
    // The single grids read only from first, the arrays up to DS from both cursors, and the
    // control input grids only from second. A builder moved or left out would give wrong labels to
    // those after it.
    sb_InitRMFlexGrid(grids, project, first);
    sb_InitKZFlexGrid(grids, project, first);
    sb_InitSFFlexGrid(grids, project, first);
    sb_InitAmpFlexGrid(grids, project, first, second);
    sb_InitSAmpFlexGrid(grids, project, first, second);
    sb_InitSPFlexGrid(grids, project, first, second);
    sb_InitDSFlexGrid(grids, project, first, second);
    sb_InitCinFaultFlexGrid(grids, project, second);
    return grids;
}
