// Priority ranges on the rows of a project file, and the mixing flag from the diagram's RMs.
#include <gtest/gtest.h>

#include <vector>

#include "CompoundTest.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/PriRanges.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemTable.h"

namespace {

class PriRangesTest : public CompoundTest {
  protected:
    void SetUp() override {
        CompoundTest::SetUp();
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{2}), 0);
    }
    void TearDown() override {
        g_RmMng = typKzMng{};
        CompoundTest::TearDown();
    }
    // A priority row: unit, slot, RM, EV, Kind, Pri, PriStyle.
    static void Pri(int kz, int slot, int rm, int ev, int kind, int pri, int style) {
        Exec("INSERT INTO pri_tbl VALUES (" + std::to_string(kz) + "," + std::to_string(slot) +
             "," + std::to_string(rm) + "," + std::to_string(ev) + "," + std::to_string(kind) +
             "," + std::to_string(pri) + "," + std::to_string(style) + ")");
    }
    static int16_t Upd(int32_t kz, std::vector<int32_t> groups, std::vector<int32_t> slots,
                       std::vector<int32_t> rms, std::vector<int32_t> evs, int16_t force = 0) {
        return gsb_UpdPri(groups, kz, slots, rms, evs, force);
    }
};

TEST_F(PriRangesTest, PrioritiesMoveToTheStartOfTheirRange) {
    Pri(1, 1, 1, 0, 1, 100, 1);  // business RM of unit 1
    Pri(2, 1, 1, 0, 1, 100, 1);  // business RM of unit 2
    Pri(2, 1, 2, 0, 1, 170, 1);  // in range on unit 2
    Pri(2, 1, 3, 0, 1, 160, 2);  // named by no entry: the template of the moved row
    Pri(2, 2, 0, 0, 2, 208, 1);  // BGM source of unit 2
    Pri(2, 0, 0, 3, 3, 0, 1);    // alarm EV message
    ASSERT_EQ(Upd(1, {1}, {1}, {1}, {0}), 0);
    ASSERT_EQ(Upd(2, {1, 1, 0, 6}, {1, 1, 2, 0}, {1, 2, 0, 0}, {0, 0, 0, 3}), 0);
    EXPECT_EQ(Rows("SELECT KZId,KZSlotNo,RMNo,EVNo,Kind,Pri,PriStyle FROM pri_tbl WHERE "
                   "EVNo<>0 OR KZSlotNo<>0 ORDER BY KZId,KZSlotNo,RMNo,EVNo"),
              "1|1|1|0|1|64|1\n"
              "2|0|0|3|3|50|0\n"
              "2|1|1|0|1|160|2\n"
              "2|1|2|0|1|170|1\n"
              "2|1|3|0|1|160|2\n"
              "2|2|0|0|2|216|0\n");
}

TEST_F(PriRangesTest, ForceSetsEveryNamedRowAndAnyNumberOfEntriesWorks) {
    // 40 business RMs of unit 2, more than a fixed table of 33 could hold.
    std::vector<int32_t> groups, slots, rms, evs;
    for (int n = 1; n <= 40; ++n) {
        Pri(2, 1 + (n - 1) / 8, 1 + (n - 1) % 8, 0, 1, n == 40 ? 100 : 170, 3);
        groups.push_back(n == 1 ? kPriGroupEmergencyMic : kPriGroupBusiness);
        slots.push_back(1 + (n - 1) / 8);
        rms.push_back(1 + (n - 1) % 8);
        evs.push_back(0);
    }
    groups.push_back(kPriGroupBusiness);  // an entry without a row moves nothing
    slots.push_back(8);
    rms.push_back(8);
    evs.push_back(0);
    ASSERT_EQ(gsb_UpdPri(groups, 2, slots, rms, evs, -1), 0);
    EXPECT_EQ(Rows("SELECT RMNo,Pri,PriStyle FROM pri_tbl WHERE KZId=2 AND KZSlotNo=1 AND RMNo<3"),
              "1|32|3\n2|170|3\n");
    EXPECT_EQ(Rows("SELECT Pri,PriStyle FROM pri_tbl WHERE KZId=2 AND KZSlotNo=5 AND RMNo=8"),
              "160|3\n");
    // A second run finds every named row holding its values: none is written again, and each
    // counts as reached, as the write that found it did.
    Inject("pri_tbl", "UPDATE", "1");
    const int64_t reached = g_ProjectDb.RowsReached();
    EXPECT_EQ(gsb_UpdPri(groups, 2, slots, rms, evs, -1), 0);
    EXPECT_EQ(g_ProjectDb.RowsReached(), reached + 40);
    ClearInjections();
    // A row moved out of its range is written: its failure undoes the run.
    Exec("UPDATE pri_tbl SET Pri=100 WHERE KZId=2 AND KZSlotNo=5 AND RMNo=8");
    const std::string before = Dump();
    Inject("pri_tbl", "UPDATE", "NEW.RMNo=8");
    EXPECT_EQ(gsb_UpdPri(groups, 2, slots, rms, evs, -1), -2);
    ClearInjections();
    EXPECT_EQ(Dump(), before);
}

TEST_F(PriRangesTest, MixingFollowsTheEmergencyMicrophonesOfUnitOne) {
    typSystem sys;
    sys.Id = 1;
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
    struct Case {
        std::vector<typKzDtl> rms;
        int32_t mixing;
    } cases[] = {
        {{}, 0},
        {{{1, 1, 1, 0, 0}, {1, 1, 2, 0, 0}}, 1},
        {{{1, 3, 1, 1, 0}, {1, 3, 2, 1, 0}}, 0},
        {{{1, 2, 1, 1, 0}, {1, 3, 1, 0, 1}}, 1},
        {{{2, 3, 1, 1, 0}, {2, 3, 2, 1, 0}}, 0},
    };
    for (const auto& c : cases) {
        g_RmMng.Dtl = c.rms;
        g_RmMng.Cnt = static_cast<int16_t>(c.rms.size());
        sys.Mixing = 7;
        ASSERT_EQ(gsb_SetMixing(sys, 1, -1), 0);
        EXPECT_EQ(sys.Mixing, c.mixing);
        EXPECT_EQ(Int("SELECT Mixing FROM system_tbl"), c.mixing);
    }
    sys.Mixing = 7;
    ASSERT_EQ(gsb_SetMixing(sys, 2, -1), 0);
    EXPECT_EQ(sys.Mixing, 7);
    g_RmMng.Dtl = {{1, 1, 1, 0, 0}};
    g_RmMng.Cnt = 1;
    ASSERT_EQ(gsb_SetMixing(sys, 1, 0), 0);
    EXPECT_EQ(sys.Mixing, 1);
    EXPECT_EQ(Int("SELECT Mixing FROM system_tbl"), 0);
}

}  // namespace
