// The working set of the KZ unit property model: opening, slot kinds and modules, RMs with
// their limits, link bits, options and the slot clipboard.
#include <gtest/gtest.h>

#include "KzPropTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "diagram/edit/RmWindows.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

using KzPropModelTest = KzPropTest;

TEST_F(KzPropModelTest, OpensOnTheUnitAndSlotWithTheResultWordReset) {
    g_DlgResult = 0;
    g_NewRm.KZId[3] = 1;
    Open(1, 4);
    const typKzPropWork& w = Model.Work();
    EXPECT_EQ(w.KzRec.Name, "Main");
    EXPECT_EQ(w.RmCnt, 2);
    EXPECT_EQ(w.SwCnt, 15 + 15);  // device 1 with one expansion unit: 5 + 10 keys
    EXPECT_EQ(w.MusicCnt, 2);
    EXPECT_EQ(w.ZoneCnt, 23);  // unit 1 offers every zone
    EXPECT_EQ(w.CoutCnt, 16);
    EXPECT_EQ(w.CurSlot, 4);
    EXPECT_EQ(w.ModuleIdx, 3);
    EXPECT_EQ(g_DlgResult, -3);
    EXPECT_EQ(g_NewRm.KZId[3], -1);
    EXPECT_FALSE(Model.Dirty());
}

// A list that cannot be read is reported with its own box and left empty; the dialog opens
// all the same, refuses what needs that list, and its save writes nothing of it.
TEST_F(KzPropModelTest, AFailedReadLeavesItsListEmptyAndWhatNeedsItOff) {
    struct Case {
        const char* table;
        const char* shown;
        bool typKzPropWork::*read;
        bool slots;  // the slots stay editable
        bool eq;     // the EQ slots stay editable and are saved
    };
    const Case cases[] = {
        {"rm_tbl", "read 110", &typKzPropWork::RmRead, false, true},
        {"music_tbl", "read 120", &typKzPropWork::MusicRead, false, true},
        {"kzeq_tbl", "read 410", &typKzPropWork::EqRead, true, false},
        {"zone_tbl", "read 220", &typKzPropWork::ZoneRead, true, true},
        {"cout_tbl", "read 210", &typKzPropWork::CoutRead, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const auto rows = [] {
            return gfn_ProjectRows("SELECT * FROM rm_tbl WHERE KZId=1") +
                   gfn_ProjectRows("SELECT * FROM music_tbl WHERE KZId=1") +
                   gfn_ProjectRows("SELECT * FROM pri_tbl WHERE KZId=1");
        };
        const std::string before = rows();
        gsb_ProjectExec(std::string("ALTER TABLE ") + c.table + " RENAME TO gone_tbl");
        Presenter.Boxes.clear();
        ASSERT_EQ(Model.Load(1, 3), 0);
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.shown}));
        const typKzPropWork& w = Model.Work();
        EXPECT_FALSE(w.*c.read);
        EXPECT_EQ(w.RmCnt + w.MusicCnt + w.EqCnt + w.ZoneCnt + w.CoutCnt,
                  (c.read == &typKzPropWork::RmRead ? 0 : 2) +
                      (c.read == &typKzPropWork::MusicRead ? 0 : 2) +
                      (c.read == &typKzPropWork::EqRead ? 0 : 4) +
                      (c.read == &typKzPropWork::ZoneRead ? 0 : 23) +
                      (c.read == &typKzPropWork::CoutRead ? 0 : 16))
            << "only the failed list is empty";
        EXPECT_EQ(Model.SlotsEditable(), c.slots);
        if (!c.slots) {
            EXPECT_EQ(Model.SetSlotKind(5, kKzOptAudio), -2);
            EXPECT_EQ(Model.Work().Slot[4].Module, 0);
            EXPECT_FALSE(Model.GridAction(kGridCut, 2, 0, 0));
            EXPECT_EQ(Model.Work().Slot[2].Module, 2);
        }
        const int32_t eq = Model.Work().KzRec.EQOption;
        Model.SetEqSlot(1, (eq & 2) == 0);
        EXPECT_EQ(Model.Work().KzRec.EQOption != eq, c.eq);
        Model.SetName("Front desk");
        EXPECT_EQ(Model.PlanSave().Texts().find("gsb_WriteKZEQ") != std::string::npos, c.eq);
        EXPECT_EQ(Model.Save(), 0);
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId=1"), "Front desk");
        gsb_ProjectExec(std::string("ALTER TABLE gone_tbl RENAME TO ") + c.table);
        EXPECT_EQ(rows(), before) << "the RMs, sources and priorities stay as they were";
    }
}

TEST_F(KzPropModelTest, SlotKindTable) {
    struct Case {
        int32_t code;
        int16_t option;
        int16_t listIdx;
        const char* text;
    };
    const Case cases[] = {{0, 0, -1, ""},     {1, 1, -1, "KZ-840RA"}, {2, 2, -1, "KZ-840RB"},
                          {5, 3, 3, "N-24"},  {7, 3, 4, "N-26"},      {9, 3, 5, "N-62"},
                          {11, 3, 6, "N-83"}, {15, 3, 0, "H-24"},     {17, 3, 1, "H-26"},
                          {18, 3, 2, "H-83"}, {25, 3, -1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(gfn_KzSlotOption(c.code), c.option);
        EXPECT_EQ(gfn_KzModuleIndex(c.code), c.listIdx);
        EXPECT_EQ(fn_GetSlotModelName(c.code), c.text);
    }
    const int32_t firstCodes[] = {12, 16, 18, 3, 7, 8, 10};
    for (int16_t i = 0; i < 7; ++i) {
        EXPECT_EQ(fn_GetSlotKind(3, i), firstCodes[i]);
    }
}

TEST_F(KzPropModelTest, StoredCodeFiveStaysUntilTheModuleIsChosen) {
    Open(1, 4);
    EXPECT_EQ(Model.Work().ModuleIdx, 3);
    EXPECT_FALSE(Model.SetModule(4, 3));  // the module shown: nothing changes
    EXPECT_FALSE(Model.Dirty());
    EXPECT_EQ(Model.Work().Slot[3].Module, 5);
    EXPECT_TRUE(Model.SetModule(4, 4));
    EXPECT_TRUE(Model.SetModule(4, 3));
    EXPECT_EQ(Model.Work().Slot[3].Module, 3);
    EXPECT_EQ(Model.Work().Slot[3].Name, "N-24");
    EXPECT_EQ(Model.Work().SlotChg[3], kTrue);
}

TEST_F(KzPropModelTest, AnUnknownCodeKeepsTheModuleListIndex) {
    g_KzSlotTbl[4].Module = 25;  // unit 1, slot 5
    Open(1, 4);
    Model.ShowSlot(5);
    EXPECT_EQ(gfn_KzSlotOption(Model.Work().Slot[4].Module), kKzOptAudio);
    EXPECT_EQ(Model.Work().ModuleIdx, 3);
}

TEST_F(KzPropModelTest, RmsOfASlotComeBackWithTheirSettings) {
    Open(1);
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptNone), 0);
    EXPECT_EQ(Model.Work().RmCnt, 0);
    EXPECT_EQ(Model.Work().SwCnt, 0);
    EXPECT_EQ(Model.Work().Slot[0].Name, "Slot-1");
    EXPECT_EQ(Model.Work().DlgResult, -3);
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptRm), 0);
    const typKzPropWork& w = Model.Work();
    ASSERT_EQ(w.RmCnt, 2);
    EXPECT_EQ(w.Rm[1].Name, "Lobby");
    EXPECT_EQ(w.Rm[1].Device, 1);
    EXPECT_EQ(w.RmMngCnt, 2);
    EXPECT_EQ(w.SwCnt, 30);
    EXPECT_EQ(w.DlgResult, 0);
    EXPECT_EQ(w.Slot[0].Name, "KZ-840RA");
}

TEST_F(KzPropModelTest, ANewRmSlotGetsOneDefaultRm) {
    Open(1);
    ASSERT_EQ(Model.SetSlotKind(6, kKzOptRm), 0);
    const typKzPropWork& w = Model.Work();
    ASSERT_EQ(w.RmCnt, 3);
    EXPECT_EQ(w.Rm[2].KZSlotNo, 6);
    EXPECT_EQ(w.Rm[2].RMNo, 1);
    EXPECT_EQ(w.Rm[2].Name, "RM-3");
    EXPECT_EQ(w.SwCnt, 45);
    EXPECT_EQ(w.Slot[5].Module, 1);
    EXPECT_EQ(w.SlotChg[5], kTrue);
    EXPECT_TRUE(Model.Dirty());
}

TEST_F(KzPropModelTest, RmLimits) {
    struct Case {
        const char* name;
        int rms;              // RMs on unit 2, slots 1 up, device 0
        int unitsOnLast;      // expansion units of the last one
        bool restore;         // slot 8 also holds two RMs, which come back
        const char* refused;  // message, or nullptr when the RM is added
    };
    const Case cases[] = {
        {"eight RMs", 8, 0, false, "limit 1/0"},
        {"more than 300 keys", 5, 23, false, "limit 1/3"},  // 4 x 15 + 245 = 305
        {"7 RMs and 295 keys", 7, 19, false, nullptr},      // 6 x 15 + 205
        {"a restored pair past eight", 5, 0, true, "limit 1/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gsb_ProjectExec("DELETE FROM rm_tbl WHERE KZId=2");
        gsb_ProjectExec("UPDATE kzslot_tbl SET Module=0 WHERE KZId=2");
        auto addRm = [](int slot, int no, int units) {
            gsb_ProjectExec(
                "INSERT INTO rm_tbl (KZId,KZSlotNo,RMNo,Name,Device,Kind,Unit,"
                "MicCheck,Compressor,EmrBtn) VALUES (2," +
                std::to_string(slot) + "," + std::to_string(no) + ",'RM-x',0,0," +
                std::to_string(units) + ",1,0,0)");
            gsb_ProjectExec("UPDATE kzslot_tbl SET Module=1 WHERE KZId=2 AND KZSlotNo=" +
                            std::to_string(slot));
        };
        for (int i = 1; i <= c.rms; ++i) {
            addRm(i, 1, i == c.rms ? c.unitsOnLast : 0);
        }
        if (c.restore) {
            addRm(8, 1, 0);
            addRm(8, 2, 0);
        }
        ASSERT_EQ(gfn_ReadData(), 0);
        Open(2);
        int32_t target = c.rms + 1;
        if (c.restore) {
            // Slot 8 gives up its pair, two new RMs take their places, then the pair is asked
            // back: with 7 RMs the plain check would let it through to 9.
            ASSERT_EQ(Model.SetSlotKind(8, kKzOptNone), 0);
            ASSERT_EQ(Model.SetSlotKind(6, kKzOptRm), 0);
            ASSERT_EQ(Model.SetSlotKind(7, kKzOptRm), 0);
            ASSERT_EQ(Model.Work().RmMngCnt, 7);
            target = 8;
        }
        const size_t before = Shown().size();
        const int16_t result = Model.SetSlotKind(target, kKzOptRm);
        if (c.refused == nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(Model.Work().RmMngCnt, 8);
            EXPECT_EQ(Model.Work().SwCnt, 310);
            EXPECT_EQ(Model.Work().DlgResult, 0);
        } else {
            EXPECT_EQ(result, -2);
            ASSERT_EQ(Shown().size(), before + 1);
            EXPECT_EQ(Shown().back(), c.refused);
            EXPECT_NE(Model.Work().Slot[static_cast<size_t>(target - 1)].Module, 1);
            EXPECT_EQ(Model.Work().DlgResult, c.restore ? 0 : -3);
        }
    }
}

TEST_F(KzPropModelTest, LinkBitsFollowTheUnitsFirstZone) {
    Open(1, 3);
    Model.ToggleLink(3, kKzLinkZone, 1);
    Model.ToggleLink(3, kKzLinkZone, 9);
    const typMusic& one = Model.Work().Music[Model.MusicIdx(3)];
    EXPECT_EQ(one.Zone[0], 1);
    EXPECT_EQ(one.Zone[1], 1);
    EXPECT_EQ(Model.SetAllLinks(3, kKzLinkCout, true), 16);
    EXPECT_EQ(Model.Work().Music[Model.MusicIdx(3)].Cout[1], 0xFF);

    // Unit 2 offers the three zones of its SF unit; its first is bit 20 of the map. Of the
    // control outputs only its own is valid.
    Open(2, 1);
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptCin), 0);
    EXPECT_EQ(Model.Work().ZoneCnt, 3);
    EXPECT_EQ(Model.Work().ZoneAdj, 20);
    Model.ToggleLink(1, kKzLinkZone, 1);
    EXPECT_EQ(Model.Work().Music[Model.MusicIdx(1)].Zone[2], 16);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(Model.Work().ZoneCnt, 3);  // Apply reads the same selection again
    Model.ToggleLink(1, kKzLinkZone, 2);
    EXPECT_EQ(Model.Work().Music[Model.MusicIdx(1)].Zone[2], 16 + 32);
    EXPECT_EQ(gfn_ProjectText("SELECT Zone3 FROM music_tbl WHERE KZId=2"), "16");
}

TEST_F(KzPropModelTest, AllOnAndOffChangeOnlyWhatDiffers) {
    Open(2, 1);
    ASSERT_EQ(Model.SetSlotKind(1, kKzOptCin), 0);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(Model.SetAllLinks(1, kKzLinkCout, true), 16);
    EXPECT_TRUE(Model.Dirty());
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(Model.SetAllLinks(1, kKzLinkCout, true), 0);
    EXPECT_FALSE(Model.Dirty());
    Model.ToggleLink(1, kKzLinkCout, 3);
    EXPECT_EQ(Model.SetAllLinks(1, kKzLinkCout, false), 15);
    EXPECT_EQ(Model.SetAllLinks(1, kKzLinkZone, true), 3);
    EXPECT_EQ(Model.Work().Music[Model.MusicIdx(1)].Zone[2], 0x70);  // bits 20 to 22
}

TEST_F(KzPropModelTest, OptionsOfTheUnit) {
    Open(1);
    EXPECT_EQ(Model.EvListIndex(), 1);
    EXPECT_FALSE(Model.SetEvSelect(1));
    EXPECT_FALSE(Model.Dirty());
    EXPECT_TRUE(Model.SetEvSelect(2));
    EXPECT_EQ(Model.Work().KzRec.EVOption, 3);

    ASSERT_GE(Model.Work().EqCnt, 1);
    Model.SetEqSlot(0, true);
    EXPECT_EQ(Model.Work().KzRec.EQOption, 1);
    const_cast<typKzPropWork&>(Model.Work()).Eq[0].EQBand[4] = 7;
    Model.SetEqSlot(0, false);
    EXPECT_EQ(Model.Work().KzRec.EQOption, 0);
    EXPECT_EQ(Model.Work().Eq[0].EQBand[4], 0);
    EXPECT_EQ(Model.Work().EqChg[0], kTrue);

    Model.SetEqSlot(2, true);
    Model.SetRunType(0);
    EXPECT_EQ(Model.Work().KzRec.EQOption, 0);
    EXPECT_EQ(Model.Work().EqChg[1], 0);

    // A unit without EQ rows: the bit and the flag change, there is no band to reset.
    Open(2);
    Model.SetEqSlot(1, false);
    EXPECT_EQ(Model.Work().EqChg[1], kTrue);
}

TEST_F(KzPropModelTest, ClipboardCopyPasteCutAndUndo) {
    Open(1);
    Model.GridAction(kGridCopy, 3, 0, 0);
    EXPECT_FALSE(Model.Dirty());
    gsb_ProjectExec("UPDATE music_tbl SET Name='Radio' WHERE KZSlotNo=4");
    ASSERT_TRUE(Model.GridAction(kGridPaste, 6, 0, 0));
    const typKzPropWork& w = Model.Work();
    EXPECT_EQ(w.Slot[6].Module, 5);
    EXPECT_EQ(w.Slot[6].KZSlotNo, 7);
    const typMusic& pasted = w.Music[Model.MusicIdx(7)];
    EXPECT_EQ(pasted.Name, "Ain-7");  // a default name follows the target slot
    EXPECT_EQ(pasted.BGM, 1);

    ASSERT_TRUE(Model.GridAction(kGridCut, 0, 0, 0));
    EXPECT_EQ(w.Slot[0].Module, 0);
    EXPECT_EQ(w.Slot[0].Name, "Slot-1");
    EXPECT_EQ(w.RmCnt, 0);
    // Undo brings the slot back with its first RM, the one the clipboard holds.
    ASSERT_TRUE(Model.GridAction(kGridUndo, 0, kTrue, 1));
    EXPECT_EQ(w.Slot[0].Module, 1);
    EXPECT_EQ(w.Slot[0].Name, "KZ-840RA");
    ASSERT_EQ(w.RmCnt, 1);
    EXPECT_EQ(w.Rm[0].RMNo, 1);
    EXPECT_EQ(w.Rm[0].Name, "RM-1");
}

TEST_F(KzPropModelTest, PasteAndUndoLimits) {
    // Unit 1 has 2 RMs with 30 keys; seven more RMs on unit 1 would pass eight.
    Open(1);
    Model.GridAction(kGridCopy, 0, 0, 0);
    for (int slot = 5; slot <= 8; ++slot) {
        ASSERT_EQ(Model.SetSlotKind(slot, kKzOptRm), 0);
    }
    ASSERT_EQ(Model.Work().RmMngCnt, 6);
    ASSERT_TRUE(Model.GridAction(kGridPaste, 1, 0, 0));
    ASSERT_TRUE(Model.GridAction(kGridPaste, 2, 0, 0));
    ASSERT_EQ(Model.Work().RmMngCnt, 8);
    // An eighth RM slot may be pasted over another RM slot, not over an empty one.
    EXPECT_TRUE(Model.GridAction(kGridPaste, 4, kTrue, 3));
    g_GridUndoFlag = kTrue;
    g_GridUndoRow = 4;
    EXPECT_FALSE(Model.GridAction(kGridPaste, 3, kTrue, 5));
    EXPECT_EQ(Shown().back(), "limit 1/2");
    EXPECT_EQ(g_GridUndoRow, 5);  // the popup's undo state from before the menu
    EXPECT_EQ(Model.Work().Slot[3].Module, 5);

    // An undo is checked like a paste: the cleared RM slot no longer fits once another RM
    // took its place, and the undo stays offered.
    ASSERT_TRUE(Model.GridAction(kGridClear, 7, 0, 0));
    ASSERT_EQ(Model.SetSlotKind(4, kKzOptRm), 0);
    ASSERT_EQ(Model.Work().RmMngCnt, 8);
    g_GridUndoFlag = kFalse;
    EXPECT_FALSE(Model.GridAction(kGridUndo, 7, kTrue, 8));
    EXPECT_EQ(Shown().back(), "limit 1/2");
    EXPECT_EQ(g_GridUndoFlag, kTrue);
    EXPECT_EQ(Model.Work().Slot[7].Module, 0);
}

TEST_F(KzPropModelTest, PasteUpToExactly315Keys) {
    gsb_ProjectExec("UPDATE rm_tbl SET Unit=28 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=2");
    Open(1);                               // 15 + 5 + 280 = 300 keys
    Model.GridAction(kGridCopy, 0, 0, 0);  // the first RM: 15 keys
    EXPECT_TRUE(Model.GridAction(kGridPaste, 5, 0, 0));
    EXPECT_EQ(Model.Work().SwCnt, 315);
    EXPECT_FALSE(Model.GridAction(kGridPaste, 6, 0, 0));
    EXPECT_EQ(Shown().back(), "limit 1/4");
}

}  // namespace
