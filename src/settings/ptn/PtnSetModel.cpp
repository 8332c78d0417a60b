/*
 * Keeps one unit's pattern lists, with the zones, outputs, amplifiers and sources they refer to,
 * as a working set in m_W and applies the dialog's edits to it in memory. Load must come first: it
 * fills the set and sizes the change flags that the edits write to. A check-list edit passes
 * CheckListOpen, turns its list row into a map bit and changes the record's map. Edits of content
 * then end in ChangeStep, which derives Use and the name from what the record now holds and flags
 * it as changed.
 */
#include "settings/ptn/PtnSetModel.h"

#include <algorithm>
#include <array>

#include "data/db/DbGlobals.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/RowFind.h"
#include "data/model/SelectionBits.h"
#include "data/model/Topology.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/BasePtnTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/PatternTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "platform/IndexCast.h"
#include "settings/CheckListBits.h"
#include "settings/SettingRead.h"
#include "settings/ptn/PtnRecordAccess.h"

namespace {

// The control-output map of a record, or nullptr for a kind without one.
template <class W>
auto CoutMapOf(W& w, int16_t kind, int32_t idx) -> decltype(&w.CoutPtn[0].Cout) {
    // The return type follows W, so a const working set gives a pointer to a const map and
    // CheckMap can share this function with the editing methods.
    switch (kind) {
        case kPtnCout:
            return &w.CoutPtn[gfn_Index(idx)].Cout;
        case kPtnInt:
            return &w.IntPtn[gfn_Index(idx)].Cout;
        case kPtnEV:
            return &w.EvPtn[gfn_Index(idx)].Cout;
        case kPtnBase:
            return &w.BasePtn[gfn_Index(idx)].Cout;
        default:
            return nullptr;
    }
}

// The zone map of an interrupt or EV pattern, or nullptr for the other kinds. A base pattern has
// its zones in separate BaseZone rows, so it has no single map to return.
template <class W>
auto ZoneMapOf(W& w, int16_t kind, int32_t idx) -> decltype(&w.IntPtn[0].Zone) {
    if (kind == kPtnInt) {
        return &w.IntPtn[gfn_Index(idx)].Zone;
    }
    if (kind == kPtnEV) {
        return &w.EvPtn[gfn_Index(idx)].Zone;
    }
    return nullptr;
}

}  // namespace

// The table is indexed by kind, so its rows must stay in the order of the kind constants. The
// first number is the list's place in Cnt; volume patterns have 5 because Cnt[4] counts the
// base-zone rows. A kind outside the table throws from at().
const typPtnKindInfo& gfn_PtnKindInfo(int16_t kind) {
    static const std::array<typPtnKindInfo, kPtnKinds> info = {{
        {0, 50, "CoutPtnID", kFalse, 330, 331},
        {1, 50, "IntPtnID", kTrue, 300, 301},
        {2, 20, "EVPtnID", kTrue, 310, 311},
        {3, 20, "BasePtnID", kFalse, 320, 321},
        {5, 156, "VolPtnID", kFalse, 340, 341},
    }};
    return info.at(gfn_Index(kind));
}

// Starts from an empty working set, so nothing of the unit loaded before survives. The order
// matters: the inventory rows need the lists and counts from ReadAll, the flag vectors need the
// final counts, and the patterns are shown only once their source lists exist.
int16_t clsPtnSetModel::Load(int32_t KZId) {
    m_W = typPtnSetWork{};
    m_W.KzId = KZId;
    m_Dirty = false;
    ReadAll();
    gsb_InitZoneInvRow(m_W.ZoneInvRow, m_W.OutZone, m_W.Cnt[8]);
    gsb_InitCoutInvRow(m_W.CoutInvRow, m_W.Cout, m_W.Cnt[9]);
    gsb_InitAmpInvRow(m_W.AmpInvRow, m_W.Amp, m_W.Cnt[10]);
    m_W.ZoneAdj = gfn_GetZoneAdj(KZId);
    m_W.CoutAdj = gfn_GetCoutAdj(KZId);
    m_W.AmpAdj = gfn_GetAmpAdj(KZId);
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        // One entry more than the list has, so the vector is not empty even when the list is.
        m_W.ChgPtn[gfn_Index(k)].assign(gfn_Index(Count(k) + 1), kFalse);
    }
    m_W.ChgBaseZone.assign(gfn_Index(m_W.Cnt[4] + 1), kFalse);
    TakeLoadUse();
    BuildSources();
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        ShowPattern(k, 0);
    }
    return 0;
}

// Returns how many reads failed. The results stand in the order of the calls, so positions 0 to 9
// match the Cnt index each list fills; the amplifiers come last because they pass through a local
// list first.
int16_t clsPtnSetModel::ReadAll() {
    auto& w = m_W;
    const int32_t k = w.KzId;
    // Unit 1 lists the whole installation; another unit the zones and amplifiers of its SF
    // unit, or all of them when it has none.
    const int32_t sf = k == 1 ? 0 : gfn_GetRelationSFID(k);
    std::vector<typAmp> amps;
    int16_t ampCnt = 0;
    // Every list is read, each failure shown with its message; a list that could not be read
    // stays empty and the dialog opens with its page or check list disabled.
    const std::array<bool, 11> read{
        gfn_ReadChecked("gfn_ReadCoutPtn", w.CoutPtn, w.Cnt[0], k, 330,
                        [&](auto& r) { return gfn_OutPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadIntPtn", w.IntPtn, w.Cnt[1], k, 300,
                        [&](auto& r) { return gfn_IntPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadEVPtn", w.EvPtn, w.Cnt[2], k, 310,
                        [&](auto& r) { return gfn_EvPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadBasePtn", w.BasePtn, w.Cnt[3], k, 320,
                        [&](auto& r) { return gfn_BasePtnSelectRs(k, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadBaseZone", w.BaseZone, w.Cnt[4], k, 380,
                        [&](auto& r) { return gfn_BaseZoneSelectRs(k, 0, 0, r); }),
        gfn_ReadChecked("gfn_ReadVolPtn", w.VolPtn, w.Cnt[5], k, 340,
                        [&](auto& r) { return gfn_VolPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadMusic", w.Music, w.Cnt[6], k, 120,
                        [&](auto& r) { return gfn_MusicSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadEVMsg", w.EvMsg, w.Cnt[7], k, 400,
                        [&](auto& r) { return gfn_EvMsgSelectRs(k, 0, -1, r); }),
        gfn_ReadChecked("gfn_ReadOutZone", w.OutZone, w.Cnt[8], sf, 220,
                        [&](auto& r) { return gfn_OutZoneSelectRs(sf, 0, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadCout", w.Cout, w.Cnt[9], k, 210,
                        [&](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); }),
        gfn_ReadChecked("gfn_ReadAmp", amps, ampCnt, sf, 100,
                        [&](auto& r) { return gfn_AmpSelectRs(sf, 0, r, 1); })};
    // A base pattern and its zone rows are one record to the save: without either list the
    // other is emptied too, so no base pattern is written from a part of it.
    if (!read[3] || !read[4]) {
        w.BasePtn.clear();
        w.Cnt[3] = 0;
        w.BaseZone.clear();
        w.Cnt[4] = 0;
    }
    // Standby amplifiers are left out. Cnt[10] counts the rest, and the rows of the amplifier
    // check list number this shortened list, not the one read.
    for (int32_t i = 0; i < ampCnt; ++i) {
        if (amps[gfn_Index(i)].StandbyFlg == 0) {
            w.Amp.push_back(amps[gfn_Index(i)]);
        }
    }
    w.Cnt[10] = static_cast<int16_t>(w.Amp.size());
    return static_cast<int16_t>(std::count(read.begin(), read.end(), false));
}

// Keeps each pattern's Use as it was read, before an edit can change it; ChangeStep alters the
// record but not this copy.
void clsPtnSetModel::TakeLoadUse() {
    for (int16_t k = 0; k < kPtnKinds; ++k) {
        auto& use = m_W.LoadUse[gfn_Index(k)];
        use.assign(gfn_Index(Count(k) + 1), 0);
        for (int32_t i = 0; i < Count(k); ++i) {
            use[gfn_Index(i)] = UseOf(k, i);
        }
    }
}

int16_t clsPtnSetModel::Count(int16_t kind) const {
    return m_W.Cnt.at(gfn_Index(gfn_PtnKindInfo(kind).CntIdx));
}

bool clsPtnSetModel::ValidIdx(int16_t kind, int32_t idx) const {
    // The kind is tested before Count, which would throw for a kind outside the table.
    return kind >= 0 && kind < kPtnKinds && idx >= 0 && idx < Count(kind);
}

// Does no range check of its own, so idx must already be valid for the kind.
int32_t clsPtnSetModel::UseOf(int16_t kind, int32_t idx) const {
    int32_t use = 0;
    WithRecord(m_W, kind, idx, [&](const auto& r) { use = r.Use; });
    return use;
}

std::string clsPtnSetModel::NameOf(int16_t kind, int32_t idx) const {
    std::string name;
    WithRecord(m_W, kind, idx, [&](const auto& r) { name = r.Name; });
    return name;
}

bool clsPtnSetModel::Changed(int16_t kind, int32_t idx) const {
    // Because of the spare entry, index 0 of an empty list reads as unchanged instead of throwing.
    return m_W.ChgPtn.at(gfn_Index(kind)).at(gfn_Index(idx)) != kFalse;
}

// Returns the index of the first record with this id, or -1. The field pointer lets one search
// serve all five record types, and the 64-bit id is compared without being narrowed first.
int32_t clsPtnSetModel::PatternIdx(int16_t kind, int64_t id) const {
    const auto find = [id](const auto& rows, auto field) -> int32_t {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].*field == id) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    };
    switch (kind) {
        case kPtnCout:
            return find(m_W.CoutPtn, &typCOutPtn::CoutPtnID);
        case kPtnInt:
            return find(m_W.IntPtn, &typIntPtn::IntPtnID);
        case kPtnEV:
            return find(m_W.EvPtn, &typEvPtn::EVPtnID);
        case kPtnBase:
            return find(m_W.BasePtn, &typBasePtn::BasePtnID);
        default:
            return find(m_W.VolPtn, &typVolPtn::VolPtnID);
    }
}

// Expects a valid index, since neither subscript is checked. The flag marks the one record, while
// m_Dirty covers the whole set.
void clsPtnSetModel::Flag(int16_t kind, int32_t idx) {
    m_W.ChgPtn[gfn_Index(kind)][gfn_Index(idx)] = kTrue;
    m_Dirty = true;
}

void clsPtnSetModel::SetName(int16_t kind, int32_t idx, const std::string& name) {
    if (!ValidIdx(kind, idx)) {
        return;
    }
    // A typed name leaves Use alone, so this flags the record directly instead of going through
    // ChangeStep, which would work the name out again.
    WithRecord(m_W, kind, idx, [&](auto& r) { r.Name = name; });
    Flag(kind, idx);
}

// The zones of a base pattern are spread over several rows, one per source slot, so a single row
// with a zone is enough.
bool clsPtnSetModel::BaseHasZone(int32_t BasePtnID) const {
    for (int32_t i = 0; i < m_W.Cnt[4]; ++i) {
        const auto& z = m_W.BaseZone[gfn_Index(i)];
        if (z.BasePtnID == BasePtnID && gfn_GetUseStateZ(z.Zone) != 0) {
            return true;
        }
    }
    return false;
}

// Works out Use from the record's present content and stores nothing. HasSource depends on the
// source lists, so those must be built before this is asked about an interrupt or EV pattern.
int32_t clsPtnSetModel::UseRule(int16_t kind, int32_t idx) const {
    const auto& w = m_W;
    switch (kind) {
        case kPtnCout:
            return gfn_GetUseStateC(w.CoutPtn[gfn_Index(idx)].Cout);
        case kPtnInt: {
            // A broadcast needs both a source and a zone. With only one of them the outputs alone
            // decide, so a pattern that has a source but no zone can still be in use through an
            // output.
            const auto& p = w.IntPtn[gfn_Index(idx)];
            return (HasSource(kind, idx) && gfn_GetUseStateZ(p.Zone) != 0)
                       ? 1
                       : gfn_GetUseStateC(p.Cout);
        }
        case kPtnEV: {
            const auto& p = w.EvPtn[gfn_Index(idx)];
            return (HasSource(kind, idx) && gfn_GetUseStateZ(p.Zone) != 0)
                       ? 1
                       : gfn_GetUseStateC(p.Cout);
        }
        case kPtnBase: {
            const auto& p = w.BasePtn[gfn_Index(idx)];
            // A base pattern has no source field to test; its zones already belong to a source
            // through their row.
            return BaseHasZone(p.BasePtnID) ? 1 : gfn_GetUseStateC(p.Cout);
        }
        default: {
            const auto& p = w.VolPtn[gfn_Index(idx)];
            // For input (InOut 0) a chosen source slot is enough; for output the 13 amplifier
            // bytes decide.
            return p.InOut == 0 ? (p.KZSlotNo != 0 ? 1 : 0) : gfn_GetUseState(p.Amp, 13);
        }
    }
}

// The usual end of an edit. Call it after the last change to the record, since UseRule reads the
// record as it stands.
void clsPtnSetModel::ChangeStep(int16_t kind, int32_t idx) {
    ChangeStep(kind, idx, UseRule(kind, idx));
}

// Takes Use from the caller, for the case where the content would give the wrong answer, as in
// SetVolTarget. The name is updated in place from the new Use, with the pattern's number counted
// from 1.
void clsPtnSetModel::ChangeStep(int16_t kind, int32_t idx, int32_t use) {
    WithRecord(m_W, kind, idx, [&](auto& r) {
        r.Use = use;
        gfn_GetPtnNm(kind, r.Name, use, m_W.KzId, idx + 1);
    });
    Flag(kind, idx);
}

namespace {

constexpr int32_t kAmpBits = 13 * 8;  // Amp1 to Amp13

}  // namespace

// Turns a row of the zone check list into its bit number in the map. Bits count from 1, which
// leaves 0 to mean that the row has no bit to change; the toggles answer that with -1.
int32_t clsPtnSetModel::ZoneBit(int32_t row) const {
    return gfn_ListBit(row, m_W.Cnt[8], m_W.ZoneAdj, kZonePositions, m_W.ZoneInvRow, m_W.KzId,
                       m_W.KzId != 1);
}

// Unlike the zone and amplifier versions, this passes true as the last argument for unit 1 as
// well.
int32_t clsPtnSetModel::CoutBit(int32_t row) const {
    return gfn_ListBit(row, m_W.Cnt[9], m_W.CoutAdj, 16 * kCoutBlocks, m_W.CoutInvRow, m_W.KzId,
                       true);
}

int32_t clsPtnSetModel::AmpBit(int32_t row) const {
    return gfn_ListBit(row, m_W.Cnt[10], m_W.AmpAdj, kAmpBits, m_W.AmpInvRow, m_W.KzId,
                       m_W.KzId != 1);
}

int16_t clsPtnSetModel::ToggleCoutRow(int16_t kind, int32_t idx, int32_t row) {
    if (!CheckListOpen(kind, kListCout, idx)) {
        return -1;
    }
    const int32_t bit = CoutBit(row);
    if (bit == 0) {
        return -1;
    }
    // The pointer needs no null test: CheckListOpen refuses the output list for volume patterns,
    // the one kind without an output map.
    gsb_FlipBit(*CoutMapOf(m_W, kind, idx), bit);
    ChangeStep(kind, idx);
    return 0;
}

int16_t clsPtnSetModel::ToggleZoneRow(int16_t kind, int32_t idx, int32_t row) {
    if (!CheckListOpen(kind, kListZone, idx)) {
        return -1;
    }
    const int32_t bit = ZoneBit(row);
    if (bit == 0) {
        return -1;
    }
    // CheckListOpen lets only interrupt and EV patterns through, and both have a zone map and an
    // output map.
    typZoneMap& zone = *ZoneMapOf(m_W, kind, idx);
    gsb_FlipBit(zone, bit);
    if (gfn_GetUseStateZ(zone) == 0) {
        // A pattern without a zone broadcasts nowhere: its outputs go with the last zone.
        CoutMapOf(m_W, kind, idx)->fill(0);
    }
    // Comes after the outputs are cleared, so that Use is derived from both maps in their final
    // state.
    ChangeStep(kind, idx);
    return 0;
}

// Sets the source of a pattern; no source (0) empties the pattern through clear as well.
template <class Ptn>
bool clsPtnSetModel::SetSource(int16_t kind, std::vector<Ptn>& rows, int32_t idx,
                               int32_t Ptn::*source, int32_t value,
                               void (clsPtnSetModel::*clear)(int32_t)) {
    // Picking the source already stored changes nothing and sets no flag.
    if (!ValidIdx(kind, idx) || rows[gfn_Index(idx)].*source == value) {
        return false;
    }
    // Stored before ChangeStep, because HasSource looks up the value in the record. With value 0
    // the maps are emptied in between, so no old zone or output can keep the pattern in use.
    rows[gfn_Index(idx)].*source = value;
    if (value == 0) {
        (this->*clear)(idx);
    }
    ChangeStep(kind, idx);
    return true;
}

// An interrupt pattern without a source broadcasts nowhere: its zones and outputs go.
void clsPtnSetModel::sb_ClrIntPtn(int32_t idx) {
    m_W.IntPtn[gfn_Index(idx)].Zone.fill(0);
    m_W.IntPtn[gfn_Index(idx)].Cout.fill(0);
}

// The same for an EV pattern without a message.
void clsPtnSetModel::sb_ClrEVPtn(int32_t idx) {
    m_W.EvPtn[gfn_Index(idx)].Zone.fill(0);
    m_W.EvPtn[gfn_Index(idx)].Cout.fill(0);
}

void clsPtnSetModel::SetIntSource(int32_t idx, int32_t KZSlotNo) {
    SetSource(kPtnInt, m_W.IntPtn, idx, &typIntPtn::KZSlotNo, KZSlotNo,
              &clsPtnSetModel::sb_ClrIntPtn);
}

void clsPtnSetModel::SetEvMsg(int32_t idx, int32_t EVNo) {
    SetSource(kPtnEV, m_W.EvPtn, idx, &typEvPtn::EVNo, EVNo, &clsPtnSetModel::sb_ClrEVPtn);
}

// Hands out copies, so the matrix cannot alter the working set. Zones carries the rows of every
// base pattern in their present order, which TakeMatrix relies on to match them by index. An
// invalid idx gives BasePtnID 0.
typMtxRequest clsPtnSetModel::MatrixRequest(int32_t idx, int32_t slotNo, int32_t zoneRow,
                                            const std::string& title) const {
    typMtxRequest r;
    r.KZId = m_W.KzId;
    r.BasePtnID = ValidIdx(kPtnBase, idx) ? m_W.BasePtn[gfn_Index(idx)].BasePtnID : 0;
    r.SlotNo = slotNo;
    r.ZoneRow = zoneRow;
    r.Title = title;
    r.Zones = m_W.BaseZone;
    r.OutZone = m_W.OutZone;
    r.ZoneAdj = m_W.ZoneAdj;
    for (const typMusic& m : m_W.Music) {
        // Background music comes from the audio-input slots only.
        const int16_t s = fn_FindKZSlotIdx(g_KzSlotTbl, m.KZId, m.KZSlotNo);
        if (s >= 0 && g_KzSlotTbl[gfn_Index(s)].Module >= 3 && m.BGM == 1) {
            r.Sources.push_back(m);
        }
    }
    return r;
}

void clsPtnSetModel::TakeMatrix(int32_t idx, const typMtxRequest& request) {
    // Rows are matched by position, so a different number of rows means the request does not
    // belong to this working set and is ignored.
    if (!request.Saved || !ValidIdx(kPtnBase, idx) || request.Zones.size() != m_W.BaseZone.size()) {
        return;
    }
    auto& base = m_W.BasePtn[gfn_Index(idx)];
    bool changed = false;
    for (std::size_t i = 0; i < m_W.BaseZone.size(); ++i) {
        // Takes over only this pattern's rows, and of those only the ones that differ. If one of
        // its eight rows was edited, one row is flagged and the other seven keep their state.
        if (m_W.BaseZone[i].BasePtnID == base.BasePtnID &&
            m_W.BaseZone[i].Zone != request.Zones[i].Zone) {
            m_W.BaseZone[i].Zone = request.Zones[i].Zone;
            m_W.ChgBaseZone[i] = kTrue;
            changed = true;
        }
    }
    // A matrix saved without a difference leaves the pattern unflagged and its name as it was.
    if (!changed) {
        return;
    }
    if (!BaseHasZone(base.BasePtnID)) {
        // The matrix counts zones alone: a pattern left with outputs only loses them.
        base.Cout.fill(0);
    }
    ChangeStep(kPtnBase, idx);
}

// The source list refuses a pick of the entry it shows; after a switch to input it shows
// "none" while the pattern keeps its source, so picking that source again counts.
void clsPtnSetModel::SetVolSource(int32_t idx, int32_t KZSlotNo) {
    // Only an input pattern has a source to set.
    if (!ValidIdx(kPtnVol, idx) || m_W.VolPtn[gfn_Index(idx)].InOut != 0) {
        return;
    }
    m_W.VolPtn[gfn_Index(idx)].KZSlotNo = KZSlotNo;
    ChangeStep(kPtnVol, idx);
}

void clsPtnSetModel::SetVolTarget(int32_t idx, int32_t InOut) {
    if (!ValidIdx(kPtnVol, idx) || m_W.VolPtn[gfn_Index(idx)].InOut == InOut) {
        return;
    }
    auto& p = m_W.VolPtn[gfn_Index(idx)];
    p.InOut = InOut;
    // To input the amplifiers go and the source list shows "none", while the stored source
    // stays; to output the source goes. Either way the pattern is left unused and nameless
    // until the user picks its new source or amplifiers.
    if (InOut == 0) {
        p.Amp.fill(0);
        // The source list belongs to the pattern on display, so switching another pattern must not
        // disturb it.
        if (idx == m_W.Shown[kPtnVol]) {
            m_W.Src[kSrcVol].Show(0);
        }
    } else {
        p.KZSlotNo = 0;
    }
    // Passes 0 instead of asking UseRule: an input pattern that still stores slot 3, for example,
    // would count as used although its list shows no source.
    ChangeStep(kPtnVol, idx, 0);
}

// Works only on an output pattern, since CheckListOpen refuses the amplifier list while InOut is
// 0.
int16_t clsPtnSetModel::ToggleAmpRow(int32_t idx, int32_t row) {
    if (!CheckListOpen(kPtnVol, kListAmp, idx)) {
        return -1;
    }
    const int32_t bit = AmpBit(row);
    if (bit == 0) {
        return -1;
    }
    gsb_FlipBit(m_W.VolPtn[gfn_Index(idx)].Amp, bit);
    ChangeStep(kPtnVol, idx);
    return 0;
}

// A stored number other than 0 is not enough: it must be found in the source list at position 1 or
// later. Kinds other than interrupt and EV give false here.
bool clsPtnSetModel::HasSource(int16_t kind, int32_t idx) const {
    if (kind == kPtnInt) {
        return m_W.Src[kSrcInt].IndexOf(m_W.IntPtn[gfn_Index(idx)].KZSlotNo) >= 1;
    }
    return kind == kPtnEV && m_W.Src[kSrcEv].IndexOf(m_W.EvPtn[gfn_Index(idx)].EVNo) >= 1;
}

// Looks at the rows of all the unit's base patterns, whereas BaseHasZone looks at those of one.
bool clsPtnSetModel::AnyBaseZone() const {
    for (int32_t i = 0; i < m_W.Cnt[4]; ++i) {
        if (gfn_GetUseStateZ(m_W.BaseZone[gfn_Index(i)].Zone) != 0) {
            return true;
        }
    }
    return false;
}

// The common gate for the toggles and SetAllRows. It also guarantees that the record has the map
// they go on to use, so a change here must keep the pairing of kinds and lists.
bool clsPtnSetModel::CheckListOpen(int16_t kind, int16_t list, int32_t idx) const {
    if (!ValidIdx(kind, idx)) {
        return false;
    }
    switch (list) {
        case kListZone:
            return (kind == kPtnInt || kind == kPtnEV) && m_W.Cnt[8] > 0 && HasSource(kind, idx);
        case kListCout:
            if (kind == kPtnInt || kind == kPtnEV) {
                // Outputs go with a broadcast: a pattern without zone and source takes none.
                return m_W.Cnt[9] > 0 && HasSource(kind, idx) &&
                       gfn_GetUseStateZ(*ZoneMapOf(m_W, kind, idx)) != 0;
            }
            // Control-output patterns need only an output to list. For base patterns a zone in any
            // one of them opens the output list of all, so a pattern without zones of its own can
            // still take outputs.
            return kind != kPtnVol && m_W.Cnt[9] > 0 && (kind != kPtnBase || AnyBaseZone());
        case kListAmp:
            return kind == kPtnVol && m_W.Cnt[10] > 0 && m_W.VolPtn[gfn_Index(idx)].InOut != 0;
        default:
            return false;
    }
}

// Sets or clears every row of one check list and returns how many changed, 0 when the list is
// closed.
int16_t clsPtnSetModel::SetAllRows(int16_t kind, int16_t list, int32_t idx, bool on) {
    if (!CheckListOpen(kind, list, idx)) {
        return 0;
    }
    MapBytes map;
    int32_t rows = 0;
    // Rows become bits through the same functions as in the single toggles, so both agree on which
    // bit belongs to a row.
    int32_t (clsPtnSetModel::*bitOf)(int32_t) const = nullptr;
    if (list == kListZone) {
        map = *ZoneMapOf(m_W, kind, idx);
        rows = m_W.Cnt[8];
        bitOf = &clsPtnSetModel::ZoneBit;
    } else if (list == kListCout) {
        map = *CoutMapOf(m_W, kind, idx);
        rows = m_W.Cnt[9];
        // The branch below is reached for the amplifier list alone, since CheckListOpen has
        // refused unknown lists.
        bitOf = &clsPtnSetModel::CoutBit;
    } else {
        map = m_W.VolPtn[gfn_Index(idx)].Amp;
        rows = m_W.Cnt[10];
        bitOf = &clsPtnSetModel::AmpBit;
    }
    const int16_t changed = gfn_SetAllListBits(
        map, rows, [&](int32_t r) { return (this->*bitOf)(r); }, on);
    // One ChangeStep covers the whole batch, and a batch that changes no row leaves the pattern
    // unflagged.
    if (changed > 0) {
        // Clearing all zones keeps the outputs: the pattern stays used while it has one.
        ChangeStep(kind, idx);
    }
    return changed;
}

// Gives read access without asking CheckListOpen, so a map can be read while its list is closed.
// An invalid index, or a kind without the wanted map, gives an empty result.
ConstMapBytes clsPtnSetModel::CheckMap(int16_t kind, int16_t list, int32_t idx) const {
    if (!ValidIdx(kind, idx)) {
        return {};
    }
    if (list == kListAmp) {
        return kind == kPtnVol ? ConstMapBytes(m_W.VolPtn[gfn_Index(idx)].Amp) : ConstMapBytes();
    }
    if (list == kListZone) {
        const typZoneMap* zone = ZoneMapOf(m_W, kind, idx);
        return zone != nullptr ? ConstMapBytes(*zone) : ConstMapBytes();
    }
    // Any list other than amplifiers and zones is taken as the output list.
    const typCoutMap* cout = CoutMapOf(m_W, kind, idx);
    return cout != nullptr ? ConstMapBytes(*cout) : ConstMapBytes();
}
