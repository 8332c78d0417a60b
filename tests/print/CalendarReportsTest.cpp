// The week and holiday program reports on the rich project.
#include "ReportTest.h"
#include "data/db/DbGlobals.h"
#include "print/reports/ReportBuilders.h"

namespace {
using Rows_t = std::vector<std::vector<std::string>>;
}  // namespace

TEST_F(ReportTest, WeekProgramsNameTheDayProgramOfTheirOwnUnit) {
    EXPECT_EQ(gfn_PrintWeekProgram(0), kTrue);
    EXPECT_EQ(Rows(), (Rows_t{{"1", "Sunday", "Morning"},
                              {"2", "Monday", " "},           // no day program
                              {"3", "Tuesday", "Night 'N'"},  // a day program not in use
                              {"4", "7", " "},  // beyond the weekday names; another unit's program
                              {"5", "Sunday", "Unit 2 day"}}));
    EXPECT_EQ(gfn_PrintWeekProgram(2), kTrue);
    EXPECT_EQ(Rows(1), (Rows_t{{"1", "Sunday", "Unit 2 day"}}));
}

TEST_F(ReportTest, HolidayProgramsWithTheirDates) {
    EXPECT_EQ(gfn_PrintHolidayProgram(0), kTrue);
    EXPECT_EQ(Rows(), (Rows_t{{"1", "New 'Year'", "2027/01/01", "2027/01/03", "Night 'N'"},
                              {"2", " ", " ", " ", " "},
                              {"3", " ", " ", "2027/12/31", " "}}));
    EXPECT_EQ(gfn_PrintHolidayProgram(2), kTrue);
    EXPECT_EQ(Shown(), std::vector<std::string>{"There is nothing to print."});
}

TEST_F(ReportTest, DayProgramsWithTheirEventsOrThirtyTwoEmptyRows) {
    EXPECT_EQ(gfn_PrintDayProgram(0), kTrue);
    const Rows_t rows = Rows();
    ASSERT_EQ(rows.size(), 5u + 32u + 32u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"1", "Morning", "1", "00:00", "00:15", "None", " ", "1"}));
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{" ", " ", "2", "08:00", " ", "EV pattern", "EV P1", "2"}));
    EXPECT_EQ(rows[2][5], "Base stop");
    EXPECT_EQ(rows[2][6], " ");
    EXPECT_EQ(rows[3][6], "Cout P1");
    EXPECT_EQ(rows[4][6], " ");  // a pattern the unit does not hold
    // Program 2 is not in use, program 3 of unit 2 has no events: each its number on 32
    // empty rows.
    EXPECT_EQ(rows[5], (std::vector<std::string>{"2", " ", " ", " ", " ", " ", " ", "6"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{" ", " ", " ", " ", " ", " ", " ", "7"}));
    EXPECT_EQ(rows[37][0], "3");
    EXPECT_EQ(rows[68][7], "69");
}
