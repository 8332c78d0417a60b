/*
 * Holds a working copy of one unit's initial volumes and amplifier rows, takes edits on it, and
 * writes the changed rows to the database. Load fills the copy, and the row kinds it works out
 * decide through Fitted which rows edits may touch. Slider and editor edits pass through SetRange
 * and popup commands through GridCommand; both write by way of ValueRef and mark rows with Flag.
 * PlanSave turns those marks into write steps, which Save commits and Send runs only for the
 * duration of a transfer. Load has to come first, since the other methods read the working copy it
 * builds.
 */
#include "settings/vol/InitVolModel.h"

#include <algorithm>
#include <stdexcept>

#include "comm/CommState.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/model/Lookups.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"
#include "settings/vol/VolKeyFilter.h"
#include "shell/UnitLink.h"

namespace {

// The unit's key in the database error reports of the amplifier and unit writers.
constexpr int16_t kVolAmpWriteCtx = 101;
constexpr int16_t kKzWriteCtx = 12;

}  // namespace

// The order of the steps matters: SetRowKinds reads the EV option from the unit copied just before
// it, and Preselect needs both the row kinds and the amplifier list. Since m_W.Kz is a copy, edits
// stay out of g_KzUnitTbl until Save puts it back.
int16_t clsInitVolModel::Load(int32_t KZId, int32_t curKzSlot, int32_t curSfId, int32_t curSfSlot) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_W = typInitVolWork{};
        m_Dirty = false;
        // Empties both clipboards, so nothing copied under a previously loaded unit can be pasted
        // into this one.
        m_Clip = {};
        m_W.KZId = KZId;
        m_W.Kz = g_KzUnitTbl.at(gfn_Index(KZId - 1));
        SetRowKinds();
        ReadLists();
        Preselect(curKzSlot, curSfId, curSfSlot);
        return 0;
    });
}

void clsInitVolModel::SetRowKinds() {
    // The unit's slots must be eight consecutive rows of g_KzSlotTbl, starting at first. Row 3,
    // for example, takes its kind from element first + 2 and keeps it in RowKind[2].
    const int16_t first = gfn_GetKZSlotIdx(g_KzSlotTbl, m_W.KZId, -1);
    if (first < 0 || gfn_Index(first + 7) >= g_KzSlotTbl.size() ||
        g_KzSlotTbl[gfn_Index(first)].KZId != m_W.KZId) {
        throw std::runtime_error("the KZ unit has no slot rows");
    }
    for (int32_t r = 1; r <= 8; ++r) {
        m_W.RowKind[gfn_Index(r - 1)] =
            static_cast<int16_t>(g_KzSlotTbl[gfn_Index(first + r - 1)].Module);
    }
    // Option 1 fits row 9 alone, option 2 row 10 alone, and option 3 both; any other value leaves
    // both rows without a volume.
    const int32_t ev = m_W.Kz.EVOption;
    m_W.RowKind[8] = ev == 1 || ev == 3 ? kVolRowEvAlarm : kVolRowNone;
    m_W.RowKind[9] = ev == 2 || ev == 3 ? kVolRowEvEvac : kVolRowNone;
    m_W.RowKind[10] = kVolRowLine;
}

int16_t clsInitVolModel::ReadLists() {
    const int32_t k = m_W.KZId;
    // Every list is read, each failure shown with its box; a list that could not be read stays
    // empty and the dialog goes on without its rows (names of the sources, amplifier rows).
    // The save writes the unit's volumes and the amplifier rows listed, none of them taken
    // from a list that failed.
    int16_t failed = 0;
    failed += gfn_ReadChecked("gfn_ReadMusic", m_W.Music, m_W.MusicCnt, k, 120,
                              [&](auto& r) { return gfn_MusicSelectRs(k, 0, r); })
                  ? 0
                  : 1;
    failed += gfn_ReadChecked("gfn_ReadRM", m_W.Rm, m_W.RmCnt, k, 110,
                              [&](auto& r) { return gfn_RmSelectRs(k, 0, 0, r); })
                  ? 0
                  : 1;
    // On any other unit AmpCnt stays 0, so Rows gives 0 and Fitted refuses every amplifier row.
    if (k != 1) {
        return failed;
    }
    std::vector<typAmp> all;
    int16_t n = 0;
    if (!gfn_ReadChecked("gfn_ReadAmp", all, n, k, 100,
                         [](auto& r) { return gfn_AmpSelectRs(0, 0, r, 1); })) {
        return static_cast<int16_t>(failed + 1);
    }
    // Row numbers count the kept amplifiers only: if the second of three is on standby, rows 1 and
    // 2 are the first and third. The limit keeps each row inside ChgA, which has kVolAmpRowsMax
    // elements.
    for (int32_t i = 0; i < n && m_W.AmpCnt < kVolAmpRowsMax; ++i) {
        if (all[gfn_Index(i)].StandbyFlg == 0) {
            m_W.Amp.push_back(all[gfn_Index(i)]);
            ++m_W.AmpCnt;
        }
    }
    return failed;
}

void clsInitVolModel::Preselect(int32_t curKzSlot, int32_t curSfId, int32_t curSfSlot) {
    int32_t d = curKzSlot;
    // Slot 1 also goes through the search, so it is selected only if it is fitted. A slot from 2
    // to 11 is taken as it is, fitted or not. The search ends at row 11 at the latest, which
    // SetRowKinds always fits.
    if (d <= 1 || d > kVolSourceRows) {
        d = 1;
        while (d < kVolSourceRows && !fn_ChkMdlSet(d)) {
            ++d;
        }
    }
    m_W.SelRowM = d;
    const int16_t i = gfn_GetAmpIdx(m_W.Amp, m_W.AmpCnt, curSfId, curSfSlot);
    // The lookup gives a zero-based index while rows count from 1, so index 4 selects row 5. An
    // empty list also yields row 1.
    m_W.SelRowA = i >= 0 && i < m_W.AmpCnt ? i + 1 : 1;
}

int32_t clsInitVolModel::Rows(int16_t list) const {
    return list == kVolListM ? kVolSourceRows : m_W.AmpCnt;
}

bool clsInitVolModel::fn_ChkMdlSet(int32_t row) const {
    return row >= 1 && row <= kVolSourceRows && m_W.RowKind[gfn_Index(row - 1)] != kVolRowNone;
}

bool clsInitVolModel::Fitted(int16_t list, int32_t row) const {
    if (list == kVolListM) {
        return fn_ChkMdlSet(row);
    }
    return row >= 1 && row <= m_W.AmpCnt;
}

std::string clsInitVolModel::RowName(int32_t row, const std::vector<std::string>& captions) const {
    // A caption list that is too short gives an empty name instead of a read past its end.
    auto caption = [&](int16_t idx) {
        return gfn_Index(idx) < captions.size() ? captions[gfn_Index(idx)] : std::string();
    };
    if (row < 1 || row > kVolSourceRows) {
        return "";
    }
    const int16_t kind = m_W.RowKind[gfn_Index(row - 1)];
    switch (kind) {
        case kVolRowEvAlarm:
            return caption(kVolCapEvAlarm);
        case kVolRowEvEvac:
            return caption(kVolCapEvEvac);
        case kVolRowLine:
            return caption(kVolCapLine);
        case kVolRowNone:
            return caption(kVolCapEmpty);
        default:
            break;
    }
    // Module 1 is named from the Rm list by slot number, modules 2 to 18 from the music list. A
    // source that is not found gives an empty name, whereas other module codes get the empty-slot
    // caption.
    if (kind == 1) {
        for (int32_t i = 0; i < m_W.RmCnt; ++i) {
            if (m_W.Rm[gfn_Index(i)].KZSlotNo == row) {
                return m_W.Rm[gfn_Index(i)].Name;
            }
        }
        return "";
    }
    if (kind >= 2 && kind <= 18) {
        const int16_t i = gfn_GetMusicIdxEX(m_W.Music, m_W.MusicCnt, m_W.KZId, row);
        return i >= 0 ? m_W.Music[gfn_Index(i)].Name : "";
    }
    return caption(kVolCapEmpty);
}

std::string clsInitVolModel::AmpName(int32_t row) const {
    return Fitted(kVolListA, row) ? m_W.Amp[gfn_Index(row - 1)].Name : "";
}

// Returns a reference into the working copy, so assigning through it changes the volume but sets
// no change flag. Callers that write must also call Flag, or the save will leave the row out.
int32_t& clsInitVolModel::ValueRef(int16_t list, int32_t row) {
    if (list == kVolListM) {
        return m_W.Kz.InitVol.at(gfn_Index(row - 1));
    }
    return m_W.Amp.at(gfn_Index(row - 1)).InitVol;
}

int32_t clsInitVolModel::Value(int16_t list, int32_t row) const {
    return const_cast<clsInitVolModel*>(this)->ValueRef(list, row);
}

bool clsInitVolModel::Changed(int16_t list, int32_t row) const {
    if (list == kVolListM) {
        return row >= 1 && row <= kVolSourceRows && m_W.ChgM[gfn_Index(row - 1)] != 0;
    }
    return row >= 1 && row <= m_W.AmpCnt && m_W.ChgA[gfn_Index(row - 1)] != 0;
}

// Does not check the row itself; callers test Fitted first, which keeps the index inside the flag
// arrays.
void clsInitVolModel::Flag(int16_t list, int32_t row) {
    (list == kVolListM ? m_W.ChgM[gfn_Index(row - 1)] : m_W.ChgA[gfn_Index(row - 1)]) = kTrue;
    m_Dirty = true;
}

bool clsInitVolModel::RangeFitted(int16_t list, int32_t first, int32_t last) const {
    for (int32_t r = first; r <= last; ++r) {
        if (Fitted(list, r)) {
            return true;
        }
    }
    return false;
}

// A value out of range refuses the whole call, while unfitted rows are merely skipped. With EV
// option 1, a range of 9 to 10 writes row 9 only and returns 1. A row counts and is flagged even
// if it already held that value.
int32_t clsInitVolModel::SetRange(int16_t list, int32_t first, int32_t last, int32_t value) {
    if (value < kInitVolMin || value > kInitVolMax) {
        return 0;
    }
    int32_t written = 0;
    for (int32_t r = first; r <= last; ++r) {
        if (Fitted(list, r)) {
            ValueRef(list, r) = value;
            Flag(list, r);
            ++written;
        }
    }
    return written;
}

bool clsInitVolModel::SetValue(int16_t list, int32_t row, int32_t value) {
    return SetRange(list, row, row, value) == 1;
}

typVolGridResult clsInitVolModel::GridCommand(int16_t list, int16_t cmd, int32_t first,
                                              int32_t last) {
    // Clamps the range to the list; an empty amplifier list has 0 rows, so first exceeds last and
    // an empty result comes back.
    first = std::max(first, int32_t{1});
    last = std::min(last, Rows(list));
    if (first > last) {
        return {};
    }
    typVolRows rows;
    rows.Count = Rows(list);
    rows.Value = [this, list](int32_t r) -> int32_t& { return ValueRef(list, r); };
    rows.Fitted = [this, list](int32_t r) { return Fitted(list, r); };
    const typVolGridResult out = m_Clip[gfn_Index(list)].Run(cmd, rows, first, last);
    // Copying changes no volume, so it must not make the dialog dirty. For other commands the
    // flagged rows come from the result's undo range, not from the selection: UndoTop 3 with
    // UndoCnt 2 flags rows 3 and 4 where fitted.
    if (cmd != kVolCopy && !out.Refused) {
        for (int32_t r = out.UndoTop; r < out.UndoTop + out.UndoCnt; ++r) {
            if (Fitted(list, r)) {
                Flag(list, r);
            }
        }
    }
    return out;
}

bool clsInitVolModel::HasChgM() const {
    return std::any_of(m_W.ChgM.begin(), m_W.ChgM.begin() + kVolSourceRows,
                       [](int16_t f) { return f != 0; });
}

// All source volumes sit in the one unit record, so any number of changed source rows costs a
// single write. Three changed amplifiers plus changed source rows make a progress total of 4. The
// steps capture this and read m_W when they run, so the model must outlive the plan.
typSavePlan clsInitVolModel::PlanSave() {
    typSavePlan plan;
    plan.ReportKey = m_W.KZId;
    const int32_t amps = gfn_GetChgCnt(m_W.ChgA, kVolAmpRowsMax - 1);
    const bool unit = HasChgM();
    plan.ProgressTotal = amps + (unit ? 1 : 0);
    if (amps > 0) {
        plan.Add("gsb_WriteAmp" + gfn_CallArgs({m_W.AmpCnt, amps}), amps, [this] {
            return gsb_WriteAmp(m_W.Amp, m_W.AmpCnt, m_W.ChgA, m_W.KZId, kVolAmpWriteCtx);
        });
    }
    if (unit) {
        plan.Add("gsb_WriteKZ" + gfn_CallArgs({m_W.KZId}), 1,
                 [this] { return gsb_WriteKZ(m_W.Kz, kTrue, m_W.KZId, kKzWriteCtx); });
    }
    return plan;
}

int16_t clsInitVolModel::Save() {
    const bool unit = HasChgM();
    if (gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave()) != 0) {
        return -2;
    }
    // The global table is updated only after the plan has succeeded, so a failed save leaves it
    // matching the database. The change flags stay set here; Apply is what clears them.
    if (unit) {
        g_KzUnitTbl.at(gfn_Index(m_W.KZId - 1)) = m_W.Kz;
    }
    return 0;
}

int16_t clsInitVolModel::Apply() {
    if (Save() != 0) {
        return -2;
    }
    m_W.ChgM = {};
    m_W.ChgA = {};
    m_Dirty = false;
    return 0;
}

bool clsInitVolModel::CanSend(const IUnitLink& link) const {
    return m_W.KZId == 1 && link.Supports(kCommInitVol);
}

// Runs the same plan as Save but neither updates g_KzUnitTbl nor clears flags, so a later Save
// still has every pending row to write.
int16_t clsInitVolModel::Send(IUnitLink& link) {
    if (!CanSend(link)) {
        return -2;
    }
    uint8_t kind = kCommInitVol;
    int32_t unit = 1;
    return gfn_RunSavePlanUncommitted("cmdSend_Click", PlanSave(),
                                      [&] { link.CtrlComm(kind, unit); });
}
