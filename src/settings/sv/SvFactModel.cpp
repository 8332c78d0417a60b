#include "settings/sv/SvFactModel.h"

#include <algorithm>

#include "data/db/DbGlobals.h"
#include "data/model/RefUpkeep.h"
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
#include "settings/SettingRead.h"

namespace {

std::size_t At(int32_t i) {
    return static_cast<std::size_t>(i);
}

bool BitSet(std::span<const uint8_t> map, int32_t bit) {
    const auto byte = At(bit / 8);
    return byte < map.size() && (map[byte] & (1u << (bit % 8))) != 0;
}

bool SameInput(const typCIn& a, const typCIn& b) {
    return a.KZId == b.KZId && a.SFId == b.SFId && a.SFSlotNo == b.SFSlotNo && a.TermNo == b.TermNo;
}

}  // namespace

int16_t clsSvFactModel::ReadLists() {
    const int32_t k = m_W.EditKzId;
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
    const auto kz = At(KZId - 1);
    m_W.EvUse = KZId >= 1 && kz < g_KzUnitTbl.size() && g_KzUnitTbl[kz].EVOption >= 1 ? 1 : 0;
    m_W.SfCnt = g_KzStatus.SfCnt;
    m_W.SAmpSfCnt = static_cast<int16_t>(std::count_if(
        g_SfUnitTbl.begin(), g_SfUnitTbl.end(), [](const typSf& sf) { return sf.SAmpUse == 1; }));
    // OldUse is Use as the file holds it, taken before the mask below changes anything.
    for (const typSavPF& rec : m_W.SavPFRec) {
        m_W.OldUse.push_back(rec.Use);
    }
    for (const typCIn& in : m_W.CinRec) {
        if (in.Function == kExtFaultFunction) {
            m_W.ExtCinRec.push_back(in);
        }
    }
    m_W.ExtCinCnt = static_cast<int16_t>(m_W.ExtCinRec.size());
    gfn_MaskExtFaultCin(m_W.SavPFRec, m_W.CinRec);
    m_W.ExtFaultMap.resize(m_W.SavPFRec.size());
    for (int32_t i = 0; i < m_W.SavPFCnt; ++i) {
        DeriveExtFaultRow(i);
    }
    return 0;
}

bool clsSvFactModel::Dirty() const {
    return gfn_GetChgCnt(m_W.SavPFChg, 315) > 0;
}

std::vector<uint8_t> clsSvFactModel::ExtFaultRow(const typSavPF& rec) const {
    std::vector<uint8_t> row(std::max<std::size_t>(1, (m_W.ExtCinRec.size() + 7) / 8), 0);
    for (std::size_t r = 0; r < m_W.ExtCinRec.size(); ++r) {
        const auto pos = std::find_if(m_W.CinRec.begin(), m_W.CinRec.end(), [&](const typCIn& in) {
            return SameInput(in, m_W.ExtCinRec[r]);
        });
        const auto p = static_cast<int32_t>(pos - m_W.CinRec.begin());
        if (pos != m_W.CinRec.end() && BitSet(rec.ExtFaultCin, p)) {
            row[r / 8] = static_cast<uint8_t>(row[r / 8] | (1u << (r % 8)));
        }
    }
    return row;
}

void clsSvFactModel::DeriveExtFaultRow(int32_t idx) {
    m_W.ExtFaultMap[At(idx)] = ExtFaultRow(m_W.SavPFRec[At(idx)]);
}

int16_t clsSvFactModel::CoutEntry(int32_t idx) const {
    const typSavPF& rec = m_W.SavPFRec[At(idx)];
    for (int32_t k = 0; k < m_W.CoutCnt; ++k) {
        const typCOut& c = m_W.CoutRec[At(k)];
        if (c.KZId == rec.KZId && c.SFId == rec.SFId && c.SFSlotNo == rec.SFSlotNo &&
            c.TermNo == rec.TermNo) {
            return static_cast<int16_t>(k + 1);
        }
    }
    return 0;
}

void clsSvFactModel::ShowPattern(int32_t idx) {
    m_W.CoutIdx = CoutEntry(idx);
}

bool clsSvFactModel::SetCout(int32_t idx, int16_t entry) {
    if (entry == m_W.CoutIdx || entry < 0 || entry > m_W.CoutCnt) {
        return false;
    }
    m_W.CoutIdx = entry;
    typSavPF& rec = m_W.SavPFRec[At(idx)];
    const typCOut none{};
    const typCOut& c = entry == 0 ? none : m_W.CoutRec[At(entry - 1)];
    rec.KZId = entry == 0 ? 0 : c.KZId;
    rec.SFId = entry == 0 ? 0 : c.SFId;
    rec.SFSlotNo = entry == 0 ? 0 : c.SFSlotNo;
    rec.TermNo = entry == 0 ? 0 : c.TermNo;
    MarkChanged(idx);
    return true;
}

void clsSvFactModel::MarkChanged(int32_t idx) {
    if (idx >= 0 && idx < 316) {
        m_W.SavPFChg[At(idx)] = kTrue;
    }
}

typSavePlan clsSvFactModel::PlanSave() const {
    typSavePlan plan;
    plan.ProgressOwner = 3;
    plan.ProgressTotal = gfn_GetChgCnt(m_W.SavPFChg, 315);
    plan.ReportKey = m_W.EditKzId;
    // Only the patterns written count as used before: the others keep Use in the file.
    std::vector<int32_t> oldUse(m_W.OldUse.size(), 0);
    for (std::size_t i = 0; i < oldUse.size() && i < m_W.SavPFChg.size(); ++i) {
        oldUse[i] = m_W.SavPFChg[i] == kTrue ? m_W.OldUse[i] : 0;
    }
    const int32_t key = g_CurKzId;
    plan.Add("gsb_WriteSavPF" + gfn_CallArgs({plan.ProgressTotal}), 0,
             [rows = m_W.SavPFRec, n = m_W.SavPFCnt, flags = m_W.SavPFChg, key]() mutable {
                 const std::vector<int16_t> chg(flags.begin(), flags.begin() + rows.size());
                 return gsb_WriteSavPF(rows, n, chg, key, 361);
             });
    plan.Add("gsb_UpdReldatSvFact", 0,
             [oldUse, rows = m_W.SavPFRec] { return gsb_UpdReldatSvFact(oldUse, rows); });
    return plan;
}

int16_t clsSvFactModel::Save() {
    if (gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave()) != 0) {
        return -2;
    }
    for (std::size_t i = 0; i < m_W.SavPFRec.size() && i < m_W.SavPFChg.size(); ++i) {
        if (m_W.SavPFChg[i] == kTrue) {
            m_W.OldUse[i] = m_W.SavPFRec[i].Use;
        }
    }
    m_W.SavPFChg.fill(kFalse);
    return 0;
}
