// The values the remote microphone, key and control input windows compose in code, as the
// comparison shows them: each case names the row's columns and the English words expected,
// read from the built master text database, so that a caption row off by one is caught.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/compare/RmViews.h"
#include "support/ShowContextFake.h"

namespace {

struct typRmShowCase {
    const char* Table;
    const char* Column;
    std::map<std::string, int64_t> Row;
    const char* Expected;
};

// The row's cells, in a file whose zone 1 of SF unit 2's slot 3 is "Lobby" and whose control
// output 5 of KZ unit 4 is "Shutter"; zone 2 and output 6 have no name.
clsShowContextFake fn_Context(const typRmShowCase& c) {
    using showfake::L;
    using showfake::T;
    showfake::typCells cells;
    for (const auto& [name, value] : c.Row) {
        cells[name] = L(value);
    }
    const auto zone = [](int64_t ss, const char* name) {
        return showfake::typCells{
            {"SFId", L(2)}, {"SFSlotNo", L(3)}, {"SSNo", L(ss)}, {"Name", T(name)}};
    };
    const auto cout = [](int64_t t, const char* name) {
        return showfake::typCells{{"KZId", L(4)},
                                  {"SFId", L(0)},
                                  {"SFSlotNo", L(0)},
                                  {"TermNo", L(t)},
                                  {"Name", T(name)}};
    };
    return clsShowContextFake(c.Table, c.Column, std::move(cells),
                              {{"zone_tbl", {zone(1, "Lobby"), zone(2, "")}},
                               {"cout_tbl", {cout(5, "Shutter"), cout(6, "")}}});
}

std::string fn_Shown(const typRmShowCase& c, typShowFn show) {
    return show(fn_Context(c));
}

TEST(RmViewsTest, AKeysFunctionReadsAsItsOptionAndEmergencyUse) {
    const typRmShowCase cases[] = {
        {"rmsw_tbl", "Function", {{"Function", 0}, {"BasePtnID", 0}}, "None"},
        {"rmsw_tbl", "Function", {{"Function", 3}, {"BasePtnID", 4}}, "Base pattern change"},
        {"rmsw_tbl", "Function", {{"Function", 3}, {"BasePtnID", 0}}, "Base stop"},
        {"rmsw_tbl", "Function", {{"Function", 9}, {"BasePtnID", 0}}, "Supervision clear"},
        {"rmsw_tbl", "Function", {{"Function", 18}, {"BasePtnID", 0}}, "Business EV"},
        {"rmsw_tbl", "Function", {{"Function", 25}, {"BasePtnID", 0}}, "LAMP TEST"},
        {"rmsw_tbl", "Function", {{"Function", 24}, {"BasePtnID", 0}}, "Global buzzer stop"},
        {"rmsw_tbl", "Function", {{"Function", 27}, {"BasePtnID", 0}}, "Password lock"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 10}, {"BasePtnID", 0}},
         "Emergency / Emergency start"},
        {"rmsw_tbl", "Function", {{"Function", 21}, {"BasePtnID", 0}}, "Emergency / Evacuation EV"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 11}, {"BasePtnID", 0}},
         "Emergency / Emergency recovery"},
        {"rmsw_tbl",
         "Function",
         {{"Function", 30}, {"BasePtnID", 0}},
         "Emergency / Emergency EV mute"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fn_Shown(c, gfn_ShowRmSwFunction), c.Expected) << c.Row.at("Function");
    }
}

TEST(RmViewsTest, TimeOutsChimesVoicePointsAndInputParametersReadAsTheirWindowsShowThem) {
    const typRmShowCase cases[] = {
        // A Talk key (function 17) shows its time-out.
        {"rmsw_tbl", "Timeout", {{"Function", 17}, {"Timeout", 7}}, "7"},
        {"rmsw_tbl", "Timeout", {{"Function", 17}, {"Timeout", 21}}, "No time-out"},
        // The unit is sent 0 for no time-out and a key of another function holds 0; the list
        // writes 21, so 0 says what it holds.
        {"rmsw_tbl", "Timeout", {{"Function", 17}, {"Timeout", 0}}, "No time-out (0)"},
        // A key of another function shows no Talk frame: its time-out is hidden.
        {"rmsw_tbl",
         "Timeout",
         {{"Function", 19}, {"Timeout", 0}},
         "(not shown) (No time-out (0))"},
        // A password-lock key (27) shows its own.
        {"rmsw_tbl", "TimeoutPass", {{"Function", 27}, {"TimeoutPass", 21}}, "No time-out"},
        {"rmsw_tbl", "TimeoutPass", {{"Function", 27}, {"TimeoutPass", 0}}, "No time-out (0)"},
        // The Chime key's (19) options; no option selected, and a code none selects.
        {"rmsw_tbl", "ChimeNo", {{"Function", 19}, {"ChimeNo", 1}}, "Chime1"},
        {"rmsw_tbl", "ChimeNo", {{"Function", 19}, {"ChimeNo", 4}}, "Chime4"},
        {"rmsw_tbl", "ChimeNo", {{"Function", 19}, {"ChimeNo", 0}}, "(none)"},
        {"rmsw_tbl", "ChimeNo", {{"Function", 19}, {"ChimeNo", 5}}, "(none) (5)"},
        // The hidden chime of a key of another function.
        {"rmsw_tbl", "ChimeNo", {{"Function", 17}, {"ChimeNo", 0}}, "(not shown)"},
        {"rmsw_tbl", "ChimeNo", {{"Function", 17}, {"ChimeNo", 2}}, "(not shown) (Chime2)"},
        // A voice-monitor key (5) shows the zone it listens to.
        {"rmsw_tbl", "SSNo", {{"Function", 5}, {"SFId", 2}, {"SFSlotNo", 3}, {"SSNo", 1}}, "Lobby"},
        {"rmsw_tbl",
         "SFId",
         {{"Function", 5}, {"SFId", 2}, {"SFSlotNo", 3}, {"SSNo", 2}},
         "Zone 2"},
        {"rmsw_tbl",
         "SFId",
         {{"Function", 5}, {"SFId", 0}, {"SFSlotNo", 0}, {"SSNo", 0}},
         "(none)"},
        {"rmsw_tbl",
         "SFId",
         {{"Function", 5}, {"SFId", 2}, {"SFSlotNo", 4}, {"SSNo", 1}},
         "SF unit 2 / Slot 4 / Zone 1"},
        {"cin_tbl",
         "Monitor_SSNo",
         {{"Function", 5}, {"Monitor_SFID", 2}, {"Monitor_SFSlotNo", 3}, {"Monitor_SSNo", 1}},
         "Lobby"},
        {"cin_tbl", "Function", {{"Function", 3}, {"BasePtnID", 2}}, "Base pattern"},
        {"cin_tbl", "Function", {{"Function", 3}, {"BasePtnID", 0}}, "Base stop"},
        {"cin_tbl", "Function", {{"Function", 23}, {"BasePtnID", 0}}, "FAULT display input"},
        {"cin_tbl", "Function", {{"Function", 28}, {"BasePtnID", 0}}, "External fault input"},
        {"cin_tbl", "Function", {{"Function", 30}, {"BasePtnID", 0}}, "Emergency EV mute"},
        {"cin_tbl", "Function", {{"Function", 99}, {"BasePtnID", 0}}, "None (99)"},
        {"cin_tbl", "VolWidth", {{"Function", 6}, {"VolWidth", 9}}, "9 dB"},
        // An emergency start keeps its signal type here, which its panel hides.
        {"cin_tbl", "VolWidth", {{"Function", 10}, {"VolWidth", 0}}, "(not shown) (Pulse)"},
        {"cin_tbl", "VolWidth", {{"Function", 10}, {"VolWidth", 1}}, "(not shown) (Level)"},
        // A supervision-acknowledge input (8) shows the output it switches.
        {"cin_tbl", "CoutTermNo", {{"Function", 8}, {"KZId", 4}, {"CoutTermNo", 0}}, "(No output)"},
        {"cin_tbl",
         "CoutTermNo",
         {{"Function", 8}, {"KZId", 4}, {"CoutTermNo", 5}},
         "Control output 5 \"Shutter\""},
        {"cin_tbl",
         "CoutTermNo",
         {{"Function", 8}, {"KZId", 4}, {"CoutTermNo", 6}},
         "Control output 6"},
        {"cin_tbl",
         "CoutTermNo",
         {{"Function", 8}, {"KZId", 4}, {"CoutTermNo", 20}},
         "Control output 20"},
    };
    for (const auto& c : cases) {
        // Through the declaration, so that each column is shown by the function it names.
        const clsShowContextFake ctx = fn_Context(c);
        ASSERT_NE(ctx.Setting().Show, nullptr) << c.Table << "." << c.Column;
        EXPECT_EQ(ctx.Show(), c.Expected) << c.Table << "." << c.Column;
    }
}

// A setting is named by the window that sets it, under the caption that window gives it: the
// chime under the Chime key's frame; an input's failure detection, which the input list's
// Cut, Clear and Paste set for a KZ unit's own inputs too, by the control input window.
TEST(RmViewsTest, TheChimeAndAnInputsFailureDetectionAreNamedByTheWindowsThatSetThem) {
    // The window and the caption an entry is listed under, in English.
    const auto named = [](const char* table, const char* column) {
        const clsShowContextFake ctx(table, column, {});
        const typSettingView& e = ctx.Setting();
        const typCaptionRef window = e.Window.Empty() ? gfn_TableView(table).Window : e.Window;
        return ctx.Caption(window) + " | " + ctx.Caption(e.Caption);
    };
    EXPECT_EQ(named("rmsw_tbl", "ChimeNo"), "RM key functions | Chime");
    EXPECT_EQ(named("cin_tbl", "CinFaultCheck"), "Control Input Settings | Failure detection");
}

}  // namespace
