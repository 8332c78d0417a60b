// The grid commands of the five pattern lists: one clipboard and one undo step per list, on
// the shared slot clipboard. A pasted or restored pattern keeps the identity of the row it
// lands on; an empty snapshot (Cut, Clear) is the kind's default record.
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/RowFind.h"
#include "platform/IndexCast.h"
#include "settings/ptn/PtnRecordAccess.h"

namespace {

void InitRecord(typCOutPtn& r) {
    gsb_InitCOutPtn(r);
}
void InitRecord(typIntPtn& r) {
    gsb_InitIntPtn(r);
}
void InitRecord(typEvPtn& r) {
    gsb_InitEVPtn(r);
}
void InitRecord(typVolPtn& r) {
    gsb_InitVolPtn(r);
}

// A popup action on record idx through the list's clipboard, from the popup state the list
// had before the menu opened.
template <class Clip>
bool RunGridMenu(Clip& clip, int16_t action, int32_t idx, const typPtnPopupState& saved) {
    return clip.Run(action, static_cast<int16_t>(idx),
                    {saved.ClipFlag, saved.UndoFlag, saved.UndoRow});
}

}  // namespace

clsPtnSetModel::clsPtnSetModel()
    : m_ClipCout(RecordHooks(kPtnCout, m_W.CoutPtn)),
      m_ClipInt(RecordHooks(kPtnInt, m_W.IntPtn)),
      m_ClipEv(RecordHooks(kPtnEV, m_W.EvPtn)),
      m_ClipBase({[this](int16_t i) { return TakeBase(i); },
                  [this](int16_t i, const typBasePtnSnap& s) { PutBase(i, s); }, nullptr, nullptr}),
      m_ClipVol(RecordHooks(kPtnVol, m_W.VolPtn)) {}

template <class Rec>
typename clsSlotClipboard<Rec>::typHooks clsPtnSetModel::RecordHooks(int16_t kind,
                                                                     std::vector<Rec>& rows) {
    return {[&rows](int16_t i) { return rows[gfn_Index(i)]; },
            [this, kind, &rows](int16_t i, const Rec& snap) {
                Rec& r = rows[gfn_Index(i)];
                const int32_t KZId = r.KZId;
                const int32_t id = IdOf(r);
                r = snap;
                if (snap.KZId == 0) {
                    InitRecord(r);
                }
                r.KZId = KZId;
                IdOf(r) = id;
                AfterPut(kind, i);
            },
            nullptr, nullptr};
}

typBasePtnSnap clsPtnSetModel::TakeBase(int32_t idx) const {
    typBasePtnSnap s;
    s.Ptn = m_W.BasePtn[gfn_Index(idx)];
    const int16_t z =
        gfn_GetBaseZoneIdx(m_W.BaseZone, m_W.Cnt[4], m_W.KzId, s.Ptn.BasePtnID, -1, -1);
    for (int32_t j = 0; z >= 0 && j < 8 && z + j < m_W.Cnt[4]; ++j) {
        s.Zone[gfn_Index(j)] = m_W.BaseZone[gfn_Index(z + j)];
    }
    return s;
}

void clsPtnSetModel::PutBase(int32_t idx, const typBasePtnSnap& snap) {
    typBasePtn& p = m_W.BasePtn[gfn_Index(idx)];
    const typBasePtn own = p;
    p = snap.Ptn;
    if (snap.Ptn.KZId == 0) {
        gsb_InitBasePtn(p);
    }
    p.KZId = own.KZId;
    p.BasePtnID = own.BasePtnID;
    // The pattern's own eight rows take the snapshot's zones; a pattern whose rows are
    // missing keeps what it has.
    for (int32_t i = 0; i < m_W.Cnt[4]; ++i) {
        typBaseZone& z = m_W.BaseZone[gfn_Index(i)];
        if (z.BasePtnID == own.BasePtnID && z.KZSlotNo >= 1 && z.KZSlotNo <= 8) {
            z.Zone = snap.Zone[gfn_Index(z.KZSlotNo - 1)].Zone;
            m_W.ChgBaseZone[gfn_Index(i)] = kTrue;
        }
    }
    AfterPut(kPtnBase, idx);
}

void clsPtnSetModel::AfterPut(int16_t kind, int32_t idx) {
    // Use is what the record brings; the name follows it.
    WithRecord(m_W, kind, idx,
               [&](auto& r) { gfn_GetPtnNm(kind, r.Name, r.Use, m_W.KzId, idx + 1); });
    Flag(kind, idx);
}

void clsPtnSetModel::LoadPopupState(int16_t kind) const {
    const typPtnPopupState& s = m_W.Popup.at(gfn_Index(kind));
    g_GridClipFlag = s.ClipFlag;
    g_GridUndoFlag = s.UndoFlag;
    g_GridUndoRow = s.UndoRow;
}

bool clsPtnSetModel::GridCommand(int16_t kind, int16_t action, int32_t idx) {
    typPtnPopupState& state = m_W.Popup.at(gfn_Index(kind));
    if (!ValidIdx(kind, idx)) {
        LoadPopupState(kind);
        return false;
    }
    // state still holds what the list had before the menu changed the popup state.
    bool changed = false;
    switch (kind) {
        case kPtnCout:
            changed = sb_CtrlGridMenuCoutPtn(action, idx, state);
            break;
        case kPtnInt:
            changed = sb_CtrlGridMenuIntPtn(action, idx, state);
            break;
        case kPtnEV:
            changed = sb_CtrlGridMenuEVPtn(action, idx, state);
            break;
        case kPtnBase:
            changed = sb_CtrlGridMenuBasePtn(action, idx, state);
            break;
        default:
            changed = sb_CtrlGridMenuVolPtn(action, idx, state);
            break;
    }
    state = {g_GridClipFlag, g_GridUndoFlag, g_GridUndoRow};
    return changed;
}

bool clsPtnSetModel::sb_CtrlGridMenuCoutPtn(int16_t action, int32_t idx,
                                            const typPtnPopupState& saved) {
    return RunGridMenu(m_ClipCout, action, idx, saved);
}

bool clsPtnSetModel::sb_CtrlGridMenuIntPtn(int16_t action, int32_t idx,
                                           const typPtnPopupState& saved) {
    return RunGridMenu(m_ClipInt, action, idx, saved);
}

bool clsPtnSetModel::sb_CtrlGridMenuEVPtn(int16_t action, int32_t idx,
                                          const typPtnPopupState& saved) {
    return RunGridMenu(m_ClipEv, action, idx, saved);
}

// A base pattern goes with its eight base-zone rows.
bool clsPtnSetModel::sb_CtrlGridMenuBasePtn(int16_t action, int32_t idx,
                                            const typPtnPopupState& saved) {
    return RunGridMenu(m_ClipBase, action, idx, saved);
}

bool clsPtnSetModel::sb_CtrlGridMenuVolPtn(int16_t action, int32_t idx,
                                           const typPtnPopupState& saved) {
    return RunGridMenu(m_ClipVol, action, idx, saved);
}
