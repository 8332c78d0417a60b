/*
 * Edits a private copy of the request's zone rows, so the caller's rows stay as they were until
 * Save copies the result back. The constructor works out the amplifier groups once from the zone
 * list, so that list must keep its size and order afterwards. A double-click checks its row and
 * source first, then works through Marked and SetBit, which both find the source's row with RowOf.
 */
#include "settings/ptn/MatrixModel.h"

#include "data/model/Lookups.h"
#include "data/model/RowFind.h"
#include "data/model/SelectionBits.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"

namespace {

constexpr int32_t kFiveStationAmp = 4;

}  // namespace

clsMatrixModel::clsMatrixModel(typMtxRequest& request) : m_R(request), m_Zone(request.Zones) {
    gsb_InitZoneInvRow(m_InvRow, m_R.OutZone, static_cast<int16_t>(Rows()));
    sb_SetSameAmpGrp();
}

// The forward pass gives each row its group's first row and notes an end only on a group's last
// row; the backward pass fills the zeros between. With groups starting at rows 1 and 4 of 5, the
// ends go from 0,0,3,0,5 to 3,3,3,5,5.
void clsMatrixModel::sb_SetSameAmpGrp() {
    const int32_t n = Rows();
    m_GrpStr.assign(gfn_Index(n), 0);
    m_GrpEnd.assign(gfn_Index(n), 0);
    int32_t lastSf = -1;
    int32_t lastSlot = -1;
    for (int32_t r = 1; r <= n; ++r) {
        const typOutZone& z = m_R.OutZone[gfn_Index(r - 1)];
        const int16_t s = fn_FindSFSlotIdx(g_SfSlotTbl, z.SFId, z.SFSlotNo);
        const int32_t module = s < 0 ? 0 : g_SfSlotTbl[gfn_Index(s)].Module;
        // Row 1 must start a group, because a joining row copies its start from the row above.
        bool starts = r == 1 || module == 2 || module == 10 || module == 9 || module == 11;
        if (module == kFiveStationAmp) {
            // The zones of one five-station amplifier share its SF unit and slot.
            starts = starts || z.SFId != lastSf || z.SFSlotNo != lastSlot;
            lastSf = z.SFId;
            lastSlot = z.SFSlotNo;
        }
        m_GrpStr[gfn_Index(r - 1)] = starts ? r : m_GrpStr[gfn_Index(r - 2)];
        if (starts && r > 1) {
            m_GrpEnd[gfn_Index(r - 2)] = r - 1;
        }
    }
    if (n > 0) {
        m_GrpEnd[gfn_Index(n - 1)] = n;
    }
    for (int32_t r = n - 1; r >= 1; --r) {
        if (m_GrpEnd[gfn_Index(r - 1)] == 0) {
            m_GrpEnd[gfn_Index(r - 1)] = m_GrpEnd[gfn_Index(r)];
        }
    }
}

int16_t clsMatrixModel::RowOf(int32_t source) const {
    const int32_t slot = m_R.Sources[gfn_Index(source)].KZSlotNo;
    return gfn_GetBaseZoneIdx(m_Zone, static_cast<int16_t>(m_Zone.size()), m_R.KZId, m_R.BasePtnID,
                              slot, -1);
}

bool clsMatrixModel::Greyed(int32_t row) const {
    return m_R.KZId != 1 && m_InvRow.RowState.at(gfn_Index(row - 1)) != m_R.KZId;
}

bool clsMatrixModel::Marked(int32_t row, int32_t source) const {
    const int16_t k = RowOf(source);
    if (k < 0) {
        return false;
    }
    // Bits count from 1: n = 10 is bit 1 of its byte, as (10 - 1) % 8 = 1.
    const int32_t n = row + m_R.ZoneAdj;
    const auto& zone = m_Zone[gfn_Index(k)].Zone;
    return (zone[gfn_Index(gfn_GetBitArrayIdx(n))] >> ((n - 1) % 8) & 1) != 0;
}

// The source must have a row, which sb_CtrlDblClick checks beforehand. A bit that already has the
// wanted value leaves m_Dirty alone.
void clsMatrixModel::SetBit(int32_t row, int32_t source, bool on) {
    if (Marked(row, source) == on) {
        return;
    }
    const int32_t n = row + m_R.ZoneAdj;
    auto& zone = m_Zone[gfn_Index(RowOf(source))].Zone;
    const int16_t e = gfn_GetBitArrayIdx(n);
    zone[gfn_Index(e)] = static_cast<uint8_t>(gfn_GetBitArrayData(n, zone, e, on ? 1 : -1));
    m_Dirty = true;
}

int16_t clsMatrixModel::sb_CtrlDblClick(int32_t row, int32_t source) {
    if (row < 1 || row > Rows() || source < 0 || source >= Sources() || Greyed(row) ||
        row + m_R.ZoneAdj > kZonePositions || RowOf(source) < 0) {
        return -1;
    }
    // Unmarking touches the clicked zone alone, not its group.
    if (Marked(row, source)) {
        SetBit(row, source, false);
        return 0;
    }
    // Each zone loses its old sources before it takes the new one; a zone that had none stays
    // empty unless it was the one clicked.
    for (int32_t i = GroupStart(row); i <= GroupEnd(row); ++i) {
        bool held = i == row;
        for (int32_t q = 0; q < Sources(); ++q) {
            if (RowOf(q) >= 0 && Marked(i, q)) {
                held = true;
                SetBit(i, q, false);
            }
        }
        if (held && i + m_R.ZoneAdj <= kZonePositions) {
            SetBit(i, source, true);
        }
    }
    return 0;
}

void clsMatrixModel::Save() {
    m_R.Zones = m_Zone;
    m_R.Saved = true;
    m_Dirty = false;
}
