// The views of the pattern window (its five pages: control-output, interrupt-broadcast,
// EV-broadcast, base and volume patterns), of the output-zone matrix of a base pattern, and of
// the timer window with its event dialog.
#include "data/compare/PatternShow.h"
#include "data/compare/SetShow.h"
#include "data/compare/SettingViews.h"
#include "data/compare/ViewBuilders.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/TextUtil.h"

// Named, so that a unity build joining the group files keeps their helpers apart.
namespace pattern_views {
namespace {

constexpr const char* kPtnSet = "PtnSet";
constexpr const char* kTimerSet = "TimerSet";
constexpr const char* kEventSet = "EventSet";
constexpr const char* kMatrix = "Matrix";
constexpr const char* kCmpPattern = "CmpPattern";

// Rows of the caption tables read here.
constexpr int16_t kPtnTitle = 0;
constexpr int16_t kPtnOutput = 74;  // the volume target's options: output, then input
constexpr int16_t kPtnInput = 75;
constexpr int16_t kTimerFunction = 44;  // the function captions 0 to 8, base stop last
constexpr int16_t kTimerSunday = 19;    // the week page's day labels, Sunday to Saturday
constexpr int16_t kEventIntPtn = 8;     // the event dialog's pattern frames, in kind order
constexpr int16_t kEventEvPtn = 9;
constexpr int16_t kEventBasePtn = 10;
constexpr int16_t kEventCoutPtn = 11;
constexpr int16_t kEventVolPtn = 12;
constexpr int16_t kCmpVolumeStep = 0;

typCaptionRef fn_Ptn(int16_t row) {
    return {kPtnSet, row};
}
typCaptionRef fn_Timer(int16_t row) {
    return {kTimerSet, row};
}
typCaptionRef fn_Event(int16_t row) {
    return {kEventSet, row};
}

typSettingView fn_KzKey() {
    return gfn_NotComparedView("KZId", "the place: the KZ unit the row belongs to");
}

typPlacePart fn_KzPlace() {
    return {gfn_PlaceWord(kPlaceKz), {"KZId"}, 0, "kz_tbl"};
}
// A pattern of the unit under the word the timer's event window gives its kind.
typPlacePart fn_PtnPlace(int16_t word, const char* id, const char* table) {
    return {fn_Event(word), {"KZId", id}, 0, table};
}

// The columns every pattern page shows alike: the name in the pattern list and the use
// option. useRow is the row of the page's use frame; its two options follow it.
std::vector<typSettingView> fn_PtnColumns(const char* id, int16_t nameRow, int16_t useRow) {
    return {fn_KzKey(),
            gfn_NotComparedView(id, "the place: the pattern's number"),
            {.Column = "Name", .Caption = fn_Ptn(nameRow), .Kind = typShowKind::Text},
            {.Column = "Use",
             .Caption = fn_Ptn(useRow),
             .Kind = typShowKind::OnOff,
             .List = fn_Ptn(static_cast<int16_t>(useRow + 1))}};
}

typSettingView fn_ZoneRun(const char* prefix, typCaptionRef caption) {
    return {.Column = prefix,
            .Caption = caption,
            .Kind = typShowKind::Custom,
            .Run = typRunShow::RunWhole,
            .Show = gfn_ShowZoneSet};
}
typSettingView fn_CoutRun(int16_t captionRow) {
    return {.Column = "Cout",
            .Caption = fn_Ptn(captionRow),
            .Kind = typShowKind::Custom,
            .Run = typRunShow::RunWhole,
            .Show = gfn_ShowCoutSet};
}
// A music source of the unit, by its KZ slot, as the pattern window's source lists name it.
typSettingView fn_Source(int16_t captionRow) {
    return {.Column = "KZSlotNo",
            .Caption = fn_Ptn(captionRow),
            .Kind = typShowKind::Ref,
            .RefTable = "music_tbl",
            .RefKeys = {"KZId", ""}};
}
// The function of the timer event shown, as the timer window's event list names it
// (gfn_TimerAbiIdx: 1 interrupt, 2 EV, 3 base pattern, 4 control output, 6 and 7 volume up
// and down, 8 base stop).
int16_t fn_EventAbi(const clsShowContext& ctx) {
    const DbValue& function = ctx.Column("Function");
    const DbValue& base = ctx.Column("BasePtnID");
    return function.IsNull()
               ? int16_t{-1}
               : gfn_TimerAbiIdx(function.AsInt32(), base.IsNull() ? 0 : base.AsInt32());
}

// The event window fills only the list of the chosen function, and the event list shows only
// its pattern: the pattern of another kind, and the volume step of another function, are
// hidden. The list and the day program report leave the end time blank for an EV broadcast
// and a base pattern event, which have no end (gfn_ChkTmrAbi).
bool fn_EventIntShown(const clsShowContext& ctx) {
    return fn_EventAbi(ctx) == 1;
}
bool fn_EventEvShown(const clsShowContext& ctx) {
    return fn_EventAbi(ctx) == 2;
}
bool fn_EventBaseShown(const clsShowContext& ctx) {
    return fn_EventAbi(ctx) == 3;
}
bool fn_EventCoutShown(const clsShowContext& ctx) {
    return fn_EventAbi(ctx) == 4;
}
bool fn_EventVolShown(const clsShowContext& ctx) {
    const int16_t abi = fn_EventAbi(ctx);
    return abi == 6 || abi == 7;
}
bool fn_EventEndShown(const clsShowContext& ctx) {
    const DbValue& function = ctx.Column("Function");
    return function.IsNull() || gfn_ChkTmrAbi(function.AsInt32()) == kTrue;
}

// A pattern a timer event starts, as the event window's pattern frame of its kind shows it.
typSettingView fn_EventPtn(const char* column, int16_t frameRow, const char* table,
                           typShownFn shown) {
    return {.Column = column,
            .Window = {kEventSet, 0},
            .Caption = fn_Event(frameRow),
            .Kind = typShowKind::Ref,
            .RefTable = table,
            .RefKeys = {"KZId", ""},
            .ShownWhile = shown};
}
typSettingView fn_DayProgram(int16_t captionRow) {
    return {.Column = "DayProgramID",
            .Caption = fn_Timer(captionRow),
            .Kind = typShowKind::Ref,
            .RefTable = "dayprogram_tbl",
            .RefKeys = {"KZId", ""}};
}
typSettingView fn_Date(const char* column, int16_t captionRow) {
    return {.Column = column,
            .Caption = fn_Timer(captionRow),
            .Kind = typShowKind::Custom,
            .Show = gfn_ShowStoredDate};
}

std::vector<typTableView> fn_PatternViews() {
    const typCaptionRef ptnWindow = fn_Ptn(kPtnTitle);
    const typCaptionRef timerWindow = fn_Timer(0);
    std::vector<typTableView> views;

    auto base = fn_PtnColumns("BasePtnID", 54, 93);
    base.push_back(fn_CoutRun(57));
    views.push_back(
        {.Table = "baseptn_tbl",
         .Window = ptnWindow,
         .Place = {fn_KzPlace(), fn_PtnPlace(kEventBasePtn, "BasePtnID", "baseptn_tbl")},
         .Columns = base});

    // The zones of a base pattern are edited per music source in the output-zone matrix; the
    // base page only shows them.
    views.push_back(
        {.Table = "basezone_tbl",
         .Window = {kMatrix, 0},
         .Place = {fn_KzPlace(),
                   fn_PtnPlace(kEventBasePtn, "BasePtnID", "baseptn_tbl"),
                   {gfn_PlaceWord(kPlaceKzSlot), {"KZId", "KZSlotNo"}, 0, "music_tbl"}},
         .Columns = {fn_KzKey(),
                     gfn_NotComparedView("BasePtnID", "the place: the base pattern's number"),
                     gfn_NotComparedView("KZSlotNo", "the place: the slot of the music source"),
                     fn_ZoneRun("Zone", {kMatrix, 9})}});

    auto cout = fn_PtnColumns("CoutPtnID", 10, 84);
    cout.push_back(fn_CoutRun(11));
    views.push_back({.Table = "outptn_tbl",
                     .Window = ptnWindow,
                     .Place = {fn_KzPlace(), fn_PtnPlace(kEventCoutPtn, "CoutPtnID", "outptn_tbl")},
                     .Columns = cout});

    auto interrupt = fn_PtnColumns("IntPtnID", 20, 87);
    interrupt.push_back(fn_Source(21));
    interrupt.push_back(fn_ZoneRun("Zone", fn_Ptn(22)));
    interrupt.push_back(fn_CoutRun(23));
    views.push_back({.Table = "intptn_tbl",
                     .Window = ptnWindow,
                     .Place = {fn_KzPlace(), fn_PtnPlace(kEventIntPtn, "IntPtnID", "intptn_tbl")},
                     .Columns = interrupt});

    auto ev = fn_PtnColumns("EVPtnID", 37, 90);
    ev.push_back({.Column = "EVNo",
                  .Caption = fn_Ptn(38),
                  .Kind = typShowKind::Ref,
                  .RefTable = "evmsg_tbl",
                  .RefKeys = {"KZId", ""}});
    ev.push_back(fn_ZoneRun("Zone", fn_Ptn(39)));
    ev.push_back(fn_CoutRun(40));
    views.push_back({.Table = "evptn_tbl",
                     .Window = ptnWindow,
                     .Place = {fn_KzPlace(), fn_PtnPlace(kEventEvPtn, "EVPtnID", "evptn_tbl")},
                     .Columns = ev});

    auto volume = fn_PtnColumns("VolPtnID", 70, 96);
    volume.push_back({.Column = "InOut",
                      .Caption = fn_Ptn(71),
                      .Kind = typShowKind::Custom,
                      .List = fn_Ptn(kPtnOutput),
                      .ListCount = 2,
                      .Show = gfn_ShowVolTarget});
    volume.push_back(fn_Source(72));
    volume.push_back(
        gfn_NotComparedView("SFId", "no window shows or sends it: the amplifiers are the map"));
    volume.push_back(
        gfn_NotComparedView("SFSlotNo", "no window shows or sends it: the amplifiers are the map"));
    volume.push_back({.Column = "Amp",
                      .Caption = fn_Ptn(73),
                      .Kind = typShowKind::Custom,
                      .Run = typRunShow::RunWhole,
                      .Show = gfn_ShowAmpSet});
    views.push_back({.Table = "volptn_tbl",
                     .Window = ptnWindow,
                     .Place = {fn_KzPlace(), fn_PtnPlace(kEventVolPtn, "VolPtnID", "volptn_tbl")},
                     .Columns = volume});

    views.push_back(
        {.Table = "timerevent_tbl",
         .Window = timerWindow,
         .Place = {fn_KzPlace(),
                   {gfn_PlaceWord(kPlaceDay), {"KZId", "DayProgramID"}, 0, "dayprogram_tbl"},
                   {gfn_PlaceWord(kPlaceTimerEv), {"Id"}}},
         .Columns = {
             fn_KzKey(),
             gfn_NotComparedView("DayProgramID", "the place: the day program the event belongs to"),
             gfn_NotComparedView("Id", "the place: the event's number in its day program"),
             {.Column = "Function",
              .Caption = fn_Timer(16),
              .Kind = typShowKind::Custom,
              .List = fn_Timer(kTimerFunction),
              .ListCount = 9,
              .Show = gfn_ShowTimerFunction},
             {.Column = "VolWidth",
              .Window = {kEventSet, 0},
              .Caption = {kCmpPattern, kCmpVolumeStep},
              .Kind = typShowKind::Number,
              .Unit = fn_Event(33),
              .ShownWhile = fn_EventVolShown},
             fn_EventPtn("IntPtnID", kEventIntPtn, "intptn_tbl", fn_EventIntShown),
             fn_EventPtn("EVPtnID", kEventEvPtn, "evptn_tbl", fn_EventEvShown),
             fn_EventPtn("BasePtnID", kEventBasePtn, "baseptn_tbl", fn_EventBaseShown),
             fn_EventPtn("CoutPtnID", kEventCoutPtn, "outptn_tbl", fn_EventCoutShown),
             fn_EventPtn("VolPtnID", kEventVolPtn, "volptn_tbl", fn_EventVolShown),
             {.Column = "StrTime", .Caption = fn_Timer(14), .Kind = typShowKind::Time},
             {.Column = "EndTime",
              .Caption = fn_Timer(15),
              .Kind = typShowKind::Time,
              .ShownWhile = fn_EventEndShown},
         }});

    views.push_back(
        {.Table = "dayprogram_tbl",
         .Window = timerWindow,
         .Place = {fn_KzPlace(),
                   {gfn_PlaceWord(kPlaceDay), {"KZId", "DayProgramID"}, 0, "dayprogram_tbl"}},
         .Columns = {
             fn_KzKey(),
             gfn_NotComparedView("DayProgramID", "the place: the day program's number"),
             {.Column = "Name", .Caption = fn_Timer(9), .Kind = typShowKind::Text},
             gfn_NotComparedView("Use",
                                 "follows from its events (1 when one has a function), where "
                                 "a difference shows")}});

    // The week page shows one day-program choice per weekday and no name of its own.
    views.push_back(
        {.Table = "weekprogram_tbl",
         .Window = timerWindow,
         // Named as the week page's labels name the days: "Sunday" for Id 1.
         .Place = {fn_KzPlace(),
                   {.Word = gfn_PlaceWord(kPlaceWeekDay),
                    .Keys = {"Id"},
                    .NamedBy = fn_Timer(kTimerSunday),
                    .NamedCount = 7}},
         .Columns = {
             fn_KzKey(),
             gfn_NotComparedView("Id", "the place: the weekday (1 Sunday to 7 Saturday)"),
             gfn_NotComparedView("Name", "no window shows or edits a weekday's name"),
             gfn_NotComparedView("Use",
                                 "follows from its day program (1 when one is chosen), where "
                                 "a difference shows"),
             fn_DayProgram(2)}});

    views.push_back(
        {.Table = "holidayprogram_tbl",
         .Window = timerWindow,
         .Place = {fn_KzPlace(),
                   {gfn_PlaceWord(kPlaceHoliday), {"KZId", "Id"}, 0, "holidayprogram_tbl"}},
         .Columns = {
             fn_KzKey(),
             gfn_NotComparedView("Id", "the place: the holiday program's number"),
             {.Column = "Name", .Caption = fn_Timer(32), .Kind = typShowKind::Text},
             gfn_NotComparedView("Use",
                                 "follows from its day program (1 when one is chosen), where "
                                 "a difference shows"),
             fn_Date("StrDate", 28),
             fn_Date("EndDate", 29),
             fn_DayProgram(30)}});
    return views;
}

}  // namespace
}  // namespace pattern_views

std::string gfn_ShowVolTarget(const clsShowContext& ctx) {
    using namespace pattern_views;
    const DbValue& v = ctx.Value();
    const int64_t stored = v.IsNull() ? 0 : v.AsLong();
    const std::string shown = ctx.Caption(fn_Ptn(stored != 0 ? kPtnOutput : kPtnInput));
    // The page writes 1 for its output option.
    return stored == 0 || stored == 1 ? shown : gfn_ShownAndStored(ctx, shown, v);
}

std::string gfn_ShowTimerFunction(const clsShowContext& ctx) {
    using namespace pattern_views;
    const DbValue& function = ctx.Value();
    const DbValue& base = ctx.Column("BasePtnID");
    if (function.IsNull()) {
        return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
    const int16_t abi = gfn_TimerAbiIdx(function.AsInt32(), base.IsNull() ? 0 : base.AsInt32());
    // The timer window leaves the cell empty for a code without a caption (9 among them).
    if (abi < 0 || abi > 8) {
        return gfn_ShownAndStored(ctx, ctx.Caption(gfn_PlaceWord(kPlaceNone)), function);
    }
    const std::string shown = ctx.Caption(fn_Timer(static_cast<int16_t>(kTimerFunction + abi)));
    // Code 8 shows the base stop, which the event window writes as a base pattern event
    // without a pattern.
    return function.AsInt32() == 8 ? gfn_ShownAndStored(ctx, shown, function) : shown;
}

std::string gfn_ShowStoredDate(const clsShowContext& ctx) {
    using namespace pattern_views;
    const DbValue& v = ctx.Value();
    const std::string text = v.AsTextOrEmpty();
    if (text.empty()) {
        return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
    // The timer window writes eight digits; anything else shows with the value stored.
    const bool digits =
        text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
    return digits ? gfn_CnvStrToDate(text) : gfn_ShownAndStored(ctx, gfn_CnvStrToDate(text), v);
}

std::vector<typTableView> gfn_PatternViews() {
    using namespace pattern_views;
    return fn_PatternViews();
}
