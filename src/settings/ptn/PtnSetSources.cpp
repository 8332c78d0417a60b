// The source lists of the pattern pages and the record each page shows: the music sources
// of the interrupt, base and volume pages and the EV messages, each entry with the slot or
// EV number behind it, positioned on the shown pattern's source.
#include "data/model/Lookups.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
#include "settings/ptn/PtnSetModel.h"

namespace {

// The module of the KZ slot that holds a music source, 0 when the slot is unknown.
int32_t MusicModule(const typMusic& m) {
    const int16_t s = fn_FindKZSlotIdx(g_KzSlotTbl, m.KZId, m.KZSlotNo);
    return s < 0 ? 0 : g_KzSlotTbl[gfn_Index(s)].Module;
}

}  // namespace

void clsPtnSetModel::BuildSources() {
    for (auto& list : m_W.Src) {
        list.Clear();
    }
    sb_SetMusicCombo(kSrcInt);
    sb_SetMusicCombo(kSrcBase);
    sb_SetMusicCombo(kSrcVol);
    sb_SetEVMsgCombo();
}

// A music source list. Interrupts broadcast audio inputs; volumes also act on the
// control-input slot's source; base patterns take the background-music sources of audio
// inputs only, and have no "none" entry.
void clsPtnSetModel::sb_SetMusicCombo(int16_t source) {
    auto& w = m_W;
    clsChoiceList& list = w.Src[gfn_Index(source)];
    if (source != kSrcBase) {
        list.Add(m_NoneText, 0);
    }
    for (const typMusic& m : w.Music) {
        const int32_t module = MusicModule(m);
        const bool offered = source == kSrcInt    ? module >= 3
                             : source == kSrcBase ? module >= 3 && m.BGM == 1
                                                  : module >= 2;
        if (offered) {
            list.Add(m.Name, m.KZSlotNo);
        }
    }
    if (source == kSrcBase) {
        w.BgmCnt = static_cast<int16_t>(list.Count());
        w.BaseSlotNo = list.IdAt(0);
        if (w.BgmCnt == 0) {
            list.Add(" ", 0);
        }
    }
}

// The EV messages of kind 1, on a unit with the EV option and EV patterns.
void clsPtnSetModel::sb_SetEVMsgCombo() {
    auto& w = m_W;
    w.Src[kSrcEv].Add(m_NoneText, 0);
    const int16_t kz = static_cast<int16_t>(w.KzId - 1);
    const bool evOption =
        kz >= 0 && gfn_Index(kz) < g_KzUnitTbl.size() && g_KzUnitTbl[gfn_Index(kz)].EVOption != 0;
    if (w.Cnt[7] > 0 && w.Cnt[2] > 0 && evOption) {
        for (const typEVMsg& m : w.EvMsg) {
            if (m.Kind == 1) {
                w.Src[kSrcEv].Add(m.Name, m.EVNo);
            }
        }
    }
}

void clsPtnSetModel::ShowPattern(int16_t kind, int32_t idx) {
    if (!ValidIdx(kind, idx)) {
        return;
    }
    auto& w = m_W;
    w.Shown[gfn_Index(kind)] = idx;
    switch (kind) {
        case kPtnInt:
            w.Src[kSrcInt].Show(w.IntPtn[gfn_Index(idx)].KZSlotNo);
            break;
        case kPtnEV:
            if (w.Cnt[7] > 0) {
                w.Src[kSrcEv].Show(w.EvPtn[gfn_Index(idx)].EVNo);
            }
            break;
        case kPtnVol:
            if (w.VolPtn[gfn_Index(idx)].InOut == 0) {
                w.Src[kSrcVol].Show(w.VolPtn[gfn_Index(idx)].KZSlotNo);
            }
            break;
        default:
            break;
    }
}

bool clsPtnSetModel::PickSource(int16_t source, int32_t index) {
    auto& w = m_W;
    clsChoiceList& list = w.Src.at(gfn_Index(source));
    if (!list.Pick(index)) {
        return false;
    }
    const int32_t id = list.Id();
    switch (source) {
        case kSrcInt:
            SetIntSource(w.Shown[kPtnInt], id);
            break;
        case kSrcEv:
            SetEvMsg(w.Shown[kPtnEV], id);
            break;
        case kSrcBase:
            w.BaseSlotNo = id;
            break;
        default:
            SetVolSource(w.Shown[kPtnVol], id);
            break;
    }
    return true;
}

int32_t gfn_BaseZoneRow(const std::vector<typBaseZone>& zones, int32_t KZId, int32_t BasePtnID,
                        int32_t KZSlotNo) {
    return gfn_GetBaseZoneIdx(zones, static_cast<int16_t>(zones.size()), KZId, BasePtnID, KZSlotNo,
                              -1);
}

int32_t clsPtnSetModel::BaseZoneIdx(int32_t idx) const {
    if (!ValidIdx(kPtnBase, idx)) {
        return -1;
    }
    return gfn_BaseZoneRow(m_W.BaseZone, m_W.KzId, m_W.BasePtn[gfn_Index(idx)].BasePtnID,
                           m_W.BaseSlotNo);
}
