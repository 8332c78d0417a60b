// The priority model on the project of the unit property tests: unit 1 (EV option 1) with a
// business microphone (slot 1, RM 1), an emergency one (RM 2, a device), a business music
// source (slot 3) and a BGM source (slot 4); unit 2 with none. Groups and their order, the
// load-time corrections, moves and rules, and the save of the flagged rows, asserted with SQL.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KzPropTest.h"
#include "data/db/DbGlobals.h"
#include "settings/emergency/PriSetModel.h"
#include "support/ProjectQuery.h"

namespace {

class PriSetModelTest : public KzPropTest {
  protected:
    void SetUp() override {
        KzPropTest::SetUp();
        SetKinds();
    }
    // Message 2 an evacuation message, 3 and 10 business messages.
    static void SetKinds() {
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=2 WHERE KZId=1 AND EVNo=2");
        gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=1 WHERE KZId=1 AND EVNo IN (3,10)");
    }
    static void SetPri(const std::string& where, int32_t pri, int32_t style) {
        gsb_ProjectExec("UPDATE pri_tbl SET Pri=" + std::to_string(pri) +
                        ", PriStyle=" + std::to_string(style) + " WHERE KZId=1 AND " + where);
    }
    // The sources of a group as "slot/rm/ev=Pri" in button order.
    std::string Members(int16_t group) const {
        std::string out;
        for (std::size_t k = 0; k < Pri.Work().List[group].size(); ++k) {
            const typPri& p = Pri.PriOf(group, static_cast<int32_t>(k));
            out += (out.empty() ? "" : " ") + std::to_string(p.KZSlotNo) + "/" +
                   std::to_string(p.RMNo) + "/" + std::to_string(p.EVNo) + "=" +
                   std::to_string(p.Pri);
        }
        return out;
    }
    int32_t Button(int16_t group, int32_t slot, int32_t rm, int32_t ev) const {
        for (std::size_t k = 0; k < Pri.Work().List[group].size(); ++k) {
            const typPri& p = Pri.PriOf(group, static_cast<int32_t>(k));
            if (p.KZSlotNo == slot && p.RMNo == rm && p.EVNo == ev) {
                return static_cast<int32_t>(k);
            }
        }
        return -1;
    }
    clsPriSetModel Pri;
};

TEST_F(PriSetModelTest, GroupsFollowKindsDevicesAndTheEvOption) {
    struct Case {
        int32_t kz;
        int16_t evOption;  // unit dialog's list index: 0, 1, 2 for options 0, 1, 3
        int16_t first;
        std::array<std::string, 4> members;
    };
    const std::vector<Case> cases = {
        {1, 1, kPriDlgEmrRm, {"1/2/0=32", "0/0/2=49", "1/1/0=64 0/0/3=64 3/0/0=64", "4/0/0=208"}},
        {1,
         2,
         kPriDlgEmrRm,
         {"1/2/0=32", "0/0/2=49", "1/1/0=64 0/0/3=64 0/0/10=64 3/0/0=64", "4/0/0=208"}},
        {1, 0, kPriDlgEmrRm, {"1/2/0=32", "", "1/1/0=64 3/0/0=64", "4/0/0=208"}},
        {2, 0, -1, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kz * 10 + c.evOption);
        Open(c.kz);
        if (Model.SetEvSelect(c.evOption)) {
            ASSERT_EQ(Model.Save(), 0);
        }
        SetKinds();
        gsb_ProjectExec("UPDATE pri_tbl SET Pri=49 WHERE KZId=1 AND EVNo=2");
        Pri.Load(c.kz);
        EXPECT_EQ(Pri.FirstGroup(), c.first);
        for (int16_t g = 0; g < kPriDlgGroups; ++g) {
            EXPECT_EQ(Members(g), c.members[g]) << g;
        }
        EXPECT_EQ(Pri.GroupOffered(kPriDlgEmrRm), c.kz == 1);
    }
}

TEST_F(PriSetModelTest, CorrectionsAreShownButNotWritten) {
    SetPri("KZSlotNo=1 AND RMNo=1", 100, 0);  // business microphone outside its band
    SetPri("KZSlotNo=4 AND RMNo=0", 210, 0);  // BGM source
    SetPri("KZSlotNo=3 AND RMNo=0", 70, 0);
    Pri.Load(1);
    EXPECT_EQ(Pri.PriOf(kPriDlgGym, Button(kPriDlgGym, 1, 1, 0)).Pri, 64);
    EXPECT_EQ(Pri.PriOf(kPriDlgBgm, 0).Pri, 208);
    EXPECT_FALSE(Pri.Dirty());
    ASSERT_TRUE(Pri.Select(kPriDlgGym, Button(kPriDlgGym, 3, 0, 0)));
    ASSERT_TRUE(Pri.MoveTo(72));
    ASSERT_EQ(Pri.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,Pri FROM pri_tbl WHERE KZId=1 AND EVNo=0 "
                              "ORDER BY KZSlotNo,RMNo"),
              "1|1|100\n1|2|32\n3|0|72\n4|0|210\n");
}

TEST_F(PriSetModelTest, TheUpDownRunsFromTheBandsLargestValue) {
    Pri.Load(1);
    EXPECT_FALSE(Pri.UpDown().Enabled);
    ASSERT_TRUE(Pri.Select(kPriDlgGym, 0));
    const typPriUpDown u = Pri.UpDown();
    EXPECT_TRUE(u.Enabled);
    EXPECT_EQ(u.Min, 95);
    EXPECT_EQ(u.Max, 64);
    EXPECT_EQ(u.Value, 64);
    EXPECT_TRUE(Pri.MoveTo(200));  // kept inside the band
    EXPECT_EQ(Pri.UpDown().Value, 95);
    EXPECT_FALSE(Pri.MoveTo(95));
    // A fixed source shows its value; it cannot move and its rule cannot be chosen.
    ASSERT_TRUE(Pri.Select(kPriDlgEmrEv, 0));
    EXPECT_FALSE(Pri.UpDown().Enabled);
    EXPECT_FALSE(Pri.MoveTo(48));
    Pri.ShowGroup(kPriDlgGym);
    EXPECT_EQ(Pri.Work().SelGroup, -1);
}

TEST_F(PriSetModelTest, MovesKeepOneRulePerValue) {
    SetPri("KZSlotNo=1 AND RMNo=1", 70, 1);
    SetPri("KZSlotNo=3 AND RMNo=0", 70, 1);
    SetPri("EVNo=3", 75, 1);
    Pri.Load(1);
    const auto idx = [&](int32_t slot, int32_t rm, int32_t ev) {
        return Pri.Work().List[kPriDlgGym][Button(kPriDlgGym, slot, rm, ev)];
    };
    const auto style = [&](int32_t i) { return Pri.Work().Pri[i].PriStyle; };
    // Two at 70 under rule 1: one moves to an empty 71, both fall back to rule 0.
    ASSERT_TRUE(Pri.Select(kPriDlgGym, Button(kPriDlgGym, 1, 1, 0)));
    EXPECT_TRUE(Pri.SameShown());
    EXPECT_EQ(Pri.SameRule(), 1);
    ASSERT_TRUE(Pri.MoveTo(71));
    EXPECT_EQ(style(idx(1, 1, 0)), 0);
    EXPECT_EQ(style(idx(3, 0, 0)), 0);
    EXPECT_FALSE(Pri.SameShown());
    EXPECT_EQ(Pri.Work().PriChg[idx(3, 0, 0)], kTrue);
    // Onto the value of a source with rule 1: the moved one takes rule 1.
    ASSERT_TRUE(Pri.MoveTo(75));
    EXPECT_EQ(style(idx(1, 1, 0)), 1);
    EXPECT_TRUE(Pri.SameEnabled());
    // Three share 75: a rule choice reaches all three.
    ASSERT_TRUE(Pri.Select(kPriDlgGym, Button(kPriDlgGym, 3, 0, 0)));
    ASSERT_TRUE(Pri.MoveTo(75));
    EXPECT_EQ(Pri.Work().SamePriList.size(), 3U);
    ASSERT_TRUE(Pri.SetRule(0));
    for (const int32_t i : {idx(1, 1, 0), idx(3, 0, 0), idx(0, 0, 3)}) {
        EXPECT_EQ(style(i), 0);
        EXPECT_EQ(Pri.Work().PriChg[i], kTrue);
    }
    ASSERT_EQ(Pri.Save(), 0);
    EXPECT_FALSE(Pri.Dirty());
    EXPECT_EQ(gfn_ProjectRows("SELECT KZSlotNo,RMNo,EVNo,Pri,PriStyle FROM pri_tbl WHERE KZId=1 "
                              "AND Pri=75 ORDER BY KZSlotNo,EVNo"),
              "0|0|3|75|0\n1|1|0|75|0\n3|0|0|75|0\n");
}

TEST_F(PriSetModelTest, EveryBusinessSourceOnOneValue) {
    // Every business message of option 3 and both business sources share 64.
    Open(1);
    ASSERT_TRUE(Model.SetEvSelect(2));
    ASSERT_EQ(Model.Save(), 0);
    gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=1 WHERE KZId=1");
    gsb_ProjectExec("UPDATE pri_tbl SET Pri=64 WHERE KZId=1 AND EVNo>0");
    Pri.Load(1);
    ASSERT_EQ(Pri.Work().List[kPriDlgGym].size(), 18U);
    ASSERT_TRUE(Pri.Select(kPriDlgGym, 17));
    EXPECT_EQ(Pri.Work().SamePriList.size(), 18U);
    ASSERT_TRUE(Pri.SetRule(1));
    ASSERT_EQ(Pri.Save(), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM pri_tbl WHERE KZId=1 AND Pri=64 AND PriStyle=1"),
              18);
}

TEST_F(PriSetModelTest, AFailedSaveLeavesTheFileAndTheFlags) {
    Pri.Load(1);
    ASSERT_TRUE(Pri.Select(kPriDlgGym, 0));
    ASSERT_TRUE(Pri.MoveTo(80));
    const std::string before = gfn_ProjectDump();
    Inject("pri_tbl", "UPDATE");
    EXPECT_EQ(Pri.Save(), -2);
    EXPECT_TRUE(gfn_ProjectDump() == before);
    EXPECT_TRUE(Pri.Dirty());
    EXPECT_EQ(Pri.Work().PriChg[Pri.Work().SelPriIdx], kTrue);
    EXPECT_THAT(Shown(), testing::ElementsAre("Writing failed.\rTable " + g_ProjectDb.FileName()));
}

}  // namespace
