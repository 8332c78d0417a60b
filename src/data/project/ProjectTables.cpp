// The 31 tables of a project file: columns in file order with their types and sizes, and
// each table's primary index. Rows are added by position, so the order is the file format.
#include <algorithm>
#include <map>
#include <utility>

#include "data/db/clsDataBase.h"
#include "data/project/ProjectSchema.h"

namespace {

typColumnDef L(const char* name) {
    // The members left out take their defaults: a single column, never empty, of layout 0, with
    // any number allowed. The helpers below that start from L inherit this and change only what
    // differs.
    return {name, kFldLong, 0};
}
typColumnDef B(const char* name) {
    // Differs from L in the type alone. A byte column has no list of allowed values either, so the
    // open check's value rule lets through whatever the type can hold.
    return {name, kFldByte, 0};
}
// A text the program stores as NULL when it is blank.
typColumnDef T(const char* name, int16_t size) {
    // The two zeros are First and Last, which mark a single column; they are written out only to
    // reach MayBeEmpty, the sixth member.
    return {name, kFldText, size, 0, 0, true};
}
// A text the program keeps as '' when it is blank, never NULL (the timer's times).
typColumnDef TKept(const char* name, int16_t size) {
    // MayBeEmpty stays false here, so a NULL in such a column makes the open check refuse the
    // file, and the table readers count on finding a text.
    return {name, kFldText, size};
}
// An on/off column: 0 off, 1 on.
typColumnDef OnOff(const char* name) {
    typColumnDef c = L(name);
    // Replaces the whole rule, so the members for digit texts go back to their defaults. Being
    // made from L, the column also refuses NULL: 0 and 1 are its only contents.
    c.Allowed = {enmAllowedKind::List, {0, 1}};
    return c;
}
// A choice between the values listed.
typColumnDef Choice(const char* name, std::vector<int32_t> values) {
    typColumnDef c = L(name);
    // The values are the numbers stored in the file, not positions in the list. A value that the
    // program starts to write must be added here too, or the program would refuse its own file at
    // the next open.
    c.Allowed = {enmAllowedKind::List, std::move(values)};
    return c;
}
// A date or time as the windows store it: digits alone, as many as one of digits.
typColumnDef TDigits(const char* name, int16_t size, std::vector<int16_t> digits,
                     const char* example) {
    // Starting from T makes the column one that may be NULL, which is how a blank date or time is
    // stored. An empty text '' is something else and is refused, since 0 is not among the digit
    // counts.
    typColumnDef c = T(name, size);
    // size is the declared width of the column and digits the lengths accepted in it, and the two
    // are independent: StrDate is declared 60 wide, yet a text in it must have 8 digits.
    c.Allowed = {enmAllowedKind::Digits, {}, std::move(digits), example};
    return c;
}
// A time "hhmm".
typColumnDef TTime(const char* name, int16_t size) {
    // Only the count and the kind of characters are checked, not the clock: "0930" passes and
    // "930" or "9:30" does not, but "9999" passes as well.
    return TDigits(name, size, {4}, "0930");
}
// A date "yyyymmdd".
typColumnDef TDate(const char* name, int16_t size) {
    // As with times, the calendar is not checked: "20261399" has 8 digits and passes, so code that
    // turns the text into a date must still handle one that does not exist.
    return TDigits(name, size, {8}, "20261216");
}
// The date a project was made "yyyymmdd", which a new system record holds as 8 blanks.
typColumnDef TMakeDate(const char* name, int16_t size) {
    typColumnDef c = TDate(name, size);
    // Blanks loosens only which characters may stand there, not how many: 8 blanks pass, 7 blanks
    // fail, and so does a mix such as "2026" followed by 4 blanks.
    c.Allowed.Blanks = true;
    return c;
}
// A date and an hour "yyyymmddhhmm", which an upload stores with the seconds the unit gives.
typColumnDef TDateHour(const char* name, int16_t size) {
    // Both lengths are needed: 12 digits without seconds and 14 with them, so "202603290200" and
    // "20260329020000" both pass, while 13 digits fail.
    return TDigits(name, size, {12, 14}, "202603290200");
}
typColumnDef LRun(const char* prefix, int16_t first, int16_t last) {
    // last must not be 0, since gfn_ExpandColumns takes that as the mark of a single column. The
    // run counts as last - first + 1 fields in the file: LRun("EQBand", 1, 9) stands for the nine
    // fields EQBand1 to EQBand9.
    return {prefix, kFldLong, 0, first, last};
}
typColumnDef BRun(const char* prefix, int16_t first, int16_t last) {
    // first may be 0: BRun("LogData", 0, 7) gives the eight fields LogData0 to LogData7, because
    // only Last decides whether a column is a run.
    return {prefix, kFldByte, 0, first, last};
}
// A column that a later layout of the file brought (ProjectLayout.h).
typColumnDef Since(int16_t layout, typColumnDef c) {
    // c is a copy, so any helper's result can be wrapped, a run included: Since(1,
    // LRun("CinFault", 1, 16)) marks all 16 fields as brought by layout 1. Such columns must stand
    // last in their table, because a file brought forward gets them at its end and must have the
    // same order as a new one.
    c.Layout = layout;
    return c;
}

// Creators that fill the program-wide field-definition list.
constexpr bool kShared = true;
constexpr bool kOwn = false;

// Moving, removing or inserting a column here shifts the position of every column after it, and
// existing files would then be read and written wrongly; new ones go at the end, wrapped in Since.
// The names in Keys must be spelled as the expanded columns are, and their order is that of the
// index. Every key column is made with L, so no part of a key can be NULL.
std::vector<typTableDef> fn_BuildTables() {
    // Positions count the expanded fields, not the entries below. In rmsw_tbl six single columns
    // come first, then Zone1 to Zone13 at the positions 6 to 18 counted from 0, then Cout1 to
    // Cout16 at 19 to 34, so Pulse_Level is at 35 although it is the ninth entry.
    return {
        {"system_tbl",
         "gfn_SystemDataTbl",
         kOwn,
         {L("Id"),
          L("RunType"),
          L("RunMode"),
          L("Sv"),
          L("BatIntvl"),
          L("SSSv"),
          OnOff("Mixing"),
          TMakeDate("MakeDate", 8),
          T("ProjName", 60),
          T("MakePerson", 60),
          LRun("Version", 1, 3),
          T("SystemName", 60),
          T("ApExpl", 180),
          T("Warning", 180),
          TDateHour("SmrTmStr", 60),
          TDateHour("SmrTmEnd", 60),
          TTime("ImpTime", 4),
          L("ImpIntv"),
          L("ImpUnit"),
          TTime("BatTime", 4),
          L("BatCycle"),
          OnOff("SmrTmEnabled"),
          L("StbySvInterval"),
          L("StbySvUnit")},
         "Sys_Index",
         {"Id"}},
        {"kz_tbl",
         "gfn_KZDataTbl",
         kOwn,
         {L("KZId"), T("Name", 60), L("EQOption"), L("EVOption"), OnOff("TimerOption"),
          L("LockOut"), LRun("InitVol", 1, 11)},
         "KZ_Index",
         {"KZId"}},
        {"kzslot_tbl",
         "gfn_KZSlotDataTbl",
         kOwn,
         {L("KZId"), L("KZSlotNo"), T("Name", 60), L("Module"), L("InitVol")},
         "KZ_Slot_Index",
         {"KZId", "KZSlotNo"}},
        {"sf_tbl",
         "gfn_SFDataTbl",
         kShared,
         {L("SFId"), T("Name", 60), L("KZId"), L("Ds1"), L("Ds2"), L("Amp"), L("StandbyAmp"),
          L("SAmpUse"), T("SAmpName", 60)},
         "SF_Index",
         {"SFId"}},
        {"kzeq_tbl",
         "gfn_KZEQDataTbl",
         kOwn,
         {L("KZId"), L("EQNo"), LRun("EQBand", 1, 9), L("EQBypass")},
         "KZ_EQ_Index",
         {"KZId", "EQNo"}},
        {"amp_tbl",
         "gfn_AmpDataTbl",
         kShared,
         {L("SFId"), L("SFSlotNo"), T("Name", 60), L("StandbyFlg"), L("InitVol"), L("EQ"),
          LRun("EQBand", 1, 9), L("OutAtt"), L("EQBypass")},
         "Music_Index",
         {"SFId", "SFSlotNo"}},
        {"music_tbl",
         "gfn_MusicDataTbl",
         kOwn,
         {L("KZId"), L("KZSlotNo"), T("Name", 60), L("BGM"), L("InitVol"), BRun("Cout", 1, 16),
          BRun("Zone", 1, 13)},
         "Music_Index",
         {"KZId", "KZSlotNo"}},
        {"rm_tbl",
         "gfn_RMDataTbl",
         kOwn,
         {L("KZId"), L("KZSlotNo"), L("RMNo"), T("Name", 60), L("Device"), L("Kind"), L("Unit"),
          OnOff("MicCheck"), L("Compressor"), T("Password", 4), L("EmrBtn")},
         "RM_Index",
         {"KZId", "KZSlotNo", "RMNo"}},
        {"sfslot_tbl",
         "gfn_SFSlotDataTbl",
         kOwn,
         {L("SFId"), L("SFSlotNo"), T("Name", 60), L("Module")},
         "SF_Slot_Index",
         {"SFId", "SFSlotNo"}},
        {"pri_tbl",
         "gfn_PriDataTbl",
         kOwn,
         {L("KZId"), L("KZSlotNo"), L("RMNo"), L("EVNo"), L("Kind"), L("Pri"), L("PriStyle")},
         "Pri_Index",
         {"KZId", "KZSlotNo", "RMNo", "EVNo"}},
        {"evmsg_tbl",
         "gfn_EVMsgDataTbl",
         kOwn,
         {L("KZId"), L("EVNo"), T("Name", 60), L("Kind")},
         "EV_Msg_Index",
         {"KZId", "EVNo"}},
        {"zone_tbl",
         "gfn_OutZoneDataTbl",
         kOwn,
         {L("SFId"), L("SFSlotNo"), L("SSNo"), T("Name", 60)},
         "Zone_Index",
         {"SFId", "SFSlotNo", "SSNo"}},
        {"cout_tbl",
         "gfn_CtrOutDataTbl",
         kOwn,
         {L("KZId"), L("SFId"), L("SFSlotNo"), L("TermNo"), T("Name", 60)},
         "Out_Index",
         {"KZId", "SFId", "SFSlotNo", "TermNo"}},
        {"baseptn_tbl",
         "gfn_BasePtnDataTbl",
         kOwn,
         {L("KZId"), L("BasePtnID"), T("Name", 60), L("Use"), BRun("Cout", 1, 16)},
         "Base_Index",
         {"KZId", "BasePtnID"}},
        {"basezone_tbl",
         "gfn_BaseZoneDataTbl",
         kOwn,
         {L("KZId"), L("BasePtnID"), L("KZSlotNo"), BRun("Zone", 1, 13)},
         "BaseZOne_Index",
         {"KZId", "BasePtnID", "KZSlotNo"}},
        {"outptn_tbl",
         "gfn_OutPtnDataTbl",
         kOwn,
         {L("KZId"), L("CoutPtnID"), T("Name", 60), L("Use"), BRun("Cout", 1, 16)},
         "Out_PTN_Index",
         {"KZId", "CoutPtnID"}},
        {"intptn_tbl",
         "gfn_IntPtnDataTbl",
         kOwn,
         {L("KZId"), L("IntPtnID"), T("Name", 60), L("Use"), L("KZSlotNo"), BRun("Zone", 1, 13),
          BRun("Cout", 1, 16)},
         "Int_PTN_Index",
         {"KZId", "IntPtnID"}},
        {"evptn_tbl",
         "gfn_EVPtnDataTbl",
         kOwn,
         {L("KZId"), L("EVPtnID"), T("Name", 60), L("Use"), L("EVNo"), BRun("Zone", 1, 13),
          BRun("Cout", 1, 16)},
         "EV_PTN_Index",
         {"KZId", "EVPtnID"}},
        {"volptn_tbl",
         "gfn_VolPtnDataTbl",
         kOwn,
         {L("KZId"), L("VolPtnID"), T("Name", 60), L("Use"), Choice("InOut", {0, 1}), L("KZSlotNo"),
          L("SFId"), L("SFSlotNo"), BRun("Amp", 1, 13)},
         "Vol_PTN_Index",
         {"KZId", "VolPtnID"}},
        {"rmsw_tbl",
         "gfn_RmSwDataTbl",
         kShared,
         {L("KZId"),        L("KZSlotNo"),   L("RMNo"),           L("SWNo"),
          T("Name", 60),    B("Function"),   BRun("Zone", 1, 13), BRun("Cout", 1, 16),
          L("Pulse_Level"), L("TalkSwType"), L("Timeout"),        L("OnChime"),
          L("OffChime"),    L("ChimeNo"),    L("SFId"),           L("SFSlotNo"),
          L("SSNo"),        L("EVNo"),       L("BasePtnID"),      L("CoutPtnID"),
          L("VolPtnID"),    L("EVNo_War"),   L("EVNo_Eva"),       L("EVNo_Fal"),
          L("EVNo_Res"),    L("SvFactID"),   L("EmrPtnID"),       Since(1, L("TimeoutPass"))},
         "RM_SW_Index",
         {"KZId", "KZSlotNo", "RMNo", "SWNo"}},
        {"cin_tbl",
         "gfn_CtrInDataTbl",
         kOwn,
         {L("KZId"), L("SFId"), L("SFSlotNo"), L("TermNo"), T("Name", 60), L("Function"),
          L("VolWidth"), L("Monitor_SFID"), L("Monitor_SFSlotNo"), L("Monitor_SSNo"), L("IntPtnID"),
          L("EVPtnID"), L("BasePtnID"), L("CoutPtnID"), L("VolPtnID"), L("EmrPtnID"),
          L("CoutTermNo"), Since(1, L("CinFaultCheck"))},
         "In_Index",
         {"KZId", "SFId", "SFSlotNo", "TermNo"}},
        {"timerevent_tbl",
         "gfn_TimeEventDataTbl",
         kOwn,
         {L("KZId"), L("DayProgramID"), L("Id"), L("Function"), L("VolWidth"), L("IntPtnID"),
          L("EVPtnID"), L("BasePtnID"), L("CoutPtnID"), L("VolPtnID"), TKept("StrTime", 60),
          TKept("EndTime", 60)},
         "Timer_Index",
         {"KZId", "DayProgramID", "Id"}},
        {"dayprogram_tbl",
         "gfn_TimeDayDataTbl",
         kOwn,
         {L("KZId"), L("DayProgramID"), T("Name", 60), L("Use")},
         "Day_Index",
         {"KZId", "DayProgramID"}},
        {"weekprogram_tbl",
         "gfn_TimeWeekDataTbl",
         kOwn,
         {L("KZId"), L("Id"), T("Name", 60), L("Use"), L("DayProgramID")},
         "Week_Index",
         {"KZId", "Id"}},
        {"holidayprogram_tbl",
         "gfn_TimeHolidayDataTbl",
         kOwn,
         {L("KZId"), L("Id"), T("Name", 60), L("Use"), TDate("StrDate", 60), TDate("EndDate", 60),
          L("DayProgramID")},
         "HolIDay_Index",
         {"KZId", "Id"}},
        {"emr_tbl",
         "gfn_EmDataTbl",
         kOwn,
         {L("Id"), T("Phase1_Name", 60), L("Phase1_EVNo"), L("Phase1_Continue"),
          T("Phase2_Name", 60), L("Phase2_EVNo"), L("Phase2_Continue"), T("Phase3_Name", 60),
          L("Phase3_EVNo"), L("Phase3_Continue"), BRun("Cout", 1, 16), L("AfterFM")},
         "EM_Index",
         {"Id"}},
        {"emrptn_tbl",
         "gfn_EmPtnDataTbl",
         kShared,
         {L("EmrPtnID"), T("Name", 60), L("Use"), L("EVNo"), BRun("Phase1_Zone", 1, 13),
          BRun("Phase2_Zone", 1, 13), BRun("Phase3_Zone", 1, 13), BRun("Phase1_Cout", 1, 16),
          BRun("Phase2_Cout", 1, 16)},
         "EM_PTN_Index",
         {"EmrPtnID"}},
        {"svfact_tbl",
         "gfn_ServeranceDataTbl",
         kShared,
         {L("SvFactID"),
          T("Name", 60),
          L("Use"),
          B("RM"),
          B("EV"),
          B("KZ"),
          B("KZ_Sf4_Bus"),
          B("SF_Bus_Pickup"),
          B("SF_Connect"),
          BRun("Sp_Pilot", 1, 13),
          BRun("Sp_Open", 1, 13),
          BRun("Sp_Short", 1, 13),
          BRun("Sp_Ground", 1, 13),
          BRun("Sp_OpenShort", 1, 13),
          BRun("DS", 1, 2),
          BRun("Amp", 1, 13),
          L("KZId"),
          L("SFId"),
          L("SFSlotNo"),
          B("TermNo"),
          L("SAmp"),
          L("SF"),
          Since(1, LRun("ExtFaultCin", 1, 16)),
          Since(1, LRun("CinFault", 1, 16))},
         "Ser_Index",
         {"SvFactID"}},
        {"ss_tbl",
         "gfn_SSDataTbl",
         kOwn,
         {L("SFId"), L("SFSlotNo"), T("Name", 0), L("SSNum")},
         "SS_Index",
         {"SFId", "SFSlotNo"}},
        {"watari_tbl",
         "gfn_MouduleDataTbl",
         kOwn,
         {L("SFId"), L("SFSlotNo"), T("Name", 60)},
         "Watari_Index",
         {"SFId", "SFSlotNo"}},
        {"log_tbl",
         "gfn_LogDataTbl",
         kShared,
         {L("Id"), T("LogDate", 60), T("LogTime", 60), B("LogMvMode"), B("LogCode"),
          BRun("LogData", 0, 7)},
         "Log_Index",
         {"Id"}},
    };
}

}  // namespace

const std::vector<typTableDef>& gfn_ProjectTables() {
    // Built once, at the first call, and never changed afterwards. The references that
    // gfn_ProjectTable hands out point into this vector and stay good for that reason.
    static const std::vector<typTableDef> tables = fn_BuildTables();
    return tables;
}

const typTableDef& gfn_ProjectTable(const std::string& name) {
    // A search from the front that compares the whole name, so "KZ_TBL" does not find kz_tbl and
    // ends in the fault.
    return gfn_FindNamed(gfn_ProjectTables(), &typTableDef::Name, name);
}

// The result is a new vector that the caller owns. Each field of a run gets the same type, size,
// layout and rules as its declaration, so a rule cannot be given to a single member of a run; that
// member would need a declaration of its own.
std::vector<typFieldDef> gfn_ExpandColumns(const std::vector<typColumnDef>& columns) {
    std::vector<typFieldDef> fields;
    for (const auto& c : columns) {
        // A single column keeps its name as declared. First is not looked at, so a run from 0 to 0
        // cannot be expressed: it would come out as one column without a number.
        if (c.Last == 0) {
            fields.push_back({c.Name, c.Type, c.Size, c.MayBeEmpty, c.Layout, c.Allowed});
            continue;
        }
        // Both ends belong to the run. For LRun("Version", 1, 3) the loop adds Version1, Version2
        // and Version3, in the order the file has them.
        for (int16_t n = c.First; n <= c.Last; ++n) {
            fields.push_back(
                {c.Name + std::to_string(n), c.Type, c.Size, c.MayBeEmpty, c.Layout, c.Allowed});
        }
    }
    return fields;
}

const typFieldDef& gfn_ProjectField(const std::string& table, const std::string& field) {
    // The expanded fields are kept for the life of the program because the function returns a
    // reference to one of them; expanding the table anew in each call would leave that reference
    // pointing into a vector already destroyed. It also spares the expansion at each lookup.
    static const std::map<std::string, std::vector<typFieldDef>> fields = [] {
        std::map<std::string, std::vector<typFieldDef>> all;
        for (const typTableDef& t : gfn_ProjectTables()) {
            // Keyed by the table's name, with the fields still in file order inside each entry;
            // only the tables lose their order here, which the lookup does not need.
            all[t.Name] = gfn_ExpandColumns(t.Columns);
        }
        return all;
    }();
    const auto found = fields.find(table);
    if (found == fields.end()) {
        // The same fault as for an unknown field below, so a caller that catches it cannot tell
        // from the code whether the table or the field was missing.
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection.");
    }
    // The search runs over spelled-out names: for rmsw_tbl "Zone3" is found, while the bare prefix
    // "Zone" is not.
    return gfn_FindNamed(found->second, &typFieldDef::Name, field);
}

bool gfn_NumberAllowed(const typAllowedValues& allowed, int64_t value) {
    // Only the kind List restricts a number; a column of another kind takes any. The comparison is
    // made in 64 bits, so a value too large for a column cannot wrap into an allowed one:
    // 4294967297 is not taken for 1. A List left empty would refuse every number.
    return allowed.Kind != enmAllowedKind::List ||
           std::find(allowed.List.begin(), allowed.List.end(), value) != allowed.List.end();
}

bool gfn_TextAllowed(const typAllowedValues& allowed, std::string_view text) {
    // A rule of the kind List says nothing about texts, so it lets them pass here, just as a digit
    // rule lets numbers pass in gfn_NumberAllowed.
    if (allowed.Kind != enmAllowedKind::Digits) {
        return true;
    }
    // Compares with '0' and '9' directly, so neither the locale nor a character with a negative
    // value matters. For an empty text this is true, as there is no character to fail; the length
    // test below is what refuses it.
    const bool digits =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Only the space counts as a blank; a tab or another control character makes the text fail.
    // The whole text must be blank, so digits padded with spaces satisfy neither this test nor the
    // one for digits.
    const bool blanks =
        allowed.Blanks && !text.empty() && text.find_first_not_of(' ') == std::string_view::npos;
    // The length applies to digits and blanks alike. With {12, 14}, a text of 12 digits passes and
    // one of 8 digits fails; with {8} and Blanks set, 8 spaces pass.
    return (digits || blanks) &&
           std::find(allowed.Digits.begin(), allowed.Digits.end(),
                     static_cast<int16_t>(text.size())) != allowed.Digits.end();
}
