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
[[maybe_unused]] typTakeRule Map(const char* column, enmTakeWriter writer) {
    return {nullptr, column, enmTakeRule::Value, writer, true};
}

// Every compared column (gfn_SettingViews), table by table. Value columns name the model that
// writes them; Window columns are written by their windows alone for now.
std::vector<typTakeRule> fn_Rules() {
    const typTableRules tables[] = {
        {"system_tbl",
         {R("RunType", Window), R("RunMode", Value, W::KzProps), R("Sv", Fixed),
          R("BatIntvl", Value, W::Supervision), R("SSSv", Fixed),
          // Follows the remote microphones: changed with them in their window.
          R("Mixing", Window),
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
          // The window keeps its EQ slot boxes hidden: only an upload from the unit sets them.
          R("EQOption", Fixed), R("EVOption", Value, W::KzProps),
          R("TimerOption", Value, W::KzProps), R("LockOut", Fixed),
          R("InitVol", Value, W::KzVolume)}},
        {"kzslot_tbl", {R("Module", Window)}},
        {"sf_tbl", {R("Name", Name), R("KZId", Window), R("SAmpUse", Value, W::SfProps)}},
        {"kzeq_tbl", {R("EQBand", Value, W::KzEq), R("EQBypass", Value, W::KzEq)}},
        {"amp_tbl",
         {R("Name", Name), R("InitVol", Value, W::AmpVolume), R("EQ", Value, W::SfProps),
          R("EQBand", Value, W::AmpEq), R("OutAtt", Value, W::SfProps),
          R("EQBypass", Value, W::AmpEq)}},
        {"music_tbl",
         {R("Name", Name),
          // The switch moves the source's priority into the BGM or business range (the
          // priority window's), and turned off takes the source out of the base patterns.
          R("BGM", Window),
          // The links are set box by box in the window's link grid (ToggleLink), which the take
          // does not drive yet.
          R("Cout", Window), R("Zone", Window)}},
        {"rm_tbl",
         {R("Name", Name), R("Device", Window), R("Kind", Window), R("Unit", Window),
          R("MicCheck", Window), R("Password", Window)}},
        {"sfslot_tbl", {R("Module", Window)}},
        {"pri_tbl", {R("Pri", Window), R("PriStyle", Window)}},
        {"evmsg_tbl", {R("Name", Name), R("Kind", Window)}},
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
        {"rmsw_tbl", {R("Name", Name),       R("Function", Window),   R("Zone", Window),
                      R("Cout", Window),     R("TalkSwType", Window), R("Timeout", Window),
                      R("OnChime", Window),  R("OffChime", Window),   R("ChimeNo", Window),
                      R("SFId", Window),     R("SFSlotNo", Window),   R("SSNo", Window),
                      R("EVNo", Window),     R("BasePtnID", Window),  R("CoutPtnID", Window),
                      R("VolPtnID", Window), R("EVNo_War", Window),   R("EVNo_Eva", Window),
                      R("EVNo_Fal", Window), R("EVNo_Res", Window),   R("SvFactID", Window),
                      R("EmrPtnID", Window), R("TimeoutPass", Window)}},
        {"cin_tbl",
         {R("Name", Name), R("Function", Window), R("VolWidth", Window), R("Monitor_SFID", Window),
          R("Monitor_SFSlotNo", Window), R("Monitor_SSNo", Window), R("IntPtnID", Window),
          R("EVPtnID", Window), R("BasePtnID", Window), R("CoutPtnID", Window),
          R("VolPtnID", Window), R("EmrPtnID", Window), R("CoutTermNo", Window),
          R("CinFaultCheck", Window)}},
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
        {"emr_tbl",
         {R("Phase1_Name", Name), R("Phase1_EVNo", Window), R("Phase1_Continue", Window),
          R("Phase2_Name", Name), R("Phase2_EVNo", Window), R("Phase2_Continue", Window),
          R("Phase3_Name", Name), R("Phase3_EVNo", Window), R("Cout", Window),
          R("AfterFM", Window)}},
        {"emrptn_tbl",
         {R("Name", Name), R("Use", Window), R("EVNo", Window), R("Phase1_Zone", Window),
          R("Phase2_Zone", Window), R("Phase3_Zone", Window), R("Phase1_Cout", Window),
          R("Phase2_Cout", Window)}},
        {"svfact_tbl",
         {R("Name", Name), R("Use", Window), R("RM", Window), R("EV", Window), R("KZ", Window),
          R("Sp_Open", Window), R("Sp_Short", Window), R("Sp_Ground", Window), R("DS", Window),
          R("Amp", Window), R("KZId", Window), R("SFId", Window), R("SFSlotNo", Window),
          R("TermNo", Window), R("SAmp", Window), R("SF", Window), R("ExtFaultCin", Window),
          R("CinFault", Window)}},
        {"ss_tbl", {R("SSNum", Window)}},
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
