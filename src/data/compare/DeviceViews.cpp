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

// A caption row of the shown entry's List at offset, or the plain number when the value has
// no entry (a code from an older file or an upload).
std::string fn_DvListWord(const clsShowContext& ctx, typCaptionRef first, int64_t offset,
                          int64_t count, int64_t value) {
    if (offset < 0 || offset >= count) {
        return std::to_string(value);
    }
    return ctx.Caption({first.Table, static_cast<int16_t>(first.Row + offset)});
}

std::string fn_DvStored(const clsShowContext& ctx) {
    return ctx.Value().AsTextOrEmpty();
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
    const std::string shown = gfn_MakeDateText(fn_DvStored(ctx));
    const bool blank = shown.find_first_not_of(" /") == std::string::npos;
    return blank ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : shown;
}

// A summer-time limit "yyyymmddhhmm" as its date and hour: "2024/03/31 02:00".
std::string fn_DvShowSummerTime(const clsShowContext& ctx) {
    const std::string stored = fn_DvStored(ctx);
    if (stored.size() < 12) {
        return stored.empty() ? ctx.Caption(gfn_PlaceWord(kPlaceNone)) : stored;
    }
    return gfn_CnvStrToDate(stored.substr(0, 8)) + " " + gfn_CnvStrToTime(stored.substr(8, 4), 0);
}

// The day of the battery check: a weekday when it runs weekly, a day of the month when it runs
// monthly, as the supervision window's two lists offer them; no day is chosen otherwise, as
// the window shows neither list.
std::string fn_DvShowBatCycle(const clsShowContext& ctx) {
    const int64_t day = ctx.Value().AsLong();
    switch (ctx.Column("BatIntvl").AsLong()) {
        case 3:
            return fn_DvListWord(ctx, {kDvSvrc, 24}, day, 7, day);
        case 4:
            return fn_DvListWord(ctx, {kDvSvrc, 31}, day, 31, day);
        default:
            return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
}

// A summer-time date of the timer window: the unit holds it while summer time is on; an
// upload that finds it off writes the computer's date in its place.
typSettingView DvSummerDate(const char* column, typCaptionRef caption) {
    typSettingView v = DvCustom(column, caption, fn_DvShowSummerTime, {"TimerSet", 0});
    v.UnitHoldsWhile = "SmrTmEnabled";
    return v;
}

// --- kz_tbl, kzslot_tbl ---

// The unit's EQ slots, one bit each: the option names of the slots switched on.
std::string fn_DvShowEqSlots(const clsShowContext& ctx) {
    const int64_t mask = ctx.Value().AsLong();
    std::vector<std::string> shown;
    for (int16_t slot = 0; slot < 4; ++slot) {
        if ((mask >> slot & 1) != 0) {
            shown.push_back(ctx.Caption({kDvKz, static_cast<int16_t>(11 + slot)}));
        }
    }
    return gfn_CmpList(ctx, shown);
}

std::string fn_DvShowEvOption(const clsShowContext& ctx) {
    const int64_t stored = ctx.Value().AsLong();
    const int16_t entry = gfn_KzEvListIndex(static_cast<int32_t>(stored));
    return fn_DvListWord(ctx, {kDvKz, 45}, entry, 3, stored);
}

// A slot's module as the slot list shows it: the model, "No module" for an empty slot.
std::string fn_DvShowKzModule(const clsShowContext& ctx) {
    const int64_t module = ctx.Value().AsLong();
    if (module == kKzSlotNone) {
        return ctx.Caption({kDvKz, 23});
    }
    const std::string model = fn_GetSlotModelName(static_cast<int32_t>(module));
    return model.empty() ? std::to_string(module) : model;
}

// --- sfslot_tbl ---

// A slot's module as the module list names it; kinds the list does not offer (from files and
// uploads) by their code.
std::string fn_DvShowSfModule(const clsShowContext& ctx) {
    const int64_t kind = ctx.Value().AsLong();
    const int16_t pos = fn_CnvData(static_cast<int32_t>(kind), 1);
    if (pos == 0 && kind != 0) {
        return std::to_string(kind);
    }
    return ctx.Caption(gfn_SfModuleWord(pos));
}

// The slot's module, which the unit keeps in fewer kinds than the file (gfn_SfUnitKind).
typSettingView DvSfModule() {
    typSettingView v = DvCustom("Module", {kDvSf, 66}, fn_DvShowSfModule);
    v.UnitForm = gfn_SfUnitKind;
    return v;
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
                DvSummerDate("SmrTmStr", DvDev(kDevSummerStart)),
                DvSummerDate("SmrTmEnd", DvDev(kDevSummerEnd)),
                {.Column = "ImpTime",
                 .Window = {kDvImp, 0},
                 .Caption = {kDvImp, 6},
                 .Kind = typShowKind::Time},
                gfn_NumberView("ImpIntv", {kDvImp, 7}, {kDvImp, 0}),
                DvChoice("ImpUnit", {kDvImp, 8}, {kDvImp, 9}, 2, {kDvImp, 0}),
                {.Column = "BatTime",
                 .Window = {kDvSvrc, 0},
                 .Caption = {kDvSvrc, 21},
                 .Kind = typShowKind::Time},
                DvCustom("BatCycle", DvDev(kDevCheckDay), fn_DvShowBatCycle, {kDvSvrc, 0}),
                DvCheck("SmrTmEnabled", {"TimerSet", 62}, {"TimerSet", 0}),
                gfn_NumberView("StbySvInterval", {kDvSvrc, 64}, {kDvSvrc, 0}),
                DvChoice("StbySvUnit", {kDvSvrc, 65}, {kDvSvrc, 66}, 2, {kDvSvrc, 0}),
            },
    };
}

typTableView DvKzView() {
    return {
        .Table = "kz_tbl",
        .UnitKzOneOnly = true,
        .Window = {kDvKz, 0},
        .Place = {DvKzPlace()},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_NotFromUnit(gfn_TextView("Name", {kDvKz, 5})),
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
        .UnitKzOneOnly = true,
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
                gfn_NotFromUnit(gfn_TextView("Name", {kDvSf, 4})),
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
        .UnitKzOneOnly = true,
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
                gfn_NotFromUnit(gfn_TextView("Name", {kDvSf, 27})),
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
    };
}

typTableView DvMusicView() {
    return {
        .Table = "music_tbl",
        .UnitKzOneOnly = true,
        .Window = {kDvKz, 0},
        .Place = {DvKzPlace(), DvKzSlotPlace()},
        .Columns =
            {
                gfn_NotComparedView("KZId", kDvKey),
                gfn_NotComparedView("KZSlotNo", kDvKey),
                gfn_NotFromUnit(gfn_TextView("Name", {kDvKz, 20})),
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
                DvSfModule(),
            },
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
                gfn_NotFromUnit(gfn_TextView("Name", {kDvSf, 29})),
            },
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
    };
}

}  // namespace

std::vector<typTableView> gfn_DeviceViews() {
    return {DvSystemView(), DvKzView(),     DvKzSlotView(), DvSfView(), DvKzEqView(),  DvAmpView(),
            DvMusicView(),  DvSfSlotView(), DvZoneView(),   DvSsView(), DvWatariView()};
}
