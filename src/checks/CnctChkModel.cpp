/*
 * Fills five result grids for the connection check and starts or stops its run. Load() takes the
 * captions first, which also builds the grids, and then writes row labels and marks rows without a
 * device. Start() goes on to the request only after the user has confirmed and the supervision
 * initialisation has left result 0. Results then come in through SetCell(), addressed by grid
 * name, row and column.
 */
#include "checks/CnctChkModel.h"

#include <vector>

#include "checks/CheckCaptions.h"
#include "comm/CommState.h"
#include "comm/messages/CheckMsgs.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/RmTable.h"
#include "platform/MessagePresenter.h"

namespace {

typCheckGridDesc fn_Desc(const char* name, int32_t rows, int32_t height, int32_t width,
                         int16_t scroll, bool enabled) {
    return {name,      rows,      3, 1,  height, width,  scroll, {500, 800, 1800},
            {4, 4, 1}, {4, 4, 1}, 0, {}, {},     enabled};
}

// The entries must stay in enmGrid order, because GridDesc() and Grids use the same index and the
// header captions are read in that order too.
const std::array<typCheckGridDesc, 5>& fn_CnctDescs() {
    static const std::array<typCheckGridDesc, 5> descs = {{
        fn_Desc("msgRM", 9, 2385, 3175, 0, false),
        fn_Desc("msgSF", 9, 1620, 3175, 2, true),
        fn_Desc("msgSAmp", 9, 1620, 3175, 2, true),
        fn_Desc("msgAmp", 81, 6720, 3415, 2, true),
        fn_Desc("msgSP", 81, 6720, 3415, 2, true),
    }};
    return descs;
}

// Rows of a table; 0 when there are none or the read fails.
template <class Row, class Select>
int32_t fn_Count(Select select) {
    std::vector<Row> rows;
    return std::max<int32_t>(select(rows), 0);
}

}  // namespace

CnctChkModel::CnctChkModel() : StopCheckDialog(kCommCnctChk) {}

const typCheckGridDesc& CnctChkModel::GridDesc(int grid) {
    return fn_CnctDescs()[static_cast<size_t>(grid)];
}

void CnctChkModel::Load() {
    sb_SetCaption();
    Frame.Load();
    g_CnctSpFault = {};
    sb_InitGrids();
    Changed();
}

// Each read from c takes the next captions, so the sequence of calls is fixed; a read moved or
// left out would shift every text after it. Build() empties the cells, so it must run before the
// header texts are set.
void CnctChkModel::sb_SetCaption() {
    CheckCaptions c(g_Caption);
    Title = c.One();
    const std::vector<std::string> frames = c.Group(5);
    std::copy(frames.begin(), frames.end(), FrameTexts.begin());
    ExplText = c.One();
    for (size_t g = 0; g < Grids.size(); ++g) {
        Grids[g].Build(GridDesc(static_cast<int>(g)));
        const std::vector<std::string> header = c.Group(3);
        for (int32_t col = 0; col < 3; ++col) {
            Grids[g].SetText(0, col, header[static_cast<size_t>(col)]);
        }
    }
    StartText = c.One();
    CancelText = c.One();
    EndText = c.One();
}

void CnctChkModel::sb_InitGrids() {
    for (size_t g = 0; g < Grids.size(); ++g) {
        CheckGrid& grid = Grids[g];
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            // Row 3 is labelled SF3 in the standby-amplifier grid and plain 3 in the others.
            grid.SetText(r, 0, (g == kSAmp ? "SF" : "") + std::to_string(r));
        }
    }
    const int32_t rms = fn_Count<typRm>([](auto& r) { return gfn_RmSelectRs(0, 0, 0, r); });
    // One amplifier count serves both the amplifier and the speaker-line grid.
    const int32_t amps = fn_Count<typAmp>([](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); });
    const int32_t sfs = g_KzStatus.SfCnt;
    auto shade = [](CheckGrid& grid, int32_t count) {
        const int32_t rows = grid.Rows() - 1;
        grid.ShadeBeyond({count, rows, rows}, true, 1, 2, kCheckTeal);
    };
    shade(Grids[kRM], rms);
    shade(Grids[kSF], sfs);
    // Here the row is the SFId itself, not the position in the table. The range test keeps an SFId
    // of 0 from colouring the header.
    for (const typSf& sf : g_SfUnitTbl) {
        if (sf.SAmpUse == 0 && sf.SFId >= 1 && sf.SFId <= 8) {
            Grids[kSAmp].FillBack(sf.SFId, 1, sf.SFId, 2, kCheckTeal);
        }
    }
    shade(Grids[kSAmp], sfs);
    shade(Grids[kAmp], amps);
    shade(Grids[kSP], amps);
}

void CnctChkModel::Start() {
    if (gfn_DspMsg(100, 2003, kTrue, "", "", "") == kResultCancel) {
        return;
    }
    // Set before RunSvIni(), which is modal, so g_SvIniResult can be read as soon as it returns.
    g_SvIniByCnctChk = 1;
    if (RunSvIni) {
        RunSvIni();
    }
    if (g_SvIniResult != 0) {
        gfn_DspMsg(100, 2004, kTrue, "", "", "");
        return;
    }
    // Old results go before the request is sent, so that no new result is wiped. Only texts change
    // here; row labels and teal backgrounds stay.
    for (CheckGrid& grid : Grids) {
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            grid.SetText(r, 1, "");
            grid.SetText(r, 2, "");
        }
    }
    g_CnctSpFault = {};
    Request(false, g_CnctChkUserCmd);
}

void CnctChkModel::Stop() {
    Request(true, g_CnctChkUserCmd);
}

// A cell outside the grid, or in the header row, is dropped without notice; passed on to
// SetText(), one outside would throw.
void CnctChkModel::SetCell(const std::string& grid, int, int row, int col,
                           const std::string& text) {
    for (CheckGrid& g : Grids) {
        if (grid == g.Desc().Name && row >= 1 && row < g.Rows() && col >= 0 && col < g.Cols()) {
            g.SetText(row, col, text);
            Changed();
        }
    }
}
