#pragma once
// The output-zone matrix without widgets: which background-music source each zone of one base
// pattern takes. Rows are the pattern model's zones, columns its BGM sources; a cell is the
// zone's bit in that source's base-zone row of the pattern.
//
// Marking a zone for a source moves its whole amplifier group with it: every zone of the
// group that takes some source, and the clicked zone, take the clicked source instead.
// Groups are runs of rows: a zone of an amplifier or pilot-tone module starts one, the zones
// of a five-station amplifier start one when their SF unit and slot differ from the last such
// zone's, and selector zones join the row above. For example, with rows
//
//     1 SF1 slot 1 kind 4   2 SF1 slot 1 kind 4   3 SF1 slot 2 kind 3   4 SF2 slot 1 kind 4
//
// rows 1-3 are one group and row 4 starts the next, though its slot number is the same.
//
// The matrix writes nothing: Save hands its rows back in the result, and the pattern model
// (clsPtnSetModel::TakeMatrix) flags and writes what differs in its own save.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "ui/common/InvalidRows.h"

// What the pattern dialog hands over and gets back.
struct typMtxRequest {
    int32_t KZId = 0;
    int32_t BasePtnID = 0;
    int32_t SlotNo = 0;              // the source chosen on the base page
    int32_t ZoneRow = 0;             // the zone row last clicked there
    std::string Title;               // the base pattern's name as listed
    std::vector<typBaseZone> Zones;  // every base-zone row of the unit; the result after Save
    std::vector<typOutZone> OutZone;
    std::vector<typMusic> Sources;  // BGM sources of audio-input slots, in the order read
    int32_t ZoneAdj = 0;
    bool Saved = false;  // Save ran at least once
};

class clsMatrixModel {
  public:
    explicit clsMatrixModel(typMtxRequest& request);

    int32_t Rows() const { return static_cast<int32_t>(m_R.OutZone.size()); }
    int32_t Sources() const { return static_cast<int32_t>(m_R.Sources.size()); }
    // Whether zone row (from 1) takes source column (from 0).
    bool Marked(int32_t row, int32_t source) const;
    // First and last row of the amplifier group of row.
    int32_t GroupStart(int32_t row) const { return m_GrpStr.at(static_cast<std::size_t>(row - 1)); }
    int32_t GroupEnd(int32_t row) const { return m_GrpEnd.at(static_cast<std::size_t>(row - 1)); }
    bool Greyed(int32_t row) const;
    bool Dirty() const { return m_Dirty; }

    // Double-click or Space on (row, source). -1, changing nothing, for a greyed row, a row
    // or source outside the grid, a bit beyond the map or a source the pattern has no row for.
    int16_t sb_CtrlDblClick(int32_t row, int32_t source);
    // Hands the working rows back into the request and clears the flags.
    void Save();

  private:
    void sb_SetSameAmpGrp();
    int16_t RowOf(int32_t source) const;  // the pattern's base-zone row of a source, or -1
    void SetBit(int32_t row, int32_t source, bool on);

    typMtxRequest& m_R;
    std::vector<typBaseZone> m_Zone;
    std::vector<int32_t> m_GrpStr;
    std::vector<int32_t> m_GrpEnd;
    typInvRow m_InvRow;
    bool m_Dirty = false;
};
