// The pattern dialog's pages at work: showing the pattern of a list's row, and handing every
// edit (check lists, sources, volume target, grid popup, matrix) to the model, after which
// the page is redrawn from it.
#include "data/db/DbGlobals.h"
#include "platform/IndexCast.h"
#include "platform/qt/VbComboBox.h"
#include "settings/ptn/frmMatrix.h"
#include "settings/ptn/frmPtnSet.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

// Indexed by pattern kind and must agree with the table in FillCombo: that one fills the combo box
// from a source, and this one interprets the chosen index in the same source.
constexpr std::array<int16_t, kPtnKinds> kSourceOf{-1, kSrcInt, kSrcEv, kSrcBase, kSrcVol};

}  // namespace

// Any list other than zones or control outputs falls through to the amplifier record.
typInvRow& frmPtnSet::InvOf(int16_t list) {
    return list == kListZone ? m_ZoneInv : (list == kListCout ? m_CoutInv : m_AmpInv);
}

void frmPtnSet::RefreshName(int16_t kind, int32_t row) {
    // A pattern out of use shows no name, whatever its record holds.
    const int32_t idx = row - 1;
    const QString name = m_Model.UseOf(kind, idx) != 0
                             ? QString::fromStdString(m_Model.NameOf(kind, idx))
                             : QString();
    m_Page[gfn_Index(kind)].List->Model().SetTextMatrix(row, 1, name);
}

// Draws the page for the list's current row, and does nothing on the header row or an empty list.
// Edits, list events, saving and the matrix all come back through here.
void frmPtnSet::ShowPattern(int16_t kind) {
    typPage& p = m_Page[gfn_Index(kind)];
    const int32_t row = p.List->Model().Row();
    if (row < 1 || row > m_Model.Count(kind)) {
        return;
    }
    FillScope fill(m_Filling);
    // The model learns the row first, because ShowChecks and ShowVolumeSide ask it for ShownIdx
    // instead of reading the grid.
    m_Model.ShowPattern(kind, row - 1);
    p.ListGrid->RepaintCurrent();
    ShowChecks(kind);
    const typPtnSetWork& w = m_Model.Work();
    if (kind == kPtnVol) {
        ShowVolumeSide();
    } else if (kind == kPtnInt || (kind == kPtnEV && w.Cnt[7] > 0)) {
        // Here the combo box follows the pattern. The base page is left out because its source
        // only selects which zones are displayed, so the user's choice stays while moving from
        // pattern to pattern.
        p.Cmb->SetListIndex(m_Model.Source(kSourceOf[gfn_Index(kind)]).Index());
    }
}

void frmPtnSet::ShowChecks(int16_t kind) {
    const typPtnSetWork& w = m_Model.Work();
    const int32_t idx = m_Model.ShownIdx(kind);
    if (m_Model.Count(kind) < 1) {
        return;
    }
    // Amplifier ticks are refreshed even while the volume page hides that panel, so they are right
    // as soon as the target changes.
    for (const typCheckPanel& c : m_Page[gfn_Index(kind)].Panels) {
        FlexGridModel& g = c.Grid->Model();
        if (kind == kPtnBase && c.List == kListZone) {
            ShowBaseZones(w.BaseZone);
            continue;
        }
        const int16_t rows =
            c.List == kListZone ? w.Cnt[8] : (c.List == kListCout ? w.Cnt[9] : w.Cnt[10]);
        // Must pick by the same list type as the row count above, or the ticks would be set with
        // another list's adjustment.
        const int32_t adj =
            c.List == kListZone ? w.ZoneAdj : (c.List == kListCout ? w.CoutAdj : w.AmpAdj);
        if (rows > 0) {
            gsb_SetFlexGridChecked(g, m_Model.CheckMap(kind, c.List, idx), g.Cols() - 1, rows, adj);
        }
    }
}

// Takes the zone rows as a parameter because they have two origins: the model's own, and the
// matrix request's while the matrix is open and the model has not taken them yet.
void frmPtnSet::ShowBaseZones(const std::vector<typBaseZone>& zones) {
    const typPtnSetWork& w = m_Model.Work();
    if (w.Cnt[8] <= 0 || w.Cnt[3] <= 0) {
        return;
    }
    const int32_t id = w.BasePtn[gfn_Index(m_Model.ShownIdx(kPtnBase))].BasePtnID;
    const int32_t k = gfn_BaseZoneRow(zones, w.KzId, id, w.BaseSlotNo);
    // A pattern without a row for the chosen source shows no zone, never another's.
    const typZoneMap none{};
    FlexGridModel& g = m_Page[kPtnBase].Panels[0].Grid->Model();
    gsb_SetFlexGridChecked(g, k < 0 ? none : zones[gfn_Index(k)].Zone, g.Cols() - 1, w.Cnt[8],
                           w.ZoneAdj);
}

// InOut 0 checks option 0 and shows the music panel; any other value checks option 1 and shows the
// amplifiers. It indexes VolPtn directly, relying on ShowPattern having checked that a pattern
// exists.
void frmPtnSet::ShowVolumeSide() {
    const typPtnSetWork& w = m_Model.Work();
    const bool input = w.VolPtn[gfn_Index(m_Model.ShownIdx(kPtnVol))].InOut == 0;
    m_OptSetObj[input ? 0 : 1]->setChecked(true);
    m_PicMusic->setVisible(input);
    m_PicAmp->setVisible(!input);
    if (input) {
        m_Page[kPtnVol].Cmb->SetListIndex(m_Model.Source(kSrcVol).Index());
    }
}

// The name is rewritten too, since RefreshName blanks it for a pattern out of use and an edit may
// have changed that.
void frmPtnSet::AfterEdit(int16_t kind) {
    RefreshName(kind, ShownRow(kind));
    ShowPattern(kind);
    MarkChanged();
}

void frmPtnSet::RefreshAll() {
    FillScope fill(m_Filling);
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        const int16_t n = m_Model.Count(k);
        if (n < 1) {
            continue;
        }
        typPage& p = m_Page[gfn_Index(k)];
        for (int32_t r = 1; r <= n; ++r) {
            RefreshName(k, r);
        }
        FlexGridModel& g = p.List->Model();
        // Passing the grid's own row and top row back keeps the selection and scroll position.
        p.ListGrid->ShowBlock(0, g.Row(), g.TopRow());
        ShowPattern(k);
    }
}

// The pattern goes to the model as an index from 0, but the grid row as it stands, counted from 1.
// Only a result of 0 counts as an edit; anything else leaves the page and the changed mark alone.
void frmPtnSet::CheckToggle(int16_t kind, typCheckPanel& c) {
    const FlexGridModel& g = c.Grid->Model();
    if (InvOf(c.List).CurRow == 0) {
        return;
    }
    const int32_t idx = m_Model.ShownIdx(kind);
    int16_t result = -1;
    if (c.List == kListZone) {
        result = m_Model.ToggleZoneRow(kind, idx, g.Row());
    } else if (c.List == kListCout) {
        result = m_Model.ToggleCoutRow(kind, idx, g.Row());
    } else {
        result = m_Model.ToggleAmpRow(idx, g.Row());
    }
    if (result == 0) {
        AfterEdit(kind);
    }
}

void frmPtnSet::CheckAll(int16_t kind, typCheckPanel& c, int16_t index) {
    // Here a result above 0 means an edit, unlike the toggles, where 0 does. Nothing is marked as
    // changed otherwise.
    if (m_Model.SetAllRows(kind, c.List, m_Model.ShownIdx(kind), index == 0) > 0) {
        AfterEdit(kind);
    }
}

void frmPtnSet::Combo_Click(int16_t kind) {
    if (m_Filling != 0 || m_Model.Count(kind) < 1) {
        return;
    }
    if (!m_Model.PickSource(kSourceOf[gfn_Index(kind)], m_Page[gfn_Index(kind)].Cmb->ListIndex())) {
        return;
    }
    if (kind == kPtnBase) {
        ShowBaseZones(m_Model.Work().BaseZone);  // the pattern itself does not change
        return;
    }
    AfterEdit(kind);
}

void frmPtnSet::optSetObj_Click(int16_t index) {
    if (m_Filling != 0 || m_Model.Count(kPtnVol) < 1) {
        return;
    }
    const int32_t idx = m_Model.ShownIdx(kPtnVol);
    // The option's index is the InOut value itself, so clicking the option already set ends here
    // and does not mark a change.
    if (m_Model.Work().VolPtn[gfn_Index(idx)].InOut == index) {
        return;
    }
    m_Model.SetVolTarget(idx, index);
    AfterEdit(kPtnVol);
}

// Runs after the editor's own mouse handler, as wired in BuildList, and acts on the grid's current
// row.
void frmPtnSet::List_MouseDown(int16_t kind, int16_t /*button*/, float y) {
    FlexGridModel& g = m_Page[gfn_Index(kind)].List->Model();
    if (g.Row() < 1 || g.Row() > m_Model.Count(kind)) {
        return;
    }
    m_Model.LoadPopupState(kind);
    // Stays -1 unless the model accepts a command, and then no redraw takes place.
    int32_t changedIdx = -1;
    RunSlotPopup(*m_Page[gfn_Index(kind)].List, y,
                 m_Model.Changed(kind, g.Row() - 1) ? kTrue : kFalse,
                 [this, kind, &changedIdx](int16_t action, int16_t idx, const typPopupState&) {
                     if (!m_Model.GridCommand(kind, action, idx)) {
                         return false;
                     }
                     changedIdx = idx;
                     return true;
                 });
    if (changedIdx >= 0) {
        RefreshName(kind, changedIdx + 1);
        ShowPattern(kind);
    }
}

// Works on a request taken from the model: the matrix window changes that, its callback previews
// the zones on this page, and the model gets the result only after the window is gone.
void frmPtnSet::cmdEdt_Click() {
    const typPtnSetWork& w = m_Model.Work();
    if (w.Cnt[8] <= 0 || w.BgmCnt <= 0 || m_ZoneInv.CurRow == 0 || m_Model.Count(kPtnBase) < 1) {
        return;
    }
    const int32_t idx = m_Model.ShownIdx(kPtnBase);
    // Taken from the list's text, so a pattern out of use gives an empty title.
    const std::string title = m_Page[kPtnBase].List->Model().TextMatrix(idx + 1, 1).toStdString();
    typMtxRequest request = m_Model.MatrixRequest(idx, w.BaseSlotNo, w.ZoneRowB, title);
    {
        frmMatrix matrix(
            request, [this, &request] { ShowBaseZones(request.Zones); }, this);
        if (matrix.Form_Load()) {
            matrix.ShowModal();
        }
    }
    // Reached even when the matrix could not load; Changed below then decides whether the dialog
    // is marked.
    m_Model.TakeMatrix(idx, request);
    RefreshName(kPtnBase, idx + 1);
    ShowPattern(kPtnBase);
    if (m_Model.Changed(kPtnBase, idx)) {
        MarkChanged();
    }
}
