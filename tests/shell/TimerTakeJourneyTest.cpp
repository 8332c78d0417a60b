// Take over of the timer window's settings in the result window of File > Compare with file...,
// ticked one by one as a user ticks them: a column ticked alone is taken and its row's other
// columns keep the project's values; a weekday given a day program the project does not use is
// refused and writes nothing. (A holiday's start ticked alone past its end asks for the end:
// TakeJourneyTest.)
#include <gmock/gmock.h>

#include "CompareFixture.h"
#include "support/ProjectQuery.h"

namespace {

// In both files: holiday program 1 on day program 1 (in use in the sample).
constexpr const char* kTimerJourneyBoth =
    "UPDATE holidayprogram_tbl SET Use = 1, Name = 'New year', DayProgramID = 1, "
    "StrDate = '20270101', EndDate = '20270102' WHERE KZId = 1 AND Id = 1;";

// In the other file: event 2 of day program 1 with an interrupt and its times, day program 2
// in use with an event of its own and chosen for Saturday, and the holiday's dates in June.
constexpr const char* kTimerJourneyOther =
    "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '1200', EndTime = '1230' "
    "WHERE KZId = 1 AND DayProgramID = 1 AND Id = 2;"
    "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '0900', EndTime = '0930' "
    "WHERE KZId = 1 AND DayProgramID = 2 AND Id = 1;"
    "UPDATE dayprogram_tbl SET Use = 1, Name = 'DAYPROG-2' WHERE KZId = 1 AND DayProgramID = 2;"
    "UPDATE weekprogram_tbl SET Use = 1, Name = 'WEEKPROG-7', DayProgramID = 2 "
    "WHERE KZId = 1 AND Id = 7;"
    "UPDATE holidayprogram_tbl SET StrDate = '20270601', EndDate = '20270605' "
    "WHERE KZId = 1 AND Id = 1;";

// The grid row of the difference of table, key and column; 0 when the list does not show it.
int32_t fn_RowOf(frmCmpResult& w, const std::string& table, const std::vector<int64_t>& key,
                 const std::string& column) {
    for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
        const typSettingDiff* d = w.DiffAt(r);
        if (d != nullptr && d->Table == table && d->Key == key && d->Column == column) {
            return r;
        }
    }
    return 0;
}

// Ticks (or unticks) the rows as the user does: each made current, then Space.
void fn_Tick(frmCmpResult& w, const std::vector<int32_t>& rows) {
    for (const int32_t row : rows) {
        ASSERT_GT(row, 0);
        w.Grid()->Model().SetRow(row);
        w.Grid()->Model().UserKeyDown(' ', 0);
    }
}

const std::vector<int64_t> kEvent = {1, 1, 2};
const std::vector<int64_t> kHoliday = {1, 1};
const std::vector<int64_t> kSaturday = {1, 7};

}  // namespace

TEST_F(CompareJourneyTest, TimerColumnsAreTakenAsTickedAndAChoiceNotOfferedIsRefused) {
    const std::string site = Site();
    EditFile(site, kTimerJourneyBoth);
    const std::string other = Other(site, kTimerJourneyOther);
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        // Refused alone: Saturday's day program is in use only once the other file's event of
        // it is taken.
        const int32_t saturday = fn_RowOf(w, "weekprogram_tbl", kSaturday, "DayProgramID");
        fn_Tick(w, {saturday});
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_THAT(Presenter.Boxes[0].Text, ::testing::HasSubstr("/ Saturday | Day Program"));
        Presenter.Boxes.clear();
        EXPECT_TRUE(BytesOfOpen(site) == bytes) << "the file as it was";
        fn_Tick(w, {saturday});

        // The event's function and pattern without its times, the holiday's end without its
        // start.
        fn_Tick(w, {fn_RowOf(w, "timerevent_tbl", kEvent, "Function"),
                    fn_RowOf(w, "timerevent_tbl", kEvent, "IntPtnID"),
                    fn_RowOf(w, "holidayprogram_tbl", kHoliday, "EndDate")});
        // Nothing changes with them: no other setting is listed in the question.
        EXPECT_EQ(TakeOver(w, kResultYes),
                  "Settings to be taken over from other.md2 into this project: 3.\r"
                  "Take them over?");
        EXPECT_EQ(gfn_ProjectText("SELECT Function || ' ' || IntPtnID || ' ' || StrTime || ' ' || "
                                  "EndTime FROM timerevent_tbl WHERE KZId = 1 AND "
                                  "DayProgramID = 1 AND Id = 2"),
                  "1 1 0000 0015");
        EXPECT_EQ(gfn_ProjectText("SELECT StrDate || ' ' || EndDate FROM holidayprogram_tbl "
                                  "WHERE KZId = 1 AND Id = 1"),
                  "20270101 20270605");
        for (const char* column : {"StrTime", "EndTime"}) {
            EXPECT_GT(fn_RowOf(w, "timerevent_tbl", kEvent, column), 0) << column;
        }
        EXPECT_GT(fn_RowOf(w, "holidayprogram_tbl", kHoliday, "StrDate"), 0);
        EXPECT_EQ(fn_RowOf(w, "holidayprogram_tbl", kHoliday, "EndDate"), 0);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}
