#pragma once
// How a take over of another side's settings treats each compared column: one rule for every
// column the comparison reads (data/compare/SettingViews.h), kept here beside the windows that
// write them, so that a column added to the views is taken by nobody until its rule says how.
//
//     system_tbl ImpIntv     Value, through the impedance window's model (enmTakeWriter)
//     kz_tbl     Name        the project's own: never taken, never a reason to refuse
//     system_tbl Sv          Fixed: no window writes it; a difference refuses the take
//     kz_tbl     EQOption    Window: its window writes it, but not yet a take; a difference
//                            refuses the take and names that window
//
// A run of numbered columns (InitVol1..11, EQBand1..9) has one rule under its prefix, as its
// view has.
#include <cstdint>
#include <string>
#include <vector>

enum class enmTakeRule : uint8_t {
    Value,   // taken through its window's model
    Name,    // the project's own (a name, the project's own texts): kept as it is
    Fixed,   // no window of the program changes it
    Window,  // changed in its window only
    // A row on one side only that comes and goes with a setting of a row it belongs to (an EV
    // message with its unit's EV option, a zone with its slot's module, a key with its RM's
    // device): taken with that setting, and refused (naming what it needs) without it.
    Follows,
};

// The window model a Value column is written through.
enum class enmTakeWriter : uint8_t {
    None,
    // Writers of the installation's structure: they add and remove rows, and run before the
    // writers of values, which then find the rows they set.
    Units,    // KZ and SF units appended after the last or removed from the end, the
              // operating type (the diagram's edits)
    KzSlots,  // a KZ slot's kind and module, its source's BGM switch and links, RMs at a
              // chain's end, an RM's device and unit with its keys (clsKzPropModel,
              // clsRmPropModel, the diagram's RM edits)
    SfSlots,  // an SF slot's module and a station module's zone count (clsSfPropModel)
    // A source's links to zones and outputs, in the KZ slots' model once every unit and
    // module stands (the link grid lists the zones and outputs the structure gives).
    Links,
    Supervision,  // battery check and standby-amplifier supervision (clsSvrcSetModel)
    Impedance,    // impedance check (clsImpSvrcModel)
    Summer,       // summer time (clsTimerSetModel on unit 1)
    Timer,        // a KZ unit's timer events, week and holiday programs (clsTimerSetModel)
    KzProps,      // a KZ unit's timer and EV options, the operation mode (clsKzPropModel)
    SfProps,      // an SF unit's standby amplifier, amplifiers' EQ switch and attenuator
                  // (clsSfPropModel)
    KzVolume,     // a KZ unit's initial volumes (clsInitVolModel, its source list)
    AmpVolume,    // an amplifier's initial volume (clsInitVolModel on unit 1, its amp list)
    KzEq,         // a KZ unit's EQ slot (clsEqSetModel, unit mode)
    AmpEq,        // an amplifier's EQ (clsEqSetModel, amp mode)
    Patterns,     // a KZ unit's patterns and base zones (clsPtnSetModel)
    RmProps,      // an RM's kind, microphone check and password, the mixing following
                  // (clsRmPropModel)
    EvMsgs,       // an EV message's kind (clsEvMsgSetModel)
    Priorities,   // a sound source's priority and same-priority rule (clsPriSetModel)
    CtrlInputs,   // a control input's purpose and parameters (clsCinSetModel)
    RmKeys,       // an RM key's function and parameters (clsRmSwModel)
    Emergency,    // the emergency sequence and patterns (clsEmrSetModel)
    SvFact,       // the supervision-factor patterns (clsSvFactModel)
};

struct typTakeRule {
    const char* Table = nullptr;
    const char* Column = nullptr;  // the view's column, a run under its prefix
    enmTakeRule Rule = enmTakeRule::Window;
    enmTakeWriter Writer = enmTakeWriter::None;
    // A set of items by their places in the installation's lists (zones, control outputs,
    // amplifiers, remote microphones, control inputs): the other side's bits mean the same
    // items only while both sides list the same items (gfn_SameItemLists).
    bool Map = false;
};

// Every rule, table by table.
const std::vector<typTakeRule>& gfn_TakeRules();

// What a take does with a row one side holds and the other lacks: added or removed by a
// structure writer (Value), with the setting of the row it belongs to (Follows), or in its
// window alone (Window).
struct typTakeRowRule {
    const char* Table = nullptr;
    enmTakeRule Rule = enmTakeRule::Window;
    enmTakeWriter Writer = enmTakeWriter::None;
};

// The rule for rows of table on one side only.
typTakeRowRule gfn_TakeRowRuleOf(const std::string& table);

// Whether writer adds and removes rows (it runs before the writers of values).
bool gfn_StructureWriter(enmTakeWriter writer);

// The rule of a column as a difference names it ("InitVol3" finds the run InitVol), or nullptr
// for a column without one.
const typTakeRule* gfn_TakeRuleOf(const std::string& table, const std::string& column);
