// Slot lookups over the topology arrays, the KZ unit of an SF unit, and the counting of a
// topology before it replaces the model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "../FailureReport.h"
#include "data/model/Topology.h"
#include "platform/RuntimeFault.h"
#include "support/RecordingPresenter.h"

namespace {

// Slot lookups and the KZ unit of an SF unit depend on the counts in the global g_KzStatus, so the
// tests set those counts before calling and the fixture resets them afterwards. Counting a
// topology works the other way: it fills the status inside the topology passed in and leaves the
// global one alone.
class TopologyLookupTest : public ::testing::Test {
  protected:
    void TearDown() override { g_KzStatus = typKzStatus{}; }
    static void SfCounts(std::initializer_list<int16_t> perKz) {
        int k = 0;
        for (int16_t c : perKz) {
            g_KzStatus.KzSf[k++].SfCnt = c;
        }
    }
};

TEST_F(TopologyLookupTest, SlotIndexesAndTheFirstSlotOfAUnit) {
    std::vector<typKzSlot> kz;
    for (int unit = 1; unit <= 2; ++unit) {
        for (int slot = 1; slot <= 8; ++slot) {
            kz.push_back({unit, slot, "", 0, 0});
        }
    }
    std::vector<typSfSlot> sf;
    for (int unit = 1; unit <= 2; ++unit) {
        for (int slot = 1; slot <= 10; ++slot) {
            sf.push_back({unit, slot, "", 0});
        }
    }
    g_KzStatus.KzSlotCnt = 16;
    g_KzStatus.SfSlotCnt = 20;
    // With 8 slots per unit, unit 2 slot 3 lies at 8 + 2 = 10; slot -1 asks for the unit's first
    // slot, index 8.
    EXPECT_EQ(gfn_GetKZSlotIdx(kz, 2, 3), 10);
    EXPECT_EQ(gfn_GetKZSlotIdx(kz, 2, -1), 8);
    EXPECT_EQ(gfn_GetKZSlotIdx(kz, 5, 1), 0);  // a unit without slots: 0, as for row 0
    EXPECT_EQ(fn_FindKZSlotIdx(kz, 5, 1), -1);
    EXPECT_EQ(gfn_GetSFSlotIdx(sf, 2, -1), 10);
    // Ten slots per SF unit put unit 2 slot 10 at 10 + 9 = 19, the last entry.
    EXPECT_EQ(gfn_GetSFSlotIdx(sf, 2, 10), 19);
    EXPECT_EQ(fn_FindSFSlotIdx(sf, 1, 11), -1);

    // The count, not the array, bounds the scan.
    g_KzStatus.SfSlotCnt = 10;
    EXPECT_EQ(fn_FindSFSlotIdx(sf, 2, 1), -1);

    ReportedFailures reports;
    g_KzStatus.SfSlotCnt = 21;  // longer than the array
    // Unit 3 matches none of the 20 entries, so the scan runs on to index 20, past the array. The
    // failure is reported and the result is 0, the same value as a match in row 0.
    EXPECT_EQ(gfn_GetSFSlotIdx(sf, 3, 1), 0);
    EXPECT_EQ(reports.Procedures(), (std::vector<std::string>{"gfn_GetSFSlotIdx"}));
}

TEST_F(TopologyLookupTest, KzUnitOfAnSfUnit) {
    SfCounts({2, 1, 3});
    // SF units are numbered on through the KZ units: 1 and 2 belong to KZ 1, 3 to KZ 2, 4 to 6 to
    // KZ 3. Unit 7 is past the total of 6 and gives 0, while 0 gives KZ 1.
    const std::vector<std::pair<int32_t, int16_t>> cases = {{0, 1}, {1, 1}, {2, 1}, {3, 2},
                                                            {4, 3}, {6, 3}, {7, 0}};
    for (auto [sf, kz] : cases) {
        EXPECT_EQ(gfn_GetRelationKZID(sf), kz) << sf;
    }
    g_KzStatus = typKzStatus{};
    SfCounts({1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(gfn_GetRelationKZID(5), 5);
    EXPECT_EQ(gfn_GetRelationKZID(6), 6);
    EXPECT_EQ(gfn_GetRelationKZID(7), 7);
    EXPECT_EQ(gfn_GetRelationKZID(8), 0);
}

TEST_F(TopologyLookupTest, InitialCountsLeaveNoEntryOfAnEarlierProject) {
    typKzStatus s;
    // Entries beyond the first unit are filled on purpose, since a reset of the counts alone would
    // leave them behind.
    s.KzSf[4] = {3, 2};
    s.KzSf[7] = {1, 1};
    s.KzCode[6] = 9;
    s.KzSlotCnt = 40;
    gsb_InitKZStatus(s);
    typKzStatus expected;
    expected.KzCnt = 1;
    expected.SfCnt = 1;
    expected.KzSf[0] = {8, 1};
    expected.KzCode.fill(2);
    EXPECT_EQ(s, expected);
}

TEST_F(TopologyLookupTest, CountingPlacesEverySfUnitOrFailsWithoutTouchingTheModel) {
    typTopology t;
    t.KzUnits.resize(2);
    t.KzSlots.resize(16);
    t.SfUnits = {{1, "", 1}, {2, "", 1}, {3, "", 2}};
    t.SfSlots.resize(30);
    gsb_CountTopology(t);
    EXPECT_EQ(t.Status.KzCnt, 2);
    EXPECT_EQ(t.Status.SfCnt, 3);
    EXPECT_EQ(t.Status.KzSf[0].SfCnt, 2);
    EXPECT_EQ(t.Status.KzSf[0].SfMax, 8);
    EXPECT_EQ(t.Status.KzSf[1].SfCnt, 1);
    EXPECT_EQ(t.Status.KzSlotCnt, 16);
    EXPECT_EQ(t.Status.SfSlotCnt, 30);

    // The 5 marks the global model, so a change made before the throw would be seen.
    g_KzStatus.KzCnt = 5;
    // This SF unit names KZ unit 9 where the topology has two, so it cannot be placed and the
    // counting throws.
    t.SfUnits.push_back({4, "", 9});
    EXPECT_THROW(gsb_CountTopology(t), RuntimeFault);
    EXPECT_EQ(g_KzStatus.KzCnt, 5);
}

}  // namespace
