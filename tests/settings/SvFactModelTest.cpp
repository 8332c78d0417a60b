// The supervision-factor editor's model on the SF fixture's project: KZ unit 1 has 32 control
// inputs (its own 16, then SF 1's slot 3) and 32 control outputs; the 315 patterns are seeded.
#include "SfPropTest.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "settings/sv/SvFactModel.h"

namespace {

class SvFactModelTest : public SfPropTest {
  protected:
    std::vector<MsgRow> Messages() override {
        auto rows = SfPropTest::Messages();
        rows.push_back({99, 110, "rm log", 0, 0});
        return rows;
    }
    void SetUp() override {
        SfPropTest::SetUp();
        ASSERT_EQ(fnc_SystemUpdate(g_System), 0);  // seeds the 315 patterns
        g_CurKzId = 1;
        g_DlgId = 20;
        // Inputs at positions 1 and 3 are external-fault inputs.
        gsb_ProjectExec(
            "UPDATE cin_tbl SET Function=28 WHERE KZId=1 AND SFId=0 AND TermNo IN (1, 3)");
        gsb_ProjectExec(
            "INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo,Name,Device,Kind,Unit,MicCheck,Compressor,"
            "EmrBtn) VALUES (1,1,1,'RM-1',0,0,1,1,0,0)");
        gsb_ProjectExec(
            "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,SvFactID) VALUES "
            "(1,1,1,1,'Fault 5',9,5),(1,1,1,2,'Fault 7',9,7)");
    }
    void TearDown() override {
        g_CurKzId = 0;
        SfPropTest::TearDown();
    }
    static std::string Keys() {
        return gfn_ProjectRows("SELECT SWNo, SvFactID, Function, Name FROM rmsw_tbl ORDER BY SWNo");
    }

    clsSvFactModel Fact;
};

TEST_F(SvFactModelTest, LoadMasksAndReindexesExternalFaultMarks) {
    // Pattern 1: inputs 1, 2 and 3 marked; input 2 is no external-fault input.
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, ExtFaultCin1=7 WHERE SvFactID=1");
    // Pattern 5: only input 2, so the mask leaves it unused.
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, Name='Five', ExtFaultCin1=2 WHERE SvFactID=5");
    const std::string dump = gfn_ProjectDump();
    ASSERT_EQ(Fact.Load(1), 0);
    const typSvFactWork& w = Fact.Work();
    EXPECT_EQ(w.SavPFCnt, 315);
    EXPECT_EQ(w.CinCnt, 32);
    EXPECT_EQ(w.CoutCnt, 32);
    ASSERT_EQ(w.ExtCinCnt, 2);
    EXPECT_EQ(w.SavPFRec[0].ExtFaultCin[0], 5);
    EXPECT_EQ(w.ExtFaultMap[0], std::vector<uint8_t>{3});
    EXPECT_EQ(w.SavPFRec[4].Use, 0);
    EXPECT_EQ(w.OldUse[4], 1);  // as the file holds it
    EXPECT_FALSE(Fact.Dirty());
    EXPECT_EQ(w.EvUse, 0);
    EXPECT_EQ(w.SfCnt, 3);
    EXPECT_TRUE(gfn_ProjectDump() == dump);  // the mask writes nothing
}

TEST_F(SvFactModelTest, SaveWritesChangedPatternsAndClearsOnlyTheirKeys) {
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, ExtFaultCin1=2 WHERE SvFactID IN (5, 7)");
    ASSERT_EQ(Fact.Load(1), 0);
    // Pattern 7 gets an output and is saved; pattern 5, emptied by the mask, is not written.
    Fact.ShowPattern(6);
    ASSERT_TRUE(Fact.SetCout(6, 2));
    EXPECT_EQ(Fact.PlanSave().Texts(), "gsb_WriteSavPF(1)\ngsb_UpdReldatSvFact\n");
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_FALSE(Fact.Dirty());
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, ExtFaultCin1, KZId, TermNo FROM svfact_tbl "
                              "WHERE SvFactID IN (5, 7)"),
              "5|1|2|0|0\n7|0|0|1|2\n");
    // Pattern 7 was written with Use 0 over a stored 1; pattern 5 keeps its key.
    EXPECT_EQ(Keys(), "1|5|9|Fault 5\n2|0|0|<null>\n");
    EXPECT_EQ(Fact.Work().OldUse[6], 0);
    EXPECT_EQ(Fact.Work().OldUse[4], 1);

    // Written later, pattern 5 loses its key as well.
    Fact.MarkChanged(4);
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(Keys(), "1|0|0|<null>\n2|0|0|<null>\n");
}

TEST_F(SvFactModelTest, ControlOutputEntries) {
    ASSERT_EQ(Fact.Load(1), 0);
    Fact.ShowPattern(0);
    EXPECT_EQ(Fact.Work().CoutIdx, 0);
    EXPECT_FALSE(Fact.SetCout(0, 0));  // the entry shown: nothing changes
    EXPECT_FALSE(Fact.Dirty());
    ASSERT_TRUE(Fact.SetCout(0, 17));
    const typCOut& c = Fact.Work().CoutRec[16];
    const typSavPF& p = Fact.Work().SavPFRec[0];
    EXPECT_EQ(std::vector<int32_t>({p.KZId, p.SFId, p.SFSlotNo, p.TermNo}),
              std::vector<int32_t>({c.KZId, c.SFId, c.SFSlotNo, c.TermNo}));
    EXPECT_EQ(p.Use, 0);  // the output is not a factor
    EXPECT_TRUE(Fact.Dirty());
    ASSERT_TRUE(Fact.SetCout(0, 0));
    EXPECT_EQ(std::vector<int32_t>({p.KZId, p.SFId, p.SFSlotNo, p.TermNo}),
              std::vector<int32_t>({0, 0, 0, 0}));

    // An output the unit does not have shows the none entry and keeps its keys.
    gsb_ProjectExec("UPDATE svfact_tbl SET KZId=2, SFId=3, SFSlotNo=9, TermNo=4 WHERE SvFactID=2");
    ASSERT_EQ(Fact.Load(1), 0);
    Fact.ShowPattern(1);
    EXPECT_EQ(Fact.Work().CoutIdx, 0);
    EXPECT_FALSE(Fact.SetCout(1, 0));
    EXPECT_EQ(Fact.Work().SavPFRec[1].TermNo, 4);
}

TEST_F(SvFactModelTest, AFailedSaveKeepsFlagsAndFile) {
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, ExtFaultCin1=2 WHERE SvFactID=7");
    ASSERT_EQ(Fact.Load(1), 0);
    Fact.MarkChanged(6);
    ASSERT_TRUE(Fact.SetCout(9, 1));
    const std::string dump = gfn_ProjectDump();
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON rmsw_tbl BEGIN SELECT RAISE(ABORT, 'x'); END");
    EXPECT_EQ(Fact.Save(), -2);
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_TRUE(gfn_ProjectDump() == dump);
    EXPECT_TRUE(Fact.Dirty());
    EXPECT_EQ(Fact.Work().SavPFChg[6], kTrue);
    EXPECT_EQ(Fact.Work().OldUse[6], 1);
    EXPECT_EQ(LastShown(), "Writing failed.\rTable ");
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(Keys(), "1|5|9|Fault 5\n2|0|0|<null>\n");
}

TEST_F(SvFactModelTest, AFailedReadDoesNotOpenAnEmptyTableDoes) {
    gsb_ProjectExec("ALTER TABLE zone_tbl RENAME TO zone_gone");
    EXPECT_EQ(Fact.Load(1), -2);
    EXPECT_EQ(LastShown(), "sf log");
    EXPECT_EQ(Fact.Work().SavPFCnt, 0);
    gsb_ProjectExec("ALTER TABLE zone_gone RENAME TO zone_tbl");

    gsb_ProjectExec("DELETE FROM svfact_tbl");
    ASSERT_EQ(Fact.Load(1), 0);
    EXPECT_EQ(Fact.Work().SavPFCnt, 0);
    EXPECT_TRUE(Fact.Work().ExtFaultMap.empty());
    EXPECT_FALSE(Fact.Dirty());
}

}  // namespace
