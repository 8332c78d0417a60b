// Loading the topology model from fixture projects: with and without SF units, the counts,
// each failing step with its message, and a failed load that leaves the earlier model whole.
#include <gtest/gtest.h>

#include "ModelTest.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"

namespace {

class ReadDataTest : public ModelTest {
  protected:
    void TearDown() override {
        gsb_SetTopology(typTopology{});
        ModelTest::TearDown();
    }
    // One KZ unit with two SF units.
    static void SmallProject() {
        AddSystem(0);
        AddKz(1);
        AddSf(1, 1);
        AddSf(2, 1);
    }
};

TEST_F(ReadDataTest, OneKzUnitWithSfUnits) {
    SmallProject();
    ASSERT_EQ(gfn_ReadData(), 0) << (Shown().empty() ? "" : Shown()[0]);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(g_System.ProjName, "Hall");
    ASSERT_EQ(g_KzUnitTbl.size(), 1U);
    EXPECT_EQ(g_KzUnitTbl[0].Name, "KZ-1");
    ASSERT_EQ(g_KzSlotTbl.size(), 8U);
    EXPECT_EQ(g_KzSlotTbl[7].KZSlotNo, 8);
    ASSERT_EQ(g_SfUnitTbl.size(), 2U);
    ASSERT_EQ(g_SfSlotTbl.size(), 20U);
    EXPECT_EQ(g_SfSlotTbl[10].SFId, 2);
    EXPECT_EQ(g_SfSlotTbl[10].SFSlotNo, 1);

    typKzStatus expected;
    gsb_InitKZStatus(expected);
    expected.KzCnt = 1;
    expected.SfCnt = 2;
    expected.KzSf[0].SfCnt = 2;
    expected.KzSlotCnt = 8;
    expected.SfSlotCnt = 20;
    EXPECT_EQ(g_KzStatus, expected);
    EXPECT_EQ(gfn_GetSFSlotIdx(g_SfSlotTbl, 2, -1), 10);
}

TEST_F(ReadDataTest, KzUnitsAloneLeaveTheSfArraysEmpty) {
    AddSystem(1);
    AddKz(1);
    AddKz(2);
    AddSf(1, 1);  // rows that a system of KZ units alone does not read
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(g_KzStatus.KzCnt, 2);
    EXPECT_EQ(g_KzStatus.KzSlotCnt, 16);
    EXPECT_EQ(g_KzStatus.SfCnt, 0);
    EXPECT_EQ(g_KzStatus.SfSlotCnt, 0);
    for (const auto& kz : g_KzStatus.KzSf) {
        EXPECT_EQ(kz.SfCnt, 0);
    }
    EXPECT_TRUE(g_SfUnitTbl.empty());
    EXPECT_TRUE(g_SfSlotTbl.empty());
}

TEST_F(ReadDataTest, EmptySystemTableLoadsWithRunTypeZero) {
    AddKz(1);
    AddSf(1, 1);
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(g_System, typSystem{});
    EXPECT_EQ(g_KzStatus.SfCnt, 1);
}

TEST_F(ReadDataTest, SecondLoadReplacesTheCountsOfTheFirst) {
    AddSystem(0);
    for (int kz = 1; kz <= 5; ++kz) {
        AddKz(kz);
        AddSf(kz, kz);
    }
    AddSf(6, 5);
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(g_KzStatus.KzSf[4].SfCnt, 2);
    Exec("DELETE FROM sf_tbl WHERE SFId=6");
    ASSERT_EQ(gfn_ReadData(), 0);
    EXPECT_EQ(g_KzStatus.KzSf[4].SfCnt, 1);
    EXPECT_EQ(g_KzStatus.SfCnt, 5);
}

// Each failing step shows its message, and the model of the project loaded before stays
// exactly as it was.
TEST_F(ReadDataTest, FailedLoadKeepsTheEarlierModel) {
    SmallProject();
    ASSERT_EQ(gfn_ReadData(), 0);
    const typSystem system = g_System;
    const auto kz = g_KzUnitTbl;
    const auto kzSlots = g_KzSlotTbl;
    const auto sf = g_SfUnitTbl;
    const auto sfSlots = g_SfSlotTbl;
    const typKzStatus status = g_KzStatus;

    struct Step {
        const char* breakIt;
        const char* message;
    };
    const std::vector<Step> steps = {
        {"DELETE FROM sfslot_tbl", "load 4"}, {"DELETE FROM sf_tbl", "load 3"},
        {"DELETE FROM kzslot_tbl", "load 2"}, {"DELETE FROM kz_tbl", "load 1"},
        {"DROP TABLE system_tbl", "load 0"},
    };
    for (const Step& s : steps) {
        Exec(s.breakIt);
        Presenter.Boxes.clear();
        EXPECT_EQ(gfn_ReadData(), -2) << s.breakIt;
        EXPECT_EQ(Shown(), std::vector<std::string>{s.message});
        EXPECT_EQ(g_System, system);
        EXPECT_EQ(g_KzUnitTbl, kz);
        EXPECT_EQ(g_KzSlotTbl, kzSlots);
        EXPECT_EQ(g_SfUnitTbl, sf);
        EXPECT_EQ(g_SfSlotTbl, sfSlots);
        EXPECT_EQ(g_KzStatus, status);
    }
}

// An SF unit hanging from a KZ unit that no count can hold is refused before anything is
// replaced (the unit row exists, so the file's relation lets the SF row in), with the message
// that names the file and what is wrong.
TEST_F(ReadDataTest, SfUnitOfAnImpossibleKzUnitFailsWithoutTouchingTheModel) {
    SmallProject();
    ASSERT_EQ(gfn_ReadData(), 0);
    const auto status = g_KzStatus;
    const auto sf = g_SfUnitTbl;
    AddKz(9);
    AddSf(3, 9);
    EXPECT_EQ(gfn_ReadData(), -2);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find(g_ProjectDb.FileName()), std::string::npos);
    EXPECT_EQ(Presenter.Boxes[0].Text.find("gfn_ReadData"), std::string::npos);
    EXPECT_EQ(g_KzStatus, status);
    EXPECT_EQ(g_SfUnitTbl, sf);
}

}  // namespace
