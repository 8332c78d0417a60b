// The values the emergency dialog and the supervision-factor window compose in code, as the
// comparison shows them: each stored number or bit turned into the row the window lists.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/ShowContextFake.h"

namespace {

// The EV messages of KZ unit 1 and 2 and the control outputs the supervision pattern names.
showfake::typTables fn_EmrNames() {
    using showfake::L;
    using showfake::T;
    const auto ev = [](int64_t kz, int64_t no, const char* name) {
        return showfake::typCells{{"KZId", L(kz)}, {"EVNo", L(no)}, {"Name", T(name)}};
    };
    const auto cout = [](int64_t kz, int64_t sf, int64_t slot, int64_t t, const char* name) {
        return showfake::typCells{{"KZId", L(kz)},
                                  {"SFId", L(sf)},
                                  {"SFSlotNo", L(slot)},
                                  {"TermNo", L(t)},
                                  {"Name", T(name)}};
    };
    return {{"evmsg_tbl", {ev(1, 3, "Fire alarm"), ev(1, 4, ""), ev(2, 5, "Other unit's")}},
            {"cout_tbl", {cout(1, 0, 0, 2, "Siren"), cout(1, 2, 3, 1, "")}}};
}

struct typShowCase {
    const char* Table;
    const char* Column;
    std::map<std::string, int64_t> Row;
    const char* Shown;
};

TEST(EmergencyViewsTest, EachComposedValueNamesTheRowsTheWindowMarks) {
    const typShowCase cases[] = {
        // Bit r - 1 of a one-byte factor is the window's row r.
        {"svfact_tbl", "RM", {{"RM", 5}}, "Remote microphone 1, Remote microphone 3"},
        {"svfact_tbl", "RM", {{"RM", 0}}, "(none)"},
        {"svfact_tbl", "SF", {{"SF", 0x81}}, "SF unit 1, SF unit 8"},
        {"svfact_tbl", "SAmp", {{"SAmp", 2}}, "SF unit 2"},
        // A run counts on through its columns, eight bits to each.
        {"svfact_tbl",
         "Amp",
         {{"Amp1", 1}, {"Amp2", 2}, {"Amp13", 128}},
         "Amplifier 1, Amplifier 10, Amplifier 104"},
        {"svfact_tbl", "ExtFaultCin", {{"ExtFaultCin3", 16}}, "Control input 21"},
        {"svfact_tbl",
         "CinFault",
         {{"CinFault3", 1}, {"CinFault16", 128}},
         "Control input 17, Control input 128"},
        // Two DC supplies to each SF unit.
        {"svfact_tbl", "DS", {{"DS1", 6}, {"DS2", 128}}, "DS1-2, DS2-1, DS8-2"},
        {"svfact_tbl", "DS", {}, "(none)"},
        // The output the pattern switches on, whichever of its four columns is shown.
        {"svfact_tbl",
         "TermNo",
         {{"KZId", 0}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 0}},
         "None"},
        {"svfact_tbl", "KZId", {{"KZId", 1}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 2}}, "Siren"},
        {"svfact_tbl",
         "SFId",
         {{"KZId", 1}, {"SFId", 0}, {"SFSlotNo", 0}, {"TermNo", 5}},
         "KZ unit 1 / Control output 5"},
        {"svfact_tbl",
         "SFSlotNo",
         {{"KZId", 1}, {"SFId", 2}, {"SFSlotNo", 3}, {"TermNo", 1}},
         "KZ unit 1 / SF unit 2 / Slot 3 / Control output 1"},
        // EV messages of KZ unit 1, the only unit the emergency dialog opens for.
        {"emr_tbl", "Phase1_EVNo", {{"Phase1_EVNo", 0}}, "(None)"},
        {"emr_tbl", "Phase2_EVNo", {{"Phase2_EVNo", 3}}, "Fire alarm"},
        {"emr_tbl", "Phase3_EVNo", {{"Phase3_EVNo", 4}}, "4"},
        {"emrptn_tbl", "EVNo", {{"EVNo", 5}}, "5"},
        // Durations as the phase's duration list shows them.
        {"emr_tbl", "Phase1_Continue", {{"Phase1_Continue", 5}}, "5min"},
        {"emr_tbl", "Phase2_Continue", {{"Phase2_Continue", 0}}, "No time limit"},
    };
    for (const auto& c : cases) {
        showfake::typCells cells;
        for (const auto& [name, value] : c.Row) {
            cells[name] = showfake::L(value);
        }
        const clsShowContextFake ctx(c.Table, c.Column, std::move(cells), fn_EmrNames());
        ASSERT_NE(ctx.Setting().Show, nullptr) << c.Column;
        EXPECT_EQ(ctx.Show(), c.Shown) << c.Table << "." << c.Column;
    }
}

}  // namespace
