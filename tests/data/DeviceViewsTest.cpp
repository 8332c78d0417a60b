// The values of the system and unit settings that the comparison composes as their windows
// show them: each case runs the declared entry's function on a row and names the English words
// expected, read from the built master text database, so that a caption row off by one is
// caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShowContextFake.h"

namespace {

using showfake::L;
using showfake::T;

struct ShowCase {
    const char* Table;
    const char* Column;
    showfake::typCells Row;
    std::string Shown;
};

TEST(DeviceViewsTest, EachComposedValueReadsAsItsWindowShowsIt) {
    const std::string none = "(none)";
    const std::vector<ShowCase> cases = {
        // The version box: "V" and three numbers.
        {"system_tbl",
         "Version",
         {{"Version1", L(1)}, {"Version2", L(10)}, {"Version3", L(0)}},
         "V1.10.0"},
        // The creation date; a blank one is no date, and says what it holds.
        {"system_tbl", "MakeDate", {{"MakeDate", T("20240315")}}, "2024/03/15"},
        {"system_tbl", "MakeDate", {{"MakeDate", T("        ")}}, "(none) (        )"},
        // A summer-time limit: its date and hour, as the timer window writes it and as an upload
        // writes it to the second; seconds the window cannot set are shown.
        {"system_tbl", "SmrTmStr", {{"SmrTmStr", T("202403310200")}}, "2024/03/31 02:00"},
        {"system_tbl", "SmrTmStr", {{"SmrTmStr", T("20240331020000")}}, "2024/03/31 02:00"},
        {"system_tbl", "SmrTmStr", {{"SmrTmStr", T("20240331020030")}}, "2024/03/31 02:00:30"},
        {"system_tbl", "SmrTmStr", {{"SmrTmStr", T("2024033102")}}, "2024033102 (2024033102)"},
        {"system_tbl", "SmrTmEnd", {{"SmrTmEnd", T("")}}, none},
        // The battery check's day: a weekday weekly, a day of the month monthly.
        {"system_tbl", "BatCycle", {{"BatCycle", L(2)}, {"BatIntvl", L(3)}}, "Tuesday"},
        {"system_tbl", "BatCycle", {{"BatCycle", L(30)}, {"BatIntvl", L(4)}}, "31"},
        // A day its list lacks shows the list's first.
        {"system_tbl", "BatCycle", {{"BatCycle", L(9)}, {"BatIntvl", L(3)}}, "Sunday (9)"},
        // Neither list shows when the check is not weekly or monthly: the day is hidden, and a
        // download still sends it.
        {"system_tbl", "BatCycle", {{"BatCycle", L(0)}, {"BatIntvl", L(2)}}, "(not shown) (0)"},
        {"system_tbl", "BatCycle", {{"BatCycle", L(5)}, {"BatIntvl", L(0)}}, "(not shown) (5)"},
        // The unit's EQ slots, one bit each.
        {"kz_tbl", "EQOption", {{"EQOption", L(5)}}, "EQ slot 1, EQ slot 3"},
        {"kz_tbl", "EQOption", {{"EQOption", L(8)}}, "EQ slot 4"},
        {"kz_tbl", "EQOption", {{"EQOption", L(0)}}, none},
        {"kz_tbl", "EQOption", {{"EQOption", L(17)}}, "EQ slot 1 (17)"},
        // The EV selection stored as 0, 1 and 3.
        {"kz_tbl", "EVOption", {{"EVOption", L(0)}}, "None"},
        {"kz_tbl", "EVOption", {{"EVOption", L(1)}}, "EV unit"},
        {"kz_tbl", "EVOption", {{"EVOption", L(3)}}, "Alarm and evacuation"},
        {"kz_tbl", "EVOption", {{"EVOption", L(2)}}, "(none) (2)"},
        // A KZ slot's module as the slot list names it.
        {"kzslot_tbl", "Module", {{"Module", L(0)}}, "No module"},
        {"kzslot_tbl", "Module", {{"Module", L(1)}}, "KZ-840RA"},
        // Several codes of a model: the one the list writes, and another.
        {"kzslot_tbl", "Module", {{"Module", L(12)}}, "H-24"},
        {"kzslot_tbl", "Module", {{"Module", L(14)}}, "H-24 (14)"},
        {"kzslot_tbl", "Module", {{"Module", L(19)}}, "19"},
        // An SF slot's module as the module list names it, from either caption table.
        {"sfslot_tbl", "Module", {{"Module", L(0)}}, "None"},
        {"sfslot_tbl", "Module", {{"Module", L(9)}}, "KZ-840PB"},
        {"sfslot_tbl", "Module", {{"Module", L(6)}}, "KZ-840PC"},
        {"sfslot_tbl", "Module", {{"Module", L(12)}}, "KZ-840PC (12)"},
        {"sfslot_tbl", "Module", {{"Module", L(11)}}, "KZ-840PB-2"},
        {"sfslot_tbl", "Module", {{"Module", L(8)}}, "8"},
    };
    for (const auto& c : cases) {
        const clsShowContextFake ctx(c.Table, c.Column, c.Row);
        ASSERT_NE(ctx.Setting().Show, nullptr) << c.Table << "." << c.Column;
        EXPECT_EQ(ctx.Show(), c.Shown) << c.Table << "." << c.Column;
    }
}

}  // namespace
