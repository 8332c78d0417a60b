// How the emergency dialog (the sequence row of emr_tbl and the patterns of emrptn_tbl) and
// the supervision-factor window (the patterns of svfact_tbl) show their columns, and why the
// history log (log_tbl) is no setting.
//
// Both windows open only from KZ unit 1 and list that unit's EV messages, control outputs and
// control inputs, with every zone and amplifier of the project: a number stored here means
// the n-th of those lists, so the values below name them by that number.
#include <algorithm>

#include "data/compare/CmpPunct.h"
#include "data/compare/SetShow.h"
#include "data/compare/SettingViews.h"
#include "data/compare/ViewBuilders.h"
#include "data/model/SettingTexts.h"
#include "data/project/ProjectSchema.h"

namespace {

// The unit the two windows edit for, whose lists their numbers count in.
constexpr int64_t kEditKzId = 1;

typCaptionRef fn_Emr(int16_t row) {
    return {"EmrSet", row};
}
typCaptionRef fn_Sv(int16_t row) {
    return {"SavPFSet", row};
}
typCaptionRef fn_SvEn(int16_t row) {
    return {"SavPFSetEN", row};
}

// The rows of CmpEmergency.
enum : int16_t {
    kWordEmrPtn = 0,      // Emergency pattern
    kWordPhaseName = 1,   // Phase 1 name .. Phase 3 name
    kWordPhaseEv = 4,     // Phase 1 EV message .. Phase 3
    kWordPhaseTime = 7,   // Phase 1 duration, Phase 2
    kWordPhaseZone = 9,   // Phase 1 zones .. Phase 3
    kWordPhaseCout = 12,  // Phase 1 control outputs, Phase 2
};
typCaptionRef fn_Own(int16_t row) {
    return {"CmpEmergency", row};
}
typCaptionRef fn_Phase(int16_t first, int phase) {
    return fn_Own(static_cast<int16_t>(first + phase - 1));
}

int64_t fn_Long(const DbValue& v) {
    return v.IsNull() ? 0 : v.AsLong();
}

// The bits set in the entry's column, or in each column of its run in order: their numbers
// (from 1) and, where a column of a run holds more than its eight bits (a whole number in a
// file the windows did not write), every column's value, which the grids cannot show.
struct typSetBits {
    std::vector<int32_t> Numbers;
    std::string Beyond;
};

// A single column holds every bit of its number (a map of up to 32 rows); each column of a
// run holds eight, the lowest bit first.
typSetBits fn_SetBits(const clsShowContext& ctx) {
    const auto& column = gfn_FindNamed(gfn_ProjectTable(ctx.Table()).Columns, &typColumnDef::Name,
                                       std::string(ctx.Setting().Column));
    std::vector<int64_t> bytes;
    const int width = column.Last == 0 ? 32 : 8;
    if (column.Last == 0) {
        bytes.push_back(fn_Long(ctx.Value()));
    }
    for (int16_t n = column.First; column.Last != 0 && n <= column.Last; ++n) {
        bytes.push_back(fn_Long(ctx.RunColumn(n)));
    }
    typSetBits bits;
    bool beyond = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        beyond = beyond || (width == 8 && (bytes[i] < 0 || bytes[i] > 255));
        for (int b = 0; b < width; ++b) {
            if ((static_cast<uint64_t>(bytes[i]) >> b & 1) != 0) {
                bits.Numbers.push_back(static_cast<int32_t>(i) * width + b + 1);
            }
        }
    }
    for (std::size_t i = 0; beyond && i < bytes.size(); ++i) {
        bits.Beyond += (i == 0 ? "" : ", ") + std::to_string(bytes[i]);
    }
    return bits;
}

// The items of the bits joined, followed by the values stored where a column holds more than
// the grid shows.
std::string fn_JoinBits(const clsShowContext& ctx, const std::vector<std::string>& items,
                        const typSetBits& bits) {
    const std::string shown = gfn_CmpList(ctx, items);
    return bits.Beyond.empty() ? shown : gfn_CmpBracketed(ctx, shown, bits.Beyond);
}

// Each set bit n as the window's row n: the place word and n.
std::string fn_BitItems(const clsShowContext& ctx, typPlaceWord word) {
    const typSetBits bits = fn_SetBits(ctx);
    std::vector<std::string> items;
    for (int32_t n : bits.Numbers) {
        items.push_back(ctx.Caption(gfn_PlaceWord(word)) + " " + std::to_string(n));
    }
    return fn_JoinBits(ctx, items, bits);
}

// Row r of the remote-microphone grid is the unit's r-th remote microphone.
std::string fn_ShowRmSet(const clsShowContext& ctx) {
    return fn_BitItems(ctx, kPlaceRm);
}
// Row s of the SF grid, and of the standby-amplifier grid, is the s-th SF unit.
std::string fn_ShowSfSet(const clsShowContext& ctx) {
    return fn_BitItems(ctx, kPlaceSf);
}
// Row a of the amplifier grid is the project's a-th amplifier.
std::string fn_ShowAmpSet(const clsShowContext& ctx) {
    return fn_BitItems(ctx, kPlaceAmp);
}
// Bit p of the two control-input maps is the input at position p of the unit's list, the
// number the grids show beside its name.
std::string fn_ShowCinSet(const clsShowContext& ctx) {
    return fn_BitItems(ctx, kPlaceCin);
}

// The DC supplies: two bits per SF unit, named as the power-supply grid names its rows.
std::string fn_ShowDsSet(const clsShowContext& ctx) {
    const typSetBits bits = fn_SetBits(ctx);
    std::vector<std::string> items;
    for (int32_t n : bits.Numbers) {
        items.push_back(gfn_DsName(ctx.Caption(fn_Sv(66)), (n - 1) / 2 + 1, (n - 1) % 2 + 1));
    }
    return fn_JoinBits(ctx, items, bits);
}

// An EV message of the unit by its number, as the dialog's EV lists name it; the none entry
// for 0 and the number where the file has no name for it.
std::string fn_ShowEvMsg(const clsShowContext& ctx) {
    const int64_t number = fn_Long(ctx.Value());
    if (number == 0) {
        return ctx.Caption(fn_Emr(47));
    }
    bool found = false;
    const std::string name =
        ctx.Names() ? ctx.NameOf("evmsg_tbl", {kEditKzId, number}, found) : std::string();
    return found && !name.empty() ? name : std::to_string(number);
}

// A phase duration as the sequence page's duration list shows it.
std::string fn_ShowDuration(const clsShowContext& ctx) {
    return gfn_EmrDurationText(static_cast<int32_t>(fn_Long(ctx.Value())), ctx.Caption(fn_Emr(45)),
                               ctx.Caption(fn_Emr(46)));
}

// The control output a supervision-factor pattern switches on, told by four columns: the
// name the output list shows for it, the list's none entry for none. An output the file does
// not hold (or holds without a name) is told by its unit, SF unit, slot and terminal.
std::string fn_ShowFactCout(const clsShowContext& ctx) {
    const std::vector<int64_t> key = {fn_Long(ctx.Column("KZId")), fn_Long(ctx.Column("SFId")),
                                      fn_Long(ctx.Column("SFSlotNo")),
                                      fn_Long(ctx.Column("TermNo"))};
    if (std::all_of(key.begin(), key.end(), [](int64_t k) { return k == 0; })) {
        return ctx.Caption(fn_Sv(60));
    }
    bool found = false;
    const std::string name = ctx.Names() ? ctx.NameOf("cout_tbl", key, found) : std::string();
    if (found && !name.empty()) {
        return name;
    }
    std::string text = ctx.Caption(gfn_PlaceWord(kPlaceKz)) + " " + std::to_string(key[0]);
    if (key[1] != 0 || key[2] != 0) {
        text += " / " + ctx.Caption(gfn_PlaceWord(kPlaceSf)) + " " + std::to_string(key[1]) +
                " / " + ctx.Caption(gfn_PlaceWord(kPlaceSfSlot)) + " " + std::to_string(key[2]);
    }
    return text + " / " + ctx.Caption(gfn_PlaceWord(kPlaceCout)) + " " + std::to_string(key[3]);
}

// The one sequence row: three phases (name, EV message, duration), the outputs the
// emergency drives and what follows it. Phase 3 has no duration list and the sequence page
// never shows its panel; the pattern page shows its name and EV message on a third phase tab.
typTableView fn_EmrView() {
    std::vector<typSettingView> columns = {
        gfn_NotComparedView("Id", "the key of the one sequence row (always 1), named by the place"),
    };
    const char* names[] = {"Phase1_Name", "Phase2_Name", "Phase3_Name"};
    const char* evs[] = {"Phase1_EVNo", "Phase2_EVNo", "Phase3_EVNo"};
    const char* times[] = {"Phase1_Continue", "Phase2_Continue", "Phase3_Continue"};
    for (int phase = 1; phase <= 3; ++phase) {
        columns.push_back({.Column = names[phase - 1],
                           .Caption = fn_Phase(kWordPhaseName, phase),
                           .Kind = typShowKind::Text});
        columns.push_back(
            gfn_CustomView(evs[phase - 1], fn_Phase(kWordPhaseEv, phase), fn_ShowEvMsg));
        columns.push_back(
            phase < 3
                ? gfn_CustomView(times[phase - 1], fn_Phase(kWordPhaseTime, phase), fn_ShowDuration)
                : gfn_NotComparedView(times[phase - 1],
                                      "phase 3 has no duration list: no window shows it, "
                                      "nothing reads it and it never travels to the unit"));
    }
    columns.push_back(gfn_WholeView("Cout", fn_Emr(32), gfn_ShowCoutSet));
    columns.push_back({.Column = "AfterFM",
                       .Caption = fn_Emr(56),
                       .Kind = typShowKind::Choice,
                       .List = fn_Emr(57),
                       .ListCount = 2});
    return {.Table = "emr_tbl",
            .Window = fn_Emr(0),
            .Place = {{.Word = fn_Emr(5)}},
            .Columns = std::move(columns)};
}

// The 150 patterns, numbered by EmrPtnID: the pattern list numbers each block of 50 from 1,
// which names no pattern by itself; EmrPtnID, which the RM keys and control inputs store, does.
typTableView fn_EmrPtnView() {
    std::vector<typSettingView> columns = {
        gfn_NotComparedView("EmrPtnID", "the pattern's key, named by the place"),
        {.Column = "Name", .Caption = fn_Emr(21), .Kind = typShowKind::Text},
        {.Column = "Use", .Caption = fn_Emr(42), .Kind = typShowKind::OnOff, .List = fn_Emr(43)},
        gfn_CustomView("EVNo", fn_Emr(24), fn_ShowEvMsg),
        gfn_WholeView("Phase1_Zone", fn_Phase(kWordPhaseZone, 1), gfn_ShowZoneSet),
        gfn_WholeView("Phase2_Zone", fn_Phase(kWordPhaseZone, 2), gfn_ShowZoneSet),
        gfn_WholeView("Phase3_Zone", fn_Phase(kWordPhaseZone, 3), gfn_ShowZoneSet),
        gfn_WholeView("Phase1_Cout", fn_Phase(kWordPhaseCout, 1), gfn_ShowCoutSet),
        gfn_WholeView("Phase2_Cout", fn_Phase(kWordPhaseCout, 2), gfn_ShowCoutSet),
    };
    return {
        .Table = "emrptn_tbl",
        .Window = fn_Emr(0),
        .Place = {{.Word = fn_Own(kWordEmrPtn), .Keys = {"EmrPtnID"}, .NameTable = "emrptn_tbl"}},
        .Columns = std::move(columns)};
}

// The 315 supervision-factor patterns: each factor grid marks the bits of one column or run,
// and the control-output list sets the four output columns together.
typTableView fn_SvFactView() {
    constexpr const char* kHidden =
        "a factor no grid of the window lists and that never travels to the unit; the window "
        "copies it with its pattern";
    std::vector<typSettingView> columns = {
        gfn_NotComparedView("SvFactID", "the pattern's key, named by the place"),
        {.Column = "Name", .Caption = fn_Sv(20), .Kind = typShowKind::Text},
        {.Column = "Use", .Caption = fn_Sv(57), .Kind = typShowKind::OnOff, .List = fn_Sv(58)},
        gfn_CustomView("RM", fn_Sv(2), fn_ShowRmSet),
        // One row each: the EV unit, the KZ unit's internal bus.
        {.Column = "EV", .Caption = fn_Sv(3), .Kind = typShowKind::OnOff, .List = fn_Sv(58)},
        {.Column = "KZ", .Caption = fn_Sv(9), .Kind = typShowKind::OnOff, .List = fn_Sv(58)},
        gfn_NotComparedView("KZ_Sf4_Bus", kHidden),
        gfn_NotComparedView("SF_Bus_Pickup", kHidden),
        gfn_NotComparedView("SF_Connect", kHidden),
        gfn_NotComparedView("Sp_Pilot", kHidden),
        // The speaker-line grid: one row per zone, one column per fault.
        gfn_WholeView("Sp_Open", fn_Sv(47), gfn_ShowZoneSet),
        gfn_WholeView("Sp_Short", fn_Sv(48), gfn_ShowZoneSet),
        gfn_WholeView("Sp_Ground", fn_Sv(49), gfn_ShowZoneSet),
        gfn_NotComparedView("Sp_OpenShort", kHidden),
        gfn_WholeView("DS", fn_Sv(7), fn_ShowDsSet),
        gfn_WholeView("Amp", fn_Sv(5), fn_ShowAmpSet),
        gfn_CustomView("KZId", fn_Sv(8), fn_ShowFactCout),
        gfn_CustomView("SFId", fn_Sv(8), fn_ShowFactCout),
        gfn_CustomView("SFSlotNo", fn_Sv(8), fn_ShowFactCout),
        gfn_CustomView("TermNo", fn_Sv(8), fn_ShowFactCout),
        gfn_CustomView("SAmp", fn_Sv(67), fn_ShowSfSet),
        gfn_CustomView("SF", fn_Sv(71), fn_ShowSfSet),
        gfn_WholeView("ExtFaultCin", fn_SvEn(0), fn_ShowCinSet),
        gfn_WholeView("CinFault", fn_SvEn(1), fn_ShowCinSet),
    };
    return {.Table = "svfact_tbl",
            .Window = fn_Sv(0),
            .Place = {{.Word = gfn_PlaceWord(kPlaceFactor),
                       .Keys = {"SvFactID"},
                       .NameTable = "svfact_tbl"}},
            .Columns = std::move(columns)};
}

}  // namespace

std::vector<typTableView> gfn_EmergencyViews() {
    return {
        fn_EmrView(),
        fn_EmrPtnView(),
        fn_SvFactView(),
        {.Table = "log_tbl",
         .Reason = "the history log the unit recorded, fetched for the log window: events, "
                   "not settings; it never travels to the unit and each fetch replaces it",
         .Window = {"Log", 0}},
    };
}
