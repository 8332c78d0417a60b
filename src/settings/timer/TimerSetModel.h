#pragma once
// The timer dialog without widgets: the working set of one KZ unit's day programs with their
// 32 timer events each, its week and holiday rows, the pattern lists whose names the events
// show and the summer-time copy of the system record; every edit of the day page as a method
// (program Use and its cascade, the two grid clipboards, the time entry, the time-bar drag,
// the sort through the scratch table) and the save.
//
// A program's Use follows from its events; every change to an event ends in sb_SetUseState of
// the event's own program, which names the program and, when it went out of use, takes it out
// of the week and holiday rows. For example, with week row 2 on program 3:
//
//     TakeEvent(64, interrupt)  first event of program 3 gets a function
//       sb_SetUseState(2)          Use 1, Name "DAYPROG-3", DayChg(2)
//     sb_CtrlGridMenuE(kGridCut, 64) the only function goes
//       sb_SetUseState(2)          Use 0, Name "", week row 2: DayProgramID 0, WeekChg(1)
//
// The event detail dialog hands its event to TakeEvent(); nothing reaches the file, g_System
// or the shown rows before Save() commits, and a failed save leaves the flags and the working
// set as they were (settings/SavePlan.h). The scratch table TempTimerEvent, used only by the
// sort, is a temporary table of the project connection: the file never holds it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"
#include "settings/timer/TimerCalendar.h"

inline constexpr int32_t kTmrEventsPerDay = 32;
inline constexpr int32_t kTmrEventSlots = 321;  // 10 programs of 32, and one spare

// Mouse pointers of a time bar: no drag, edge drag, whole move.
inline constexpr int16_t kTmrPtrArrow = 0;
inline constexpr int16_t kTmrPtrEdge = 9;
inline constexpr int16_t kTmrPtrWhole = 15;

// What one mouse move of a bar drag did.
inline constexpr int16_t kTmrDragNone = 0;
inline constexpr int16_t kTmrDragMoved = 1;
inline constexpr int16_t kTmrDragEnded = 2;

struct typTimerSetWork {
    int32_t KZId = 0;
    std::vector<typDayTimer> DayTimer;
    std::vector<typTimerEvent> TimerEvent;
    std::vector<typWeekTimer> WeekTimer;
    std::vector<typHolidayTimer> HolidayTimer;
    std::vector<typIntPtn> IntPtn;
    std::vector<typEvPtn> EvPtn;
    std::vector<typBasePtn> BasePtn;
    std::vector<typCOutPtn> COutPtn;
    std::vector<typVolPtn> VolPtn;
    typSystem SysRec;
    // Rows read: 0 day programs, 1 events, 2 week rows, 3 holiday programs, 4 interrupt,
    // 5 EV, 6 base, 7 control-output, 8 volume patterns.
    std::array<int16_t, 9> Cnt{};
    // Which of the lists the dialog edits were read when it opened (0 to 3 as in Cnt). A list
    // that could not be read is empty, and nothing of it is edited or saved.
    std::array<bool, 4> Read{true, true, true, true};

    std::array<int16_t, 11> DayChg{};
    std::array<int16_t, kTmrEventSlots> EventChg{};
    // Events that the event detail dialog handed back (they carry EventChg as well).
    std::array<int16_t, kTmrEventSlots> EventDtlChg{};
    std::array<int16_t, 8> WeekChg{};
    std::array<int16_t, 41> HolidayChg{};
    int16_t SummerChg = 0;
    // The holiday date lists: years FirstYear to FirstYear + 20, and the day lists of start
    // and end.
    int32_t FirstYear = 0;
    std::array<typDayList, 2> HolidayDays{{{28, -1}, {28, -1}}};
    // The summer-time day lists, start and end ("01".."Count").
    std::array<typDayList, 2> SummerDays{};

    int32_t DayRow = 1;      // the msgDay row whose program the event list shows
    int32_t EventRow = 1;    // the current event row
    int32_t HolidayRow = 1;  // the current holiday row
    int32_t EventBase = 0;   // (DayRow - 1) x 32
    std::vector<int32_t> DayIdList{0};
    std::array<int16_t, 22> ListIdx{};
    std::string NoneText;
    std::array<std::string, 10> AbiCaption{};

    typDayTimer DayClipRec;
    typDayTimer DayUndoRec;
    std::array<typTimerEvent, 33> DayClipEvent{};
    std::array<typTimerEvent, 33> DayUndoEvent{};
    typTimerEvent EventClipRec;
    typTimerEvent EventUndoRec;
    typHolidayTimer HolidayClipRec;
    typHolidayTimer HolidayUndoRec;
    // Per grid (0 msgDay, 1 msgEvent, 2 msgHoliday, 3 spare) the popup's clip and undo state.
    std::array<int16_t, 4> GridClipFlag{};
    std::array<int16_t, 4> GridUndoFlag{};
    std::array<int32_t, 4> GridUndoRow{};

    // Time entry: the rows when the overlay opened and the times its cells showed then.
    bool EntryOpen = false;
    int32_t EditEventRow = 1;
    int32_t EditDayRow = 1;
    int32_t EditTopRow = 1;
    int32_t EditCol = 1;
    int16_t TimeBoxIdx = 0;
    std::string EntryShownStr;
    std::string EntryShownEnd;

    std::array<int32_t, kTmrEventSlots> StrGroup{};
    std::array<int32_t, kTmrEventSlots> EndGroup{};

    // Time-bar drag.
    int16_t Dragging = 0;
    int32_t DragEvent = 0;
    int16_t DragPointer = kTmrPtrArrow;
    int32_t DragStrTime = 0;
    int32_t DragEndTime = 0;
    int32_t DragStrGroup = 0;
    int32_t DragEndGroup = 0;
    int32_t DragX = 0;
};

// What sb_SetUseState changed besides the program itself, for the form to repaint.
struct typUseCascade {
    int32_t DayIdx = 0;
    bool WentOutOfUse = false;
    std::vector<int32_t> WeekRows;     // week rows (0-6) that lost the program
    std::vector<int32_t> HolidayRows;  // holiday rows (0-39) that lost it
};

class clsTimerSetModel {
  public:
    // Reads the working set of unit KZId (the nine reads; a failed read is logged and gives
    // no rows) and takes the captions of the function column and of the "none" entry.
    void Load(int32_t KZId);
    void SetTexts(const std::string& noneText, const std::array<std::string, 9>& abiCaption);

    const typTimerSetWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    int32_t KZId() const { return m_W.KZId; }

    // Texts of the event list.
    std::string AbiStr(int32_t idx) const;
    std::string PtnName(int32_t idx) const;
    // Start and end as "hh:mm"; the end is empty for a function without end time.
    std::string StrCell(int32_t idx) const;
    std::string EndCell(int32_t idx) const;
    // The name shown for day program idx: its Name when used, empty otherwise.
    std::string DayCell(int32_t idx) const;
    bool HasEndTime(int32_t idx) const;
    int32_t EventIdx(int32_t row) const { return m_W.EventBase + row - 1; }

    // Day programs. ShowDay makes program row (1-10) the one the event list shows; False when
    // it already was.
    bool ShowDay(int32_t row);
    void SetEventRow(int32_t row) { m_W.EventRow = row; }
    // Makes holiday row `row` the shown one; the day-program list position follows it.
    void SetHolidayRow(int32_t row) {
        m_W.HolidayRow = row;
        SetHolidayListIdx();
    }
    // Derives program dayIdx's Use from its events, names it and, once out of use, takes it
    // out of the week and holiday rows; flags the program.
    typUseCascade sb_SetUseState(int32_t dayIdx);
    void RenameDay(int32_t dayIdx, const std::string& name);
    // A popup action (enmGridAction) on program dayIdx with its 32 events. True when it
    // changed the program (every action but copy).
    bool sb_CtrlGridMenuD(int16_t action, int32_t dayIdx, typUseCascade* cascade = nullptr);
    // A popup action on event idx; undo works on the recorded event wherever it lies.
    bool sb_CtrlGridMenuE(int16_t action, int32_t idx, typUseCascade* cascade = nullptr);
    // The popup's clip and undo state of grid g.
    void SetPopupState(int16_t g, int16_t clip, int16_t undo, int32_t undoRow);

    // The event detail dialog's result for event idx: taken over, end time derived, Use
    // derived for its program, flagged.
    typUseCascade TakeEvent(int32_t idx, const typTimerEvent& rec);
    // For a function without end time: EndTime = StrTime + 1 minute. True when it changed.
    bool DeriveEndTime(int32_t idx);
    // The time groups of every event (SetGroups of one event) for the time bars.
    void sb_SetTimeGroup();
    void SetGroups(int32_t idx);

    // Time entry over event row `row` of the shown program, column col (1 start, 2 end).
    // Returns the column the focus goes to (1 when the function has no end time).
    int32_t OpenEntry(int32_t row, int32_t topRow, int32_t col);
    void CloseEntry() { m_W.EntryOpen = false; }
    bool EntryOpen() const { return m_W.EntryOpen; }
    const typTimerEvent& EntryEvent() const;
    void SetTimeBoxIdx(int16_t idx) { m_W.TimeBoxIdx = idx; }
    // A typed change of one pair: time 0 start, 1 end, t the four-digit text.
    void SetEntryTime(int16_t which, const std::string& t);
    // Enter in the start minute of a function without end time: end = start + 1 minute.
    void DeriveEntryEnd();
    // The check of the pending entry: 0 accepted (or none open), else message 16/1, 16/2 or
    // 16/5's number.
    int16_t CheckEntry() const;
    // An accepted entry: groups recomputed, flagged when its times differ from those shown
    // when it opened. True when the shown cells change.
    bool CommitEntry();

    // Time bars. Bar hover over event idx at bar x (in quarter hours, not yet rounded).
    int16_t BarPointer(int32_t idx, double x, int16_t current) const;
    // Press: starts a drag with the given pointer; False when it is no drag pointer.
    bool BarPress(int32_t idx, double x, int16_t pointer);
    int16_t BarMove(double x, double y, double height);
    // Release: True when the event was flagged.
    bool BarRelease();

    // The scratch table: built at load (False when it cannot be: no sort), dropped at unload.
    bool fn_BldTempTbl();
    void DropTempTable();
    // Sorts the shown program; the new row of the event that stood in row selRow, or 0 when
    // the scratch table failed (nothing changes).
    int32_t fn_SortTimerEvent(int32_t selRow);

    // The entries of every day-program list: the none text, then the names of the programs
    // in use (position k stands for DayIdList[k]).
    std::vector<std::string> DayChoices() const;
    // Week row i (0 Sunday to 6 Saturday) takes list position p: program, Use and name
    // follow, the row is flagged. False when p is the position the row already shows.
    bool ChooseWeek(int32_t i, int32_t p);
    // The holiday program of HolidayRow takes list position p, as a week row does (its
    // default name "HOLIDAYPROG-" and its number).
    bool ChooseHoliday(int32_t p);
    // The first holiday program, used or not, whose start date is later than its end date
    // (compared as texts); -1 when every program is in order, -2 when the check itself
    // failed (reported; the save is refused). Summer time is not checked.
    int32_t FirstDisorderedHoliday() const;
    // The typed name of holiday program k, flagged.
    void RenameHoliday(int32_t k, const std::string& name);
    // A popup action (enmGridAction) on holiday program k with the holiday list's own
    // clipboard and undo record: cut, clear and paste keep the program's KZId and Id, undo
    // gives back the program as it was before the last of them. After every action but
    // copy the name is derived, k becomes the shown program and it is flagged; True then.
    bool GridActionH(int16_t action, int32_t k);
    // Shows holiday program k in the date lists (ListIdx 8-13 and the day lists): a value
    // the lists lack (a year outside FirstYear..FirstYear + 20, a text that is no date)
    // selects nothing, and the stored text stays.
    void ShowHoliday(int32_t k);
    // A pick in the year (part 0), month (1) or day (2) list of a side (0 start, 1 end) of
    // the shown program: False when it is the position shown. A month pick, or a year pick
    // in February, fits the day list; the date written is the three lists' (a part that
    // selects nothing becomes the first entry).
    bool EditHolidayCombo(int32_t side, int32_t part, int32_t idx);
    // A date picked in a side's month view: False when it is the stored date.
    bool PickHolidayDate(int32_t side, int32_t year, int32_t month, int32_t day);
    // The date a side's month view shows: the stored date, or the nearest the view's range
    // FirstYear..FirstYear + 20 holds (today's when the text is no date).
    typDateParts HolidayViewDate(int32_t side) const;

    // The date texts of the calendar lists as they show now: kinds 0, 2 and 3 the holiday
    // lists of side ("yyyy/mm/dd", "yyyy/mm/" and day without a leading zero, "yyyymmdd"),
    // 4 and 5 the start and end month views ("yyyymmdd"), 10, 12 and 13 the summer-time
    // lists of side as 0, 2 and 3 (year "2004"), 14 and 15 the summer-time month views, which
    // hold what the summer lists show. A list that selects nothing adds no text; any other
    // kind gives "".
    std::string fn_GetDateData(int16_t kind, int32_t side, int32_t day) const;

    // Summer time. Each side (0 start, 1 end) shows month, day and hour; its year list holds
    // only "2004". ShowSummer sets ListIdx 14-21 and the day lists from the stored texts: a
    // value the lists lack selects nothing (-1) and the text stays as it is.
    void ShowSummer();
    // A pick in the month (part 1), day (2) or hour (3) list of a side. False when it is the
    // position shown. A month or day writes 2004, month and day with the stored hour (a month
    // pick fits the day list; a missing month or day becomes the first); an hour keeps the
    // stored date, its year included.
    bool EditSummer(int32_t side, int32_t part, int32_t idx);
    void SetSummerEnabled(bool on);
    // Summer time of the system record.
    void SetSummer(const std::string& str, const std::string& end, int32_t enabled);

    // The save as data, from a copy of the working set with blank events reset.
    typSavePlan PlanSave();
    // Save: 0 committed (g_System and the working set take what was written, blank events
    // reset), -2 failed (rolled back, reported, nothing changes).
    int16_t Save();
    // Save, then the flags cleared.
    int16_t Apply();
    // Events that the save resets (function 0 with times other than "0000"-"0015").
    std::vector<int32_t> BlankEvents() const;

  private:
    void MarkEvent(int32_t idx);
    void MarkDay(int32_t dayIdx);
    void sb_SetDayTimerID();
    void SetWeekListIdx();
    void SetHolidayListIdx();
    void KeepEventKeys(typTimerEvent& ev, const typTimerEvent& keys) const;
    void sb_UpdStrTimeData();
    void sb_UpdEndTimeData();
    void KeepDragOrder();
    bool DragChanged() const;
    bool FinishDrag();
    bool ReadTempRows(int32_t d, std::vector<typTimerEvent>& rows);
    // Copy day program d's events of this unit into the scratch table: inserted as new rows,
    // or written over the rows of the same keys. False at the first write that fails.
    bool fn_AddTempTbl(int32_t d);
    bool fn_UpdTempTbl(int32_t d);
    bool CopyToTempTbl(int32_t d, int16_t (*write)(const typTimerEvent&, const std::string&));
    void ClearFlags();
    // The day list of a side fitted to the month its year and month lists show (holiday
    // page, summer-time page); keep moves a selected day past the month's end to its last.
    void sb_CtrlRelationControl(int32_t side, bool keep);
    void sb_CtrlRelationControlST(int32_t side, bool keep);
    // Gives the events without a function that the save writes the times "0000"-"0015" and
    // their flags, in the rows the save writes (the working set takes them after the commit).
    void sb_SetBlankEvent();

    typTimerSetWork m_W;
    bool m_Dirty = false;
    // The events as the planned save writes them: the working set with blank events reset.
    std::vector<typTimerEvent> m_SaveEvent;
    std::array<int16_t, kTmrEventSlots> m_SaveEventChg{};
};
