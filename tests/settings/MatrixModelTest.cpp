// The output-zone matrix model: amplifier groups, assigning and clearing, greyed rows, and
// how its rows come back into the pattern model, which alone writes them.
#include <gtest/gtest.h>

#include "KzPropTest.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "settings/ptn/MatrixModel.h"
#include "settings/ptn/PtnSetModel.h"
#include "support/ProjectQuery.h"

namespace {

class MatrixModelTest : public KzPropTest {
  protected:
    void SetUp() override {
        KzPropTest::SetUp();
        // A second BGM source on slot 6 of unit 1, beside the one on slot 4.
        typMusic m;
        m.KZId = 1;
        m.KZSlotNo = 6;
        m.Name = "Ain-6";
        m.BGM = 1;
        ASSERT_EQ(fnc_MusicUpdate(m, 5), 0);
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    clsPtnSetModel Ptn;
};

TEST_F(MatrixModelTest, GroupsFollowTheModuleOfEachZonesSfSlot) {
    g_SfSlotTbl = {{1, 1, "", 4}, {1, 2, "", 3}, {2, 1, "", 4}, {2, 2, "", 2}, {2, 3, "", 5}};
    g_KzStatus.SfSlotCnt = 5;
    typMtxRequest r;
    r.KZId = 1;
    // Row 4 is a five-station amplifier zone with the same slot number as rows 1-2 but on
    // the next SF unit: a group of its own.
    r.OutZone = {{1, 1, 1, ""}, {1, 1, 2, ""}, {1, 2, 1, ""},
                 {2, 1, 1, ""}, {2, 2, 1, ""}, {2, 3, 1, ""}};
    clsMatrixModel m(r);
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {1, 3}, {1, 3},
                                                       {4, 4}, {5, 6}, {5, 6}};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(std::make_pair(m.GroupStart(row), m.GroupEnd(row)), expected[row - 1]) << row;
    }
}

TEST_F(MatrixModelTest, AssigningMovesTheGroupsMarkedZonesAndClearingOnlyOne) {
    ASSERT_EQ(Ptn.Load(1), 0);
    typMtxRequest r = Ptn.MatrixRequest(1, 4, 1, "BASEPTN-2");
    ASSERT_EQ(r.Sources.size(), 2U);
    g_SfSlotTbl[0].Module = 4;  // zones 1-10 are one five-station amplifier
    clsMatrixModel m(r);
    ASSERT_EQ(m.sb_CtrlDblClick(1, 0), 0);
    ASSERT_EQ(m.sb_CtrlDblClick(3, 0), 0);
    EXPECT_TRUE(m.Marked(1, 0) && m.Marked(3, 0) && !m.Marked(2, 0));
    ASSERT_EQ(m.sb_CtrlDblClick(5, 1), 0);
    EXPECT_FALSE(m.Marked(1, 0) || m.Marked(3, 0));
    EXPECT_TRUE(m.Marked(1, 1) && m.Marked(3, 1) && m.Marked(5, 1));
    EXPECT_FALSE(m.Marked(2, 1));  // unmarked zones of the group stay unmarked
    ASSERT_EQ(m.sb_CtrlDblClick(3, 1), 0);
    EXPECT_TRUE(m.Marked(1, 1) && !m.Marked(3, 1) && m.Marked(5, 1));
    EXPECT_EQ(m.sb_CtrlDblClick(0, 0), -1);
    EXPECT_EQ(m.sb_CtrlDblClick(24, 0), -1);
    EXPECT_EQ(m.sb_CtrlDblClick(1, 2), -1);
    EXPECT_TRUE(m.Dirty());
}

TEST_F(MatrixModelTest, OnlyTheListedZonesBitsMoveAndGreyedRowsStay) {
    // Unit 2 lists the three zones of its SF unit 3, bits 21 to 23, one amplifier group. Its
    // base pattern 1 routes zone 21 to the source on slot 1; bits 1 to 8 of that row belong to
    // no listed zone.
    typMtxRequest r;
    r.KZId = 2;
    r.BasePtnID = 1;
    r.ZoneAdj = 20;
    r.OutZone = {{3, 1, 1, ""}, {3, 1, 2, ""}, {3, 1, 3, ""}};
    r.Sources = {typMusic{}, typMusic{}};
    r.Sources[0].KZSlotNo = 1;
    r.Sources[1].KZSlotNo = 2;
    for (int32_t ptn = 1; ptn <= 2; ++ptn) {
        for (int32_t slot = 1; slot <= 8; ++slot) {
            typBaseZone z;
            z.KZId = 2;
            z.BasePtnID = ptn;
            z.KZSlotNo = slot;
            r.Zones.push_back(z);
        }
    }
    r.Zones[0].Zone[0] = 0xFF;
    r.Zones[0].Zone[2] = 0x10;
    r.Zones[9].Zone[2] = 0x20;  // pattern 2, slot 2: never touched
    const std::vector<typBaseZone> before = r.Zones;
    clsMatrixModel m(r);
    ASSERT_EQ(m.GroupStart(3), 1);
    ASSERT_EQ(m.sb_CtrlDblClick(3, 1), 0);
    m.Save();
    EXPECT_EQ(r.Zones[0].Zone[0], 0xFF);
    EXPECT_EQ(r.Zones[0].Zone[2], 0);
    EXPECT_EQ(r.Zones[1].Zone[2], 0x50);  // zones 21 and 23 now take slot 2
    for (std::size_t i = 2; i < r.Zones.size(); ++i) {
        EXPECT_EQ(r.Zones[i], before[i]) << i;
    }

    // Without an SF unit of its own every listed zone is greyed and none can change.
    GiveSf3ToUnit1();
    r.Zones = before;
    clsMatrixModel greyed(r);
    for (int32_t row = 1; row <= 3; ++row) {
        EXPECT_TRUE(greyed.Greyed(row));
        EXPECT_EQ(greyed.sb_CtrlDblClick(row, 1), -1) << row;
    }
    EXPECT_FALSE(greyed.Dirty());
}

TEST_F(MatrixModelTest, APatternWithoutRowsShowsAndChangesNothing) {
    ASSERT_EQ(Ptn.Load(1), 0);
    typMtxRequest r = Ptn.MatrixRequest(1, 4, 1, "");
    r.BasePtnID = 99;
    clsMatrixModel m(r);
    EXPECT_EQ(m.sb_CtrlDblClick(1, 0), -1);
    EXPECT_FALSE(m.Marked(1, 0));
    EXPECT_FALSE(m.Dirty());
}

TEST_F(MatrixModelTest, RowsComeBackFlaggedAndOnlyThePatternSaveWritesThem) {
    ASSERT_EQ(Ptn.Load(1), 0);
    const std::string stored = gfn_ProjectRows("SELECT * FROM basezone_tbl ORDER BY 1,2,3");
    typMtxRequest r = Ptn.MatrixRequest(1, 4, 1, "BASEPTN-2");
    clsMatrixModel m(r);
    ASSERT_EQ(m.sb_CtrlDblClick(2, 1), 0);
    m.Save();
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM basezone_tbl ORDER BY 1,2,3"), stored);
    Ptn.TakeMatrix(1, r);
    EXPECT_EQ(Ptn.UseOf(kPtnBase, 1), 1);
    EXPECT_EQ(Ptn.NameOf(kPtnBase, 1), "BASEPTN-2");
    EXPECT_TRUE(Ptn.Changed(kPtnBase, 1));
    // No to the pattern dialog's question: nothing was written.
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM basezone_tbl ORDER BY 1,2,3"), stored);
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT BasePtnID,KZSlotNo,Zone1 FROM basezone_tbl WHERE KZId=1 "
                              "AND Zone1<>0"),
              "2|6|2\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Use,Name FROM baseptn_tbl WHERE KZId=1 AND BasePtnID=2"),
              "1|BASEPTN-2\n");
}

TEST_F(MatrixModelTest, AMatrixClosedUnchangedLeavesThePatternAlone) {
    gsb_ProjectExec(
        "UPDATE baseptn_tbl SET Use=1, Name='Outs', Cout1=1 WHERE KZId=1 AND "
        "BasePtnID=3");
    ASSERT_EQ(Ptn.Load(1), 0);
    for (bool save : {false, true}) {
        typMtxRequest r = Ptn.MatrixRequest(2, 4, 1, "Outs");
        clsMatrixModel m(r);
        if (save) {
            m.Save();
        }
        Ptn.TakeMatrix(2, r);
        EXPECT_EQ(Ptn.UseOf(kPtnBase, 2), 1);
        EXPECT_EQ(Ptn.NameOf(kPtnBase, 2), "Outs");
        EXPECT_FALSE(Ptn.Dirty());
    }
    // Its last zone taken away in the matrix takes the outputs with it.
    typMtxRequest r = Ptn.MatrixRequest(2, 4, 1, "Outs");
    clsMatrixModel m(r);
    m.sb_CtrlDblClick(1, 0);
    m.sb_CtrlDblClick(1, 0);
    m.Save();
    Ptn.TakeMatrix(2, r);
    EXPECT_FALSE(Ptn.Dirty());  // zones as before: nothing differs
}

}  // namespace
