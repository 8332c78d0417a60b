// The RM property model: opening, room and unit lists, device, kind and unit changes, the
// tab set and key numbering, and the coordination of windows opened together.
#include <gtest/gtest.h>

#include "RmPropTest.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/RmWindows.h"
#include "settings/rm/RmKeyLayout.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

using RmPropModelTest = RmPropTest;

// Sets the key count of the diagram entry of unit 2's RM so that unit 1 plus it hold `used`
// keys; the room counts the entries of the window's unit only, so the extra keys go to an
// entry of unit 1 instead.
void UseKeys(int32_t used) {
    // Adds up the keys of KZ 1 without RM 1-1-3, whose entry takes the rest. If the others hold 40
    // keys and used is 55, that entry is set to 15. The RM under test counts with its present
    // keys, so a test that changes its units first must do so before this call.
    int32_t others = 0;
    typKzDtl* pad = nullptr;
    for (typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == 1 && e.Key2 == 1 && e.Key3 == 3) {
            pad = &e;
        } else if (e.Key1 == 1) {
            others += e.SwCnt;
        }
    }
    ASSERT_NE(pad, nullptr);
    pad->SwCnt = static_cast<int16_t>(used - others);
}

TEST_F(RmPropModelTest, OpeningTable) {
    struct Case {
        // Key of the RM, then the expected page state. A mix of -1 means that no mixing option is
        // chosen, as for the business RMs here.
        int32_t kz, slot, rm;
        std::array<bool, 2> device;
        int16_t kind;
        std::array<bool, 3> kindEnabled;
        int16_t mix;
        std::array<bool, 2> emr;
    };
    const Case cases[] = {
        {2, 1, 1, {true, false}, 0, {true, false, false}, -1, {true, false}},
        {1, 1, 1, {true, true}, 1, {false, true, true}, 1, {false, true}},     // FM, stored kind 2
        {1, 2, 2, {true, false}, 0, {true, false, false}, -1, {true, false}},  // four others
        {1, 1, 2, {true, true}, 1, {true, true, false}, 1, {false, true}},     // three others
    };
    // With mixing stored as 1, a shown 1 can be told from the -1 of an RM without that option.
    g_System.Mixing = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kz) + "-" + std::to_string(c.slot) + "-" +
                     std::to_string(c.rm));
        // A new model for each case keeps the state of the RM before it out of the result.
        clsRmPropModel m{nullptr};
        Open(m, c.kz, c.slot, c.rm);
        const typRmPageState& p = m.PageState();
        EXPECT_EQ(p.DeviceEnabled, c.device);
        EXPECT_EQ(p.KindShown, c.kind);
        EXPECT_EQ(p.KindEnabled, c.kindEnabled);
        EXPECT_EQ(p.MixShown, c.mix);
        EXPECT_EQ(p.EmrEnabled, c.emr);
        EXPECT_FALSE(m.Dirty());
    }
    clsRmPropModel fm{nullptr};
    Open(fm, 1, 1, 1);
    // The page shows kind 1 for this RM although 2 is stored.
    EXPECT_EQ(fm.Rm().Kind, 2);  // opening changes no stored value
    // Five main keys and one unit of ten give 15 keys. The tabs are the common page, the main keys
    // and the unit.
    EXPECT_EQ(fm.Work().RmSwCnt, 15);
    EXPECT_EQ(fm.TabCount(), 3);
}

TEST_F(RmPropModelTest, AnRmMissingFromItsUnitOrAFailedReadDoesNotOpen) {
    // Renaming the table makes the key read fail while the RM's own row can still be read.
    gsb_ProjectExec("ALTER TABLE rmsw_tbl RENAME TO gone_tbl");
    Select(1, 2, 2);
    EXPECT_EQ(Model.Load(0, true), -2);
    EXPECT_EQ(Shown().back(), "read 130");
    // With the table back, the second failure can come only from RM 7, which the unit does not
    // have.
    gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO rmsw_tbl");
    g_CurRmNo = 7;
    EXPECT_EQ(Model.Load(0, true), -2);
    EXPECT_EQ(Shown().back(), "read 110");
}

TEST_F(RmPropModelTest, RereadTakesTheKeyDialogsRowsAndTellsAFailure) {
    Open(Model, 1, 2, 2);
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Name='Set' WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2 AND "
        "SWNo=3");
    ASSERT_EQ(Model.Reread(), 0);
    // KeyName takes the box, counted from 0, so key 3 is box 2.
    EXPECT_EQ(Model.KeyName(2), "Set");
    gsb_ProjectExec("ALTER TABLE rmsw_tbl RENAME TO gone_tbl");
    EXPECT_EQ(Model.Reread(), -2);
    EXPECT_EQ(Shown().back(), "read 130");
}

TEST_F(RmPropModelTest, RoomAndUnitList) {
    struct Case {
        // The room is what is left of 315 keys in whole units of ten, and not less than 0. 55 in
        // use leave 260, so 26 units, 305 leave 10, so one, and 306 leave 9, so none. The unit
        // list stops at 9 for this device even when the room is larger.
        int32_t used;
        int16_t room;
        int16_t high;
    };
    // The RM-6400 "Desk" at 0 units; 15 keys of its own are among those in use.
    const Case cases[] = {{55, 26, 9}, {300, 1, 1}, {305, 1, 1},
                          {306, 0, 0}, {315, 0, 0}, {330, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        // The count is set before opening, because the model works out its room from the diagram's
        // entries.
        UseKeys(c.used);
        clsRmPropModel m{nullptr};
        Open(m, 1, 2, 2);
        EXPECT_EQ(m.fn_GetComboBoxMaxItem(), c.room);
        EXPECT_EQ(m.UnitHigh(), c.high);
    }
    // More than 315 keys in use keeps the current count in the list and offers no more.
    clsRmPropModel fm{nullptr};
    Open(fm, 1, 1, 1);
    // The last case left 330 keys in use. This RM already has one unit, which must stay in its
    // list although there is no room.
    EXPECT_EQ(fm.UnitHigh(), 1);
}

TEST_F(RmPropModelTest, UnitsDownAndUpAgainBringOldPagesBackWithNewKeys) {
    Open(Model, 1, 2, 2);
    Model.SetUnit(3);
    EXPECT_EQ(Model.TabCount(), 5);
    // 15 main keys and three units of ten. New keys are named after slot, RM and key number, so
    // box 15 is key 16.
    EXPECT_EQ(Model.Work().RmSwCnt, 45);
    EXPECT_EQ(Model.KeyName(15), "SW-2-2-16");
    EXPECT_EQ(Model.KeyName(44), "SW-2-2-45");
    // The diagram's entry follows each unit change at once, before any save, so that other windows
    // see the room that is left.
    EXPECT_EQ(Entry(1, 2, 2).SwCnt, 45);
    // Box 25 is the first one of unit 2, which the next step takes away.
    Model.SetKeyName(25, "Hall");
    Model.SetUnit(1);
    EXPECT_EQ(Model.TabCount(), 3);
    EXPECT_EQ(Model.Work().RmSwCnt, 25);
    Model.SetUnit(2);
    // Three pages stay made from the highest count reached, although two are in use. They are
    // shown again instead of being built anew.
    EXPECT_EQ(Model.PagesMade(), 3);
    EXPECT_EQ(Model.Work().RmSwCnt, 35);
    EXPECT_EQ(Model.KeyName(25), "SW-2-2-26");  // a new key, not the one named before
    EXPECT_TRUE(Model.Dirty());
}

TEST_F(RmPropModelTest, DeviceChangeIsRefusedWithoutRoomForTenKeys) {
    // Going from 5 to 15 main keys needs ten more. 309 + 10 is over the limit of 315 and is
    // refused, while 305 + 10 meets it exactly and is allowed.
    for (const int32_t used : {309, 305}) {
        SCOPED_TRACE(used);
        // The pass before changed the diagram's entries, so they are read again.
        Reload();
        clsRmPropModel m{nullptr};
        Open(m, 1, 2, 1);  // FM-6400, 5 keys
        m.SetUnit(3);
        // Comes after SetUnit, so the 35 keys this RM now holds are part of the total.
        UseKeys(used);
        const int16_t r = m.SetDevice(0);
        if (used == 309) {
            EXPECT_EQ(r, -2);
            EXPECT_EQ(Shown().back(), "device 3/7");
            EXPECT_EQ(m.Rm().Device, 1);
            EXPECT_EQ(m.Work().RmSwCnt, 35);
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(m.Rm().Device, 0);
            EXPECT_EQ(m.Work().RmSwCnt, 45);
            // The five old main keys stay, and the ten new ones are put in from key 6 on.
            EXPECT_EQ(m.KeyName(5), "SW-2-1-6");
            EXPECT_EQ(Entry(1, 2, 1).SwCnt, 45);
        }
    }
}

TEST_F(RmPropModelTest, RmToFmMovesKeysAndSetsTheEmergencyOptions) {
    Open(Model, 1, 1, 2);
    Model.SetUnit(1);
    Model.SetKeyName(15, "Own");  // key 16
    ASSERT_EQ(Model.SetDevice(1), 0);
    const typRm& rm = Model.Rm();
    EXPECT_EQ(rm.Kind, 1);
    EXPECT_EQ(rm.EmrBtn, 1);
    EXPECT_EQ(rm.MicCheck, 1);
    // The RM-6400 had 15 + 10 = 25 keys. Main keys 6 to 15 go, and the unit's keys 16 to 25 move
    // down to 6 to 15.
    EXPECT_EQ(Model.Work().RmSwCnt, 15);
    EXPECT_EQ(Model.KeyName(15), "Own");  // box 15 is key 6 on an FM-6400
    EXPECT_EQ(Model.KeyNo(15), 6);
    EXPECT_FALSE(Model.BoxShown(5));
    // Key4 of the entry is the device and Key5 the kind. For an FM-6400 the entry holds kind 2,
    // while the record above holds 1.
    EXPECT_EQ(Entry(1, 1, 2).Key4, 1);
    EXPECT_EQ(Entry(1, 1, 2).Key5, 2);
    EXPECT_EQ(Model.PageState().KindEnabled, (std::array<bool, 3>{false, true, true}));
    // And back: business, no emergency button, mic supervision off, ten fresh keys 6 to 15.
    ASSERT_EQ(Model.SetDevice(0), 0);
    EXPECT_EQ(Model.Rm().Kind, 0);
    EXPECT_EQ(Model.Rm().EmrBtn, 0);
    EXPECT_EQ(Model.Rm().MicCheck, 0);
    EXPECT_EQ(Model.Work().RmSwCnt, 25);
    EXPECT_EQ(Model.KeyName(15), "Own");
    EXPECT_EQ(Model.KeyName(5), "SW-1-2-6");
}

TEST_F(RmPropModelTest, TenUnitFmBecomesNineUnitRm) {
    Open(Model, 1, 2, 1);
    Model.SetUnit(10);
    // Ten units and five main keys make 105 keys. Nine units and 15 main keys make 105 as well, so
    // one unit is given up and the total does not grow.
    ASSERT_EQ(Model.Work().RmSwCnt, 105);
    ASSERT_EQ(Model.SetDevice(0), 0);
    EXPECT_EQ(Model.Rm().Unit, 9);
    EXPECT_EQ(Model.Work().RmSwCnt, 105);
    EXPECT_EQ(Model.TabCount(), 11);
    EXPECT_EQ(Model.UnitHigh(), 9);
}

TEST_F(RmPropModelTest, KindChangeSetsEmergencyButtonAndMixing) {
    Open(Model, 1, 1, 2);
    Model.SetKind(0);
    EXPECT_EQ(Model.Rm().EmrBtn, 0);
    EXPECT_EQ(Model.PageState().MixShown, -1);
    // The entry's kind follows the change, since other windows count the emergency RMs of the
    // unit.
    EXPECT_EQ(Entry(1, 1, 2).Key5, 0);
    Model.SetKind(1);
    EXPECT_EQ(Model.Rm().EmrBtn, 1);
    EXPECT_EQ(Model.PageState().EmrEnabled, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(Model.PageState().MixShown, Model.Work().SysRec.Mixing);
    EXPECT_EQ(Entry(1, 1, 2).Key5, 1);
}

TEST_F(RmPropModelTest, BoxesAndButtonsToKeys) {
    // The unit is stored and the lists are read again before opening, so that boxes 15 to 24 exist
    // on this RM too.
    gsb_ProjectExec("UPDATE rm_tbl SET Unit=1 WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2");
    Reload();
    clsRmPropModel rm{nullptr};
    Open(rm, 1, 2, 2);
    clsRmPropModel fm{nullptr};
    Open(fm, 1, 1, 1);
    struct Case {
        int16_t b;
        // On an RM-6400 the key is the box plus 1. On an FM-6400 this holds for the main page, but
        // a unit's box is the key plus 9: box 24 is key 15.
        int32_t rmKey, fmKey;
    };
    for (const Case c :
         {Case{0, 1, 1}, Case{4, 5, 5}, Case{14, 15, 15}, Case{15, 16, 6}, Case{24, 25, 15}}) {
        EXPECT_EQ(rm.KeyNo(c.b), c.rmKey) << c.b;
        EXPECT_EQ(fm.KeyNo(c.b), c.fmKey) << c.b;
        // Box 14 is left out because an FM-6400 does not show it. Its key 15 belongs to box 24, so
        // the way back would not give 14.
        if (c.b < 5 || c.b >= 15) {
            EXPECT_EQ(fm.BoxOfKey(c.fmKey), c.b);
        }
    }
    // Enter chains: RM-6400 key 4 to key 6, key 15 to OK; FM-6400 key 5 to OK.
    EXPECT_EQ(rm.NextBox(3), 5);
    EXPECT_EQ(rm.NextBox(14), -1);
    EXPECT_EQ(rm.NextBox(15), 16);
    EXPECT_EQ(rm.NextBox(24), -1);
    EXPECT_EQ(fm.NextBox(1), 2);
    EXPECT_EQ(fm.NextBox(4), -1);
    // The first key of an FM-6400 has a button but no name box.
    EXPECT_FALSE(fm.BoxShown(0));
    EXPECT_TRUE(fm.ButtonShown(0));
    // Sets the globals that the key dialog reads. They take the key number, 6, and not box 15.
    fm.HandOver(15);
    EXPECT_EQ(g_CurRmSwNo, 6);
    EXPECT_EQ(g_CurSwNo, 6);
    EXPECT_EQ(g_CurKzSlot, 1);
    EXPECT_EQ(g_CmdBtnIdx, 2);  // the kind the window holds for an FM-6400
}

TEST_F(RmPropModelTest, TabRefusalsFollowTheSettingMode) {
    g_SetMode = 0;
    Open(Model, 1, 1, 1);
    EXPECT_EQ(Model.Work().TabIdx, 1);
    // Tabs count from 1 here, and SelectTab returns the tab that is in front afterwards. A refused
    // change therefore returns the old one.
    EXPECT_EQ(Model.SelectTab(3), 1);
    EXPECT_EQ(Shown().back(), "tab 3/5");
    EXPECT_FALSE(Model.PrintShown());
    g_SetMode = 3;
    // The starting tab depends on the mode at opening, so the new mode needs a new model.
    clsRmPropModel m{nullptr};
    Open(m, 1, 1, 1);
    EXPECT_EQ(m.Work().TabIdx, 2);
    EXPECT_EQ(m.SelectTab(3), 3);
    EXPECT_EQ(m.SelectTab(1), 3);
    EXPECT_EQ(Shown().back(), "tab 3/6");
    EXPECT_TRUE(m.PrintShown());
}

TEST_F(RmPropModelTest, PasswordNeedsFourCharactersWhenOn) {
    gsb_ProjectExec("UPDATE rm_tbl SET Password='   ' WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2");
    Open(Model, 1, 2, 2);
    EXPECT_TRUE(Model.PageState().PasswordOn);
    // Three blanks are a stored password, so the option is on, but the box shows them as empty
    // text.
    EXPECT_EQ(Model.PageState().PasswordText, "");
    EXPECT_FALSE(Model.CheckPassword());  // unchanged, still refused
    EXPECT_EQ(Shown().back(), "password 3/3");
    Model.SetPasswordText("1234");
    EXPECT_TRUE(Model.CheckPassword());
    Model.SetPasswordOn(false);
    // Switching the password off empties the record but keeps the typed text, so switching it on
    // again brings 1234 back.
    EXPECT_EQ(Model.Rm().Password, "");
    Model.SetPasswordOn(true);
    EXPECT_EQ(Model.Rm().Password, "1234");
}

TEST_F(RmPropModelTest, NoPutsTheDiagramEntryBack) {
    Open(Model, 1, 1, 2);
    // A copy and not a reference, as the changes below write to the entry itself.
    const typKzDtl before = Entry(1, 1, 2);
    Model.SetUnit(2);
    Model.SetDevice(1);
    EXPECT_NE(Entry(1, 1, 2), before);
    Model.Discard();
    EXPECT_EQ(Entry(1, 1, 2), before);
}

TEST_F(RmPropModelTest, BatchCoordination) {
    // Windows 0 (slot 1 RM 2, emergency) and 1 (slot 2 RM 2, business), as the opener sets
    // them up; three emergency RMs besides window 1's.
    auto setSlot = [](int16_t i, int32_t kz, int32_t slot, int32_t rm) {
        const typKzDtl e = Entry(kz, slot, rm);
        g_RmPropInUse[static_cast<std::size_t>(i)] = -1;
        g_RmPropDevice[static_cast<std::size_t>(i)] = e.Key4;
        g_RmPropKind[static_cast<std::size_t>(i)] = e.Key5;
        g_RmPropUnit[static_cast<std::size_t>(i)] = 0;
    };
    setSlot(0, 1, 1, 2);
    setSlot(1, 1, 2, 2);
    setSlot(2, 1, 2, 1);  // an FM-6400
    g_RmPropEmrCnt = 4;
    g_System.Mixing = 1;  // as stored; the unit's RMs give 0 once a change recomputes it
    clsRmPropModel w0{nullptr};
    clsRmPropModel w1{nullptr};
    clsRmPropModel w2{nullptr};
    Open(w0, 1, 1, 2, 0, false);
    Open(w1, 1, 2, 2, 1, false);
    Open(w2, 1, 2, 1, 2, false);
    // Window 1 is a business RM and the unit already has four emergency RMs, so it may not become
    // a fifth.
    EXPECT_FALSE(w1.PageState().DeviceEnabled[1]);
    ASSERT_EQ(w2.PageState().MixShown, 1);
    w0.SetKind(0);  // down to three
    EXPECT_EQ(g_RmPropEmrCnt, 3);
    EXPECT_TRUE(w1.PageState().DeviceEnabled[1]);
    EXPECT_TRUE(w1.PageState().KindEnabled[1]);
    // Slot 1 keeps two emergency RMs: mixing goes off, shown by the emergency windows only.
    EXPECT_EQ(w0.Work().SysRec.Mixing, 0);
    EXPECT_EQ(w2.PageState().MixShown, 0);
    EXPECT_EQ(w2.PageState().MixEnabled, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(w1.PageState().MixShown, -1);
    // An FM-6400 counts as an emergency RM, so the device change alone brings the count back to
    // four.
    w0.SetDevice(1);  // up to four again
    EXPECT_EQ(g_RmPropEmrCnt, 4);
    EXPECT_FALSE(w1.PageState().DeviceEnabled[1]);
    EXPECT_FALSE(w1.PageState().KindEnabled[1]);
    // Unit lists: the room shrinks for every window.
    UseKeys(300);
    // 300 keys leave room for one unit. This takes it, 310 are in use, and the 5 left are too few
    // for another, so window 1 is offered none and window 0 keeps its one.
    w0.SetUnit(1);
    EXPECT_EQ(w1.UnitHigh(), 0);
    EXPECT_EQ(w0.UnitHigh(), 1);
}

TEST_F(RmPropModelTest, GroupQuestionByCloseMode) {
    struct Case {
        int16_t mode;
        int answer;
        const char* text;
        // The answer as the caller gets it. In modes 2 and 3 the question has OK in place of Yes,
        // and its 1 is returned as 6, so callers compare with a single value for going on.
        int16_t result;
    };
    const Case cases[] = {{1, 6, "group 0/100", 6}, {1, 7, "group 0/100", 7},
                          {1, 2, "group 0/100", 2}, {2, 1, "group 0/97", 6},
                          {2, 2, "group 0/97", 2},  {3, 1, "group 0/98", 6}};
    for (const Case& c : cases) {
        Presenter.Answers.push_back(c.answer);
        EXPECT_EQ(clsRmPropModel::AskGroup(c.mode), c.result) << c.mode;
        EXPECT_EQ(Shown().back(), c.text);
    }
}

TEST(RmCaptionTest, BatchCaptionAndMark) {
    const std::string c = clsRmPropModel::BatchCaption("RM Property", 3, "A]B");
    // Building the caption keeps the whole name. It is cut when the mark is set or removed, as the
    // next lines show.
    EXPECT_EQ(c, "RM Property - <3> [A]B]");
    EXPECT_EQ(clsRmPropModel::MarkCaption(c, true), "RM Property - <3> [A] *");
    // Removing the mark does not bring the cut part back, since it works on the caption and not on
    // the name.
    EXPECT_EQ(clsRmPropModel::MarkCaption(clsRmPropModel::MarkCaption(c, true), false),
              "RM Property - <3> [A]");
    EXPECT_EQ(clsRmPropModel::RenameCaption("RM Property - <3> [A]", "A]B"),
              "RM Property - <3> [A] *");
    // The caption already has its mark, and renaming must not add a second one.
    EXPECT_EQ(clsRmPropModel::RenameCaption("RM Property - <1> [x] *", "Hall"),
              "RM Property - <1> [Hall] *");
}

}  // namespace

namespace {

TEST(RmPasswordTest, TakesDigitsOneToFiveUpToFourCharacters) {
    struct Case {
        const char* kept;
        // The text to insert is filtered and then cut to the places left. With 12 kept, a3b9c4
        // gives 3 and 4, as 9 is out of range. With 1234 kept, nothing fits.
        const char* insert;
        const char* taken;
    };
    const Case cases[] = {{"", "1", "1"},          {"", "6", ""},     {"", "12345", "1234"},
                          {"12", "a3b9c4", "34"},  {"1234", "5", ""}, {"123", "0x5", "5"},
                          {"", "\xEF\xBC\x91", ""}};  // a full-width digit one, composed
    for (const Case& c : cases) {
        EXPECT_EQ(clsRmPropModel::PasswordAccepts(c.kept, c.insert), c.taken) << c.insert;
    }
}

TEST(RmKeyLayoutTest, DeviceTablesAndExpansionSlots) {
    // The positions and sizes in these tables are in twips.
    const auto& rm = gfn_RmMainLayout(0);
    EXPECT_EQ(rm[0].BtnWidth, 975);
    EXPECT_EQ(rm[0].Colour, kRmKeyRed);
    // Key 5 has a button without a name box, which is why the Enter chain of an RM-6400 skips from
    // box 3 to box 5.
    EXPECT_FALSE(rm[4].BoxShown);
    EXPECT_EQ(rm[4].Colour, kRmKeyCyan);
    EXPECT_EQ(rm[3].BoxTop, 2520);
    EXPECT_EQ(rm[12].BtnTop, 2510);
    EXPECT_EQ(rm[12].BoxTop, 2520);
    EXPECT_EQ(rm[14].BoxLeft, 3480);
    const auto& fm = gfn_RmMainLayout(1);
    EXPECT_FALSE(fm[0].BoxShown);
    EXPECT_EQ(fm[4].BtnHeight, 660);
    EXPECT_EQ(fm[4].BoxTop, 3600);
    // Boxes 5 to 14 are unused on an FM-6400, and the expansion units start at 15 on both devices.
    for (std::size_t b = 5; b < 15; ++b) {
        EXPECT_FALSE(fm[b].Shown);
    }
    EXPECT_FALSE(gfn_RmLedLayout(0)[2].Shown);
    EXPECT_EQ(gfn_RmLedLayout(1)[2].Top, 1920);
    // The same heights as main key 12 above, so this row of a unit page lines up with the main
    // page.
    EXPECT_EQ(gfn_RmExpPlace(7).BtnTop, 2510);
    EXPECT_EQ(gfn_RmExpPlace(7).BoxTop, 2520);
    EXPECT_EQ(gfn_RmExpPlace(9).BoxTop, 3170);
    EXPECT_EQ(gfn_RmPictureWidth(1), 4335);
    // Compares the characters, since comparing two C strings with EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(gfn_RmPictureFile(0), "TeronRM650A.bmp");
}

}  // namespace
