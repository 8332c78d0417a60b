/*
 * Holds the working copy of the supervision patterns and turns grid clicks into bit changes in it.
 * Load reads the lists, keeps a second copy of the patterns as stored, then masks the
 * external-fault bits and derives the row maps. Toggle, Rename, SetCout and GridAction change the
 * working copy and raise the pattern's changed flag. Save passes the flags to the table writer and
 * clears them only after success. Pattern indexes count from 0, grid rows from 1.
 */
#include "settings/sv/SvFactModel.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SelectionBits.h"
#include "data/model/SettingTexts.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SvFactTable.h"
#include "platform/IndexCast.h"
#include "platform/RuntimeFault.h"
#include "settings/SettingRead.h"

namespace {

// Bit 0 is the lowest bit of byte 0, so bit 10 tests byte 1 with mask 4. A bit past the end of the
// map reads as clear; callers rule out negative bits beforehand.
bool BitSet(std::span<const uint8_t> map, int32_t bit) {
    const auto byte = gfn_Index(bit / 8);
    return byte < map.size() && (map[byte] & (1u << (bit % 8))) != 0;
}

// Only the four keys that place an input are compared, so a different name or function does not
// matter.
bool SameInput(const typCIn& a, const typCIn& b) {
    return a.KZId == b.KZId && a.SFId == b.SFId && a.SFSlotNo == b.SFSlotNo && a.TermNo == b.TermNo;
}

}  // namespace

// The callbacks look up m_W when they are called, so a Load that replaces the working set needs no
// new clipboard wiring.
clsSvFactModel::clsSvFactModel()
    : m_Clipboard({[this](int16_t i) { return m_W.SavPFRec[gfn_Index(i)]; },
                   [this](int16_t i, const typSavPF& snap) {
                       typSavPF& rec = m_W.SavPFRec[gfn_Index(i)];
                       // Put aside because the assignment below overwrites the whole record, its
                       // number included.
                       const int32_t id = rec.SvFactID;
                       rec = snap;
                       rec.SvFactID = id;
                   },
                   nullptr, nullptr}) {}

int16_t clsSvFactModel::ReadLists() {
    const int32_t k = m_W.EditKzId;
    // The chain stops at the first list that fails and the later ones are not read, so Load has to
    // throw the partial set away.
    const bool read = gfn_ReadChecked("gfn_ReadSavPF", m_W.SavPFRec, m_W.SavPFCnt, k, 360,
                                      [](auto& r) { return gfn_SerSelectRs(0, r); }) &&
                      gfn_ReadChecked("gfn_ReadRM", m_W.RmRec, m_W.RmCnt, k, 110,
                                      [k](auto& r) { return gfn_RmSelectRs(k, 0, 0, r); }) &&
                      gfn_ReadChecked("gfn_ReadOutZone", m_W.ZoneRec, m_W.ZoneCnt, 0, 220,
                                      [](auto& r) { return gfn_OutZoneSelectRs(0, 0, 0, r, 1); }) &&
                      gfn_ReadChecked("gfn_ReadCout", m_W.CoutRec, m_W.CoutCnt, k, 210,
                                      [k](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); }) &&
                      gfn_ReadChecked("gfn_ReadAmp", m_W.AmpRec, m_W.AmpCnt, 0, 100,
                                      [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); }) &&
                      gfn_ReadChecked("gfn_ReadCIn", m_W.CinRec, m_W.CinCnt, k, 200,
                                      [k](auto& r) { return gfn_CtrInSelectRs(k, 0, 0, r, 0); });
    return read ? 0 : -2;
}

int16_t clsSvFactModel::Load(int32_t KZId) {
    m_W = typSvFactWork{};
    m_W.EditKzId = KZId;
    if (ReadLists() != 0) {
        m_W = typSvFactWork{};
        return -2;
    }
    // Copied before the mask, so a bit the mask clears still differs from the stored copy when the
    // pattern is saved later.
    m_W.SavPFStored = m_W.SavPFRec;
    const auto kz = gfn_Index(KZId - 1);
    // KZId counts from 1 and the table from 0. An id outside the table leaves EvUse at 0, and the
    // EV grid then has no row.
    m_W.EvUse = KZId >= 1 && kz < g_KzUnitTbl.size() && g_KzUnitTbl[kz].EVOption >= 1 ? 1 : 0;
    m_W.SfCnt = g_KzStatus.SfCnt;
    m_W.SAmpSfCnt = static_cast<int16_t>(std::count_if(
        g_SfUnitTbl.begin(), g_SfUnitTbl.end(), [](const typSf& sf) { return sf.SAmpUse == 1; }));
    // OldUse is Use as the file holds it, taken before the mask below changes anything.
    for (const typSavPF& rec : m_W.SavPFRec) {
        m_W.OldUse.push_back(rec.Use);
    }
    // Keeps the order of CinRec, so row r of the external-fault grid is the r-th match in the
    // unit's input list.
    for (const typCIn& in : m_W.CinRec) {
        if (in.Function == kExtFaultFunction) {
            m_W.ExtCinRec.push_back(in);
        }
    }
    m_W.ExtCinCnt = static_cast<int16_t>(m_W.ExtCinRec.size());
    gfn_MaskExtFaultCin(m_W.SavPFRec, m_W.CinRec);
    // The maps need their size before the loop, which writes by index, and must be derived after
    // the mask, or they would show marks that the stored bits no longer have.
    m_W.ExtFaultMap.resize(m_W.SavPFRec.size());
    for (int32_t i = 0; i < m_W.SavPFCnt; ++i) {
        DeriveExtFaultRow(i);
    }
    return 0;
}

// Goes by the flags and compares no records, so a mark toggled on and off again still counts as a
// change.
bool clsSvFactModel::Dirty() const {
    return gfn_GetChgCnt(m_W.SavPFChg, 315) > 0;
}

int32_t clsSvFactModel::ExtFaultPosition(int32_t row) const {
    if (row < 1 || row > m_W.ExtCinCnt) {
        return 0;
    }
    // In the header's example row 2 is smoke, found at offset 2 of CinRec, which gives position 3.
    // If two inputs had the same keys, the first would be taken.
    const typCIn& ext = m_W.ExtCinRec[gfn_Index(row - 1)];
    const auto pos = std::find_if(m_W.CinRec.begin(), m_W.CinRec.end(),
                                  [&](const typCIn& in) { return SameInput(in, ext); });
    return pos == m_W.CinRec.end() ? 0 : static_cast<int32_t>(pos - m_W.CinRec.begin()) + 1;
}

std::vector<uint8_t> clsSvFactModel::ExtFaultRow(const typSavPF& rec) const {
    // Rounds up to whole bytes: 9 inputs give (9 + 7) / 8 = 2. Without inputs one zero byte
    // remains.
    std::vector<uint8_t> row(std::max<std::size_t>(1, (m_W.ExtCinRec.size() + 7) / 8), 0);
    for (int32_t r = 1; r <= m_W.ExtCinCnt; ++r) {
        const int32_t p = ExtFaultPosition(r);
        // Both maps count bits from 0: row 2 at position 3 tests stored bit 2 and sets bit 1 of
        // the row map.
        if (p > 0 && BitSet(rec.ExtFaultCin, p - 1)) {
            row[gfn_Index((r - 1) / 8)] |= static_cast<uint8_t>(1u << ((r - 1) % 8));
        }
    }
    return row;
}

void clsSvFactModel::DeriveExtFaultRow(int32_t idx) {
    m_W.ExtFaultMap[gfn_Index(idx)] = ExtFaultRow(m_W.SavPFRec[gfn_Index(idx)]);
}

int16_t clsSvFactModel::CoutEntry(int32_t idx) const {
    const typSavPF& rec = m_W.SavPFRec[gfn_Index(idx)];
    // The added 1 makes room for the none entry: index 2 becomes entry 3, and a result of -1
    // becomes 0.
    return static_cast<int16_t>(
        gfn_GetCOutIdx(m_W.CoutRec, m_W.CoutCnt, rec.KZId, rec.SFId, rec.SFSlotNo, rec.TermNo, -1) +
        1);
}

void clsSvFactModel::ShowPattern(int32_t idx) {
    m_W.CoutIdx = CoutEntry(idx);
}

// The new entry is compared with CoutIdx, which belongs to the pattern last shown. ShowPattern
// must therefore have run for this same idx, or a real choice could pass for no change.
bool clsSvFactModel::SetCout(int32_t idx, int16_t entry) {
    if (entry < 0 || entry > m_W.CoutCnt) {
        return false;
    }
    typSavPF& rec = m_W.SavPFRec[gfn_Index(idx)];
    // The entry shown changes nothing, except the none entry shown for an output the unit does
    // not have: choosing it lets go of that output's keys.
    const bool foreignKeys = rec.KZId != 0 || rec.SFId != 0 || rec.SFSlotNo != 0 || rec.TermNo != 0;
    if (entry == m_W.CoutIdx && !(entry == 0 && foreignKeys)) {
        return false;
    }
    m_W.CoutIdx = entry;
    // Gives the reference below something to bind to for entry 0, which has no element entry - 1.
    const typCOut none{};
    const typCOut& c = entry == 0 ? none : m_W.CoutRec[gfn_Index(entry - 1)];
    rec.KZId = entry == 0 ? 0 : c.KZId;
    rec.SFId = entry == 0 ? 0 : c.SFId;
    rec.SFSlotNo = entry == 0 ? 0 : c.SFSlotNo;
    rec.TermNo = entry == 0 ? 0 : c.TermNo;
    MarkChanged(idx);
    return true;
}

// An index outside the 316 flags is ignored, not reported.
void clsSvFactModel::MarkChanged(int32_t idx) {
    if (idx >= 0 && idx < 316) {
        m_W.SavPFChg[gfn_Index(idx)] = kTrue;
    }
}

typSavePlan clsSvFactModel::PlanSave() const {
    typSavePlan plan;
    plan.ProgressOwner = 3;
    plan.ProgressTotal = gfn_GetChgCnt(m_W.SavPFChg, 315);
    plan.ReportKey = m_W.EditKzId;
    // Only the patterns written count as used before: the others keep Use in the file.
    std::vector<int32_t> oldUse(m_W.OldUse.size(), 0);
    // An unflagged pattern with stored Use 1 goes in as 0, so the second step cannot take it for
    // one that has just fallen from 1 to 0.
    for (std::size_t i = 0; i < oldUse.size() && i < m_W.SavPFChg.size(); ++i) {
        oldUse[i] = m_W.SavPFChg[i] == kTrue ? m_W.OldUse[i] : 0;
    }
    const int32_t key = g_CurKzId;
    // The step owns copies of the rows and flags, so edits made after planning do not reach it.
    // The stored patterns go in by pointer, so the model must outlive the plan.
    plan.Add("gsb_WriteSavPF" + gfn_CallArgs({plan.ProgressTotal}), 0,
             [rows = m_W.SavPFRec, n = m_W.SavPFCnt, flags = m_W.SavPFChg, key,
              stored = &m_W.SavPFStored]() mutable {
                 // Cuts the flags to one per pattern: 315 rows take the first 315 of the 316
                 // flags. There must not be more rows than flags.
                 const std::vector<int16_t> chg(flags.begin(), flags.begin() + rows.size());
                 return gsb_WriteSavPF(rows, n, chg, key, 361, *stored);
             });
    plan.Add("gsb_UpdReldatSvFact", 0,
             [oldUse, rows = m_W.SavPFRec] { return gsb_UpdReldatSvFact(oldUse, rows); });
    return plan;
}

int16_t clsSvFactModel::Save() {
    if (gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave()) != 0) {
        return -2;
    }
    // Reached only after the plan succeeded. Unflagged patterns keep their old OldUse and stored
    // copy, because the file still holds those values.
    for (std::size_t i = 0; i < m_W.SavPFRec.size() && i < m_W.SavPFChg.size(); ++i) {
        if (m_W.SavPFChg[i] == kTrue) {
            m_W.OldUse[i] = m_W.SavPFRec[i].Use;
            m_W.SavPFStored[i] = m_W.SavPFRec[i];
        }
    }
    std::fill(m_W.SavPFChg.begin(), m_W.SavPFChg.end(), kFalse);
    return 0;
}

// Unit sf with number k lands in row 2 * (sf - 1) + k, so 2-1 is row 3 and bit 2 of DS. Load
// empties the names, so this must run after each Load and before the DS grid is built.
void clsSvFactModel::sb_SetDSName(const std::string& prefix) {
    m_W.DsName.clear();
    if (g_System.RunType == 0) {
        for (int32_t sf = 1; sf <= m_W.SfCnt; ++sf) {
            for (int32_t k = 1; k <= 2; ++k) {
                m_W.DsName.push_back(gfn_DsName(prefix, sf, k));
            }
        }
    }
    m_W.DsCnt = static_cast<int16_t>(m_W.DsName.size());
}

int32_t clsSvFactModel::GridRows(int16_t grid) const {
    switch (grid) {
        case kSvGridRM:
            return m_W.RmCnt;
        case kSvGridEV:
            return m_W.EvUse;
        case kSvGridKZ:
            return 1;
        case kSvGridSF:
            return m_W.SfCnt;
        case kSvGridExtFault:
            return m_W.ExtCinCnt;
        case kSvGridAmp:
            return m_W.AmpCnt;
        case kSvGridSAmp:
            // One unit with a standby amplifier is enough to give every SF unit a row, which keeps
            // row and unit number equal.
            return m_W.SAmpSfCnt > 0 ? m_W.SfCnt : 0;
        case kSvGridSpeaker:
            return m_W.ZoneCnt;
        case kSvGridDS:
            return m_W.DsCnt;
        case kSvGridCinFault:
            // The first 16 inputs have no row here: 20 inputs give 4 rows, and 16 or fewer give
            // none.
            return std::max(0, m_W.CinCnt - 16);
        default:
            return 0;  // the connection and bus grids are never filled
    }
}

std::vector<uint8_t> clsSvFactModel::Marks(int32_t idx, int16_t grid, int32_t col) const {
    if (grid == kSvGridExtFault) {
        return m_W.ExtFaultMap[gfn_Index(idx)];
    }
    // The member functions need a writable record, so a copy serves this const method; the bytes
    // are copied out before it goes away.
    typSavPF rec = m_W.SavPFRec[gfn_Index(idx)];
    const std::span<uint8_t> member = gfn_SvFactGrid(grid).Member(rec, col);
    return {member.begin(), member.end()};
}

bool clsSvFactModel::Toggleable(int16_t grid, int32_t row) const {
    if (row < 1 || row > GridRows(grid)) {
        return false;
    }
    if (grid == kSvGridCinFault) {
        // Row 1 stands for the seventeenth input, index 16, hence row + 15.
        const typCIn& in = m_W.CinRec[gfn_Index(row + 15)];
        return in.SFId != 0 && in.CinFaultCheck == 1;
    }
    return true;
}

int16_t clsSvFactModel::Toggle(int32_t idx, int16_t grid, int32_t row, int32_t col) {
    const typSvFactGridDef& def = gfn_SvFactGrid(grid);
    return gfn_Guard(def.Toggle, int16_t{-1}, [&]() -> int16_t {
        if (idx < 0 || idx >= m_W.SavPFCnt || !Toggleable(grid, row)) {
            return -1;
        }
        typSavPF& rec = m_W.SavPFRec[gfn_Index(idx)];
        const std::span<uint8_t> member = def.Member(rec, col);
        if (member.empty()) {
            return -1;
        }
        // An external input without a position yields bit -1, which the check below turns into a
        // fault before any byte is touched.
        const int32_t bit =
            grid == kSvGridExtFault ? ExtFaultPosition(row) - 1 : def.BitOffset + row - 1;
        if (bit < 0 || gfn_Index(bit / 8) >= member.size()) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        // The shown mark decides: for external faults that is the row map, which always
        // agrees with the stored bit.
        std::vector<uint8_t>* rowMap =
            grid == kSvGridExtFault ? &m_W.ExtFaultMap[gfn_Index(idx)] : nullptr;
        // The new state is decided once and written to both maps, so the stored bit and the shown
        // mark cannot part.
        const bool set = rowMap != nullptr ? !BitSet(*rowMap, row - 1) : !BitSet(member, bit);
        const auto flip = [set](std::span<uint8_t> map, int32_t b) {
            const uint8_t mask = static_cast<uint8_t>(1u << (b % 8));
            map[gfn_Index(b / 8)] = set ? static_cast<uint8_t>(map[gfn_Index(b / 8)] | mask)
                                        : static_cast<uint8_t>(map[gfn_Index(b / 8)] & ~mask);
        };
        // Bit 9, for example, changes only mask 2 of byte 1 and leaves the seven other bits alone.
        flip(member, bit);
        if (rowMap != nullptr) {
            flip(*rowMap, row - 1);
        }
        // Use is worked out from the flipped marks, and the name from Use, so this order must
        // stay.
        rec.Use = gfn_GetUseStateSvFact(rec);
        SettleName(idx);
        MarkChanged(idx);
        return set ? 1 : 0;
    });
}

void clsSvFactModel::SettleName(int32_t idx) {
    typSavPF& rec = m_W.SavPFRec[gfn_Index(idx)];
    // The pattern number passed on counts from 1, so index 0 goes in as 1.
    gfn_GetPtnNm(kPtnNameSavPF, rec.Name, rec.Use, m_W.EditKzId, idx + 1);
}

void clsSvFactModel::Rename(int32_t idx, const std::string& name) {
    if (idx < 0 || idx >= m_W.SavPFCnt) {
        return;
    }
    // SettleName is not called here, so no default name takes the place of the typed text.
    m_W.SavPFRec[gfn_Index(idx)].Name = name;
    MarkChanged(idx);
}

bool clsSvFactModel::GridAction(int16_t action, int16_t idx,
                                const clsSlotClipboard<typSavPF>::typSaved& saved) {
    // The index is tested before Run, so the clipboard callbacks get no slot outside the list.
    // When Run reports no change, the name, row map and flag stay as they are.
    if (idx < 0 || idx >= m_W.SavPFCnt || !m_Clipboard.Run(action, idx, saved)) {
        return false;
    }
    SettleName(idx);
    DeriveExtFaultRow(idx);
    MarkChanged(idx);
    return true;
}
