// How the settings of the system, the KZ and SF units, their slots, the EQ, the amplifiers and
// the zones show to a user: each column with the window that shows it, its caption there and
// how the window shows its value.
//
// Volume levels (kz_tbl.InitVol1..11, amp_tbl.InitVol) are stored in dB, -21 to 0, as the
// initial-volume window shows them; EQ gains are stored in dB, -12 to +12.
#include <array>

#include "data/compare/CmpPunct.h"
#include "data/compare/SetShow.h"
#include "data/compare/SettingViews.h"
#include "data/compare/ViewBuilders.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/SystemTexts.h"

namespace {

// The rows of the master table CmpDevice.
enum enmCmpDeviceWord : int16_t {
    kDevOff = 0,  // "Off", then "On": a check box
    kDevSystemTitle = 2,
    kDevCheckDay = 3,
    kDevSummerStart = 4,
    kDevSummerEnd = 5,
};
typCaptionRef DvDev(enmCmpDeviceWord word) {
    return {"CmpDevice", word};
}

// The windows' caption tables.
constexpr const char* kDvKz = "KZProperty";
constexpr const char* kDvSf = "SFProperty";
constexpr const char* kDvSys = "SystemInf";
constexpr const char* kDvSvrc = "SvrcSet";
constexpr const char* kDvImp = "ImpSvrcSet";
constexpr const char* kDvEq = "EQSet";
constexpr const char* kDvVol = "InitVolSet";

// The EQ window's band captions begin at "80Hz"; its "dB" follows a band's gain.
constexpr int16_t kDvEqFirstBand = 2;
constexpr int16_t kDvEqUnitDb = 14;
// "Bypass all" of the EQ list's menu, which switches a row's bypass.
const typCaptionRef kDvEqBypass{"Main", 101};

// A choice of a window other than the table's.
typSettingView DvChoice(const char* column, typCaptionRef caption, typCaptionRef first,
                        int16_t count, typCaptionRef window) {
    typSettingView v = gfn_ChoiceView(column, caption, first, count);
    v.Window = window;
    return v;
}

// A check box: "Off" or "On".
typSettingView DvCheck(const char* column, typCaptionRef caption, typCaptionRef window = {}) {
    return {.Column = column,
            .Window = window,
            .Caption = caption,
            .Kind = typShowKind::OnOff,
            .List = DvDev(kDevOff)};
}

typSettingView DvCustom(const char* column, typCaptionRef caption, typShowFn show,
                        typCaptionRef window = {}) {
    return {.Column = column,
            .Window = window,
            .Caption = caption,
            .Kind = typShowKind::Custom,
            .Show = show};
}

// EQBand1..EQBand9: each band under its frequency, in dB, as the EQ window shows it.
typSettingView DvEqBands() {
    return {.Column = "EQBand",
            .Window = {kDvEq, 0},
            .Caption = {kDvEq, kDvEqFirstBand},
            .Kind = typShowKind::Number,
            .Unit = {kDvEq, kDvEqUnitDb},
            .Run = typRunShow::RunInCaption};
}

// A caption row of a list at offset; a value without an entry (a code from an older file or
// an upload), which the list shows with nothing chosen, as "(none)" and the value stored.
std::string fn_DvListWord(const clsShowContext& ctx, typCaptionRef first, int64_t offset,
                          int64_t count) {
    if (offset < 0 || offset >= count) {
        return gfn_ShownAndStored(ctx, ctx.Caption(gfn_PlaceWord(kPlaceNone)), ctx.Value());
    }
    return ctx.Caption({first.Table, static_cast<int16_t>(first.Row + offset)});
}

std::string fn_DvStored(const clsShowContext& ctx) {
    return ctx.Value().AsTextOrEmpty();
}

// Whether a stored date or time is the digits the windows write, digits of them: any other
// text shows with its stored value (gfn_ShownAndStored), as its digits alone would not tell
// it apart.
bool fn_DvDigits(const std::string& stored, size_t digits) {
    return stored.size() == digits && stored.find_first_not_of("0123456789") == std::string::npos;
}

// --- system_tbl ---

// Version1..Version3 as the version box shows them: "V1.2.3".
std::string fn_DvShowVersion(const clsShowContext& ctx) {
    std::array<int32_t, 4> version{};
    for (int i = 0; i < 3; ++i) {
        version[static_cast<size_t>(i)] =
            static_cast<int32_t>(ctx.Column("Version" + std::to_string(i + 1)).AsLong());
    }
    return gfn_VersionText(version);
}

std::string fn_DvShowMakeDate(const clsShowContext& ctx) {
    const std::string stored = fn_DvStored(ctx);
    const std::string shown = gfn_MakeDateText(stored);
    const bool blank = shown.find_first_not_of(" /") == std::string::npos;
    const std::string text = blank ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : shown;
    return stored.empty() || fn_DvDigits(stored, 8) ? text
                                                    : gfn_ShownAndStored(ctx, text, ctx.Value());
}

// A summer-time limit as its date and time: "yyyymmddhhmm", as the timer window writes it, and
// "yyyymmddhhmmss" with no seconds, as an upload writes it, both "2024/03/31 02:00", one moment
// to the unit; with seconds, which the window cannot set, to the second.
std::string fn_DvShowSummerTime(const clsShowContext& ctx) {
    const std::string stored = fn_DvStored(ctx);
    if (stored.empty()) {
        return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
    const bool seconds = fn_DvDigits(stored, 14) && stored.compare(12, 2, "00") != 0;
    if (!seconds && !fn_DvDigits(stored, 12) && !fn_DvDigits(stored, 14)) {
        return gfn_ShownAndStored(ctx, stored, ctx.Value());
    }
    return gfn_CnvStrToDate(stored.substr(0, 8)) + " " +
           gfn_CnvStrToTime(stored.substr(8, seconds ? 6 : 4), seconds ? kTrue : int16_t{0});
}

// The supervision window shows the battery check's frame, with its time, for the intervals 1
// to 4, and hides it when the check is off (0).
bool fn_DvBatCheckShown(const clsShowContext& ctx) {
    const int64_t interval = ctx.Column("BatIntvl").AsLong();
    return interval >= 1 && interval <= 4;
}

// It shows a list of days only when the check runs weekly (3) or monthly (4).
bool fn_DvBatDayShown(const clsShowContext& ctx) {
    const int64_t interval = ctx.Column("BatIntvl").AsLong();
    return interval == 3 || interval == 4;
}

// The day of the battery check: a weekday when it runs weekly, a day of the month when it runs
// monthly, as the supervision window's two lists offer them (fn_DvBatDayShown). A day its list
// lacks shows the list's first entry, as the window shows it, with the day stored. With no
// list shown it is the number stored.
std::string fn_DvShowBatCycle(const clsShowContext& ctx) {
    const int64_t day = ctx.Value().AsLong();
    if (!fn_DvBatDayShown(ctx)) {
        return std::to_string(day);
    }
    const bool weekly = ctx.Column("BatIntvl").AsLong() == 3;
    const typCaptionRef first = weekly ? typCaptionRef{kDvSvrc, 24} : typCaptionRef{kDvSvrc, 31};
    const int64_t count = weekly ? 7 : 31;
    if (day < 0 || day >= count) {
        return gfn_ShownAndStored(ctx, ctx.Caption(first), ctx.Value());
    }
    return fn_DvListWord(ctx, first, day, count);
}

// --- kz_tbl, kzslot_tbl ---

// The unit's EQ slots, one bit each: the option names of the slots switched on. Bits beyond
// the four slots, which no option shows, show with the value stored.
std::string fn_DvShowEqSlots(const clsShowContext& ctx) {
    const int64_t mask = ctx.Value().AsLong();
    std::vector<std::string> shown;
    for (int16_t slot = 0; slot < 4; ++slot) {
        if ((mask >> slot & 1) != 0) {
            shown.push_back(ctx.Caption({kDvKz, static_cast<int16_t>(11 + slot)}));
        }
    }
    const std::string text = gfn_CmpList(ctx, shown);
    return (mask & ~int64_t{0xf}) != 0 ? gfn_ShownAndStored(ctx, text, ctx.Value()) : text;
}

std::string fn_DvShowEvOption(const clsShowContext& ctx) {
    const int64_t stored = ctx.Value().AsLong();
    return fn_DvListWord(ctx, {kDvKz, 45}, gfn_KzEvListIndex(static_cast<int32_t>(stored)), 3);
}

// A slot's module as the slot list shows it: the model, "No module" for an empty slot. The list
// shows several codes of one model alike and writes the model's first; another shows with its
// code.
std::string fn_DvShowKzModule(const clsShowContext& ctx) {
    const int64_t module = ctx.Value().AsLong();
    if (module == kKzSlotNone) {
        return ctx.Caption({kDvKz, 23});
    }
    const std::string model = fn_GetSlotModelName(static_cast<int32_t>(module));
    if (model.empty()) {
        return std::to_string(module);
    }
    const int16_t index = gfn_KzModuleIndex(static_cast<int32_t>(module));
    const bool written = index < 0 || fn_GetSlotKind(kKzOptAudio, index) == module;
    return written ? model : gfn_ShownAndStored(ctx, model, ctx.Value());
}

// --- sfslot_tbl ---

// A slot's module as the module list names it; kinds the list does not offer (from files and
// uploads) by their code, and a kind the list shows as another's (12 as 6) with its code.
std::string fn_DvShowSfModule(const clsShowContext& ctx) {
    const int64_t kind = ctx.Value().AsLong();
    const int16_t pos = fn_CnvData(static_cast<int32_t>(kind), 1);
    if (pos == 0 && kind != 0) {
        return std::to_string(kind);
    }
    const std::string shown = ctx.Caption(gfn_SfModuleWord(pos));
    return fn_CnvData(pos, 0) == kind ? shown : gfn_ShownAndStored(ctx, shown, ctx.Value());
}

// --- the places ---

typPlacePart DvKzPlace() {
    return {gfn_PlaceWord(kPlaceKz), {"KZId"}, 0, "kz_tbl"};
}
// A KZ slot by the name of its source, where it has one.
typPlacePart DvKzSlotPlace() {
    return {gfn_PlaceWord(kPlaceKzSlot), {"KZId", "KZSlotNo"}, 0, "music_tbl"};
}
typPlacePart DvSfPlace() {
    return {gfn_PlaceWord(kPlaceSf), {"SFId"}, 0, "sf_tbl"};
}
typPlacePart DvSfSlotPlace(const char* nameTable = nullptr) {
    return {gfn_PlaceWord(kPlaceSfSlot), {"SFId", "SFSlotNo"}, 0, nameTable};
}

constexpr const char* kDvKey = "a key column: its value is the place";

// The rows a slot's module brings (typParentRow).
typParentRow DvOfKzSlot() {
    return {"kzslot_tbl", {"KZId", "KZSlotNo"}, "Module"};
}
typParentRow DvOfSfSlot() {
    return {"sfslot_tbl", {"SFId", "SFSlotNo"}, "Module"};
}

typTableView DvSystemView() {
    return {
        .Table = "system_tbl",
        .Window = {kDvSys, 0},
        .Place = {{gfn_PlaceWord(kPlaceSystem), {}, 0, nullptr}},
        .Columns =
            {
                gfn_NotComparedView("Id", "the one system row is always 1"),
                DvChoice("RunType", {kDvKz, 2}, {kDvKz, 6}, 3, {kDvKz, 0}),
                DvChoice("RunMode", {kDvKz, 3}, {kDvKz, 9}, 2, {kDvKz, 0}),
                DvChoice("Sv", {kDvSvrc, 2}, {kDvSvrc, 5}, 3, {kDvSvrc, 0}),
                DvChoice("BatIntvl", {kDvSvrc, 3}, {kDvSvrc, 8}, 5, {kDvSvrc, 0}),
                DvChoice("SSSv", {kDvSvrc, 4}, {kDvSvrc, 13}, 5, {kDvSvrc, 0}),
                {.Column = "Mixing",
                 .Window = {"RMProperty", 0},
                 .Caption = {"RMProperty", 11},
                 .Kind = typShowKind::OnOff,
                 .List = {"RMProperty", 21}},
                DvCustom("MakeDate", {kDvSys, 6}, fn_DvShowMakeDate),
                gfn_TextView("ProjName", {kDvSys, 7}),
                gfn_TextView("MakePerson", {kDvSys, 8}),
                {.Column = "Version",
                 .Caption = {kDvSys, 9},
                 .Kind = typShowKind::Custom,
                 .Run = typRunShow::RunWhole,
                 .Show = fn_DvShowVersion},
                gfn_TextView("SystemName", DvDev(kDevSystemTitle), {"VersionInf", 0}),
                gfn_TextView("ApExpl", {"VersionInf", 3}, {"VersionInf", 0}),
                gfn_TextView("Warning", {"VersionInf", 4}, {"VersionInf", 0}),
                DvCustom("SmrTmStr", DvDev(kDevSummerStart), fn_DvShowSummerTime, {"TimerSet", 0}),
                DvCustom("SmrTmEnd", DvDev(kDevSummerEnd), fn_DvShowSummerTime, {"TimerSet", 0}),
                {.Column = "ImpTime",
                 .Window = {kDvImp, 0},
                 .Caption = {kDvImp, 6},
                 .Kind = typShowKind::Time},
                gfn_NumberView("ImpIntv", {kDvImp, 7}, {kDvImp, 0}),
                DvChoice("ImpUnit", {kDvImp, 8}, {kDvImp, 9}, 2, {kDvImp, 0}),
                {.Column = "BatTime",
                 .Window = {kDvSvrc, 0},
                 .Caption = {kDvSvrc, 21},
                 .Kind = typShowKind::Time,
                 .ShownWhile = fn_DvBatCheckShown},
                {.Column = "BatCycle",
                 .Window = {kDvSvrc, 0},
                 .Caption = DvDev(kDevCheckDay),
                 .Kind = typShowKind::Custom,
                 .Show = fn_DvShowBatCycle,
                 .ShownWhile = fn_DvBatDayShown},
                DvCheck("SmrTmEnabled", {"TimerSet", 62}, {"TimerSet", 0}),
                gfn_NumberView("StbySvInterval", {kDvSvrc, 64}, {kDvSvrc, 0}),
                DvChoice("StbySvUnit", {kDvSvrc, 65}, {kDvSvrc, 66}, 2, {kDvSvrc, 0}),
            },
    };
}

typTableView DvKzView() {
    return {
        .Table = "kz_tbl",
        .Window = {kDvKz, 0},
        .Place = {DvKzPlace()},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_TextView("Name", {kDvKz, 5}),
                DvCustom("EQOption", {kDvKz, 4}, fn_DvShowEqSlots),
                DvCustom("EVOption", {kDvKz, 44}, fn_DvShowEvOption),
                DvCheck("TimerOption", {kDvKz, 16}),
                DvChoice("LockOut", {"PriSet", 11}, {"PriSet", 12}, 2, {"PriSet", 0}),
                // Sources 1 to 8 are the slots, 9 to 11 the unit's further inputs: the
                // window numbers them all in its "No." column.
                {.Column = "InitVol",
                 .Window = {kDvVol, 0},
                 .Caption = {kDvVol, 6},
                 .Kind = typShowKind::Level,
                 .Run = typRunShow::RunInPlace,
                 .RunPlace = {{kDvVol, 9}, {"KZId", "#"}, 0, "music_tbl"}},
            },
    };
}

typTableView DvKzSlotView() {
    return {
        .Table = "kzslot_tbl",
        .Window = {kDvKz, 0},
        .Place = {DvKzPlace(), DvKzSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_NotComparedView("KZSlotNo", kDvKey),
                gfn_NotComparedView("Name",
                                    "follows the module: its model, or Slot- and the number; "
                                    "compared as Module"),
                DvCustom("Module", {kDvKz, 35}, fn_DvShowKzModule),
                gfn_NotComparedView("InitVol",
                                    "written when the row is added and never read: the "
                                    "slots' initial volumes are kz_tbl's InitVol1..8"),
            },
    };
}

typTableView DvSfView() {
    return {
        .Table = "sf_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace()},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_TextView("Name", {kDvSf, 4}),
                {.Column = "KZId",
                 .Caption = {kDvSf, 5},
                 .Kind = typShowKind::Ref,
                 .RefTable = "kz_tbl",
                 .RefKeys = {""}},
                gfn_NotComparedView("Ds1",
                                    "always 0: no window offers the DS connection and no "
                                    "upload fills it"),
                gfn_NotComparedView("Ds2",
                                    "always 0: no window offers the DS connection and no "
                                    "upload fills it"),
                gfn_NotComparedView("Amp",
                                    "follows the supervision type and the previous SF unit's "
                                    "crossing module; no window shows it"),
                gfn_NotComparedView("StandbyAmp",
                                    "follows the supervision type and the previous SF "
                                    "unit's crossing module; no window shows it"),
                DvCheck("SAmpUse", {kDvSf, 77}),
                gfn_NotComparedView("SAmpName",
                                    "follows SAmpUse: SF, the unit's number and "
                                    "-StandbyAmp"),
            },
    };
}

typTableView DvKzEqView() {
    return {
        .Table = "kzeq_tbl",
        .Window = {kDvEq, 0},
        .Place = {DvKzPlace(), {gfn_PlaceWord(kPlaceEq), {"KZId", "EQNo"}, 0, nullptr}},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_NotComparedView("EQNo", kDvKey),
                DvEqBands(),
                DvCheck("EQBypass", kDvEqBypass),
            },
    };
}

typTableView DvAmpView() {
    return {
        .Table = "amp_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace(), DvSfSlotPlace("amp_tbl")},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_NotComparedView("SFSlotNo", kDvKey),
                gfn_TextView("Name", {kDvSf, 27}),
                gfn_NotComparedView("StandbyFlg",
                                    "follows the slot's module (a standby amplifier "
                                    "module); compared as sfslot_tbl's Module"),
                {.Column = "InitVol",
                 .Window = {kDvVol, 0},
                 .Caption = {kDvVol, 7},
                 .Kind = typShowKind::Level},
                DvCheck("EQ", {kDvSf, 59}),
                DvEqBands(),
                DvCheck("OutAtt", {kDvSf, 78}),
                DvCheck("EQBypass", kDvEqBypass, {kDvEq, 0}),
            },
        .Parent = DvOfSfSlot(),
    };
}

typTableView DvMusicView() {
    return {
        .Table = "music_tbl",
        .Window = {kDvKz, 0},
        .Place = {DvKzPlace(), DvKzSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_NotComparedView("KZSlotNo", kDvKey),
                gfn_TextView("Name", {kDvKz, 20}),
                DvCheck("BGM", {kDvKz, 43}),
                gfn_NotComparedView("InitVol",
                                    "no window shows it and it is not sent: the sources' "
                                    "initial volumes are kz_tbl's InitVol1..8"),
                {.Column = "Cout",
                 .Caption = {kDvKz, 42},
                 .Kind = typShowKind::Custom,
                 .Run = typRunShow::RunWhole,
                 .Show = gfn_ShowCoutSet},
                {.Column = "Zone",
                 .Caption = {kDvKz, 39},
                 .Kind = typShowKind::Custom,
                 .Run = typRunShow::RunWhole,
                 .Show = gfn_ShowZoneSet},
            },
        .Parent = DvOfKzSlot(),
    };
}

typTableView DvSfSlotView() {
    return {
        .Table = "sfslot_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace(), DvSfSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_NotComparedView("SFSlotNo", kDvKey),
                gfn_NotComparedView("Name",
                                    "follows the module: its model, or Slot- and the number; "
                                    "compared as Module"),
                DvCustom("Module", {kDvSf, 66}, fn_DvShowSfModule),
            },
        .Parent = {"sf_tbl", {"SFId"}, nullptr},
    };
}

typTableView DvZoneView() {
    return {
        .Table = "zone_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace(),
                  DvSfSlotPlace(),
                  {gfn_PlaceWord(kPlaceZone), {"SFId", "SFSlotNo", "SSNo"}, 0, "zone_tbl"}},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_NotComparedView("SFSlotNo", kDvKey),
                gfn_NotComparedView("SSNo", kDvKey),
                gfn_TextView("Name", {kDvSf, 29}),
            },
        .Parent = DvOfSfSlot(),
    };
}

typTableView DvSsView() {
    return {
        .Table = "ss_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace(), DvSfSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_NotComparedView("SFSlotNo", kDvKey),
                gfn_NotComparedView("Name",
                                    "composed from the keys: SS-, the SF unit and the slot"),
                gfn_NumberView("SSNum", {kDvSf, 45}),
            },
        .Parent = DvOfSfSlot(),
    };
}

typTableView DvWatariView() {
    return {
        .Table = "watari_tbl",
        .Window = {kDvSf, 0},
        .Place = {DvSfPlace(), DvSfSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("SFId", kDvKey),
                gfn_NotComparedView("SFSlotNo", kDvKey),
                gfn_NotComparedView("Name",
                                    "always empty: the crossing module's labels show the "
                                    "amplifiers' names"),
            },
        .Parent = DvOfSfSlot(),
    };
}

}  // namespace

std::vector<typTableView> gfn_DeviceViews() {
    return {DvSystemView(), DvKzView(),     DvKzSlotView(), DvSfView(), DvKzEqView(),  DvAmpView(),
            DvMusicView(),  DvSfSlotView(), DvZoneView(),   DvSsView(), DvWatariView()};
}
