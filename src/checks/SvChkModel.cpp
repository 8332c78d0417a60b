/*
 * Keeps the state of the supervision check dialog. Load takes the dialog's texts and then builds
 * the grids from the same two cursors. Start clears old results, publishes the mode in g_SvChkMode
 * and hands the request on; cell texts come in through SetCell, and End gives the mode choice
 * back. The scroll values decide through sb_Page which paged grids are visible and where.
 */
#include "checks/SvChkModel.h"

#include "comm/CommState.h"
#include "data/master/Caption.h"

SvChkModel::SvChkModel() : StopCheckDialog(kCommSvChk) {}

void SvChkModel::Load() {
    m_Loading = true;
    CheckCaptions first(g_Caption), second(g_CaptionEN);
    // Must come before the grids are built: the dialog's texts stand ahead of the grid texts in
    // both cursors.
    sb_SetCaption(first, second);
    Frame.Load();
    SelectMode(0);
    Grids = gfn_BuildSvChkGrids(gfn_SvChkProject(), first, second);
    ShowPage(0);
    m_Loading = false;
    // SelectMode left m_Mode alone during loading; without this a repeated Load would show mode 0
    // but keep the earlier one.
    m_Mode = 0;
    Changed();
}

void SvChkModel::sb_SetCaption(CheckCaptions& first, CheckCaptions& second) {
    // The copy has no bounds check, so from, shifted by at, must fit into the target array.
    auto copy = [](const std::vector<std::string>& from, auto& to, size_t at = 0) {
        for (size_t i = 0; i < from.size(); ++i)
            to[at + i] = from[i];
    };
    Title = first.One();
    copy(first.Group(4), Tabs);
    Tabs[4] = second.One();
    copy(first.Group(7), FrameTexts);
    FrameTexts[7] = second.One();
    copy(first.Group(4), ExplTexts);
    FrameMode = first.One();
    copy(first.Group(2), ModeTexts);
    StartText = first.One();
    CancelText = first.One();
    EndText = first.One();
}

void SvChkModel::SelectMode(int16_t index) {
    SelectedMode = index;
    if (!m_Loading) {
        m_Mode = index;
    }
}

typSvChkGrid* SvChkModel::Find(const std::string& name, int k) {
    for (typSvChkGrid& g : Grids) {
        if (g.Name == name && g.K == k) {
            // Points into Grids, so it is no longer valid once Load replaces the vector.
            return &g;
        }
    }
    return nullptr;
}

void SvChkModel::Start() {
    if (g_CheckRunState != 0) {
        return;
    }
    sb_ClrResult();
    ModesEnabled = false;
    g_SvChkMode = static_cast<uint8_t>(m_Mode);
    Request(false, g_SvChkUserCmd);
}

void SvChkModel::Stop() {
    Request(true, g_SvChkUserCmd);
    ModesEnabled = true;
    Changed();
}

void SvChkModel::End() {
    // Every end gives the mode choice back, also one that came without End.
    ModesEnabled = true;
    StopCheckDialog::End();
}

void SvChkModel::SetCell(const std::string& grid, int k, int row, int col,
                         const std::string& text) {
    typSvChkGrid* g = Find(grid, k);
    // Row 0 and column 0 hold headers and labels and are refused; an unknown grid or a cell out of
    // range is ignored.
    if (g != nullptr && row >= 1 && row < g->Grid.Rows() && col >= 1 && col < g->Grid.Cols()) {
        g->Grid.SetText(row, col, text);
        Changed();
    }
}

void SvChkModel::sb_ClrResult() {
    for (typSvChkGrid& g : Grids) {
        g.Grid.Visible = false;
        for (int32_t r = 1; r < g.Grid.Rows(); ++r) {
            const bool mode1 = r >= g.Mode1From;
            // Rows of the chosen mode are emptied, the others get a dash. For msgKZ, with
            // Mode1From 5, mode 0 empties rows 1 to 4 and puts dashes in 5 to 8.
            const std::string text = mode1 == (m_Mode == 1) ? "" : "-";
            for (int32_t c = 1; c < g.Grid.Cols(); ++c) {
                g.Grid.SetText(r, c, text);
            }
        }
        g.Grid.Visible = true;
    }
    sb_Page();
}

void SvChkModel::ShowPage(int page) {
    Page = page;
    Changed();
}

void SvChkModel::ScrollAmp(int value) {
    AmpValue = value;
    sb_Page();
}

void SvChkModel::ScrollSAmp(int value) {
    SAmpValue = value;
    sb_Page();
}

void SvChkModel::ScrollCinFault(int value) {
    CinFaultValue = value;
    sb_Page();
}

// Of the paged arrays only the members the scroll bars show are visible, at their tops.
void SvChkModel::sb_Page() {
    for (typSvChkGrid& g : Grids) {
        if (g.Name == "msgAmp") {
            // AmpValue 1 shows member 1 at 360 and member 2 at 1680.
            g.Visible = g.K == AmpValue || g.K == AmpValue + 1;
            g.Top = g.K == AmpValue + 1 ? 1680 : 360;
        } else if (g.Name == "msgSAmp") {
            g.Visible = g.K == SAmpValue;
        } else if (g.Name == "msgCinFault") {
            g.Visible = g.K >= CinFaultValue && g.K <= CinFaultValue + 4;
            // With CinFaultValue 2, members 2 to 6 show at 360 to 4620; the hidden ones before
            // them are held at 360.
            g.Top = 360 + 1065 * std::max(0, g.K - CinFaultValue);
        }
    }
    Changed();
}
