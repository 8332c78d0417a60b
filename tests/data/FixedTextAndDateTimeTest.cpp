// Fixed-width text members and the date and time texts cut from stored digits.
#include <gtest/gtest.h>

#include <string>

#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/db/FixedText.h"
#include "platform/Clock.h"

TEST(FixedTextMember, AssignedTextIsCutOrPaddedToItsWidth) {
    // The width counts characters, not bytes: these nine bytes fill three of the eight places, so
    // five digits still fit behind them.
    const std::string kana3 = "\xE3\x82\xA2\xE3\x82\xA4\xE3\x82\xA6";  // three 3-byte characters
    const struct {
        std::string In, Out;
    } cases[] = {
        {"20240209", "20240209"},
        {"202402", "202402  "},
        {"", "        "},
        {"2024020912", "20240209"},
        {kana3 + "12345678", kana3 + "12345"},  // cut between characters, never inside one
        {kana3, kana3 + "     "},
    };
    for (const auto& c : cases) {
        FixedText<8> t;
        t = c.In;
        EXPECT_EQ(t.str(), c.Out) << c.In;
    }
    // A member that was not assigned already has its full width in spaces, as after an empty text.
    EXPECT_EQ(FixedText<8>().str(), std::string(8, ' '));
}

// The separators come whatever the length, so missing pieces stay empty. Cutting starts from the
// left: "930" gives 93 and 0, not an hour of 9.
TEST(DateTimeText, PiecesAreCutWithoutTestingTheInput) {
    const struct {
        std::string Got, Want;
    } cases[] = {
        {gfn_CnvStrToDate("20040315"), "2004/03/15"},
        {gfn_CnvStrToDate("2004"), "2004//"},
        {gfn_CnvStrToDate(""), "//"},
        {gfn_CnvStrToDate("2004031512"), "2004/03/15"},
        {gfn_CnvStrToTime("0930", kFalse), "09:30"},
        {gfn_CnvStrToTime("093015", kTrue), "09:30:15"},
        {gfn_CnvStrToTime("930", kFalse), "93:0"},
        {gfn_CnvStrToTime("0930", kTrue), "09:30:"},
        {gfn_CnvStrToTime("093015", 1), "09:30"},  // only -1 asks for seconds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Got, c.Want);
    }
}

namespace {

class FixedDateClock : public IClock {
  public:
    explicit FixedDateClock(LocalDateTime t) : m_Time(t) {}
    LocalDateTime Now() const override { return m_Time; }

  private:
    LocalDateTime m_Time;
};

}  // namespace

TEST(DateTimeText, TodayIsTheClocksDateAsEightDigits) {
    // A year of three digits shows the padding: 987, 1 and 2 become 0987, 01 and 02.
    FixedDateClock clock({987, 1, 2, 0, 0, 0});
    // The clock passed here is a local object, so it is taken out again before the test returns;
    // the check between is an EXPECT, which lets that line run even on a mismatch.
    gsb_SetClock(&clock);
    EXPECT_EQ(gfn_TodayText(), "09870102");
    gsb_SetClock(nullptr);
}
