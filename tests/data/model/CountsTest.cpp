// Module and row counts with their index lists, the first SF unit of a KZ unit, start
// positions in the system-wide maps, and the emergency attribute of remote microphones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../FailureReport.h"
#include "data/model/Counts.h"
#include "support/RecordingPresenter.h"

namespace {

// Builds 16 rows per (SF, slot) pair, terminals 1 to 16, all in KZ unit 1. The module at position
// m of the list therefore starts at row 16 * m.
std::vector<typCIn> CinBlocks(std::initializer_list<std::pair<int, int>> modules) {
    std::vector<typCIn> rows;
    for (auto [sf, slot] : modules) {
        for (int t = 1; t <= 16; ++t) {
            rows.push_back(typCIn{1, sf, slot, t});
        }
    }
    return rows;
}

TEST(CountsTest, ModulesAreCountedOnTheFirstRowOfEachBlock) {
    const auto rows = CinBlocks({{1, 1}, {1, 2}, {2, 1}});
    // Old content in the index list must be replaced, not appended to: the result below is {32},
    // without the nines.
    std::vector<int16_t> idx = {9, 9, 9};
    EXPECT_EQ(gfn_GetCinCnt(rows, 48, 2, idx), 1);
    EXPECT_EQ(idx, (std::vector<int16_t>{32}));
    EXPECT_EQ(gfn_GetCinCnt(rows, 48, 1, idx), 2);
    EXPECT_EQ(idx, (std::vector<int16_t>{0, 16}));
    // A count that is not a multiple of 16 still looks at 0, 16, 32 below it.
    EXPECT_EQ(gfn_GetCinCnt(rows, 33, 2, idx), 1);
    // With 32 rows counted, only the block starts 0 and 16 are looked at, and both belong to SF 1.
    // The module of SF 2 at row 32 is out of range, and the index list is emptied.
    EXPECT_EQ(gfn_GetCinCnt(rows, 32, 2, idx), 0);
    EXPECT_TRUE(idx.empty());

    std::vector<typCOut> outs(20);
    // Rows 0 to 3 belong to SF 1 and rows 4 to 19 to SF 3. The change at row 4 goes unnoticed
    // because the scan steps from row 0 to row 16.
    for (int i = 0; i < 20; ++i) {
        outs[i] = typCOut{1, i < 4 ? 1 : 3, 2, 0, ""};
    }
    EXPECT_EQ(gfn_GetCoutCnt(outs, 20, 3, idx), 1);  // row 16 starts no module of its own
    EXPECT_EQ(idx, (std::vector<int16_t>{16}));
}

TEST(CountsTest, RowCountsWithIndexLists) {
    const std::vector<typAmp> amps = {{1, 1, "", 0}, {1, 2, "", 1}, {2, 1, "", 0}, {1, 3, "", 0}};
    std::vector<int16_t> idx;
    // The last number selects ordinary (0) or standby (1) amplifiers. SF 1 has ordinary ones in
    // rows 0 and 3 and a standby one in row 1.
    EXPECT_EQ(gfn_GetAmpCnt(amps, 4, 1, 0, idx), 2);
    EXPECT_EQ(idx, (std::vector<int16_t>{0, 3}));
    EXPECT_EQ(gfn_GetAmpCnt(amps, 4, 1, 1, idx), 1);
    EXPECT_EQ(idx, (std::vector<int16_t>{1}));
    // SF 0 stands for all SF units, so the ordinary amplifiers in rows 0, 2 and 3 count. A flag of
    // -1 stands for both kinds, but only together with a real SF unit.
    EXPECT_EQ(gfn_GetAmpCntEX(amps, 4, 0, 0), 3);
    EXPECT_EQ(gfn_GetAmpCntEX(amps, 4, 1, -1), 3);
    // Once SF 0 is matched, the flag is compared as it is, and no row has a flag of -1.
    EXPECT_EQ(gfn_GetAmpCntEX(amps, 4, 0, -1), 0);  // SFId 0 comes first
    EXPECT_EQ(gfn_GetAmpCntEX(amps, 4, 2, 1), 0);

    const std::vector<typOutZone> zones = {{1, 1, 1, ""}, {2, 1, 1, ""}, {2, 1, 2, ""}};
    EXPECT_EQ(gfn_GetZoneCnt(zones, 3, 2, idx), 2);
    EXPECT_EQ(idx, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(gfn_GetZoneCnt(zones, 3, 3, idx), 0);
    EXPECT_TRUE(idx.empty());
    // A count of -1 is taken as an empty list and is not a failure, unlike -32768 in the next
    // test.
    EXPECT_EQ(gfn_GetZoneCnt(zones, -1, 1, idx), 0);

    const std::vector<typWatari> watari = {{1, 9, ""}, {2, 9, ""}};
    EXPECT_EQ(gfn_GetWatariCnt(watari, 2, 2, idx), 1);
    EXPECT_EQ(idx, (std::vector<int16_t>{1}));
}

TEST(CountsTest, FailedScanReturnsZeroAndKeepsTheHitsSoFar) {
    ReportedFailures reports;
    const std::vector<typOutZone> zones = {{1, 1, 1, ""}, {1, 1, 2, ""}};
    std::vector<int16_t> idx;
    EXPECT_EQ(gfn_GetZoneCnt(zones, 3, 1, idx), 0);
    // Row 2 does not exist, so the scan fails after two hits. Callers must go by the returned 0,
    // not by the size of the index list, which still holds both.
    EXPECT_EQ(idx, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(gfn_GetZoneCnt(zones, -32768, 1, idx), 0);
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gfn_GetZoneCnt", "gfn_GetZoneCnt"}));
}

TEST(CountsTest, EmergencyCapableMicrophones) {
    struct Case {
        int32_t device, kind;
        int16_t attr;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {0, 0, 0}, {0, 2, 0}, {2, 1, 0}, {2, 0, 0}}) {
        typRm rm;
        rm.Device = c.device;
        rm.Kind = c.kind;
        EXPECT_EQ(gfn_GetRMAttr(rm), c.attr) << c.device << "/" << c.kind;
        // The three functions take the same two codes from different sources and must agree.
        // Device 1 is capable with kind 0 or 2, device 0 only with kind 1, and device 2 not at
        // all.
        EXPECT_EQ(gfn_GetRMAttrEX2(c.device, c.kind), c.attr);
        EXPECT_EQ(gfn_GetRMAttrEX(typKzDtl{1, 1, 1, c.device, c.kind}), c.attr);
    }

    std::vector<typRm> rms(3);
    rms[0].Device = 1;
    rms[1].Device = 2;
    rms[1].Kind = 1;
    rms[2].Kind = 1;
    // Rows 0 (device 1) and 2 (device 0, kind 1) count; row 1 has kind 1 too, but device 2 rules
    // it out.
    EXPECT_EQ(gfn_GetEmrRMCntEX(rms, 3), 2);

    // The diagram count takes any device code other than 0 and 1 as capable.
    g_RmMng.Dtl = {{1, 1, 1, 2, 0}, {1, 1, 2, 0, 1}, {1, 2, 1, 0, 2}, {2, 1, 1, 1, 0}};
    g_RmMng.Cnt = 4;
    // KZ unit 1 has three rows: device 2 counts here, device 0 counts with kind 1 but not with
    // kind 2, which gives 2.
    EXPECT_EQ(gfn_GetEmrRMCnt(1), 2);
    EXPECT_EQ(gfn_GetEmrRMCnt(2), 1);
    // The list is global, so it is put back to its default state for the tests that run after this
    // one.
    g_RmMng = typKzMng{};
}

class DiagramListsTest : public ::testing::Test {
  protected:
    // The tests fill global lists; emptying them here keeps one test's rows out of the next.
    void TearDown() override { gsb_InitSFMg(); }
    // Appends to what the list already holds and then takes the count from the vector, so repeated
    // calls build up one list with a matching count.
    static void Fill(typSfMng& list, std::initializer_list<std::pair<int, int>> sfAndKz) {
        for (auto [sf, kz] : sfAndKz) {
            list.Dtl.push_back(typSfDtl{sf, 1, kz});
        }
        list.Cnt = static_cast<int16_t>(list.Dtl.size());
    }
};

TEST_F(DiagramListsTest, FirstSfUnitAndStartPositionsOfAKzUnit) {
    Fill(g_SfMng, {{1, 1}, {2, 1}, {3, 2}, {4, 2}});
    EXPECT_EQ(gfn_GetRelationSFID(2), 3);
    EXPECT_EQ(gfn_GetRelationSFID(3), 0);

    // KZ unit 1's SF units hold 12 zones.
    for (int i = 0; i < 12; ++i) {
        Fill(g_ZoneMng, {{1, 1}});
    }
    Fill(g_ZoneMng, {{3, 2}, {3, 2}});
    EXPECT_EQ(gfn_GetZoneAdj(1), 0);
    EXPECT_EQ(gfn_GetZoneAdj(2), 12);
    // A KZ unit that does not exist gives 0, not the list's end (14). The result 0 therefore means
    // either "starts at the front" or "has no rows".
    EXPECT_EQ(gfn_GetZoneAdj(3), 0);

    Fill(g_AmpMng, {{1, 1}, {2, 1}, {3, 2}});
    // SF 3 is the first SF unit of KZ unit 2, and its first amplifier is at index 2.
    EXPECT_EQ(gfn_GetAmpAdj(2), 2);
    for (int kz : {1, 2, 7}) {
        EXPECT_EQ(gfn_GetCoutAdj(kz), 0);
    }
}

}  // namespace
