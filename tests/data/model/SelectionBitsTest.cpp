// The bit operations on selection maps, with the cases of their contract: single bits, use
// tests, masks, zone and control-output insertion and deletion, and the one-byte shift step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "../FailureReport.h"
#include "data/model/SelectionBits.h"
#include "data/records/SelectionMaps.h"
#include "data/records/SettingRecords.h"
#include "support/RecordingPresenter.h"

namespace {

typZoneMap ZonesAt(std::initializer_list<int> positions) {
    typZoneMap map{};
    for (int p : positions) {
        map[p / 8] |= static_cast<uint8_t>(1U << (p % 8));
    }
    return map;
}

std::vector<int> SetPositions(const typZoneMap& map, int upTo = 104) {
    std::vector<int> out;
    for (int p = 0; p < upTo; ++p) {
        if ((map[p / 8] >> (p % 8)) & 1U) {
            out.push_back(p);
        }
    }
    return out;
}

TEST(SelectionBitsTest, BitNumberToElementIndex) {
    const std::vector<std::pair<int, int>> cases = {{1, 0},    {8, 0}, {9, 1},  {16, 1}, {121, 15},
                                                    {128, 15}, {0, 0}, {-5, 0}, {129, 0}};
    for (auto [n, idx] : cases) {
        EXPECT_EQ(gfn_GetBitArrayIdx(n), idx) << n;
    }
}

TEST(SelectionBitsTest, SetAndClearOneBit) {
    typZoneMap map{};
    EXPECT_EQ(gfn_GetBitArrayData(17, map, 2, 1), 1);
    EXPECT_EQ(gfn_GetBitArrayData(24, map, 2, 1), 128);
    map[2] = 128;
    EXPECT_EQ(gfn_GetBitArrayData(24, map, 2, -1), 0);
    EXPECT_EQ(gfn_GetBitArrayData(24, map, -1, 1), 0);
}

TEST(SelectionBitsTest, ElementBeyondTheMapIsReportedAndGivesZero) {
    ReportedFailures reports;
    typZoneMap map{};
    EXPECT_EQ(gfn_GetBitArrayData(121, map, 15, 1), 0);
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gfn_GetBitArrayData"}));
}

TEST(SelectionBitsTest, UseTestsLookOnlyAtTheirElements) {
    typCoutMap cout{};
    EXPECT_EQ(gfn_GetUseStateC(cout), 0);
    cout[15] = 1;
    EXPECT_EQ(gfn_GetUseStateC(cout), 1);
    EXPECT_EQ(gfn_GetUseState(cout, 14), 0);
    cout[16] = 1;
    cout[15] = 0;
    EXPECT_EQ(gfn_GetUseStateC(cout), 0);

    typZoneMap zone{};
    zone[10] = 255;  // beyond the 80 zones
    EXPECT_EQ(gfn_GetUseStateZ(zone), 0);
    zone[9] = 128;
    EXPECT_EQ(gfn_GetUseStateZ(zone), 1);
}

TEST(SelectionBitsTest, MaskKeepsBitsBelowTheLimit) {
    std::array<uint8_t, 4> map;
    map.fill(255);
    EXPECT_EQ(gfn_MaskState(map, 8, 6), 0);
    EXPECT_EQ(map, (std::array<uint8_t, 4>{31, 255, 255, 255}));

    map.fill(255);
    EXPECT_EQ(gfn_MaskState(map, 20, 6), 0);  // elements 0 to 2
    EXPECT_EQ(map, (std::array<uint8_t, 4>{31, 0, 0, 255}));

    // Twelve zones: element 0 whole, element 1 down to its low four bits.
    typZoneMap zone;
    zone.fill(255);
    EXPECT_EQ(gfn_MaskState(zone, 80, 13), 0);
    EXPECT_EQ(zone[0], 255);
    EXPECT_EQ(zone[1], 15);
    for (int i = 2; i <= 9; ++i) {
        EXPECT_EQ(zone[i], 0) << i;
    }
    for (int i = 10; i <= 13; ++i) {
        EXPECT_EQ(zone[i], 255) << i;
    }
}

TEST(SelectionBitsTest, ZoneInsertionOpensPositions) {
    typZoneMap map = ZonesAt({2, 3, 78});
    map[11] = 7;
    EXPECT_EQ(fn_ZoneBitAdd(map, 3, 2), -1);
    EXPECT_EQ(SetPositions(map), (std::vector<int>{2, 5, 88, 89, 90}));  // 11 is untouched

    map = ZonesAt({0, 70, 79, 80});
    EXPECT_EQ(fn_ZoneBitAdd(map, 74, 5), -1);
    EXPECT_EQ(SetPositions(map), (std::vector<int>{0, 70}));  // element 10 cleared
}

TEST(SelectionBitsTest, ZoneInsertionRefusals) {
    const typZoneMap before = ZonesAt({1, 40, 80});
    for (auto [pos, n] : std::vector<std::pair<int, int>>{{3, 0}, {3, 6}, {75, 5}, {79, 1}}) {
        typZoneMap map = before;
        EXPECT_EQ(fn_ZoneBitAdd(map, pos, n), 0) << pos << "/" << n;
        EXPECT_EQ(map, before);
    }
}

TEST(SelectionBitsTest, ZoneDeletionClosesPositions) {
    typZoneMap map = ZonesAt({9, 10, 12, 80});
    EXPECT_EQ(fn_ZoneBitDel(map, 10, 2), -1);
    EXPECT_EQ(SetPositions(map), (std::vector<int>{9, 10}));

    map = ZonesAt({74, 75, 79});
    EXPECT_EQ(fn_ZoneBitDel(map, 75, 5), -1);
    EXPECT_EQ(SetPositions(map), (std::vector<int>{74}));

    map = ZonesAt({79});
    EXPECT_EQ(fn_ZoneBitDel(map, 0, 1), -1);
    EXPECT_EQ(SetPositions(map), (std::vector<int>{78}));

    const typZoneMap before = ZonesAt({76, 77});
    map = before;
    EXPECT_EQ(fn_ZoneBitDel(map, 76, 5), 0);
    EXPECT_EQ(map, before);
}

TEST(SelectionBitsTest, ControlOutputBlocks) {
    typCoutMap map;
    map.fill(255);
    EXPECT_EQ(fn_CoutBitAdd(map, 1), -1);
    for (int i = 0; i <= 16; ++i) {
        EXPECT_EQ(map[i], (i == 2 || i == 3) ? 0 : 255) << i;
    }

    typCoutMap before;
    for (int i = 0; i <= 16; ++i) {
        before[i] = static_cast<uint8_t>(i + 1);
    }
    map = before;
    EXPECT_EQ(fn_CoutBitAdd(map, 8), 0);
    EXPECT_EQ(map, before);

    EXPECT_EQ(fn_CoutBitDel(map, 16), -1);
    const typCoutMap expected = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 0, 17};
    EXPECT_EQ(map, expected);

    map = before;
    EXPECT_EQ(fn_CoutBitDel(map, 20), 0);  // not the start of a block
    EXPECT_EQ(map, before);
}

TEST(SelectionBitsTest, OneByteShiftStep) {
    struct Case {
        uint8_t data, mask;
        int16_t dir;
        uint8_t carryIn, result, carryOut;
    };
    const std::vector<Case> cases = {
        {133, 4, 1, 255, 9, 1},      {133, 4, 0, 255, 65, 128},  {133, 4, 1, 0, 10, 1},
        {133, 4, 0, 0, 66, 128},     {0x7F, 1, 1, 255, 0xFE, 0}, {0x80, 128, 0, 255, 0, 0},
        {0xFF, 128, 1, 255, 127, 1},
    };
    for (const Case& c : cases) {
        uint8_t carry = c.carryIn;
        EXPECT_EQ(gfn_EdtBitdata(c.data, c.mask, c.dir, carry), c.result)
            << int(c.data) << "/" << int(c.mask) << "/" << c.dir << "/" << int(c.carryIn);
        EXPECT_EQ(carry, c.carryOut);
    }
}

// The shift step, chained over the elements of a supervision-factor line map the way the
// map upkeep uses it, inserts and deletes one bit across element borders.
TEST(SelectionBitsTest, ChainedShiftInsertsAndDeletesAcrossElements) {
    typSavPF::SpLine line{};
    line[0] = 0x81;  // positions 0 and 7
    line[1] = 0x80;  // position 15
    // Insert at position 3: elements 0 up to the last, carry added into bit 0.
    uint8_t carry = 255;
    uint8_t added = 0;
    for (int i = 0; i < 13; ++i) {
        uint8_t in = i == 0 ? 255 : 0;
        carry = in;
        line[i] = static_cast<uint8_t>(gfn_EdtBitdata(line[i], i == 0 ? 8 : 1, 1, carry) + added);
        added = carry;
    }
    EXPECT_EQ(line[0], 0x01);  // position 0 stays, 7 moved to 8
    EXPECT_EQ(line[1], 0x01);
    EXPECT_EQ(line[2], 0x01);  // 15 moved to 16

    // Delete at position 3 again: from the last element down to the edited one.
    added = 0;
    for (int i = 12; i >= 0; --i) {
        carry = i == 0 ? 255 : 0;
        line[i] = static_cast<uint8_t>(gfn_EdtBitdata(line[i], i == 0 ? 8 : 1, 0, carry) + added);
        added = carry;
    }
    EXPECT_EQ(line[0], 0x81);
    EXPECT_EQ(line[1], 0x80);
    EXPECT_EQ(line[2], 0x00);
}

// One implementation serves every map column, whatever its record: an emergency phase map
// and a supervision-factor open-line map behave as a zone map.
TEST(SelectionBitsTest, EveryMapColumnTakesTheSameOperations) {
    typEmrPtn emr{};
    emr.Phase2_Zone = ZonesAt({5});
    EXPECT_EQ(fn_ZoneBitAdd(emr.Phase2_Zone, 0, 1), -1);
    EXPECT_EQ(SetPositions(emr.Phase2_Zone), (std::vector<int>{6}));

    typSavPF sv{};
    sv.Sp_Open[1] = 1;  // position 8
    EXPECT_EQ(fn_ZoneBitDel(sv.Sp_Open, 2, 3), -1);
    EXPECT_EQ(sv.Sp_Open[0], 0x20);  // position 5
    EXPECT_EQ(gfn_GetUseStateZ(sv.Sp_Open), 1);
}

}  // namespace
