// The supervision-factor editor's model on the SF fixture's project: KZ unit 1 has 32 control
// inputs (its own 16, then SF 1's slot 3) and 32 control outputs; the 315 patterns are seeded.
#include "SfPropTest.h"
#include "data/model/TextUtil.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "settings/sv/SvFactModel.h"

#include <span>
#include <tuple>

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

    // A save writes what the editor changed since the last one: pattern 7's output taken back.
    Fact.ShowPattern(6);
    ASSERT_TRUE(Fact.SetCout(6, 0));
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId, TermNo FROM svfact_tbl WHERE SvFactID=7"), "0|0\n");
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

    // An output the unit does not have shows the none entry and keeps its keys until an entry,
    // the none entry included, is chosen.
    gsb_ProjectExec("UPDATE svfact_tbl SET KZId=2, SFId=3, SFSlotNo=9, TermNo=4 WHERE SvFactID=2");
    ASSERT_EQ(Fact.Load(1), 0);
    Fact.ShowPattern(1);
    EXPECT_EQ(Fact.Work().CoutIdx, 0);
    EXPECT_EQ(Fact.Work().SavPFRec[1].TermNo, 4);
    EXPECT_FALSE(Fact.Dirty());
    ASSERT_TRUE(Fact.SetCout(1, 0));
    const typSavPF& q = Fact.Work().SavPFRec[1];
    EXPECT_EQ(std::vector<int32_t>({q.KZId, q.SFId, q.SFSlotNo, q.TermNo}),
              std::vector<int32_t>({0, 0, 0, 0}));
    EXPECT_TRUE(Fact.Dirty());
    EXPECT_FALSE(Fact.SetCout(1, 0));  // now none is what it holds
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
    EXPECT_EQ(LastShown(), "Writing failed.\rTable " + g_ProjectDb.FileName());
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(Keys(), "1|5|9|Fault 5\n2|0|0|<null>\n");
    // The change the failed save took back is written by the next one.
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId, TermNo FROM svfact_tbl WHERE SvFactID=10"), "1|1\n");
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

// A pattern member's bytes, to compare toggles across members.
std::vector<uint8_t> Bytes(std::span<const uint8_t> b) {
    return {b.begin(), b.end()};
}

TEST_F(SvFactModelTest, EveryGridTogglesItsBitUseAndName) {
    // Input 17 (SF 1, terminal 1) is checked for faults; SF 2 has a standby amplifier.
    gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId=1 AND TermNo=1");
    g_SfUnitTbl.at(1).SAmpUse = 1;
    g_KzUnitTbl.at(0).EVOption = 3;
    ASSERT_EQ(Fact.Load(1), 0);
    g_KzUnitTbl.at(0).EVOption = 0;
    Fact.sb_SetDSName("DS");
    struct typCase {
        int16_t Grid;
        int32_t Row, Col;
        std::span<const uint8_t> (*Member)(const typSavPF&);
        size_t Element;
        uint8_t Value;
    };
    const auto rm = [](const typSavPF& p) { return std::span<const uint8_t>(&p.RM, 1); };
    const auto kz = [](const typSavPF& p) { return std::span<const uint8_t>(&p.KZ, 1); };
    const auto ev = [](const typSavPF& p) { return std::span<const uint8_t>(&p.EV, 1); };
    const auto sf = [](const typSavPF& p) { return std::span<const uint8_t>(&p.SF, 1); };
    const auto samp = [](const typSavPF& p) { return std::span<const uint8_t>(&p.SAmp, 1); };
    const auto amp = [](const typSavPF& p) { return std::span<const uint8_t>(p.Amp); };
    const auto open = [](const typSavPF& p) { return std::span<const uint8_t>(p.Sp_Open); };
    const auto shrt = [](const typSavPF& p) { return std::span<const uint8_t>(p.Sp_Short); };
    const auto gnd = [](const typSavPF& p) { return std::span<const uint8_t>(p.Sp_Ground); };
    const auto ds = [](const typSavPF& p) { return std::span<const uint8_t>(p.DS); };
    const auto ext = [](const typSavPF& p) { return std::span<const uint8_t>(p.ExtFaultCin); };
    const auto cin = [](const typSavPF& p) { return std::span<const uint8_t>(p.CinFault); };
    const std::vector<typCase> cases{
        {kSvGridRM, 1, 0, rm, 0, 1},         {kSvGridEV, 1, 0, ev, 0, 1},
        {kSvGridKZ, 1, 0, kz, 0, 1},         {kSvGridSF, 3, 0, sf, 0, 4},
        {kSvGridSAmp, 2, 0, samp, 0, 2},     {kSvGridAmp, 4, 0, amp, 0, 8},
        {kSvGridSpeaker, 7, 2, open, 0, 64}, {kSvGridSpeaker, 7, 3, shrt, 0, 64},
        {kSvGridSpeaker, 7, 4, gnd, 0, 64},  {kSvGridDS, 6, 0, ds, 0, 32},
        {kSvGridExtFault, 2, 0, ext, 0, 4},  {kSvGridCinFault, 1, 0, cin, 2, 1},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(gfn_SvFactGrid(c.Grid).Grid + std::string(" row ") + std::to_string(c.Row));
        ASSERT_EQ(Fact.Toggle(6, c.Grid, c.Row, c.Col), 1);
        const typSavPF& p = Fact.Work().SavPFRec[6];
        std::vector<uint8_t> want(c.Member(p).size(), 0);
        want[c.Element] = c.Value;
        EXPECT_EQ(Bytes(c.Member(p)), want);
        EXPECT_EQ(p.Use, 1);
        EXPECT_EQ(p.Name, "SAVPF-7");
        EXPECT_EQ(Fact.Work().SavPFChg[6], kTrue);
        EXPECT_EQ(
            Fact.Marks(6, c.Grid, c.Col),
            Bytes(c.Grid == kSvGridExtFault ? std::span<const uint8_t>(Fact.Work().ExtFaultMap[6])
                                            : c.Member(p)));
        ASSERT_EQ(Fact.Toggle(6, c.Grid, c.Row, c.Col), 0);
        EXPECT_EQ(Bytes(c.Member(p)), std::vector<uint8_t>(want.size(), 0));
        EXPECT_EQ(p.Use, 0);
        EXPECT_EQ(p.Name, "");
    }
    // Row 2 of the external-fault grid is input position 3: row map bit 1, stored bit 2.
    ASSERT_EQ(Fact.Toggle(6, kSvGridExtFault, 2, 0), 1);
    EXPECT_EQ(Fact.Work().ExtFaultMap[6], std::vector<uint8_t>{2});
    EXPECT_EQ(Fact.Work().DsName.front(), "DS1-1");
    EXPECT_EQ(Fact.Work().DsName.back(), "DS3-2");
    // Nothing but pattern 7 changed, and nothing reached the file.
    EXPECT_EQ(gfn_GetChgCnt(Fact.Work().SavPFChg, 315), 1);
    EXPECT_EQ(Fact.Work().OldUse[6], 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT COUNT(*) FROM svfact_tbl WHERE Use<>0"), "0\n");
}

TEST_F(SvFactModelTest, RefusedRowsChangeNothing) {
    // Input 18 is on an SF unit but unchecked; the EV unit is absent.
    gsb_ProjectExec("UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId=1 AND TermNo=1");
    ASSERT_EQ(Fact.Load(1), 0);
    Fact.sb_SetDSName("DS");
    const typSavPF before = Fact.Work().SavPFRec[0];
    const std::vector<std::tuple<int16_t, int32_t, int32_t>> refused{
        {kSvGridCinFault, 2, 0}, {kSvGridEV, 1, 0},   {kSvGridAmp, 5, 0},  {kSvGridSpeaker, 1, 5},
        {kSvGridSpeaker, 1, 1},  {kSvGridSAmp, 1, 0}, {kSvGridKZSF, 1, 0}, {kSvGridRM, 0, 0},
    };
    for (const auto& [grid, row, col] : refused) {
        EXPECT_EQ(Fact.Toggle(0, grid, row, col), -1) << gfn_SvFactGrid(grid).Grid << row;
    }
    EXPECT_TRUE(Fact.Work().SavPFRec[0] == before);
    EXPECT_FALSE(Fact.Dirty());
    EXPECT_EQ(Fact.GridRows(kSvGridCinFault), 16);
    EXPECT_EQ(Fact.GridRows(kSvGridDS), 6);

    // Without SF units there are no DS rows.
    g_System.RunType = 1;
    Fact.sb_SetDSName("DS");
    g_System.RunType = 0;
    EXPECT_EQ(Fact.GridRows(kSvGridDS), 0);
}

TEST_F(SvFactModelTest, DefaultNamesFollowTheRowTypedNamesStay) {
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, KZ=1, Name='SAVPF-3' WHERE SvFactID=5");
    gsb_ProjectExec(
        "UPDATE svfact_tbl SET Use=1, KZ=1, Name='Door', KZId=1, TermNo=1 "
        "WHERE SvFactID=6");
    ASSERT_EQ(Fact.Load(1), 0);
    ASSERT_EQ(Fact.Toggle(4, kSvGridRM, 1, 0), 1);
    EXPECT_EQ(Fact.Work().SavPFRec[4].Name, "SAVPF-5");
    ASSERT_EQ(Fact.Toggle(5, kSvGridRM, 1, 0), 1);
    EXPECT_EQ(Fact.Work().SavPFRec[5].Name, "Door");
    // Removing the last factors empties the typed name but keeps the output.
    ASSERT_EQ(Fact.Toggle(5, kSvGridRM, 1, 0), 0);
    ASSERT_EQ(Fact.Toggle(5, kSvGridKZ, 1, 0), 0);
    EXPECT_EQ(Fact.Work().SavPFRec[5].Use, 0);
    EXPECT_EQ(Fact.Work().SavPFRec[5].Name, "");
    EXPECT_EQ(Fact.Work().SavPFRec[5].TermNo, 1);
    // A name typed empty stays empty until a toggle names the pattern.
    Fact.Rename(4, "");
    EXPECT_EQ(Fact.Work().SavPFRec[4].Name, "");
    ASSERT_EQ(Fact.Toggle(4, kSvGridKZ, 1, 0), 0);
    EXPECT_EQ(Fact.Work().SavPFRec[4].Name, "SAVPF-5");

    // What a save writes: the two patterns, and pattern 6's RM keys lose it.
    gsb_ProjectExec("UPDATE rmsw_tbl SET SvFactID=6 WHERE SWNo=2");
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, Name, RM, KZ, TermNo FROM svfact_tbl "
                              "WHERE SvFactID IN (5, 6)"),
              "5|1|SAVPF-5|1|0|0\n6|0|<null>|0|0|1\n");
    EXPECT_EQ(Keys(), "1|5|9|Fault 5\n2|0|0|<null>\n");
}

TEST_F(SvFactModelTest, PopupActionsKeepNumbersNameAndRederiveMarks) {
    // Pattern 2: external-fault input 3, the KZ factor, an output, a typed name.
    gsb_ProjectExec(
        "UPDATE svfact_tbl SET Use=1, KZ=1, ExtFaultCin1=4, Name='Door', KZId=1, "
        "TermNo=3 WHERE SvFactID=2");
    gsb_ProjectExec("UPDATE svfact_tbl SET Use=1, RM=1, Name='SAVPF-3' WHERE SvFactID=3");
    ASSERT_EQ(Fact.Load(1), 0);
    const auto& w = Fact.Work();
    using Saved = clsSlotClipboard<typSavPF>::typSaved;
    EXPECT_FALSE(Fact.GridAction(kGridCopy, 1, Saved{}));
    EXPECT_FALSE(Fact.Dirty());
    ASSERT_TRUE(Fact.GridAction(kGridPaste, 9, Saved{}));
    typSavPF want = w.SavPFRec[1];
    want.SvFactID = 10;
    EXPECT_TRUE(w.SavPFRec[9] == want);
    EXPECT_EQ(w.ExtFaultMap[9], std::vector<uint8_t>{2});
    EXPECT_EQ(w.SavPFChg[9], kTrue);
    // A default name takes the target's number; undo brings back the target as it was.
    EXPECT_FALSE(Fact.GridAction(kGridCopy, 2, Saved{}));
    ASSERT_TRUE(Fact.GridAction(kGridPaste, 9, Saved{}));
    EXPECT_EQ(w.SavPFRec[9].Name, "SAVPF-10");
    EXPECT_EQ(w.ExtFaultMap[9], std::vector<uint8_t>{0});
    ASSERT_TRUE(Fact.GridAction(kGridUndo, 9, Saved{}));
    EXPECT_EQ(w.SavPFRec[9].Name, "Door");
    EXPECT_EQ(w.ExtFaultMap[9], std::vector<uint8_t>{2});
    // Cut leaves the initial pattern under its number; pasting brings the content back.
    ASSERT_TRUE(Fact.GridAction(kGridCut, 1, Saved{}));
    EXPECT_TRUE(w.SavPFRec[1] == typSavPF{.SvFactID = 2});
    EXPECT_EQ(w.ExtFaultMap[1], std::vector<uint8_t>{0});
    EXPECT_EQ(Fact.Clip().Name, "Door");
    ASSERT_TRUE(Fact.GridAction(kGridPaste, 4, Saved{}));
    EXPECT_EQ(w.SavPFRec[4].TermNo, 3);
    EXPECT_EQ(w.SavPFRec[4].SvFactID, 5);
    EXPECT_EQ(w.ExtFaultMap[4], std::vector<uint8_t>{2});
    // Clear empties a pattern as cut does, without touching the clipboard.
    ASSERT_TRUE(Fact.GridAction(kGridClear, 2, Saved{}));
    EXPECT_TRUE(w.SavPFRec[2] == typSavPF{.SvFactID = 3});
    EXPECT_EQ(Fact.Clip().Name, "Door");
    EXPECT_EQ(Fact.Undo().Name, "SAVPF-3");

    // Saved: the rows written, and pattern 3 (used in the file) clears its RM keys.
    gsb_ProjectExec("UPDATE rmsw_tbl SET SvFactID=3 WHERE SWNo=2");
    ASSERT_EQ(Fact.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT SvFactID, Use, Name, KZ, ExtFaultCin1, TermNo FROM "
                              "svfact_tbl WHERE Use=1 OR SvFactID IN (2, 3) ORDER BY SvFactID"),
              "2|0|<null>|0|0|0\n3|0|<null>|0|0|0\n5|1|Door|1|4|3\n10|1|Door|1|4|3\n");
    EXPECT_EQ(Keys(), "1|5|9|Fault 5\n2|0|0|<null>\n");
    // Undo after the save still brings back the cleared pattern, changed again.
    ASSERT_TRUE(Fact.GridAction(kGridUndo, 2, Saved{}));
    EXPECT_EQ(w.SavPFRec[2].Name, "SAVPF-3");
    EXPECT_EQ(w.SavPFRec[2].Use, 1);
    EXPECT_EQ(w.SavPFChg[2], kTrue);
}

}  // namespace
