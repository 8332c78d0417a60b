#pragma once
// The initial volume dialog without widgets: the working set of one KZ unit (its eleven
// source rows and, on unit 1, the amplifier rows), each edit as a method, the two lists'
// clipboards, the save and Send.
//
// Source row r (1 to 11) is element r - 1 of the unit's InitVol; its kind tells whether it
// takes a value (fitted): rows 1 to 8 by the module of slot r, row 9 by the EV option 1 or 3,
// row 10 by the EV option 2 or 3, row 11 always. Amplifier row r is the r-th non-standby
// amplifier of the installation, listed only on unit 1, whose initial volumes alone the unit
// takes (operation kind 4 sends unit 1 and the amplifiers).
//
// Nothing reaches the file or g_KzUnitTbl before Save() commits. Send stores the pending rows
// inside a transaction, runs the transfer of kind 4 through the unit link on the same
// connection and rolls the transaction back whatever the outcome: the file, the globals,
// the change flags and the dirty state are as before.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "settings/vol/VolRangeClip.h"

class IUnitLink;

enum enmInitVolList : int16_t { kVolListM = 0, kVolListA = 1 };

// Kinds of the rows 9 to 11, besides the module codes of the slot rows.
enum enmInitVolRowKind : int16_t {
    kVolRowNone = 0,
    kVolRowEvAlarm = -1,
    kVolRowEvEvac = -2,
    kVolRowLine = -3,
};

inline constexpr int32_t kVolSourceRows = 11;
inline constexpr int32_t kVolAmpRowsMax = 81;
// The caption rows of the row names (table "InitVolSet"): kinds -1, -2, -3 and an empty slot.
inline constexpr int16_t kVolCapEvAlarm = 18;
inline constexpr int16_t kVolCapEvEvac = 19;
inline constexpr int16_t kVolCapLine = 20;
inline constexpr int16_t kVolCapEmpty = 21;

struct typInitVolWork {
    int32_t KZId = 0;
    typKz Kz;
    std::array<int16_t, 12> RowKind{};
    std::vector<typMusic> Music;
    int16_t MusicCnt = 0;
    std::vector<typRm> Rm;
    int16_t RmCnt = 0;
    std::vector<typAmp> Amp;  // the listed amplifiers, standby ones left out
    int16_t AmpCnt = 0;
    std::array<int16_t, 12> ChgM{};
    std::array<int16_t, kVolAmpRowsMax> ChgA{};
    int32_t SelRowM = 1;  // the rows selected when the dialog opens
    int32_t SelRowA = 1;
};

class clsInitVolModel {
  public:
    // Builds the working set of unit KZId. curKzSlot above 1 preselects that source row (a
    // music source's popup), else the first fitted row; curSfId/curSfSlot preselect the
    // amplifier row (row 1 when that amplifier is not listed). 0, or -2 when a list could not
    // be read (reported; the dialog must not open).
    int16_t Load(int32_t KZId, int32_t curKzSlot, int32_t curSfId, int32_t curSfSlot);

    const typInitVolWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    // The amplifier list is shown on unit 1 only.
    bool ShowsAmps() const { return m_W.KZId == 1; }
    int32_t Rows(int16_t list) const;

    // Source row r takes a value (1 to 11; any other row does not).
    bool fn_ChkMdlSet(int32_t row) const;
    bool Fitted(int16_t list, int32_t row) const;
    // The name of a source row: a source's name or the caption row its kind names.
    std::string RowName(int32_t row, const std::vector<std::string>& captions) const;
    std::string AmpName(int32_t row) const;
    int32_t Value(int16_t list, int32_t row) const;
    bool Changed(int16_t list, int32_t row) const;
    // Whether a range holds a row that takes a value (the source slider is enabled then).
    bool RangeFitted(int16_t list, int32_t first, int32_t last) const;

    // The slider: every fitted row of first..last takes value; the number of rows written.
    int32_t SetRange(int16_t list, int32_t first, int32_t last, int32_t value);
    // The value editor on one row: False (nothing changes) for an unfitted row or a value
    // outside -21..0.
    bool SetValue(int16_t list, int32_t row, int32_t value);

    // A grid popup command on the list's range; the rows it wrote are flagged.
    typVolGridResult GridCommand(int16_t list, int16_t cmd, int32_t first, int32_t last);
    const clsVolRangeClip& Clip(int16_t list) const { return m_Clip[static_cast<size_t>(list)]; }

    // The save as data: the flagged amplifier rows, then the unit's row once.
    typSavePlan PlanSave();
    // Runs the plan; after a commit g_KzUnitTbl takes the unit's row. 0, or -2 (nothing
    // saved, flags and dirty state kept).
    int16_t Save();
    // Save, then the change flags cleared.
    int16_t Apply();

    // Send is offered on unit 1 when the link runs kind 4.
    bool CanSend(const IUnitLink& link) const;
    // Stores the pending rows for the transfer, runs it and takes them back. 0 when the
    // transfer ran, -2 when it was not offered or the rows could not be stored (reported).
    int16_t Send(IUnitLink& link);

  private:
    // The number of lists that could not be read (each shown); they stay empty.
    int16_t ReadLists();
    void SetRowKinds();
    void Preselect(int32_t curKzSlot, int32_t curSfId, int32_t curSfSlot);
    int32_t& ValueRef(int16_t list, int32_t row);
    void Flag(int16_t list, int32_t row);
    bool HasChgM() const;

    typInitVolWork m_W;
    bool m_Dirty = false;
    std::array<clsVolRangeClip, 2> m_Clip;
};
