// The log text lists and the record decoder: every detail code with its parts and name, the
// codes outside the decoded ranges, short and missing lists, and the two byte formatters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/records/LogInf.h"
#include "log/LogDecode.h"
#include "log/LogLine.h"
#include "support/MasterFixture.h"

namespace {

class LogDecodeTest : public LogTextTest {
  protected:
    // Detail, additional information and name of the bytes.
    static std::vector<std::string> Decode(std::vector<uint8_t> bytes) {
        std::array<uint8_t, 9> data{};
        std::copy(bytes.begin(), bytes.end(), data.begin());
        std::array<std::string, 2> texts{"stale", "stale"};
        const std::string detail = gfn_SprAddInf(data, texts);
        return {detail, texts[0], texts[1]};
    }
};

struct DecodeCase {
    std::vector<uint8_t> Bytes;
    std::string Detail, AddInf, Name;
};

TEST_F(LogDecodeTest, EveryCodeGivesItsPartsAndName) {
    ASSERT_EQ(Load(), 0);
    const std::vector<DecodeCase> cases = {
        // RM key: label 0, function, function number, target; the n-th RM of unit 1.
        {{0x11, 1, 3, 200, 100, 1}, "<2:0>", "<4:0>1 <5:3> 300 <6:1>", "Desk"},
        {{0x11, 3, 2, 0, 0, 7}, "<2:0>", "<4:0>3 <5:2> 0 7", "Lobby"},  // list 6 has 4 rows
        {{0x11, 2, 0, 0, 0, 0}, "<2:0>", "<4:0>2 <5:0> 0 <6:0>", ""},   // empty RM name
        {{0x11, 0, 0, 0, 0, 0}, "<2:0>", "<4:0>0 <5:0> 0 <6:0>", "***"},
        {{0x11, 4, 0, 0, 0, 0}, "<2:0>", "<4:0>4 <5:0> 0 <6:0>", "***"},  // unit 1 has three
        {{0x12, 3, 2}, "<2:1>", "<4:2>3 <6:2>", "Radio"},
        {{0x12, 4, 0}, "<2:1>", "<4:2>4 <6:0>", "***"},
        // Control input: a fifth part only for function 10.
        {{0x13, 1, 10, 1, 2, 3, 2}, "<2:2>", "<4:3>1 <5:10> 3 <6:3> <7:2>", "Door"},
        {{0x13, 2, 9, 1, 2, 3, 2}, "<2:2>", "<4:3>2 <5:9> 3 <6:3>", " "},
        {{0x13, 0, 0, 0, 0, 0}, "<2:2>", "<4:3>0 <5:0> 0 <6:0>", "***"},
        {{0x14, 4, 200, 100, 0}, "<2:3>", "<5:4> 300 <6:0>", " "},
        {{0x15, 1}, "<2:4>", "<8:1>", " "},
        {{0x16, 4}, "<2:5>", "<0:4>", " "},
        {{0x17, 1, 2}, "<2:6>", "<9:1> <10:2>", " "},
        // 0x18: label from b1 (RM, SF or other) and no name for other.
        {{0x18, 0, 1, 2}, "<2:7>", "<4:0>1 <11:2>", "Desk"},
        {{0x18, 1, 2, 0}, "<2:7>", "<4:1>2 <11:0>", "Back"},
        {{0x18, 2, 5, 0}, "<2:7>", "<4:2>5 <11:0>", " "},
        {{0x21, 7, 1, 2}, "<3:0>", "<4:4>7 <18:1> <12:2>", " "},
        {{0x22, 3, 1, 0}, "<3:1>", "<4:0>3 <13:1> <12:0>", "Lobby"},
        // 0x23 by b2: item 8 or 9 with a state, the state alone, or nothing more.
        {{0x23, 1, 0, 5, 1}, "<3:2>", "<4:1>1 <14:0> <4:8>5 <12:1>", "Front"},
        {{0x23, 1, 1, 5, 1}, "<3:2>", "<4:1>1 <14:1> <4:9>5 <12:1>", "Front"},
        {{0x23, 2, 2, 5, 1}, "<3:2>", "<4:1>2 <14:2> <12:1>", "Back"},
        {{0x23, 2, 3, 5, 1}, "<3:2>", "<4:1>2 3", "Back"},
        {{0x23, 3, 2, 0, 0}, "<3:2>", "<4:1>3 <14:2> <12:0>", ""},  // SF unit without a name
        {{0x23, 4, 2, 0, 0}, "<3:2>", "<4:1>4 <14:2> <12:0>", "***"},
        {{0x25, 4, 1, 9, 9}, "<3:4>", "<4:8>4 <12:1>", "Main"},  // always KZ unit 1
        // 0x26: zone, zone above 50 in b4, standby amplifier, or neither.
        {{0x26, 50, 1, 2}, "<3:5>", "<4:5>50 <15:1> <12:2>", "Amp50"},
        {{0x26, 51, 1, 2}, "<3:5>", "<4:10>1 <15:1> <12:2>", "Spare A"},
        {{0x26, 53, 1, 2}, "<3:5>", "<4:10>3 <15:1> <12:2>", "***"},  // standby not used
        {{0x26, 58, 1, 2}, "<3:5>", "<4:10>8 <15:1> <12:2>", "***"},
        {{0x26, 59, 1, 2}, "<3:5>", "  <15:1> <12:2>", " "},
        {{0x26, 0, 1, 2}, "<3:5>", "  <15:1> <12:2>", " "},
        {{0x26, 127, 1, 2, 80}, "<3:5>", "<4:5>80 <15:1> <12:2>", "Amp80"},
        {{0x26, 127, 1, 2, 50}, "<3:5>", "  <15:1> <12:2>", " "},
        {{0x26, 127, 1, 2, 81}, "<3:5>", "  <15:1> <12:2>", " "},
        {{0x27, 2, 1, 0}, "<3:6>", "<4:6>2 <16:1> <12:0>", ""},  // amplifier without a name
        {{0x27, 0, 1, 0}, "<3:6>", "<4:6>0 <16:1> <12:0>", "***"},
        // DS numbers run on through the SF units, two ports each.
        {{0x28, 1, 1, 0}, "<3:7>", "<4:7>1 <17:1> <12:0>", "<4:1>1-1"},
        {{0x28, 2, 1, 0}, "<3:7>", "<4:7>2 <17:1> <12:0>", "<4:1>1-2"},
        {{0x28, 3, 1, 0}, "<3:7>", "<4:7>3 <17:1> <12:0>", "<4:1>2-1"},
        {{0x28, 4, 1, 0}, "<3:7>", "<4:7>4 <17:1> <12:0>", "<4:1>2-2"},
        {{0x28, 5, 1, 0}, "<3:7>", "<4:7>5 <17:1> <12:0>", "<4:1>3-1"},
        {{0x28, 0, 1, 0}, "<3:7>", "<4:7>0 <17:1> <12:0>", "***"},
        {{0x28, 7, 1, 0}, "<3:7>", "<4:7>7 <17:1> <12:0>", "***"},
        // 0x29: zone and standby amplifier; b2 - 50 is signed.
        {{0x29, 1, 52}, "<3:8>", "<4:5>1 <4:10>2", "Amp1,Spare B"},
        {{0x29, 1, 3}, "<3:8>", "<4:5>1 <4:10>-47", "Amp1,***"},
        {{0x2A, 1, 3, 2}, "<3:9>", "<4:1>1 <4:9>3 <12:2>", "Front"},
        {{0x2B, 3, 1}, "<3:10>", "<4:3>3 <12:1>", "Fire"},
        {{0x2C, 1, 2, 0}, "<3:11>", "<4:3>1 <16:2> <12:0>", "Door"},
        // Codes outside the decoded ranges.
        {{0x24, 1, 2, 3}, "24H", " ", " "},
        {{0x00}, "0H", " ", " "},
        {{0x05}, "5H", " ", " "},
        {{0x10}, "10H", " ", " "},
        {{0x19}, "19H", " ", " "},
        {{0x20}, "20H", " ", " "},
        {{0x2D}, "2DH", " ", " "},
        {{0xFF}, "FFH", " ", " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(c.Bytes), (std::vector<std::string>{c.Detail, c.AddInf, c.Name}))
            << "code " << std::hex << int(c.Bytes[0]) << std::dec << " b1 "
            << int(c.Bytes.size() > 1 ? c.Bytes[1] : 0);
    }
}

// A project whose run type is not 0 has no SF units in the topology: SF, DS and standby
// amplifier numbers find no name.
TEST_F(LogDecodeTest, WithoutSfUnitsSfDsAndStandbyNamesAreMissing) {
    ASSERT_EQ(Load(), 0);
    g_SfUnitTbl.clear();
    g_KzStatus.SfCnt = 0;
    EXPECT_EQ(Decode({0x23, 1, 2, 0, 0})[2], "***");
    EXPECT_EQ(Decode({0x28, 1, 1, 0})[2], "***");
    EXPECT_EQ(Decode({0x29, 1, 51})[2], "Amp1,***");
    EXPECT_EQ(Decode({0x26, 51, 1, 2})[2], "***");
    EXPECT_EQ(Decode({0x25, 1, 1})[2], "Main");
}

TEST_F(LogDecodeTest, AnEmptyListTextEndsTheAdditionalInformation) {
    ASSERT_EQ(Load(), 0);
    g_LogInf.Lst[12][2] = "";
    EXPECT_EQ(Decode({0x21, 7, 1, 2}), (std::vector<std::string>{"<3:0>", "<4:4>7 <18:1>", " "}));
}

TEST_F(LogDecodeTest, ValuesBeyondShortListsShowAsNumbers) {
    std::vector<int> counts = gfn_LogListCounts();
    counts[2] = 7;  // codes 11H to 17H only
    counts[4] = 2;  // labels RM and SF only
    ASSERT_EQ(Load(counts), 0);
    EXPECT_EQ(Decode({0x18, 1, 2, 0}), (std::vector<std::string>{"7", "<4:1>2 <11:0>", "Back"}));
    EXPECT_EQ(Decode({0x12, 3, 2}), (std::vector<std::string>{"<2:1>", "23 <6:2>", "Radio"}));
    EXPECT_EQ(gfn_SetLogInf(7, 6), "7");
    EXPECT_EQ(gfn_SetLogInf(3, 6), "<6:3>");
}

TEST_F(LogDecodeTest, LoadingStopsAtTheFirstMissingList) {
    std::vector<int> counts = gfn_LogListCounts();
    counts[9] = 0;
    EXPECT_EQ(Load(counts), -2);
    ASSERT_EQ(Presenter.Boxes.size(), 1u);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Report texts missing.");
    EXPECT_EQ(gfn_SetLogInf(1, 8), "<8:1>");
    for (int16_t list = 9; list <= 18; ++list) {
        EXPECT_EQ(gfn_SetLogInf(2, list), "2") << list;
    }
    EXPECT_EQ(Decode({0x17, 1, 2}), (std::vector<std::string>{"<2:6>", "1 2", " "}));
}

TEST_F(LogDecodeTest, NothingLoadedGivesNumbersEverywhere) {
    EXPECT_EQ(Decode({0x11, 1, 3, 200, 100, 1}),
              (std::vector<std::string>{"0", "01 3 300 1", "Desk"}));
}

TEST(LogFormatTest, FunctionNumbersAndDataBytes) {
    EXPECT_EQ(gfn_GetLogFuncNo(200, 100), "300");
    EXPECT_EQ(gfn_GetLogFuncNo(255, 255), "510");
    EXPECT_EQ(fn_BldDataStr({0x11, 0x0A, 0xFF, 0, 1, 0x80, 0x7F, 0xB1, 0x99}),
              "11 0A FF 00 01 80 7F B1");
    // 00, 08 and 80 to 8F are hidden; lead bytes and undefined codes cannot show alone.
    EXPECT_EQ(
        fn_BldChrDataStr({'A', 0x00, 0x08, 0x80, 0x8F, 0xB1, 0x90, 0xA0, 'Z'}),
        "A\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xB1\xEF\xBD\xA5\xEF\xBD\xA5");
    EXPECT_EQ(fn_BldChrDataStr({0xA1, 0xDF, 0xE0, 0xFD, 0xFF, '0', '8', ' '}),
              "\xEF\xBD\xA1\xEF\xBE\x9F\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5"
              "08 ");
}

}  // namespace
