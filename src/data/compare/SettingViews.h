#pragma once
// How a user sees each column of a project file: the one declaration the comparison of two
// projects, the dump of one (`--dump`) and the check of one read. It stands beside the columns'
// own declaration (gfn_ProjectTables) and names every column of it exactly once, either as a
// setting a window shows or as a column that no window and no unit shows, with the reason. A
// column added to a table without an entry here fails the declaration's test, so a new column
// must say whether it is compared.
//
// Nothing here is a text: every word is a caption row of the master text database (a window's
// own caption table where the window shows the word, the CmpPlace table for the words that
// name a place), so that each setting reads in the chosen language as its window reads it.
//
// Worked example. The KZ unit property window shows the operating type of the system as a
// choice of "BGM/PAGE" and "8x4 Matrix" (rows 7 and 8 of its caption table KZProperty) under
// the caption "Operating Type" (row 2). The declaration
//
//     {.Column = "RunType",
//      .Window = {"KZProperty", 0},
//      .Caption = {"KZProperty", 2},
//      .Kind = typShowKind::Choice,
//      .List = {"KZProperty", 7},
//      .ListCount = 2}
//
// makes a change of RunType from 0 to 1 read, in English,
//
//     KZ Unit Properties | KZ unit 1 "Hall" | Operating Type | BGM/PAGE -> 8x4 Matrix
//
// where the place "KZ unit 1 "Hall"" comes from the table's place parts: the word CmpPlace
// row kPlaceKz, the number in the row's KZId column and the name kz_tbl holds for that KZId.
//
// A run of numbered columns (InitVol1..InitVol11) has one entry under its prefix. Its Run says
// how the number tells the columns apart: each column's caption is the row Caption.Row plus
// (n - First) (RunInCaption), or each column is the same setting at another place, the place
// part RunPlace with the number n (RunInPlace), or the whole run is one setting whose value
// the Show function composes from every column (RunWhole: a set of zones, of outputs).
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/DbValue.h"

// One caption row of the master text database: the table and the row's position (0 first) in
// stored order. An empty Table is no caption.
struct typCaptionRef {
    const char* Table = nullptr;
    int16_t Row = -1;
    bool Empty() const { return Table == nullptr; }
};

// The words of places that many windows share: rows of the master table CmpPlace.
enum typPlaceWord : int16_t {
    kPlaceKz = 0,        // KZ unit
    kPlaceKzSlot = 1,    // Slot (of a KZ unit)
    kPlaceSf = 2,        // SF unit
    kPlaceSfSlot = 3,    // Slot (of an SF unit)
    kPlaceAmp = 4,       // Amplifier
    kPlaceZone = 5,      // Zone
    kPlaceRm = 6,        // Remote microphone
    kPlaceKey = 7,       // Key
    kPlaceEvent = 8,     // Event
    kPlaceCin = 9,       // Control input
    kPlaceCout = 10,     // Control output
    kPlaceDay = 11,      // Day program
    kPlaceWeekDay = 12,  // Weekday
    kPlaceHoliday = 13,  // Holiday
    kPlaceTimerEv = 14,  // Timer event
    kPlacePhase = 15,    // Phase
    kPlaceEq = 16,       // EQ
    kPlaceSystem = 17,   // System
    kPlaceFactor = 18,   // Supervision item
    kPlaceNone = 19,     // (none): an empty text
};
inline typCaptionRef gfn_PlaceWord(typPlaceWord word) {
    return {"CmpPlace", static_cast<int16_t>(word)};
}

// The name the same file gives a row another column refers to, and whether there is one.
// The engine answers these from the file being shown; a Show function asks them.
struct typSettingView;
class clsSetLists;
class clsShowContext {
  public:
    virtual ~clsShowContext() = default;
    // The table and the entry being shown (a Show function shared by several runs reads the
    // run's prefix from the entry's Column).
    virtual const std::string& Table() const = 0;
    virtual const typSettingView& Setting() const = 0;
    // The value of the shown column; in a RunWhole entry, of the run's first column.
    virtual const DbValue& Value() const = 0;
    // Another column of the same row, by its full name ("Zone3"). Fails with RuntimeFault
    // 3265 for a name the table lacks.
    virtual const DbValue& Column(const std::string& name) const = 0;
    // Column n of the shown entry's run ("Zone3" for n = 3 of the run Zone). An engine that
    // holds the row in the table's order reads it in place; this default asks Column.
    virtual const DbValue& RunColumn(int16_t n) const;
    // The caption in the chosen language; the empty text for a row the table lacks.
    virtual std::string Caption(typCaptionRef ref) const = 0;
    // The Name column of the row of table whose primary key is key (in the key's order), the
    // empty text when it is empty; found is set false when the file has no such row.
    virtual std::string NameOf(const std::string& table, const std::vector<int64_t>& key,
                               bool& found) const = 0;
    // Every row of table in the file, in the order of its primary key, each with its columns
    // in the table's order (runs expanded): the lists by which the windows number the zones,
    // control outputs and amplifiers a map selects (SetShow.h). An engine keeps the rows of
    // each table it is asked for once per file; this default holds none, and a map then shows
    // its numbers without names.
    virtual const std::vector<std::vector<DbValue>>& Rows(const std::string& table) const;
    // Whether a value names the rows it refers to by the names the file gives them, as the
    // comparison does, or by their words and numbers alone, as the listing does: there a
    // rename changes the renamed row's own line and no other.
    virtual bool Names() const { return true; }
    // What a Show function makes once for the file shown and keeps while the engine shows it
    // (the numbered lists of SetShow.h); nullptr from an engine that keeps nothing, where the
    // function makes what it needs on each call.
    virtual clsSetLists* SetLists() const { return nullptr; }
};

// The value shown followed by the value stored, in the language's brackets (CmpPunct.h):
// "No time-out (0)". A window shows
// some stored values with the same words (a time-out of 0 and of 21, a check box of 1 and of
// 2); each such value but the one the window writes is shown so, so that the listing and the
// comparison tell apart every two values a download sends apart.
std::string gfn_ShownAndStored(const clsShowContext& ctx, const std::string& shown,
                               const DbValue& stored);

// The setting the context shows, hidden by its window (typSettingView::ShownWhile), whose value
// shown would read shown: CmpWords' "(not shown)" followed by that value in brackets, the word
// alone for "(none)".
std::string gfn_HiddenText(const clsShowContext& ctx, const std::string& shown);

// Composes a shown value in the chosen language.
using typShowFn = std::string (*)(const clsShowContext& ctx);
// Whether the window shows the setting of the row the context stands at.
using typShownFn = bool (*)(const clsShowContext& ctx);

enum class typShowKind : uint8_t {
    NotCompared,  // Reason says why; nothing else is read
    Text,         // a text as typed (a name); empty shows CmpPlace's kPlaceNone
    Number,       // the whole number plus NumberBase, then Unit's word when there is one
    Choice,       // value v shows caption List.Row + (v - ListBase); outside ListCount: number
    OnOff,        // 0 shows List.Row, any other List.Row + 1 ("not in use" / "in use")
    Level,        // a volume level code, composed as the volume windows compose it
    Time,         // a stored time "hhmm" or "hh:mm", shown hh:mm
    Ref,          // a row of RefTable: its number (plus NumberBase) and its name in the file
    Custom,       // Show composes it
};

// How the columns of a run (typColumnDef::Last != 0) are told apart.
enum class typRunShow : uint8_t {
    NotRun,        // a single column
    RunInCaption,  // column n's caption is Caption.Row + (n - First)
    RunInPlace,    // column n is the setting at RunPlace with the number n
    RunWhole,      // the run is one setting; Show composes its value from every column
};

// One part of a place: a word, a number and the name the file gives the numbered thing.
struct typPlacePart {
    typCaptionRef Word;
    // The row's columns that find the named row, in the order of NameTable's primary key; the
    // last one's value is the number shown. "#" stands for a run's column number.
    std::vector<const char*> Keys;
    int16_t NumberBase = 0;  // added to the number shown (0-based numbers shown from 1)
    // The table whose Name column names the place, or nullptr when it has no name.
    const char* NameTable = nullptr;
    // The part is left out of a row whose number is 0: a key that does not apply to that
    // row (the SF unit of a KZ unit's own terminal, the event of a microphone's priority).
    bool OmitZero = false;
    // The words a window names the numbered things by (the weekdays' names), when it does:
    // number n of 1..NamedCount shows the caption NamedBy.Row + n - 1 in place of the word
    // and the number; a number outside shows the word and the number.
    typCaptionRef NamedBy;
    int16_t NamedCount = 0;
};

// One column of a table, or one run of numbered columns under its prefix.
struct typSettingView {
    const char* Column = nullptr;  // typColumnDef::Name
    const char* Reason = nullptr;  // not compared: why (for the next developer, never shown)
    typCaptionRef Window;          // the window that shows it; empty: the table's window
    typCaptionRef Caption;         // the setting's caption as that window shows it
    typShowKind Kind = typShowKind::NotCompared;
    typCaptionRef List;              // Choice, OnOff: the first entry's caption; Number: unused
    int16_t ListBase = 0;            // Choice: the value List shows
    int16_t ListCount = 0;           // Choice: how many entries follow List
    int16_t NumberBase = 0;          // Number, Ref: added to the number shown
    typCaptionRef Unit;              // Number: the word after the number ("s", "dB"), if any
    const char* RefTable = nullptr;  // Ref: the table referred to
    // Ref: the row's columns that find the referred row, in RefTable's key order; the shown
    // column itself is written "" and is the last one.
    std::vector<const char*> RefKeys;
    typRunShow Run = typRunShow::NotRun;
    typPlacePart RunPlace;     // RunInPlace
    typShowFn Show = nullptr;  // Custom, RunWhole
    // The window shows the setting only while this holds for the row (a timer event's end
    // time only for a function that has an end); nullptr: always. A download still sends a
    // hidden setting, so two hidden values that differ must still read apart: a hidden one
    // reads CmpWords' "(not shown)" followed by the value as the window would show it, in
    // brackets ("(not shown) (09:15)"), the same way in the comparison and in the listing;
    // "(none)" reads the word alone.
    typShownFn ShownWhile = nullptr;
};

// The row a table's rows belong to, found by the same values in the parent's key columns:
// a slot, whose module decides which rows it has (its source, its microphones and their
// priorities, its amplifier and zones), or a microphone, which holds its keys. A row only on
// one side whose parent differs, in the parent's Column (the module) or by being only on one
// side itself, comes with that difference and is not listed on its own: a module changed
// is one difference, not one more for each row the module brings or takes.
//
//     music_tbl {1, 4} only in the other file, kzslot_tbl {1, 4} Module N-24 -> No module:
//     one difference, "Slot 4 | Module | N-24 -> No module"
struct typParentRow {
    const char* Table = nullptr;  // nullptr: the rows are listed on their own
    // The row's columns that hold the parent's key, in the order of the parent's key; each is
    // a column of the row's own key.
    std::vector<const char*> Keys;
    // The parent's column that decides the rows; nullptr: only a parent on one side does.
    const char* Column = nullptr;
};

// One table: its window, its place and every column.
struct typTableView {
    const char* Table = nullptr;
    const char* Reason = nullptr;  // the whole table is not compared: why
    typCaptionRef Window;          // the window that shows the table's rows
    std::vector<typPlacePart> Place;
    std::vector<typSettingView> Columns;
    typParentRow Parent;
};

// Every table of a project file, each with every column, in gfn_ProjectTables' order.
const std::vector<typTableView>& gfn_SettingViews();
// The table's view. Throws RuntimeFault 3265 when there is none.
const typTableView& gfn_TableView(const std::string& table);

// The views of each group of windows, joined by gfn_SettingViews.
std::vector<typTableView> gfn_DeviceViews();     // system, KZ, SF, slots, EQ, amplifiers, zones
std::vector<typTableView> gfn_RmViews();         // remote microphones, keys, priorities, events,
                                                 // control inputs and outputs
std::vector<typTableView> gfn_PatternViews();    // the patterns and the timer programs
std::vector<typTableView> gfn_EmergencyViews();  // emergency, supervision, history log
