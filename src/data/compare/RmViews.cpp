// The views of the remote microphones, their keys, the priorities, the EV messages and the
// control inputs and outputs: the windows frmRMProperty, frmRMSW, frmPrioritySet, frmEVMsgSet,
// frmCinSet and frmCoutSet; an input's failure detection, which frmSFProperty sets for the
// inputs of SF modules, is named by frmCinSet, whose list sets it for every input.
//
// A key's Function (an input's purpose) decides which of its other columns the dialog shows:
// the key dialog shows the frame of the function's option alone (the base pattern list only
// for a base-pattern key, the time-out only for a Talk key), the input dialog the panel of its
// purpose alone. Every column is compared whatever the function, under the caption of the
// frame that shows it, as the unit is sent them all and a key changed to another function
// keeps the old values; a column of another frame reads hidden, with the value it holds
// (typSettingView::ShownWhile).
#include "data/compare/RmViews.h"

#include "data/compare/CmpPunct.h"
#include "data/compare/CmpWords.h"
#include "data/compare/SetShow.h"
#include "data/compare/ViewBuilders.h"
#include "data/model/KeyPurposes.h"

namespace {

// The caption tables of the windows.
constexpr const char* kRmProp = "RMProperty";
constexpr const char* kRmSw = "RMSW";
constexpr const char* kRmSwEn = "RMSWEN";
constexpr const char* kPri = "PriSet";
constexpr const char* kEvMsg = "EVMsgSet";
constexpr const char* kCin = "CinSet";
constexpr const char* kCinEn = "CinSetEN";
constexpr const char* kCout = "CoutSet";
constexpr const char* kOwn = "CmpRm";  // words no window holds

// Rows of RMSW: the Chime function's frame and its first option.
constexpr int16_t kRmSwChimeFrame = 18;
constexpr int16_t kRmSwChime1 = 57;

// Rows of CmpRm.
enum : int16_t { kOwnVolPtn = 0, kOwnPriority = 1, kOwnVolWidth = 2, kOwnOff = 3 };

typCaptionRef Cap(const char* table, int16_t row) {
    return {table, row};
}

// Place parts.
typPlacePart KzPart() {
    return {gfn_PlaceWord(kPlaceKz), {"KZId"}, 0, "kz_tbl"};
}
// A KZ slot by the name of its source, where it has one, as the KZ unit's window names it:
// one slot reads alike under every window.
typPlacePart KzSlotPart(bool omitZero = false) {
    return {gfn_PlaceWord(kPlaceKzSlot), {"KZId", "KZSlotNo"}, 0, "music_tbl", omitZero};
}
typPlacePart RmPart(bool omitZero = false) {
    return {gfn_PlaceWord(kPlaceRm), {"KZId", "KZSlotNo", "RMNo"}, 0, "rm_tbl", omitZero};
}
typPlacePart EventPart(bool omitZero = false) {
    return {gfn_PlaceWord(kPlaceEvent), {"KZId", "EVNo"}, 0, "evmsg_tbl", omitZero};
}
// The SF unit and slot of a terminal of an SF module; a KZ unit's own terminals have 0.
typPlacePart SfPart() {
    return {gfn_PlaceWord(kPlaceSf), {"SFId"}, 0, "sf_tbl", true};
}
typPlacePart SfSlotPart() {
    return {gfn_PlaceWord(kPlaceSfSlot), {"SFId", "SFSlotNo"}, 0, "sfslot_tbl", true};
}
typPlacePart TermPart(typPlaceWord word, const char* table) {
    return {gfn_PlaceWord(word), {"KZId", "SFId", "SFSlotNo", "TermNo"}, 0, table};
}

constexpr const char* kKeyReason = "a key column: its value is the row's place";

// The view with its rows coming with their parent's difference (typParentRow).
typTableView WithParent(typTableView view, typParentRow parent) {
    view.Parent = std::move(parent);
    return view;
}
// The rows a KZ slot's module brings: its microphones, their keys' rows through them, and
// the priority rows of its sources (an EV message's row has slot 0, which no slot row has).
typParentRow OfKzSlot() {
    return {"kzslot_tbl", {"KZId", "KZSlotNo"}, "Module"};
}

int32_t fn_Long(const clsShowContext& ctx, const std::string& column) {
    const DbValue& v = ctx.Column(column);
    return v.IsNull() ? 0 : static_cast<int32_t>(v.AsLong());
}

int32_t fn_Value(const clsShowContext& ctx) {
    return ctx.Value().IsNull() ? 0 : static_cast<int32_t>(ctx.Value().AsLong());
}

// Whether the key dialog shows the frame of one of Options: the frame of the option the key's
// function selects (gfn_RmSwOption).
template <int16_t... Options>
bool fn_KeyFrameShown(const clsShowContext& ctx) {
    const int16_t option = gfn_RmSwOption(fn_Long(ctx, "Function"), fn_Long(ctx, "BasePtnID"));
    return ((option == Options) || ...);
}

// The false-alarm EV's list, of the emergency frame, is never shown.
bool fn_NeverShown(const clsShowContext& /*ctx*/) {
    return false;
}

// Whether the input dialog shows the panel of one of the purposes Functions; a base pattern
// input's only with a pattern (code 3 without one is a base stop, which has no panel).
template <int32_t... Functions>
bool fn_InputPanelShown(const clsShowContext& ctx) {
    const int32_t function = fn_Long(ctx, "Function");
    return (function != 3 || fn_Long(ctx, "BasePtnID") != 0) && ((function == Functions) || ...);
}

typSettingView fn_ShownWhile(typSettingView v, typShownFn shown) {
    v.ShownWhile = shown;
    return v;
}

typTableView RmView() {
    return {
        .Table = "rm_tbl",
        .Window = Cap(kRmProp, 0),
        .Place = {KzPart(), KzSlotPart(), RmPart()},
        .Columns = {
            gfn_NotComparedView("KZId", kKeyReason),
            gfn_NotComparedView("KZSlotNo", kKeyReason),
            gfn_NotComparedView("RMNo", kKeyReason),
            gfn_TextView("Name", Cap(kRmProp, 4)),
            gfn_ChoiceView("Device", Cap(kRmProp, 8), Cap(kRmProp, 16), 2),
            gfn_ChoiceView("Kind", Cap(kRmProp, 9), Cap(kRmProp, 18), 3),
            gfn_NumberView("Unit", Cap(kRmProp, 10)),
            // Its frame is hidden, but the microphone is sent it on download.
            {.Column = "MicCheck",
             .Caption = Cap(kRmProp, 12),
             .Kind = typShowKind::OnOff,
             .List = Cap(kRmProp, 23)},
            gfn_NotComparedView("Compressor",
                                "its frame is never shown and the unit is not sent it: no user "
                                "sees or sets it"),
            gfn_TextView("Password", Cap(kRmProp, 14)),
            gfn_NotComparedView("EmrBtn",
                                "follows Device and Kind (gfn_RmEmrBtn), which are compared; its "
                                "frame is never shown and the unit is not sent it"),
        }};
}

typTableView RmSwView() {
    return {
        .Table = "rmsw_tbl",
        .Window = Cap(kRmSw, 0),
        .Place = {KzPart(),
                  KzSlotPart(),
                  RmPart(),
                  {gfn_PlaceWord(kPlaceKey), {"KZId", "KZSlotNo", "RMNo", "SWNo"}, 0, "rmsw_tbl"}},
        .Columns = {
            gfn_NotComparedView("KZId", kKeyReason),
            gfn_NotComparedView("KZSlotNo", kKeyReason),
            gfn_NotComparedView("RMNo", kKeyReason),
            gfn_NotComparedView("SWNo", kKeyReason),
            gfn_TextView("Name", Cap(kRmSw, 68)),
            gfn_CustomView("Function", Cap(kRmSw, 69), gfn_ShowRmSwFunction),
            fn_ShownWhile(gfn_WholeView("Zone", Cap(kRmSw, 76), gfn_ShowZoneSet),
                          fn_KeyFrameShown<kRmSwOptZoneSelect>),
            fn_ShownWhile(gfn_WholeView("Cout", Cap(kRmSw, 77), gfn_ShowCoutSet),
                          fn_KeyFrameShown<kRmSwOptZoneSelect>),
            gfn_NotComparedView("Pulse_Level",
                                "stored with the key only: no window edits or shows it and the "
                                "unit is not sent it"),
            fn_ShownWhile(gfn_ChoiceView("TalkSwType", Cap(kRmSw, 41), Cap(kRmSw, 45), 2),
                          fn_KeyFrameShown<kRmSwOptTalk>),
            fn_ShownWhile(gfn_CustomView("Timeout", Cap(kRmSw, 42), gfn_ShowRmSwTimeOut),
                          fn_KeyFrameShown<kRmSwOptTalk>),
            fn_ShownWhile(gfn_ChoiceView("OnChime", Cap(kRmSw, 43), Cap(kRmSw, 47), 5),
                          fn_KeyFrameShown<kRmSwOptTalk>),
            fn_ShownWhile(gfn_ChoiceView("OffChime", Cap(kRmSw, 44), Cap(kRmSw, 52), 5),
                          fn_KeyFrameShown<kRmSwOptTalk>),
            // Under the caption of the Chime key's frame, which holds the four options.
            fn_ShownWhile(gfn_CustomView("ChimeNo", Cap(kRmSw, kRmSwChimeFrame), gfn_ShowRmSwChime),
                          fn_KeyFrameShown<kRmSwOptChime>),
            // The three keys of one zone, each shown as the zone its list shows.
            fn_ShownWhile(gfn_CustomView("SFId", Cap(kRmSw, 7), gfn_ShowVoicePoint),
                          fn_KeyFrameShown<kRmSwOptVoice>),
            fn_ShownWhile(gfn_CustomView("SFSlotNo", Cap(kRmSw, 7), gfn_ShowVoicePoint),
                          fn_KeyFrameShown<kRmSwOptVoice>),
            fn_ShownWhile(gfn_CustomView("SSNo", Cap(kRmSw, 7), gfn_ShowVoicePoint),
                          fn_KeyFrameShown<kRmSwOptVoice>),
            fn_ShownWhile(gfn_RefView("EVNo", Cap(kRmSw, 17), "evmsg_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptEv>),
            fn_ShownWhile(gfn_RefView("BasePtnID", Cap(kRmSw, 5), "baseptn_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptBase>),
            fn_ShownWhile(gfn_RefView("CoutPtnID", Cap(kRmSw, 6), "outptn_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptCout>),
            // Volume UP and DOWN keys choose from the same patterns.
            fn_ShownWhile(
                gfn_RefView("VolPtnID", Cap(kOwn, kOwnVolPtn), "volptn_tbl", {"KZId", ""}),
                fn_KeyFrameShown<kRmSwOptVolUp, kRmSwOptVolDown>),
            fn_ShownWhile(gfn_RefView("EVNo_War", Cap(kRmSw, 62), "evmsg_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptEmergency>),
            fn_ShownWhile(gfn_RefView("EVNo_Eva", Cap(kRmSw, 63), "evmsg_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptEmergency>),
            fn_ShownWhile(gfn_RefView("EVNo_Fal", Cap(kRmSw, 64), "evmsg_tbl", {"KZId", ""}),
                          fn_NeverShown),
            // Both recovery uses store it; emergency recovery is the one offered.
            fn_ShownWhile(gfn_RefView("EVNo_Res", Cap(kRmSw, 66), "evmsg_tbl", {"KZId", ""}),
                          fn_KeyFrameShown<kRmSwOptEmergency>),
            fn_ShownWhile(gfn_RefView("SvFactID", Cap(kRmSw, 10), "svfact_tbl", {""}),
                          fn_KeyFrameShown<kRmSwOptSvFact>),
            fn_ShownWhile(gfn_RefView("EmrPtnID", Cap(kRmSw, 61), "emrptn_tbl", {""}),
                          fn_KeyFrameShown<kRmSwOptEmergency>),
            // The password-lock frame names it "Time-out" as the Talk frame names Timeout:
            // named apart here, each setting reads under its own caption.
            fn_ShownWhile(
                gfn_CustomView("TimeoutPass", gfn_CmpWord(kCmpPassTimeOut), gfn_ShowRmSwTimeOut),
                fn_KeyFrameShown<kRmSwOptPassLock>),
        }};
}

typTableView PriView() {
    // A row is a microphone (KZSlotNo, RMNo), a music source (KZSlotNo) or an EV message
    // (EVNo); the keys that do not apply hold 0 and are left out of the place.
    return {
        .Table = "pri_tbl",
        .Window = Cap(kPri, 0),
        .Place = {KzPart(), KzSlotPart(true), RmPart(true), EventPart(true)},
        .Columns = {
            gfn_NotComparedView("KZId", kKeyReason),
            gfn_NotComparedView("KZSlotNo", kKeyReason),
            gfn_NotComparedView("RMNo", kKeyReason),
            gfn_NotComparedView("EVNo", kKeyReason),
            gfn_NotComparedView("Kind",
                                "the kind of source follows from which keys are 0, so the place "
                                "already says it; the window shows it as the group, never alone"),
            gfn_NumberView("Pri", Cap(kOwn, kOwnPriority)),
            gfn_ChoiceView("PriStyle", Cap(kPri, 22), Cap(kPri, 23), 2),
        }};
}

typTableView EvMsgView() {
    return {.Table = "evmsg_tbl",
            .Window = Cap(kEvMsg, 0),
            .Place = {KzPart(), EventPart()},
            .Columns = {
                gfn_NotComparedView("KZId", kKeyReason),
                gfn_NotComparedView("EVNo", kKeyReason),
                gfn_TextView("Name", Cap(kEvMsg, 2)),
                gfn_ChoiceView("Kind", Cap(kEvMsg, 3), Cap(kEvMsg, 4), 6),
            }};
}

// A table of control terminals: a KZ unit's own 16 and those of the SF modules, each named.
typTableView TerminalView(const char* table, typCaptionRef window, typPlaceWord word,
                          std::vector<typSettingView> settings) {
    typTableView view{.Table = table,
                      .Window = window,
                      .Place = {KzPart(), SfPart(), SfSlotPart(), TermPart(word, table)}};
    // The lines of an SF module come with it; a KZ unit's own have SF unit 0, which no SF
    // slot row has.
    view.Parent = {"sfslot_tbl", {"SFId", "SFSlotNo"}, "Module"};
    for (const char* key : {"KZId", "SFId", "SFSlotNo", "TermNo"}) {
        view.Columns.push_back(gfn_NotComparedView(key, kKeyReason));
    }
    view.Columns.insert(view.Columns.end(), settings.begin(), settings.end());
    return view;
}

typTableView CinView() {
    return TerminalView(
        "cin_tbl", Cap(kCin, 0), kPlaceCin,
        {
            gfn_TextView("Name", Cap(kCin, 40)),
            gfn_CustomView("Function", Cap(kCin, 41), gfn_ShowCinPurpose),
            // The volume panels show the step; the emergency start's panel hides the signal
            // type it keeps here.
            fn_ShownWhile(gfn_CustomView("VolWidth", Cap(kOwn, kOwnVolWidth), gfn_ShowCinVolWidth),
                          fn_InputPanelShown<6, 7>),
            fn_ShownWhile(gfn_CustomView("Monitor_SFID", Cap(kCin, 9), gfn_ShowVoicePoint),
                          fn_InputPanelShown<5>),
            fn_ShownWhile(gfn_CustomView("Monitor_SFSlotNo", Cap(kCin, 9), gfn_ShowVoicePoint),
                          fn_InputPanelShown<5>),
            fn_ShownWhile(gfn_CustomView("Monitor_SSNo", Cap(kCin, 9), gfn_ShowVoicePoint),
                          fn_InputPanelShown<5>),
            fn_ShownWhile(gfn_RefView("IntPtnID", Cap(kCin, 5), "intptn_tbl", {"KZId", ""}),
                          fn_InputPanelShown<1>),
            fn_ShownWhile(gfn_RefView("EVPtnID", Cap(kCin, 6), "evptn_tbl", {"KZId", ""}),
                          fn_InputPanelShown<2>),
            fn_ShownWhile(gfn_RefView("BasePtnID", Cap(kCin, 7), "baseptn_tbl", {"KZId", ""}),
                          fn_InputPanelShown<3>),
            fn_ShownWhile(gfn_RefView("CoutPtnID", Cap(kCin, 8), "outptn_tbl", {"KZId", ""}),
                          fn_InputPanelShown<4>),
            fn_ShownWhile(gfn_RefView("VolPtnID", Cap(kCin, 10), "volptn_tbl", {"KZId", ""}),
                          fn_InputPanelShown<6, 7>),
            fn_ShownWhile(gfn_RefView("EmrPtnID", Cap(kCin, 12), "emrptn_tbl", {""}),
                          fn_InputPanelShown<10>),
            fn_ShownWhile(gfn_CustomView("CoutTermNo", Cap(kCin, 13), gfn_ShowCinCout),
                          fn_InputPanelShown<8>),
            // The SF unit's window sets it per input of an SF module under
            // this caption; the input list's Cut, Clear and Paste set it for
            // every input, a KZ unit's own included, so the list names it.
            {.Column = "CinFaultCheck",
             .Caption = Cap("SFPropertyZone80", 0),
             .Kind = typShowKind::OnOff,
             .List = Cap(kOwn, kOwnOff)},
        });
}

typTableView CoutView() {
    return TerminalView("cout_tbl", Cap(kCout, 0), kPlaceCout,
                        {gfn_TextView("Name", Cap(kCout, 4))});
}

}  // namespace

std::string gfn_ShowRmSwFunction(const clsShowContext& ctx) {
    const int32_t function = fn_Long(ctx, "Function");
    const int16_t option = gfn_RmSwOption(function, fn_Long(ctx, "BasePtnID"));
    // The none option stands for every code the dialog does not offer; it writes 0.
    if (option == 0 && function != 0) {
        return gfn_ShownAndStored(ctx, ctx.Caption(Cap(kRmSw, 20)), ctx.Value());
    }
    // The dialog's first 16 options take their captions from its first table, the rest
    // from its second.
    std::string text = ctx.Caption(option < 16 ? Cap(kRmSw, static_cast<int16_t>(20 + option))
                                               : Cap(kRmSwEn, static_cast<int16_t>(option - 13)));
    const int16_t use = gfn_RmSwEmrUse(function);
    if (use >= 0) {
        text += " / " +
                ctx.Caption(use < 6 ? Cap(kRmSw, static_cast<int16_t>(61 + use)) : Cap(kRmSwEn, 7));
    }
    return text;
}

std::string gfn_ShowRmSwTimeOut(const clsShowContext& ctx) {
    // The unit is sent 0 for the list's last item and a key read back with 0 gets it: both
    // are no time-out, and a key of another function keeps 0.
    // The list writes 21.
    const int32_t value = fn_Value(ctx);
    const std::string item =
        gfn_RmSwTimeOutItem(value == 0 ? 21 : value, ctx.Caption(Cap(kRmSw, 73)));
    return value == 0 ? gfn_ShownAndStored(ctx, item, ctx.Value()) : item;
}

std::string gfn_ShowRmSwChime(const clsShowContext& ctx) {
    const int32_t value = fn_Value(ctx);
    const int16_t option = gfn_RmSwChimeOption(value);
    if (option < 0) {
        const std::string none = ctx.Caption(gfn_PlaceWord(kPlaceNone));
        return value == 0 ? none : gfn_ShownAndStored(ctx, none, ctx.Value());
    }
    return ctx.Caption(Cap(kRmSw, static_cast<int16_t>(kRmSwChime1 + option)));
}

std::string gfn_ShowVoicePoint(const clsShowContext& ctx) {
    const bool key = ctx.Table() == "rmsw_tbl";
    const int32_t sf = fn_Long(ctx, key ? "SFId" : "Monitor_SFID");
    const int32_t slot = fn_Long(ctx, key ? "SFSlotNo" : "Monitor_SFSlotNo");
    const int32_t ss = fn_Long(ctx, key ? "SSNo" : "Monitor_SSNo");
    if (sf == 0 && slot == 0 && ss == 0) {
        return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
    bool found = false;
    const std::string name =
        sf == 0 || !ctx.Names() ? std::string() : ctx.NameOf("zone_tbl", {sf, slot, ss}, found);
    if (!found) {
        // A zone the file does not hold, and any zone in the listing, is told by its numbers,
        // so that two of them differ.
        return ctx.Caption(gfn_PlaceWord(kPlaceSf)) + " " + std::to_string(sf) + " / " +
               ctx.Caption(gfn_PlaceWord(kPlaceSfSlot)) + " " + std::to_string(slot) + " / " +
               ctx.Caption(gfn_PlaceWord(kPlaceZone)) + " " + std::to_string(ss);
    }
    // The list shows the zone's name; a zone without one is told by its number.
    return name.empty() ? ctx.Caption(gfn_PlaceWord(kPlaceZone)) + " " + std::to_string(ss) : name;
}

std::string gfn_ShowCinPurpose(const clsShowContext& ctx) {
    const int32_t function = fn_Long(ctx, "Function");
    const int16_t option = gfn_CinOption(function, fn_Long(ctx, "BasePtnID"));
    const std::string shown =
        ctx.Caption(option < 16 ? Cap(kCin, static_cast<int16_t>(14 + option))
                                : Cap(kCinEn, static_cast<int16_t>(option - 16)));
    // The none option stands for every code the dialog does not offer; it writes 0.
    return option == 0 && function != 0 ? gfn_ShownAndStored(ctx, shown, ctx.Value()) : shown;
}

std::string gfn_ShowCinVolWidth(const clsShowContext& ctx) {
    const int32_t width = fn_Value(ctx);
    if (fn_Long(ctx, "Function") == 10) {
        // An emergency start keeps its signal type here: pulse or level.
        return width == 0 || width == 1 ? ctx.Caption(Cap(kCin, static_cast<int16_t>(33 + width)))
                                        : std::to_string(width);
    }
    return std::to_string(width) + " " + ctx.Caption(Cap(kCin, 47));
}

std::string gfn_ShowCinCout(const clsShowContext& ctx) {
    const int32_t n = fn_Value(ctx);
    if (n == 0) {
        return ctx.Caption(Cap(kCin, 49));
    }
    // The list offers the unit's outputs in key order, its own 16 first: position n of
    // those is the output with terminal n.
    std::string text = ctx.Caption(gfn_PlaceWord(kPlaceCout)) + " " + std::to_string(n);
    if (n <= 16 && ctx.Names()) {
        bool found = false;
        const std::string name = ctx.NameOf("cout_tbl", {fn_Long(ctx, "KZId"), 0, 0, n}, found);
        if (found) {
            text = gfn_CmpNamed(ctx, std::move(text), name);
        }
    }
    return text;
}

std::vector<typTableView> gfn_RmViews() {
    return {WithParent(RmView(), OfKzSlot()),
            WithParent(RmSwView(), {"rm_tbl", {"KZId", "KZSlotNo", "RMNo"}, nullptr}),
            WithParent(PriView(), OfKzSlot()),
            EvMsgView(),
            CinView(),
            CoutView()};
}
