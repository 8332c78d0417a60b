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
         {R("RunType", Window), R("RunMode", Window), R("Sv", Fixed),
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
         {R("Name", Name), R("EQOption", Window), R("EVOption", Window), R("TimerOption", Window),
          R("LockOut", Fixed), R("InitVol", Value, W::KzVolume)}},
        {"kzslot_tbl", {R("Module", Window)}},
        {"sf_tbl", {R("Name", Name), R("KZId", Window), R("SAmpUse", Value, W::SfProps)}},
        {"kzeq_tbl", {R("EQBand", Value, W::KzEq), R("EQBypass", Value, W::KzEq)}},
        {"amp_tbl",
         {R("Name", Name), R("InitVol", Value, W::AmpVolume), R("EQ", Value, W::SfProps),
          R("EQBand", Value, W::AmpEq), R("OutAtt", Value, W::SfProps),
          R("EQBypass", Value, W::AmpEq)}},
        {"music_tbl", {R("Name", Name), R("BGM", Window), R("Cout", Window), R("Zone", Window)}},
        {"rm_tbl",
         {R("Name", Name), R("Device", Window), R("Kind", Window), R("Unit", Window),
          R("MicCheck", Window), R("Password", Window)}},
        {"sfslot_tbl", {R("Module", Window)}},
        {"pri_tbl", {R("Pri", Window), R("PriStyle", Window)}},
        {"evmsg_tbl", {R("Name", Name), R("Kind", Window)}},
        {"zone_tbl", {R("Name", Name)}},
        {"cout_tbl", {R("Name", Name)}},
        {"baseptn_tbl", {R("Name", Name), R("Use", Window), R("Cout", Window)}},
        {"basezone_tbl", {R("Zone", Window)}},
        {"outptn_tbl", {R("Name", Name), R("Use", Window), R("Cout", Window)}},
        {"intptn_tbl",
         {R("Name", Name), R("Use", Window), R("KZSlotNo", Window), R("Zone", Window),
          R("Cout", Window)}},
        {"evptn_tbl",
         {R("Name", Name), R("Use", Window), R("EVNo", Window), R("Zone", Window),
          R("Cout", Window)}},
        {"volptn_tbl",
         {R("Name", Name), R("Use", Window), R("InOut", Window), R("KZSlotNo", Window),
          R("Amp", Window)}},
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
        {"timerevent_tbl",
         {R("Function", Window), R("VolWidth", Window), R("IntPtnID", Window), R("EVPtnID", Window),
          R("BasePtnID", Window), R("CoutPtnID", Window), R("VolPtnID", Window),
          R("StrTime", Window), R("EndTime", Window)}},
        {"dayprogram_tbl", {R("Name", Name)}},
        {"weekprogram_tbl", {R("DayProgramID", Window)}},
        {"holidayprogram_tbl",
         {R("Name", Name), R("StrDate", Window), R("EndDate", Window), R("DayProgramID", Window)}},
        // The window lists EV messages and a duration for phase 1, a message for phase 2; it
        // shows phase 2's duration and phase 3's message, which only an upload changes.
        // A pattern's Use follows its contents and the sequence's messages as the writer sets
        // them; the file read back says whether it came out as the other side's.
        {"emr_tbl",
         {R("Phase1_Name", Name), R("Phase1_EVNo", Value, W::Emergency),
          R("Phase1_Continue", Value, W::Emergency), R("Phase2_Name", Name),
          R("Phase2_EVNo", Value, W::Emergency), R("Phase2_Continue", Fixed),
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
