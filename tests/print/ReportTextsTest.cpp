// Name lookups, set texts and slot texts of the report rows, on name lists set by hand.
#include <gtest/gtest.h>

#include "data/records/PrintLists.h"
#include "print/reports/ReportNames.h"
#include "print/reports/ReportSets.h"

namespace {

// Fills the global name lists by hand, each as a count followed by its entries; TearDown empties
// them so that no name reaches another test.
class ReportTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& l = g_PrintLists;
        l.Rm = {3, {{1, 2, 1, "Desk 'A'"}, {1, 2, 1, "Later"}, {1, 2, 2, ""}}};
        typMusic m;
        m.KZId = 1;
        m.KZSlotNo = 3;
        m.Name = "BGM";
        m.BGM = 0;
        l.Music = {1, {m}};
        l.EvMsg = {2, {{1, 1, "Fire", 2}, {1, 2, "", 0}}};
        typDayTimer d;
        d.KZId = 1;
        d.DayProgramID = 4;
        d.Name = "Week'day";
        l.DayTimer = {1, {d}};
        typAmp a;
        a.SFId = 2;
        a.SFSlotNo = 1;
        a.Name = "Amp";
        l.Amp = {1, {a}};
        l.COut = {3, {{1, 1, 4, 1, "Out1"}, {1, 1, 4, 2, "Out'2"}, {2, 3, 3, 1, "Last"}}};
    }
    void TearDown() override { gsb_InitPrintInf(); }
};

}  // namespace

TEST_F(ReportTextsTest, KeyLookupsGiveValueFragmentsOrTheBlank) {
    // Starts at a value neither lookup gives, so the 2 and the 0 checked below must both have been
    // written by fn_GetEvMsgName.
    int32_t kind = 9;
    struct Case {
        std::string Got, Want;
    } cases[] = {
        {fn_GetRMName(1, 2, 1), "'Desk ''A''',"},  // first of two equal keys, apostrophes doubled
        {fn_GetRMName(1, 2, 2), "'',"},            // a stored empty name: neither blank nor NULL
        {fn_GetRMName(1, 2, 3), "' ',"},
        {fn_GetMusicName(1, 3), "'BGM',"},
        {fn_GetMusicName(1, 4), "' ',"},
        {fn_GetDayProgramName(1, 4), "'Week''day'"},  // no comma
        {fn_GetDayProgramName(1, 5), "' '"},
        {fn_GetZoneName(2, 1), "'Amp',"},
        {fn_GetZoneName(1, 1), "' ',"},
        {fn_GetCoutNameEX(1, 1, 4, 2), "'Out''2',"},
        {fn_GetCoutNameEX(1, 1, 4, 3), "' ',"},
        {fn_GetCoutName(0), "' '"},
        {fn_GetCoutName(1), "'Out1'"},
        {fn_GetCoutName(3), "'Last'"},  // n = count: the last entry, whatever its unit
        {fn_GetCoutName(4), "' '"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Got, c.Want);
    }
    EXPECT_EQ(fn_GetEvMsgName(1, 1, kind), "'Fire',");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(fn_GetEvMsgName(1, 3, kind), "' ',");
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(fn_GetMusicBGM(1, 3), 0);
    EXPECT_EQ(fn_GetMusicBGM(1, 4), -1);
}

TEST_F(ReportTextsTest, EmptyListsGiveTheNotFoundResult) {
    // SetUp has filled the lists, so they are emptied again before the lookups.
    gsb_InitPrintInf();
    int32_t kind = 7;
    EXPECT_EQ(fn_GetEvMsgName(1, 1, kind), "' ',");
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(fn_GetRMName(1, 2, 1), "' ',");
    EXPECT_EQ(fn_GetCoutName(1), "' '");
    EXPECT_EQ(fn_GetMusicBGM(1, 3), -1);
}

TEST(ReportCodeText, CodesOutsideTheListShowTheirDigits) {
    const std::vector<std::string> texts{"zero", "one", "two", ""};
    EXPECT_EQ(fn_SetCnvData(-1, 3, texts), "-1");
    // The limit 3 is exclusive: code 3 shows its digit although the vector has a fourth, empty
    // text.
    EXPECT_EQ(fn_SetCnvData(3, 3, texts), "3");
    EXPECT_EQ(fn_SetCnvData(2, 3, texts), "two");
    EXPECT_EQ(fn_SetCnvData(0, 3, texts), "zero");
}

TEST(ReportSetTexts, BlankValues) {
    // The first call gives three blanks, each followed by a comma, for a list that goes on; the
    // second gives a complete list in parentheses, whose four values include the leading 7.
    EXPECT_EQ(fn_BldEmpty(3, 1, 0, -1, 0), "' ',' ',' ',");
    EXPECT_EQ(fn_BldEmpty(4, 0, 7, 0, -1), "(7,' ',' ',' ')");
}

TEST(ReportSetTexts, ZoneSets) {
    typZoneMap empty{};
    // Ten zones in cells of three characters make 30, and quotes and comma bring a literal to 33:
    // eight give 264, and -1 drops the last comma for 263.
    const std::string blank = "'" + std::string(30, ' ') + "',";
    std::string all;
    for (int i = 0; i < 8; ++i) {
        all += blank;
    }
    EXPECT_EQ(fn_BldZoneSet(empty, 0), all);
    EXPECT_EQ(fn_BldZoneSet(empty, 0).size(), 264u);
    EXPECT_EQ(fn_BldZoneSet(empty, -1).size(), 263u);

    typZoneMap map{};
    // Bit b of byte i is zone 8 * i + b + 1, so bit 3 of byte 1 is zone 12 and bit 7 of byte 9 is
    // zone 80.
    map[0] = 0b101;            // zones 1 and 3
    map[1] = 0b1000;           // zone 12
    map[9] = 0x80;             // zone 80
    map[10] = map[12] = 0xFF;  // beyond zone 80: never shown
    const std::string s = fn_BldZoneSet(map, 0);
    EXPECT_EQ(s.substr(0, 33), "'  1     3" + std::string(21, ' ') + "',");
    EXPECT_EQ(s.substr(33, 33), "'    12" + std::string(24, ' ') + "',");
    EXPECT_EQ(s.substr(231, 33), "'" + std::string(27, ' ') + " 80',");
    EXPECT_EQ(s.size(), 264u);
}

TEST(ReportSetTexts, OutputSetsAndFlagSets) {
    typCoutMap all{};
    for (int i = 0; i < 16; ++i) {
        all[static_cast<size_t>(i)] = 0xFF;
    }
    const std::string s = fn_BldCoutSet(all, 0, 16);
    // Sixteen cells of four characters plus quotes and comma make 67 per literal; the last one
    // starts at 7 * 67 with output 7 * 16 + 1 = 113.
    ASSERT_EQ(s.size(), 8u * 67u);
    EXPECT_EQ(s.substr(0, 9), "'   1   2");
    EXPECT_EQ(s.substr(7 * 67, 67).substr(1, 4), " 113");
    EXPECT_EQ(s.substr(7 * 67 + 61, 6), " 128',");
    std::vector<uint8_t> none(16, 0);
    std::string fourBlank;
    for (int i = 0; i < 4; ++i) {
        fourBlank += "'" + std::string(128, ' ') + "',";
    }
    EXPECT_EQ(fn_BldBitSet(none, 128, 32, 4, 0), fourBlank);
    // Eight flags in one literal of cells of 2.
    EXPECT_EQ(fn_BldBitSet({0b10000001}, 8, 8, 2, -1), "' 1             8'");
}

TEST_F(ReportTextsTest, PerOutputLiterals) {
    typCoutMap map{};
    map[0] = 0b111;  // outputs 1 to 3: the whole list of three
    std::vector<std::string> out;
    // One literal per output, 128 in all, named by list position: output 3 takes the third entry
    // although its key differs from the others', and output 4 has no entry and stays blank.
    EXPECT_EQ(fn_BldCoutSetEX(map, out), 128);
    ASSERT_EQ(out.size(), 128u);
    EXPECT_EQ(out[0], "'Out1'");
    EXPECT_EQ(out[1], "'Out''2'");
    EXPECT_EQ(out[2], "'Last'");
    EXPECT_EQ(out[3], "' '");
}
