// The SF unit property model: opening, module kinds and changes with their limits, the
// crossing question, the clipboard, the plans and what saves leave in the file.
#include "SfPropTest.h"

namespace {

TEST_F(SfPropTest, OpensWithTheRowsOfTheWholeProject) {
    Open(2, 2);
    const typSfPropWork& w = Model.Work();
    EXPECT_EQ(w.CurSlotIdx, 1);
    EXPECT_EQ(w.AmpCnt, 4);
    EXPECT_EQ(w.ZoneCnt, 7);
    EXPECT_EQ(w.CinCnt, 32);  // unit 1's own 16 and SF 1's module
    EXPECT_EQ(w.CoutCnt, 32);
    EXPECT_EQ(w.WatariCnt, 1);
    EXPECT_EQ(w.SlotRec[1].Module, 5);
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(SfPropTest, ModuleListPositionsAndKinds) {
    const int kinds[] = {0, 2, 9, 6, 7, 10, 11};
    for (int16_t p = 0; p < 7; ++p) {
        EXPECT_EQ(fn_CnvData(p, 0), kinds[p]);
        EXPECT_EQ(fn_CnvData(kinds[p], 1), p);
    }
    EXPECT_EQ(fn_CnvData(-1, 0), 0);
    EXPECT_EQ(fn_CnvData(12, 1), 3);
    for (int kind : {1, 3, 4, 5, 8}) {
        EXPECT_EQ(fn_CnvData(kind, 1), 0) << kind;
    }
}

TEST_F(SfPropTest, AnAmplifierAddedRenumbersTheLaterOnes) {
    Open(1, 6);
    EXPECT_EQ(AmpNames(Model.Work()), "Zone-1 Zone-2 Zone-3 Zone-4 ");
    ASSERT_EQ(Model.SetModule(6, 1), 0);
    const typSfPropWork& w = Model.Work();
    EXPECT_EQ(w.SlotRec[5].Module, 2);
    EXPECT_EQ(w.SlotRec[5].Name, "KZ-840PA");
    EXPECT_EQ(w.AmpCnt, 5);
    EXPECT_EQ(AmpNames(w), "Zone-1 Zone-2 Zone-3 Zone-4 Zone-5 ");
    EXPECT_EQ(w.ZoneCnt, 8);
    EXPECT_EQ(w.SlotChg[5], kTrue);
    EXPECT_EQ(Model.SetModule(6, 1), 1);  // the position shown: nothing happens

    // Between amplifier kinds the amplifier keeps its name.
    const_cast<typSfPropWork&>(w).AmpRec[0].Name = "Stage";
    ASSERT_EQ(Model.SetModule(1, 2), 0);
    EXPECT_EQ(w.SlotRec[0].Module, 9);
    EXPECT_EQ(w.AmpRec[0].Name, "Stage");
}

TEST_F(SfPropTest, ControlInputsStopAt128AndCrossingAsks) {
    for (int slot = 3; slot <= 8; ++slot) {
        ASSERT_EQ(fnc_CtrInAdd(2, slot, 6), 0);
    }
    ASSERT_EQ(gfn_ReadData(), 0);
    Open(3, 2);
    ASSERT_EQ(Model.Work().CinCnt, 128);
    EXPECT_EQ(Model.SetModule(2, 3), -2);
    EXPECT_EQ(LastShown(), "sf 2/6");
    EXPECT_EQ(Model.Work().SlotRec[1].Module, 0);

    // SF 2 uses SF 1's only crossing module: the question comes, Cancel keeps the module.
    Open(1, 5);
    Presenter.Answers = {kResultCancel};
    EXPECT_EQ(Model.SetModule(5, 0), 1);  // kind 8 shows position 0 already
    EXPECT_EQ(Model.SetModule(5, 4), -2);
    EXPECT_EQ(LastShown(), "sf 2/14");
    EXPECT_EQ(Model.Work().WatariCnt, 1);
    Presenter.Answers = {kResultOk};
    EXPECT_EQ(Model.SetModule(5, 4), 0);
    EXPECT_EQ(LastShown(), "sf 2/14") << "asked again, and OK";
    EXPECT_EQ(Model.Work().WatariCnt, 0);
    EXPECT_EQ(Model.Work().CoutCnt, 48);
}

TEST_F(SfPropTest, CutAndUndoGiveBackTheModuleWithItsRecords) {
    Open(1, 1);
    auto& w = const_cast<typSfPropWork&>(Model.Work());
    w.AmpRec[0].Name = "Stage";
    w.AmpRec[0].EQ = 1;
    const typSfSlotSnap before{w.SlotRec[0], w.AmpRec[0], w.SsRec[0], {w.ZoneRec[0]}, {}, {}, {}};
    ASSERT_TRUE(Model.GridAction(kGridCut, 0, {0, 0, 0}));
    EXPECT_EQ(w.SlotRec[0].Module, 0);
    EXPECT_EQ(w.SlotRec[0].Name, "Slot-1");
    EXPECT_EQ(AmpNames(w), "Zone-1 Zone-2 Zone-3 ");  // the later ones move down
    ASSERT_TRUE(Model.GridAction(kGridUndo, 0, {kTrue, kTrue, 1}));
    EXPECT_EQ(w.SlotRec[0], before.Slot);
    EXPECT_EQ(w.AmpRec[0], before.Amp);
    EXPECT_EQ(AmpNames(w), "Stage Zone-2 Zone-3 Zone-4 ");
    EXPECT_EQ(w.ZoneCnt, 7);
}

TEST_F(SfPropTest, PastesCarryTheirRecordsWithinTheLimits) {
    // A control-input module goes to another slot with its inputs' settings, under KZ unit 1.
    gsb_ProjectExec("UPDATE cin_tbl SET Name='Door', Function=5 WHERE SFId=1 AND TermNo=2");
    Open(1, 3);
    ASSERT_FALSE(Model.GridAction(kGridCopy, 2, {0, 0, 0}));
    ASSERT_TRUE(Model.GridAction(kGridPaste, 7, {kTrue, 0, 0}));
    const typSfPropWork& w = Model.Work();
    EXPECT_EQ(w.CinCnt, 48);
    const typCIn& pasted = w.CinRec[static_cast<size_t>(w.CinCnt - 16 + 1)];
    EXPECT_EQ(pasted.KZId, 1);
    EXPECT_EQ(pasted.SFSlotNo, 8);
    EXPECT_EQ(pasted.TermNo, 2);
    EXPECT_EQ(pasted.Name, "Door");
    EXPECT_EQ(pasted.Function, 5);

    // A 5-station SS of three zones where only two fit: the offer, then two zones.
    for (int sf = 1; sf <= 3; ++sf) {
        for (int slot = 9; slot <= 10; ++slot) {
            ASSERT_EQ(fnc_SSAdd(typSS{sf, slot, "", 5}, 5), 0);
        }
    }
    for (int slot = 3; slot <= 8; ++slot) {
        ASSERT_EQ(fnc_SSAdd(typSS{3, slot, "", slot <= 7 ? 5 : 4}, 5), 0);
    }
    for (int slot = 6; slot <= 7; ++slot) {
        ASSERT_EQ(fnc_SSAdd(typSS{1, slot, "", 5}, 5), 0);
    }
    ASSERT_EQ(fnc_SSAdd(typSS{2, 3, "", 2}, 5), 0);
    ASSERT_EQ(gfn_ReadData(), 0);
    Open(2, 2);
    ASSERT_EQ(w.ZoneCnt, 78);
    ASSERT_FALSE(Model.GridAction(kGridCopy, 1, {0, 0, 0}));
    Presenter.Answers = {kResultCancel};
    g_GridUndoFlag = kTrue;
    EXPECT_FALSE(Model.GridAction(kGridPaste, 3, {kTrue, 0, 0}));  // slot 4 is empty
    EXPECT_EQ(LastShown(), "sf 2/110");
    EXPECT_EQ(g_GridUndoFlag, 0);  // the undo state from before the menu
    Presenter.Answers = {kResultOk};
    ASSERT_TRUE(Model.GridAction(kGridPaste, 3, {kTrue, 0, 0}));
    EXPECT_EQ(LastShown(), "sf 2/110") << "asked again, and OK";
    EXPECT_EQ(w.ZoneCnt, 80);
    EXPECT_EQ(w.SlotRec[3].Module, 5);
}

TEST_F(SfPropTest, PlansOfANameOnlyApplyAndOfAModuleAddedAndRemoved) {
    Open(1);
    Model.SetName("Hall");
    EXPECT_EQ(Model.PlanSave().Texts(),
              "gfn_SFUpDateRs(1)\n"
              "gsb_UpdSFConnect(2)\n"
              "gsb_WriteAmp(4)\n"
              "gsb_WriteOutZone(7)\n"
              "gsb_WriteCIn(32)\n"
              "gsb_SetDefCinNm\n"
              "gsb_SetDefCoutNm\n"
              "gfn_MaskCinFault\n");
    EXPECT_EQ(Model.PlanSave().ProgressTotal, 170);

    ASSERT_EQ(Model.SetModule(6, 1), 0);
    ASSERT_EQ(Model.SetModule(4, 0), 0);
    const std::string texts = Model.PlanSave().Texts();
    // The slots' map shifts walk once, before the link flags; the amplifier that came opens
    // its position in one walk of its own.
    EXPECT_NE(texts.find("fnc_SfSlotDelete(1,4)\ngfn_SfSlotUpDateRs(1,4)\n"
                         "fnc_AmpAdd(1,6,1,2)\ngfn_SfSlotUpDateRs(1,6)\n"
                         "gfn_MapShifts\ngsb_UpdSFConnect(2)\n"),
              std::string::npos)
        << texts;
    EXPECT_NE(texts.find("gsb_UpdReldatZone(1,6,3,1)\ngfn_MapShifts\n"), std::string::npos)
        << texts;
    EXPECT_NE(texts.find("gsb_UpdReldatCout(1,4,17,0,1)"), std::string::npos) << texts;
}

TEST_F(SfPropTest, WhatASaveLeavesInTheFile) {
    Open(1);
    Model.SetName("O'Hall");
    ASSERT_EQ(Model.SetModule(6, 1), 0);
    ASSERT_EQ(Model.SetModule(4, 0), 0);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId=1"), "O'Hall");
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo,Module,Name FROM sfslot_tbl WHERE SFId=1 AND "
                              "SFSlotNo IN (4,6) ORDER BY SFSlotNo"),
              "4|0|Slot-4\n6|2|KZ-840PA\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT SFId,SFSlotNo,Name FROM amp_tbl ORDER BY SFId,SFSlotNo"),
              "1|1|Zone-1\n1|2|Zone-2\n1|6|Zone-3\n2|1|Zone-4\n3|1|Zone-5\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cout_tbl WHERE KZId=1"), 16);
    EXPECT_EQ(g_SfUnitTbl[0].Name, "O'Hall");
    EXPECT_EQ(g_SfSlotTbl[5].Module, 2);
    ASSERT_EQ(Diagram.Calls.size(), 2U);
    EXPECT_EQ(Diagram.Calls[1], "redraw 1 slots");
    EXPECT_FALSE(Model.Dirty());
    // A second Apply after a name change rewrites without module work.
    Model.SetName("Hall");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId=1"), "Hall");
}

TEST_F(SfPropTest, AFailureMidSaveChangesNothing) {
    Open(1);
    Model.SetName("Never");
    ASSERT_EQ(Model.SetModule(6, 1), 0);
    const std::string before = gfn_ProjectDump();
    const auto units = g_SfUnitTbl;
    const auto slots = g_SfSlotTbl;
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON zone_tbl "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    EXPECT_EQ(Model.Save(), -2);
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_TRUE(gfn_ProjectDump() == before);
    EXPECT_EQ(g_SfUnitTbl, units);
    EXPECT_EQ(g_SfSlotTbl, slots);
    EXPECT_TRUE(Diagram.Calls.empty());
    EXPECT_TRUE(Model.Dirty());
    EXPECT_EQ(LastShown().substr(0, 15), "Writing failed.");
}

TEST_F(SfPropTest, StandbyAmplifierOption) {
    Open(3);
    Model.SetStandby(true);
    EXPECT_EQ(Model.Work().SfRec.SAmpUse, 1);
    EXPECT_EQ(Model.Work().SfRec.SAmpName, "SF3-StandbyAmp");
    EXPECT_EQ(Model.PlanSave().Texts().find("gsb_UpdReldatSAmp"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SfPropTest, PageNumbersCountOverTheWholeProject) {
    Open(2, 1);
    std::string name;
    EXPECT_EQ(Model.AmpNumber(1, name), "3");  // after SF 1's two amplifiers
    EXPECT_EQ(name, "Zone-3");
    EXPECT_EQ(Model.AmpNumber(2, name), "3");  // the SS is fed by the amplifier before it
    EXPECT_EQ(Model.ZoneNumber(2, 3, name), "6");
    EXPECT_EQ(Model.StandbyNumber(2, name), "");
    EXPECT_EQ(Model.CinRange(3), (std::pair<int32_t, int32_t>{0, 0}));
    Open(1, 3);
    EXPECT_EQ(Model.CinRange(3), (std::pair<int32_t, int32_t>{17, 32}));
    EXPECT_EQ(Model.CoutRange(4), (std::pair<int32_t, int32_t>{17, 32}));
    // A control-output module added before it moves SF 1's later block by 16.
    ASSERT_EQ(Model.SetModule(2, 4), 0);
    EXPECT_EQ(Model.CoutRange(4), (std::pair<int32_t, int32_t>{33, 48}));
}

TEST_F(SfPropTest, EditsOfASlotWithoutTheRowTouchNoOtherSlot) {
    // Slot 3 holds control inputs: no amplifier, SS or zone. The row lookups answer row 0 for
    // a missing row unless told otherwise; row 0 is slot 1's amplifier and zone.
    Open(1, 1);
    const typSfPropWork& w = Model.Work();
    const std::string amp = w.AmpRec[0].Name;
    const std::string zone = w.ZoneRec[0].Name;
    Model.SetAmpName(3, "Stage", true);
    Model.SetZoneName(3, 1, "Hall");
    Model.SetAmpEq(3, true, true);
    Model.SetOutAtt(3, true);
    EXPECT_EQ(w.AmpRec[0].Name, amp);
    EXPECT_EQ(w.AmpRec[0].EQ, 0);
    EXPECT_EQ(w.AmpRec[0].OutAtt, 0);
    EXPECT_EQ(w.ZoneRec[0].Name, zone);
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(SfPropTest, AmplifierZoneAndFailureDetectEdits) {
    Open(1, 1);
    const typSfPropWork& w = Model.Work();
    auto& amp = const_cast<typSfPropWork&>(w).AmpRec[0];
    amp.EQBand[3] = 5;
    amp.EQBypass = 1;
    Model.SetAmpEq(1, true, true);
    EXPECT_EQ(amp.EQ, 1);
    EXPECT_EQ(amp.EQBand[3], 0);
    EXPECT_EQ(amp.EQBypass, 0);
    amp.EQBypass = 1;
    Model.SetAmpEq(1, false, false);  // the 5-station page keeps the bypass
    EXPECT_EQ(amp.EQBypass, 1);
    Model.SetOutAtt(1, true);
    EXPECT_EQ(amp.OutAtt, 1);
    Model.SetAmpName(1, "Stage", true);
    EXPECT_EQ(w.ZoneRec[0].Name, "Stage");
    EXPECT_EQ(w.SlotChg[0], kTrue);

    EXPECT_TRUE(Model.CinFaultSettable());
    Model.ToggleCinFault(3, 2);
    EXPECT_TRUE(Model.CinFault(3, 2));
    EXPECT_EQ(Model.SetAllCinFault(3, true), 15);
    EXPECT_EQ(Model.SetAllCinFault(3, true), 0);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cin_tbl WHERE SFId=1 AND CinFaultCheck=1"), 16);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM zone_tbl WHERE SFId=1 AND SFSlotNo=1"), "Stage");
    EXPECT_EQ(gfn_ProjectText("SELECT OutAtt FROM amp_tbl WHERE SFId=1 AND SFSlotNo=1"), "1");

    // On an SF unit of another KZ unit the inputs cannot be chosen.
    Open(3, 1);
    EXPECT_FALSE(Model.CinFaultSettable());
}

}  // namespace
