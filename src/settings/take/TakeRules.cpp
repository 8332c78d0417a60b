#include "settings/take/TakeRules.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

using enum enmTakeRule;
using W = enmTakeWriter;

// The rules of one table: each rule with the columns it holds for.
struct typTableRules {
    const char* Table;
    std::initializer_list<typTakeRule> Rules;
};

typTakeRule R(const char* column, enmTakeRule rule, enmTakeWriter writer = W::None) {
    return {nullptr, column, rule, writer, false};
}

// A map column taken through writer (typTakeRule::Map).
typTakeRule Map(const char* column, enmTakeWriter writer) {
    return {nullptr, column, enmTakeRule::Value, writer, true};
}

// Every compared column (gfn_SettingViews), table by table. Value columns name the model that
// writes them; Window columns are written by their windows alone for now.
std::vector<typTakeRule> fn_Rules() {
    const typTableRules tables[] = {
        {"system_tbl",
         {// The operating type: units go or come with it, as the diagram deletes and adds them.
          R("RunType", Value, W::Units), R("RunMode", Value, W::KzProps), R("Sv", Fixed),
          R("BatIntvl", Value, W::Supervision), R("SSSv", Fixed),
          // Follows the kinds of unit 1's remote microphones: their window's save sets it.
          R("Mixing", Value, W::RmProps),
          // File > Properties: what the project says of itself.
          R("MakeDate", Name), R("ProjName", Name), R("MakePerson", Name), R("Version", Name),
          R("SystemName", Name), R("ApExpl", Name), R("Warning", Name),
          R("SmrTmStr", Value, W::Summer), R("SmrTmEnd", Value, W::Summer),
          R("ImpTime", Value, W::Impedance), R("ImpIntv", Value, W::Impedance),
          R("ImpUnit", Value, W::Impedance), R("BatTime", Value, W::Supervision),
          R("BatCycle", Value, W::Supervision), R("SmrTmEnabled", Value, W::Summer),
          R("StbySvInterval", Value, W::Supervision), R("StbySvUnit", Value, W::Supervision)}},
        {"kz_tbl",
         {R("Name", Name),
          // The window keeps its EQ slot boxes hidden; the unit holds them, and the take sets
          // them through the window's model.
          R("EQOption", Value, W::KzProps), R("EVOption", Value, W::KzProps),
          R("TimerOption", Value, W::KzProps), R("LockOut", Fixed),
          R("InitVol", Value, W::KzVolume)}},
        {"kzslot_tbl", {R("Module", Value, W::KzSlots)}},
        {"sf_tbl", {R("Name", Name), R("KZId", Value, W::Units), R("SAmpUse", Value, W::SfProps)}},
        {"kzeq_tbl", {R("EQBand", Value, W::KzEq), R("EQBypass", Value, W::KzEq)}},
        {"amp_tbl",
         {R("Name", Name), R("InitVol", Value, W::AmpVolume), R("EQ", Value, W::SfProps),
          R("EQBand", Value, W::AmpEq), R("OutAtt", Value, W::SfProps),
          R("EQBypass", Value, W::AmpEq)}},
        // The switch moves the source's priority into the BGM or business range (the priority
        // window's writer then sets it), and turned off takes the source out of the base
        // patterns; the links are the boxes of the window's link grid.
        {"music_tbl",
         {R("Name", Name), R("BGM", Value, W::KzSlots), Map("Cout", W::Links),
          Map("Zone", W::Links)}},
        // Device and Unit add or remove the RM's keys, whose rows follow them.
        {"rm_tbl",
         {R("Name", Name), R("Device", Value, W::KzSlots), R("Kind", Value, W::RmProps),
          R("Unit", Value, W::KzSlots), R("MicCheck", Value, W::RmProps),
          R("Password", Value, W::RmProps)}},
        // A module the module list offers, or none; other kinds stay and refuse the take.
        {"sfslot_tbl", {R("Module", Value, W::SfSlots)}},
        {"pri_tbl", {R("Pri", Value, W::Priorities), R("PriStyle", Value, W::Priorities)}},
        {"evmsg_tbl", {R("Name", Name), R("Kind", Value, W::EvMsgs)}},
        {"zone_tbl", {R("Name", Name)}},
        {"cout_tbl", {R("Name", Name)}},
        // The pattern window's model derives a pattern's Use from its content: the writer
        // sets the content, and the file read back says whether Use came out as the other
        // side's (it does wherever that side's window wrote it).
        {"baseptn_tbl", {R("Name", Name), R("Use", Value, W::Patterns), Map("Cout", W::Patterns)}},
        {"basezone_tbl", {Map("Zone", W::Patterns)}},
        {"outptn_tbl", {R("Name", Name), R("Use", Value, W::Patterns), Map("Cout", W::Patterns)}},
        {"intptn_tbl",
         {R("Name", Name), R("Use", Value, W::Patterns), R("KZSlotNo", Value, W::Patterns),
          Map("Zone", W::Patterns), Map("Cout", W::Patterns)}},
        {"evptn_tbl",
         {R("Name", Name), R("Use", Value, W::Patterns), R("EVNo", Value, W::Patterns),
          Map("Zone", W::Patterns), Map("Cout", W::Patterns)}},
        {"volptn_tbl",
         {R("Name", Name), R("Use", Value, W::Patterns), R("InOut", Value, W::Patterns),
          R("KZSlotNo", Value, W::Patterns), Map("Amp", W::Patterns)}},
        // A key's zone and output maps are set in the key dialog's check lists.
        {"rmsw_tbl",
         {R("Name", Name),
          R("Function", Value, W::RmKeys),
          Map("Zone", W::RmKeys),
          Map("Cout", W::RmKeys),
          R("TalkSwType", Value, W::RmKeys),
          R("Timeout", Value, W::RmKeys),
          R("OnChime", Value, W::RmKeys),
          R("OffChime", Value, W::RmKeys),
          R("ChimeNo", Value, W::RmKeys),
          R("SFId", Value, W::RmKeys),
          R("SFSlotNo", Value, W::RmKeys),
          R("SSNo", Value, W::RmKeys),
          R("EVNo", Value, W::RmKeys),
          R("BasePtnID", Value, W::RmKeys),
          R("CoutPtnID", Value, W::RmKeys),
          R("VolPtnID", Value, W::RmKeys),
          R("EVNo_War", Value, W::RmKeys),
          R("EVNo_Eva", Value, W::RmKeys),
          R("EVNo_Fal", Value, W::RmKeys),
          R("EVNo_Res", Value, W::RmKeys),
          R("SvFactID", Value, W::RmKeys),
          R("EmrPtnID", Value, W::RmKeys),
          R("TimeoutPass", Value, W::RmKeys)}},
        // The output an input drives is its place in the unit's output list.
        {"cin_tbl",
         {R("Name", Name), R("Function", Value, W::CtrlInputs), R("VolWidth", Value, W::CtrlInputs),
          R("Monitor_SFID", Value, W::CtrlInputs), R("Monitor_SFSlotNo", Value, W::CtrlInputs),
          R("Monitor_SSNo", Value, W::CtrlInputs), R("IntPtnID", Value, W::CtrlInputs),
          R("EVPtnID", Value, W::CtrlInputs), R("BasePtnID", Value, W::CtrlInputs),
          R("CoutPtnID", Value, W::CtrlInputs), R("VolPtnID", Value, W::CtrlInputs),
          R("EmrPtnID", Value, W::CtrlInputs), Map("CoutTermNo", W::CtrlInputs),
          R("CinFaultCheck", Value, W::CtrlInputs)}},
        // An event's pattern and a program's day program are chosen among those in use: one
        // the project does not use after the take stays as it was and refuses the take.
        {"timerevent_tbl",
         {R("Function", Value, W::Timer), R("VolWidth", Value, W::Timer),
          R("IntPtnID", Value, W::Timer), R("EVPtnID", Value, W::Timer),
          R("BasePtnID", Value, W::Timer), R("CoutPtnID", Value, W::Timer),
          R("VolPtnID", Value, W::Timer), R("StrTime", Value, W::Timer),
          R("EndTime", Value, W::Timer)}},
        {"dayprogram_tbl", {R("Name", Name)}},
        {"weekprogram_tbl", {R("DayProgramID", Value, W::Timer)}},
        {"holidayprogram_tbl",
         {R("Name", Name), R("StrDate", Value, W::Timer), R("EndDate", Value, W::Timer),
          R("DayProgramID", Value, W::Timer)}},
        // The window lists EV messages and a duration for phase 1, a message for phase 2; it
        // shows phase 2's duration and phase 3's message, which only an upload changes. The
        // unit holds phase 2's duration, and the window's model sets it as phase 1's.
        // A pattern's Use follows its contents and the sequence's messages as the writer sets
        // them; the file read back says whether it came out as the other side's.
        {"emr_tbl",
         {R("Phase1_Name", Name), R("Phase1_EVNo", Value, W::Emergency),
          R("Phase1_Continue", Value, W::Emergency), R("Phase2_Name", Name),
          R("Phase2_EVNo", Value, W::Emergency), R("Phase2_Continue", Value, W::Emergency),
          R("Phase3_Name", Name), R("Phase3_EVNo", Fixed), Map("Cout", W::Emergency),
          R("AfterFM", Value, W::Emergency)}},
        {"emrptn_tbl",
         {R("Name", Name), R("Use", Value, W::Emergency), R("EVNo", Value, W::Emergency),
          Map("Phase1_Zone", W::Emergency), Map("Phase2_Zone", W::Emergency),
          Map("Phase3_Zone", W::Emergency), Map("Phase1_Cout", W::Emergency),
          Map("Phase2_Cout", W::Emergency)}},
        // EV and KZ are one box each, no list; the output names its row by its own key.
        {"svfact_tbl",
         {R("Name", Name), R("Use", Value, W::SvFact), Map("RM", W::SvFact),
          R("EV", Value, W::SvFact), R("KZ", Value, W::SvFact), Map("Sp_Open", W::SvFact),
          Map("Sp_Short", W::SvFact), Map("Sp_Ground", W::SvFact), Map("DS", W::SvFact),
          Map("Amp", W::SvFact), R("KZId", Value, W::SvFact), R("SFId", Value, W::SvFact),
          R("SFSlotNo", Value, W::SvFact), R("TermNo", Value, W::SvFact), Map("SAmp", W::SvFact),
          Map("SF", W::SvFact), Map("ExtFaultCin", W::SvFact), Map("CinFault", W::SvFact)}},
        // A 5-station SS module's; other modules' zone counts follow their kind.
        {"ss_tbl", {R("SSNum", Value, W::SfSlots)}},
    };
    std::vector<typTakeRule> rules;
    for (const typTableRules& table : tables) {
        for (typTakeRule rule : table.Rules) {
            rule.Table = table.Table;
            rules.push_back(rule);
        }
    }
    return rules;
}

// Whether column is name or a column of the run name: name followed by digits alone.
bool fn_Names(const std::string& column, const char* name) {
    const size_t length = std::strlen(name);
    if (column.compare(0, length, name) != 0) {
        return false;
    }
    for (size_t at = length; at < column.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(column[at])) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<typTakeRule>& gfn_TakeRules() {
    static const std::vector<typTakeRule> rules = fn_Rules();
    return rules;
}

typTakeRowRule gfn_TakeRowRuleOf(const std::string& table) {
    // RMs appended to or removed from the end of their slot's chain.
    if (table == "rm_tbl") {
        return {"rm_tbl", Value, W::KzSlots};
    }
    // Rows the program makes with their unit, module, option or RM, and removes with them.
    static const std::initializer_list<typTakeRowRule> rows = {
        // Units appended after the last or deleted from the end, as the diagram does.
        {"kz_tbl", Value, W::Units},
        {"sf_tbl", Value, W::Units},
        {"kzslot_tbl", Follows},
        {"music_tbl", Follows},
        {"sfslot_tbl", Follows},
        {"amp_tbl", Follows},
        {"ss_tbl", Follows},
        {"zone_tbl", Follows},
        {"cout_tbl", Follows},
        {"cin_tbl", Follows},
        {"watari_tbl", Follows},
        {"kzeq_tbl", Follows},
        {"evmsg_tbl", Value, W::KzProps},
        {"pri_tbl", Follows},
        {"rmsw_tbl", Follows},
        {"baseptn_tbl", Follows},
        {"basezone_tbl", Follows},
        {"outptn_tbl", Follows},
        {"intptn_tbl", Follows},
        {"evptn_tbl", Follows},
        {"volptn_tbl", Follows},
        {"emr_tbl", Follows},
        {"emrptn_tbl", Follows},
        {"svfact_tbl", Follows},
        {"timerevent_tbl", Follows},
        {"dayprogram_tbl", Follows},
        {"weekprogram_tbl", Follows},
        {"holidayprogram_tbl", Follows},
    };
    for (const typTakeRowRule& rule : rows) {
        if (table == rule.Table) {
            return rule;
        }
    }
    return {nullptr, Window, W::None};
}

bool gfn_StructureWriter(enmTakeWriter writer) {
    // A KZ unit's EV option adds its EV messages and their priorities.
    return writer == W::Units || writer == W::KzSlots || writer == W::SfSlots ||
           writer == W::KzProps;
}

const typTakeRule* gfn_TakeRuleOf(const std::string& table, const std::string& column) {
    const typTakeRule* found = nullptr;
    for (const typTakeRule& rule : gfn_TakeRules()) {
        if (table != rule.Table || !fn_Names(column, rule.Column)) {
            continue;
        }
        // The column itself before a run whose prefix it shares ("EQ" beside "EQBand").
        if (column == rule.Column) {
            return &rule;
        }
        found = &rule;
    }
    return found;
}
