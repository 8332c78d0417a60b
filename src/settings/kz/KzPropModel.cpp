/*
 * Edits one KZ unit in a working copy, m_W, which a save later hands on. Load copies the unit's
 * global records and reads its lists into m_W; the edit methods then change that copy and raise
 * m_Dirty, and slot edits also go through MarkSlot so that the save knows which slots to write. A
 * kind change or a paste keeps the slot record, the RM list and the source list in step and runs
 * Recount, because the limit checks rely on its totals. RmOrg and MusicOrg hold the state as last
 * loaded or applied, from which a slot gets its former RMs back.
 */
#include "settings/kz/KzPropModel.h"

#include <stdexcept>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Checked.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/ListUpkeep.h"
#include "data/model/Lookups.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "shell/ShellGlobals.h"

namespace {

// These limits hold for the whole unit, not for one slot; a total may reach the value but not pass
// it.
constexpr int32_t kMaxRms = 8;
constexpr int32_t kMaxKeys = 315;
constexpr int32_t kMaxEmrRms = 4;

}  // namespace

// The clipboard's callbacks hold this, so a copied or moved model would have a clipboard that
// still works on the object it came from.
clsKzPropModel::clsKzPropModel(IKzDiagramPort* diagram)
    : m_Diagram(diagram),
      m_Clipboard({[this](int16_t i) { return TakeSnap(i); },
                   [this](int16_t i, const typKzSlotSnap& s) { PutSnap(i, s); },
                   [this](int16_t i, typKzSlotSnap& s) { return RefuseSnap(i, s); }, nullptr}) {}

int16_t clsKzPropModel::Load(int32_t KZId, int32_t curSlot) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_W = typKzPropWork{};
        m_Dirty = false;
        m_W.KZId = KZId;
        m_W.KzIdx = KZId - 1;
        // A slot number outside 1 to 8 opens the dialog on slot 1, so 0 and 9 both become 1.
        m_W.CurSlot = curSlot >= 1 && curSlot <= 8 ? curSlot : 1;
        m_W.SysRec = g_System;
        m_W.KzRec = g_KzUnitTbl.at(gfn_Index(m_W.KzIdx));
        const int16_t first = fn_FindKZSlotIdx(g_KzSlotTbl, KZId, -1);
        if (first < 0) {
            throw std::runtime_error("the unit has no slot rows");
        }
        // Slot[i] stands for slot i + 1 throughout the model, so the unit's eight rows must lie
        // together and in slot order in g_KzSlotTbl. A table that ends too early makes at() throw,
        // and the load fails.
        for (int32_t i = 0; i < 8; ++i) {
            m_W.Slot[gfn_Index(i)] = g_KzSlotTbl.at(gfn_Index(first + i));
        }
        g_DlgResult = -3;
        m_W.DlgResult = -3;
        ReadLists(true);
        m_W.ZoneAdj = gfn_GetZoneAdj(KZId);
        m_W.CoutAdj = gfn_GetCoutAdj(KZId);
        Recount();
        // The copies must be taken after the lists are read and before any edit: the save finds
        // added and removed RMs by comparing against them.
        m_W.RmOrg = m_W.Rm;
        m_W.RmOrgCnt = m_W.RmCnt;
        m_W.MusicOrg = m_W.Music;
        m_W.MusicOrgCnt = m_W.MusicCnt;
        m_W.EvSelIdx = EvListIndex();
        // -1 marks an entry without news; a committed save fills only the entries of RMs it added
        // or removed.
        for (int32_t i = 0; i < 8; ++i) {
            g_NewRm.KZId[gfn_Index(i)] = -1;
            g_NewRm.KZSlotNo[gfn_Index(i)] = -1;
            g_NewRm.RMNo[gfn_Index(i)] = -1;
        }
        ShowSlot(m_W.CurSlot);
        return 0;
    });
}

// Every list is read, each failure shown with its box; a list that could not be read stays
// empty with its Read flag cleared, and the dialog opens without what needs it.
void clsKzPropModel::ReadLists(bool all) {
    const int32_t k = m_W.KZId;
    // After an Apply all is false: m_W already holds the RMs, sources and EQ rows as saved, so
    // only the two link lists are fetched again.
    if (all) {
        m_W.RmRead = gfn_ReadChecked("gfn_ReadRM", m_W.Rm, m_W.RmCnt, k, 110,
                                     [&](auto& r) { return gfn_RmSelectRs(k, 0, 0, r); });
        m_W.MusicRead = gfn_ReadChecked("gfn_ReadMusic", m_W.Music, m_W.MusicCnt, k, 120,
                                        [&](auto& r) { return gfn_MusicSelectRs(k, 0, r); });
        m_W.EqRead = gfn_ReadChecked("gfn_ReadKZEQ", m_W.Eq, m_W.EqCnt, k, 410,
                                     [&](auto& r) { return gfn_KzEqSelectRs(k, 0, r); });
    }
    // Unit 1 links every zone; another unit the zones of its first SF unit, whose first bit
    // lies at ZoneAdj in the system-wide map. Apply reads the same selection again.
    const int32_t sf = k == 1 ? 0 : gfn_GetRelationSFID(k);
    m_W.ZoneRead = gfn_ReadChecked("gfn_ReadOutZone", m_W.ZoneList, m_W.ZoneCnt, sf, 220,
                                   [&](auto& r) { return gfn_OutZoneSelectRs(sf, 0, 0, r, 1); });
    m_W.CoutRead = gfn_ReadChecked("gfn_ReadCout", m_W.CoutList, m_W.CoutCnt, k, 210,
                                   [&](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); });
}

// Must run after each change to the RM list, or the limit checks work with old totals. Two RMs of
// 15 keys each give RmMngCnt 2 and SwCnt 30.
void clsKzPropModel::Recount() {
    m_W.RmMngCnt = m_W.RmCnt;
    int32_t keys = 0;
    for (int32_t i = 0; i < m_W.RmCnt; ++i) {
        keys += gfn_RmKeyCount(m_W.Rm[gfn_Index(i)].Device, m_W.Rm[gfn_Index(i)].Unit);
    }
    m_W.SwCnt = gfn_Int16(keys);
}

// Slot numbers start at 1 and the flags at 0, so slot 3 sets SlotChg[2]. The save skips a slot
// whose flag is not set, so an edit that misses this call is lost.
void clsKzPropModel::MarkSlot(int32_t slotNo) {
    m_W.SlotChg[gfn_Index(slotNo - 1)] = kTrue;
    m_Dirty = true;
}

void clsKzPropModel::SetName(const std::string& name) {
    m_W.KzRec.Name = name;
    m_Dirty = true;
}

// Choosing type 0 clears the EQ option bits at once, and going back to another type does not bring
// them back.
void clsKzPropModel::SetRunType(int16_t type) {
    m_W.SysRec.RunType = type;
    if (type == 0) {
        // The system type has no EQ slots; their rows and flags stay as they are.
        m_W.KzRec.EQOption = 0;
    }
    m_Dirty = true;
}

void clsKzPropModel::SetRunMode(int16_t mode) {
    m_W.SysRec.RunMode = mode;
    m_Dirty = true;
}

// k counts from 0 while EQ rows count from 1: k = 2 is option bit 4 and the row with EQNo 3.
// Switching a slot on sets only its bit; switching it off also zeroes the row's bands.
void clsKzPropModel::SetEqSlot(int16_t k, bool on) {
    if (!EqEditable()) {
        return;
    }
    const int32_t bit = 1 << k;
    if (on) {
        m_W.KzRec.EQOption |= bit;
    } else {
        m_W.KzRec.EQOption &= ~bit;
        // Without a row for the slot (none is created before a save) there is nothing to reset.
        for (int32_t i = 0; i < m_W.EqCnt; ++i) {
            typKzEq& eq = m_W.Eq[gfn_Index(i)];
            if (eq.EQNo == k + 1) {
                sb_InitKZEQBand(eq);
            }
        }
    }
    m_W.EqChg[gfn_Index(k)] = kTrue;
    m_Dirty = true;
}

// Bands 0 to 8 of an EQ row go back to 0; band 9 and the bypass keep their values.
void clsKzPropModel::sb_InitKZEQBand(typKzEq& eq) {
    for (int32_t b = 0; b < 9; ++b) {
        eq.EQBand[gfn_Index(b)] = 0;
    }
}

void clsKzPropModel::SetTimer(bool on) {
    m_W.KzRec.TimerOption = on ? 1 : 0;
    m_Dirty = true;
}

// When the stored option is not in the list EvSelIdx is -1, so choosing any of the three entries
// then counts as a change.
bool clsKzPropModel::SetEvSelect(int16_t listIdx) {
    if (listIdx == m_W.EvSelIdx || listIdx < 0 || listIdx > 2) {
        return false;
    }
    // List index and stored value part at the last entry: index 2 is stored as 3.
    static constexpr std::array<int32_t, 3> kStored{0, 1, 3};
    m_W.EvSelIdx = listIdx;
    m_W.KzRec.EVOption = kStored[gfn_Index(listIdx)];
    m_Dirty = true;
    return true;
}

int16_t clsKzPropModel::EvListIndex() const {
    return gfn_KzEvListIndex(m_W.KzRec.EVOption);
}

// A module below 3 has no place in the module list and shows index 0. A module of 3 or more that
// the list lacks leaves ModuleIdx as it was for the slot shown before.
void clsKzPropModel::ShowSlot(int32_t slotNo) {
    m_W.CurSlot = slotNo;
    const int32_t module = m_W.Slot[gfn_Index(slotNo - 1)].Module;
    if (module < 3) {
        m_W.ModuleIdx = 0;
    } else if (const int16_t idx = gfn_KzModuleIndex(module); idx >= 0) {
        m_W.ModuleIdx = idx;
    }
}

// Checks everything before it changes anything, so a refusal leaves the slot, its RMs and its
// source as they were. An option out of range returns 1, just like the slot's own option.
int16_t clsKzPropModel::SetSlotKind(int32_t slotNo, int16_t option) {
    typKzSlot& slot = m_W.Slot[gfn_Index(slotNo - 1)];
    if (option == gfn_KzSlotOption(slot.Module) || option < 0 || option > kKzOptAudio) {
        return 1;
    }
    if (!SlotsEditable()) {
        return -2;
    }
    // Mode 2 only tests the limits; it has to come before the call that adds the RMs, which does
    // not test them.
    if (option == kKzOptRm && fn_CtrlSlotRM(2, slotNo) != 0) {
        return -2;
    }
    // Both lists are updated whatever the old kind was: a slot going from RM to audio loses its
    // RMs here and gets a source on the next line.
    fn_CtrlSlotRM(option == kKzOptRm ? 1 : 0, slotNo);
    gsb_UpdMusic(m_W.Music, m_W.MusicCnt, option >= kKzOptCin ? 1 : 0, m_W.KZId, slotNo);
    // Module index 0 makes a new audio slot start with the first module of the list; SetModule
    // picks another one later.
    slot.Module = fn_GetSlotKind(option, 0);
    if (option == kKzOptNone) {
        slot.Name = gfn_GetDefNm("Slot-", m_W.KZId, slotNo, slot.Name);
    } else {
        slot.Name = fn_GetSlotModelName(slot.Module);
    }
    // The list beside the grid must follow the first module chosen above, but only when this slot
    // is the one shown.
    if (option == kKzOptAudio && slotNo == m_W.CurSlot) {
        m_W.ModuleIdx = 0;
    }
    MarkSlot(slotNo);
    return 0;
}

// The RM records of a slot: mode 0 removes them, 1 adds them (CheckRmLimits first), 2 checks
// the RM limits. 0, or -2 when mode 2 refuses.
int16_t clsKzPropModel::fn_CtrlSlotRM(int16_t mode, int32_t slotNo) {
    if (mode == 2) {
        return CheckRmLimits(slotNo);
    }
    if (mode == 1) {
        return AddSlotRms(slotNo);
    }
    // RmOrg is not touched, so a slot turned back into an RM input before the next Apply gets its
    // former RMs again.
    gsb_UpdRM(m_W.Rm, 0, m_W.KZId, slotNo, 0, m_W.RmCnt);
    Recount();
    return 0;
}

// The RMs a slot turned into an RM input would bring: its former RMs, or one new RM with 15
// keys. Refused when they would take the unit past 8 RMs (1/0) or 315 keys (1/3).
int16_t clsKzPropModel::CheckRmLimits(int32_t slotNo) {
    int32_t rms = 0;
    int32_t keys = 0;
    for (int32_t i = 0; i < m_W.RmOrgCnt; ++i) {
        const typRm& rm = m_W.RmOrg[gfn_Index(i)];
        if (rm.KZId == m_W.KZId && rm.KZSlotNo == slotNo) {
            ++rms;
            keys += gfn_RmKeyCount(rm.Device, rm.Unit);
        }
    }
    // A slot without former RMs is counted with the one RM that AddSlotRms will create for it.
    if (rms == 0) {
        rms = 1;
        keys = gfn_RmKeyCount(0, 0);
    }
    int16_t msg = -1;
    // The key limit is tested first, so message 3 wins when both limits are passed. With 300 keys
    // in use a new RM of 15 just fits at 315; with 301 it is refused.
    if (m_W.SwCnt + keys > kMaxKeys) {
        msg = 3;
    } else if (m_W.RmMngCnt + rms > kMaxRms) {
        msg = 0;
    }
    if (msg < 0) {
        return 0;
    }
    gfn_DspMsg(1, msg, kTrue, "", "", "");
    return -2;
}

// Brings back each former RM of the slot, with its settings, from RmOrg, and creates a new one
// only when there was none. The caller must have passed CheckRmLimits.
int16_t clsKzPropModel::AddSlotRms(int32_t slotNo) {
    bool restored = false;
    for (int32_t i = 0; i < m_W.RmOrgCnt; ++i) {
        const typRm& rm = m_W.RmOrg[gfn_Index(i)];
        if (rm.KZId == m_W.KZId && rm.KZSlotNo == slotNo) {
            // Cuts off elements beyond the count, so that the pushed row lands at index RmCnt.
            m_W.Rm.resize(gfn_Index(m_W.RmCnt));
            m_W.Rm.push_back(rm);
            m_W.RmCnt = gfn_Int16(m_W.RmCnt + 1);
            restored = true;
        }
    }
    // Restored rows were appended at the end, whatever their slot, so the list has to be put back
    // in order.
    if (restored) {
        gsb_SortRm(m_W.Rm, m_W.RmCnt);
    } else {
        gsb_UpdRM(m_W.Rm, 1, m_W.KZId, slotNo, 0, m_W.RmCnt);
    }
    Recount();
    // AfterCommit hands this to g_DlgResult; until an RM is added here it stays at the -3 set by
    // Load.
    m_W.DlgResult = 0;
    return 0;
}

// The new index is compared with ModuleIdx, which belongs to the slot shown, so slotNo has to be
// that slot. Only the slot record changes, which is why the slot must already be an audio slot
// with its source row.
bool clsKzPropModel::SetModule(int32_t slotNo, int16_t moduleIdx) {
    if (!SlotsEditable() || moduleIdx == m_W.ModuleIdx || moduleIdx < 0 ||
        moduleIdx >= kKzModuleCount) {
        return false;
    }
    m_W.ModuleIdx = moduleIdx;
    typKzSlot& slot = m_W.Slot[gfn_Index(slotNo - 1)];
    slot.Module = fn_GetSlotKind(kKzOptAudio, moduleIdx);
    slot.Name = gfn_KzModuleText(moduleIdx);
    MarkSlot(slotNo);
    return true;
}

int16_t clsKzPropModel::MusicIdx(int32_t slotNo) const {
    return gfn_GetMusicIdxEX(m_W.Music, m_W.MusicCnt, m_W.KZId, slotNo);
}

// The -1 covers both a slot without a source and lists that could not be read, so callers need a
// single test.
int16_t clsKzPropModel::EditableMusic(int32_t slotNo) const {
    return SlotsEditable() ? MusicIdx(slotNo) : int16_t{-1};
}

void clsKzPropModel::SetMusicName(int32_t slotNo, const std::string& name) {
    if (const int16_t m = EditableMusic(slotNo); m >= 0) {
        m_W.Music[gfn_Index(m)].Name = name;
        MarkSlot(slotNo);
    }
}

void clsKzPropModel::SetBgm(int32_t slotNo, bool on) {
    if (const int16_t m = EditableMusic(slotNo); m >= 0) {
        m_W.Music[gfn_Index(m)].BGM = on ? 1 : 0;
        MarkSlot(slotNo);
    }
}

bool clsKzPropModel::LinkRowValid(int16_t grid, int32_t row) const {
    if (grid == kKzLinkZone) {
        if (row < 1 || row > m_W.ZoneCnt) {
            return false;
        }
        // Unit 1 may link each zone row in the list; another unit only those whose SF unit belongs
        // to it.
        return m_W.KZId == 1 ||
               gfn_GetRelationKZID(m_W.ZoneList[gfn_Index(row - 1)].SFId) == m_W.KZId;
    }
    if (row < 1 || row > m_W.CoutCnt) {
        return false;
    }
    return m_W.CoutList[gfn_Index(row - 1)].KZId == m_W.KZId;
}

namespace {

// The byte of bit row + adj - 1 of a source's zone or control-output map, with its mask;
// nullptr for a bit past the map's end, which no row can link.
uint8_t* LinkByte(typMusic& music, int16_t grid, int32_t bit, uint8_t& mask) {
    // Bit 10 lies in byte 1 under mask 4. The pointer returned leads into the caller's record, so
    // writing through it changes that record.
    const int32_t byte = bit / 8;
    mask = static_cast<uint8_t>(1U << (bit % 8));
    if (bit < 0) {
        return nullptr;
    }
    if (grid == kKzLinkZone) {
        return byte < static_cast<int32_t>(music.Zone.size()) ? &music.Zone[gfn_Index(byte)]
                                                              : nullptr;
    }
    return byte < static_cast<int32_t>(music.Cout.size()) ? &music.Cout[gfn_Index(byte)] : nullptr;
}

}  // namespace

// Rows start at 1 and bits at 0, hence the - 1. Row 3 with an adjustment of 16 is bit 18, that is
// byte 2 under mask 4.
int32_t clsKzPropModel::LinkBit(int16_t grid, int32_t row) const {
    return row + (grid == kKzLinkZone ? m_W.ZoneAdj : m_W.CoutAdj) - 1;
}

bool clsKzPropModel::LinkSet(int32_t slotNo, int16_t grid, int32_t row) const {
    const int16_t m = MusicIdx(slotNo);
    if (m < 0) {
        return false;
    }
    // LinkByte needs a record it could write to, so this const method looks the bit up in a copy.
    typMusic music = m_W.Music[gfn_Index(m)];
    uint8_t mask = 0;
    const uint8_t* byte = LinkByte(music, grid, LinkBit(grid, row), mask);
    return byte != nullptr && (*byte & mask) != 0;
}

// Flips one bit without marking the slot, so that SetAllLinks can mark it once for many rows.
// False means that nothing was changed.
bool clsKzPropModel::FlipLink(int32_t slotNo, int16_t grid, int32_t row) {
    const int16_t m = EditableMusic(slotNo);
    if (m < 0 || !LinkRowValid(grid, row)) {
        return false;
    }
    uint8_t mask = 0;
    uint8_t* byte = LinkByte(m_W.Music[gfn_Index(m)], grid, LinkBit(grid, row), mask);
    if (byte == nullptr) {
        return false;
    }
    *byte = static_cast<uint8_t>(*byte ^ mask);
    return true;
}

void clsKzPropModel::ToggleLink(int32_t slotNo, int16_t grid, int32_t row) {
    if (FlipLink(slotNo, grid, row)) {
        MarkSlot(slotNo);
    }
}

int32_t clsKzPropModel::SetAllLinks(int32_t slotNo, int16_t grid, bool on) {
    const int32_t count = grid == kKzLinkZone ? m_W.ZoneCnt : m_W.CoutCnt;
    int32_t changed = 0;
    for (int32_t row = 1; row <= count; ++row) {
        // Only rows in the wrong state are flipped, since flipping a right one would undo it. With
        // 10 valid rows, 4 of them linked, on = true flips 6 and returns 6.
        if (LinkSet(slotNo, grid, row) != on && FlipLink(slotNo, grid, row)) {
            ++changed;
        }
    }
    if (changed > 0) {
        MarkSlot(slotNo);
    }
    return changed;
}

// The clipboard does its work through TakeSnap, RefuseSnap and PutSnap; the slot is marked only
// when Run reports a change.
bool clsKzPropModel::GridAction(int16_t action, int16_t idx, int16_t savedUndoFlag,
                                int32_t savedUndoRow) {
    if (idx < 0 || idx > 7 || !SlotsEditable()) {
        return false;
    }
    if (!m_Clipboard.Run(action, idx, {g_GridClipFlag, savedUndoFlag, savedUndoRow})) {
        return false;
    }
    MarkSlot(idx + 1);
    return true;
}

// The part of the snapshot that does not fit the slot's kind stays at its default, as does the RM
// or source of a slot whose row is not found.
typKzSlotSnap clsKzPropModel::TakeSnap(int16_t idx) const {
    typKzSlotSnap snap;
    snap.Slot = m_W.Slot[gfn_Index(idx)];
    sb_BldKZSlotRelation(idx + 1, snap);
    return snap;
}

// The RM or the music source of the slot in snap.Slot, by the slot's kind.
void clsKzPropModel::sb_BldKZSlotRelation(int32_t slotNo, typKzSlotSnap& snap) const {
    if (snap.Slot.Module == kKzSlotRm) {
        if (const int16_t r = gfn_GetRMIdx(m_W.Rm, m_W.RmCnt, m_W.KZId, slotNo, -1, -1); r >= 0) {
            snap.Rm = m_W.Rm[gfn_Index(r)];
        }
    } else if (snap.Slot.Module >= kKzSlotCin) {
        if (const int16_t m = MusicIdx(slotNo); m >= 0) {
            snap.Music = m_W.Music[gfn_Index(m)];
        }
    }
}

// The snapshot may come from another slot, so its key is replaced by that of the target slot
// before anything is stored.
void clsKzPropModel::PutSnap(int16_t idx, const typKzSlotSnap& snap) {
    const int32_t slotNo = idx + 1;
    const int32_t k = m_W.KZId;
    typKzSlot slot = snap.Slot;
    slot.KZId = k;
    slot.KZSlotNo = slotNo;
    if (slot.Module == kKzSlotNone) {
        slot.Name = gfn_GetDefNm("Slot-", k, slotNo, slot.Name);
    }
    // The record has to be stored first, because sb_UpdKZSlotRelation takes the new kind from
    // m_W.Slot and not from snap.
    m_W.Slot[gfn_Index(idx)] = slot;
    sb_UpdKZSlotRelation(slotNo, snap);
    if (slotNo == m_W.CurSlot) {
        ShowSlot(slotNo);
    }
}

// The RM and source rows of a slot after its record changed: the RM of an RM slot or the
// source of an input slot, both from snap with the slot's own key, and none of the others.
void clsKzPropModel::sb_UpdKZSlotRelation(int32_t slotNo, const typKzSlotSnap& snap) {
    const int32_t k = m_W.KZId;
    const typKzSlot& slot = m_W.Slot[gfn_Index(slotNo - 1)];
    // These two calls first make or remove the rows to suit the new kind; the code below then
    // fills the row found under the slot's key with the snapshot's contents.
    gsb_UpdRM(m_W.Rm, slot.Module == kKzSlotRm ? 1 : 0, k, slotNo, 0, m_W.RmCnt);
    gsb_UpdMusic(m_W.Music, m_W.MusicCnt, slot.Module >= kKzSlotCin ? 1 : 0, k, slotNo);
    if (slot.Module == kKzSlotRm) {
        const int16_t r = gfn_GetRMIdx(m_W.Rm, m_W.RmCnt, k, slotNo, -1);
        typRm rm = snap.Rm;
        rm.KZId = k;
        rm.KZSlotNo = slotNo;
        // The pasted RM takes over the number of the row it fills, not the one it had in the slot
        // it was copied from.
        rm.RMNo = m_W.Rm[gfn_Index(r)].RMNo;
        m_W.Rm[gfn_Index(r)] = rm;
        gsb_SetDefRMNm(m_W.Rm, m_W.RmCnt);
    } else if (slot.Module >= kKzSlotCin) {
        const int16_t m = MusicIdx(slotNo);
        typMusic music = snap.Music;
        music.KZId = k;
        music.KZSlotNo = slotNo;
        music.Name = gfn_GetDefNm("Ain-", k, slotNo, music.Name);
        m_W.Music[gfn_Index(m)] = music;
    }
    Recount();
}

// Putting an RM slot on slot idx: the slot's own RM, when it has one, is replaced.
bool clsKzPropModel::RefuseSnap(int16_t idx, const typKzSlotSnap& snap) const {
    if (snap.Slot.Module != kKzSlotRm) {
        return false;
    }
    const int32_t c = gfn_RmKeyCount(snap.Rm.Device, snap.Rm.Unit);
    int32_t replaced = 0;
    int32_t replacedEmr = 0;
    int32_t o = 0;
    if (m_W.Slot[gfn_Index(idx)].Module == kKzSlotRm) {
        const typKzSlotSnap own = TakeSnap(idx);
        // The RM being replaced gives its place and its keys back before the new one is counted.
        replaced = 1;
        replacedEmr = gfn_GetRMAttr(own.Rm);
        o = gfn_RmKeyCount(own.Rm.Device, own.Rm.Unit);
    }
    int16_t msg = -1;
    // With eight RMs in the unit, a paste onto an RM slot leaves 8 - 1 = 7 and passes, while one
    // onto another kind of slot is refused.
    if (m_W.RmMngCnt - replaced >= kMaxRms) {
        msg = 2;
    } else if (gfn_GetRMAttr(snap.Rm) == 1 &&
               gfn_GetEmrRMCntEX(m_W.Rm, m_W.RmCnt) - replacedEmr >= kMaxEmrRms) {
        msg = 1;
    } else if (m_W.SwCnt - o > kMaxKeys - c) {
        // Example: with 310 keys in use, 15 of them in the slot's own RM, an RM of 20 keys
        // compares 295 with 295 and passes at exactly 315; one of 21 keys is refused.
        msg = 4;
    }
    if (msg < 0) {
        return false;
    }
    gfn_DspMsg(1, msg, kTrue, "", "", "");
    return true;
}
