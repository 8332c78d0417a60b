/*
 * Checks the conversion between date and time texts and the single-byte fields of typCommDateTime,
 * in both directions. Splitting starts from records prefilled with marker values, so a field that
 * was cleared can be told from one that was never touched. Joining takes separate bytes and
 * returns text, and values that do not fit are expected to be reported through the presenter.
 */
#include <gmock/gmock.h>

#include "LinkFixture.h"
#include "comm/messages/CommDateTime.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::vector<int> Fields(const typCommDateTime& r) {
    return {r.YearH, r.YearL, r.Month, r.Day, r.Hour, r.Minute, r.Second};
}

// The year is split into high and low byte: 7 * 256 + 212 = 2004. Parts absent from the text
// become 0 instead of keeping the 9s, while sb_CnvTime leaves the date fields 1 to 4 alone.
TEST(CommDateTime, SplitsDateAndTimeTexts) {
    struct Case {
        const char* Text;
        std::vector<int> Fields;
    };
    const Case dates[] = {
        {"20040401", {7, 212, 4, 1, 0, 0, 0}},
        {"200410150230", {7, 212, 10, 15, 2, 30, 0}},
        {"20041231235959", {7, 212, 12, 31, 23, 59, 59}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
        {"2004 4 7a", {7, 212, 4, 7, 0, 0, 0}},  // blanks skipped, 7 before a letter
        {"2004ab01", {7, 212, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : dates) {
        typCommDateTime rec{9, 9, 9, 9, 9, 9, 9};
        sb_CnvDate(c.Text, rec);
        EXPECT_EQ(Fields(rec), c.Fields) << c.Text;
    }
    const Case times[] = {
        {"2359", {1, 2, 3, 4, 23, 59, 0}},
        {"", {1, 2, 3, 4, 0, 0, 0}},
        {"070512", {1, 2, 3, 4, 7, 5, 12}},
    };
    for (const Case& c : times) {
        typCommDateTime rec{1, 2, 3, 4, 9, 9, 9};
        sb_CnvTime(c.Text, rec);
        EXPECT_EQ(Fields(rec), c.Fields) << c.Text;
    }
}

// An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.51 gives 3.
TEST(CommDateTime, FieldsReadAsRoundedNumbers) {
    EXPECT_EQ(gfn_FieldValue("12"), 12);
    EXPECT_EQ(gfn_FieldValue(" 1 2"), 12);
    EXPECT_EQ(gfn_FieldValue("ab"), 0);
    EXPECT_EQ(gfn_FieldValue("1.5"), 2);
    EXPECT_EQ(gfn_FieldValue("2.5"), 2);
    EXPECT_EQ(gfn_FieldValue("2.51"), 3);
    EXPECT_EQ(gfn_FieldValue("-3"), -3);
}

TEST(CommDateTime, FieldOutOfRangeIsReportedAndStopsTheSplit) {
    RecordingPresenter presenter;
    FailureTexts texts;
    typCommDateTime rec{9, 9, 9, 9, 9, 9, 9};
    sb_CnvDate("2004-1", rec);  // month "-1"
    // The year was stored before the month failed; month and all later fields keep their 9s.
    EXPECT_EQ(Fields(rec), (std::vector<int>{7, 212, 9, 9, 9, 9, 9}));
    typCommDateTime t{1, 2, 3, 4, 9, 9, 9};
    sb_CnvTime("12999", t);  // minute "99" fine, second "9" fine; hour 12
    EXPECT_EQ(Fields(t), (std::vector<int>{1, 2, 3, 4, 12, 99, 9}));
    EXPECT_THAT(FailureTexts::Shown(presenter), ElementsAre(HasSubstr("sb_CnvDate")));
}

// Fields are padded to two digits but not cut: month 123 makes the text nine characters long. A
// second of 255 leaves the seconds out, whereas 0 is written as "00".
TEST(CommDateTime, JoinsBytesIntoTexts) {
    EXPECT_EQ(fn_GetDate(7, 212, 12, 31), "20041231");
    EXPECT_EQ(fn_GetDate(0, 0, 0, 0), "00000000");
    EXPECT_EQ(fn_GetDate(0, 5, 123, 1), "000512301");
    EXPECT_EQ(fn_GetTime(7, 5, 255), "0705");
    EXPECT_EQ(fn_GetTime(7, 5, 0), "070500");
    EXPECT_EQ(fn_GetTime(24, 0, 255), "2400");
}

TEST(CommDateTime, YearHighByteFrom128IsReported) {
    RecordingPresenter presenter;
    FailureTexts texts;
    EXPECT_EQ(fn_GetDate(128, 0, 1, 1), "");
    EXPECT_THAT(FailureTexts::Shown(presenter), ElementsAre(HasSubstr("fn_GetDate")));
}

}  // namespace
