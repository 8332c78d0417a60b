// The RM key function model: reads and lists, the function codes with their checks and
// defaults, the emergency uses, picks, display, the option rules, the check lists and the save.
#include <gtest/gtest.h>

#include <functional>

#include "RmSwTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

using RmSwModelTest = RmSwTest;

std::vector<std::string> Items(const clsRmSwModel& m, int16_t combo) {
    return m.View().Combo[static_cast<std::size_t>(combo)].Items;
}

// The selected item of a list; -1 means that none is selected.
int16_t Index(const clsRmSwModel& m, int16_t combo) {
    return m.View().Combo[static_cast<std::size_t>(combo)].Index;
}

TEST_F(RmSwModelTest, LoadsTheKeysAndListsOfTheRequestedRm) {
    g_DlgResult = -4;
    Open(1, 1, 1, 4);
    const typRmSwWork& w = Model.Work();
    EXPECT_EQ(w.SwCnt, 25);
    EXPECT_EQ(Model.Row(), 4);
    EXPECT_EQ(g_DlgResult, -4);  // the dialog reports no result
    EXPECT_EQ(w.Cnt[2], 17);     // unit 1 offers every zone of the installation
    using V = std::vector<std::string>;
    EXPECT_EQ(Items(Model, kCmbBasePtn), (V{"Base2", "Base5"}));
    // The ids run parallel to the list items: index 1 shows "Base5" and stores 5. A pick goes by
    // index, so the two must keep the same order.
    EXPECT_EQ(w.BasePtnIds, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(Items(Model, kCmbCoutPtn), (V{"Out3"}));
    // Volume up and down show the same patterns and share one id list.
    EXPECT_EQ(Items(Model, kCmbVUpPtn), Items(Model, kCmbVDownPtn));
    EXPECT_EQ(w.VolPtnIds, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(Items(Model, kCmbSvrcPF), (V{"Sv1"}));
    EXPECT_EQ(Items(Model, kCmbEV), (V{"Biz1", "Biz2"}));
    EXPECT_EQ(Items(Model, kCmbWarningEV), (V{"Alarm1", "Alarm2"}));
    EXPECT_EQ(Items(Model, kCmbRefugeEV), (V{"Evac1"}));
    EXPECT_EQ(Items(Model, kCmbFalseEV), (V{"False1"}));
    // A list with nothing to offer holds one blank item. This is the list of emergency use 4,
    // which is why that use is disabled below.
    EXPECT_EQ(Items(Model, kCmbResEV), (V{" "}));
    EXPECT_EQ(Items(Model, kCmbResEV2), (V{"No message", "Res1"}));
    EXPECT_EQ(Items(Model, kCmbEmrPtn), (V{"No pattern", "Emr10", "Emr50"}));
    // The leading "No pattern" entry takes part in the ids as 0, so index 2 is pattern 50. Pattern
    // 60 is missing because it belongs to EV option 3.
    EXPECT_EQ(w.EmrPtnIds, (std::vector<int32_t>{0, 10, 50}));
    const V timeouts = Items(Model, kCmbTimeOut);
    ASSERT_EQ(timeouts.size(), 21U);
    EXPECT_EQ(timeouts[0], "1");
    EXPECT_EQ(timeouts[19], "20");
    // The entry after the 20 numbers stands for no time-out and is stored as 21.
    EXPECT_EQ(timeouts[20], "None");
    EXPECT_EQ(Items(Model, kCmbTimeOutPass), timeouts);
    // Every option of unit 1 is offered but the recovery EV use, which has no list.
    for (int16_t i = 0; i < kRmSwOptions; ++i) {
        EXPECT_TRUE(w.AbiEnabled[static_cast<std::size_t>(i)]) << i;
    }
    const std::array<bool, kRmSwEmrUses> emr = {true, true, true, true, false, true, true};
    EXPECT_EQ(Model.View().EmrEnabled, emr);
    // The opened key has no emergency function, so each of the emergency lists is disabled even
    // though its use is on offer.
    for (const int16_t c : kRmSwEmrCombos) {
        EXPECT_FALSE(Model.View().Combo[static_cast<std::size_t>(c)].Enabled);
    }
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(RmSwModelTest, AFailedReadIsReportedAndTheDialogOpensWithoutWhatNeedsTheList) {
    // Each box names its list; the list stays empty, what needs it is disabled, the other
    // lists load, and nothing is marked for the save.
    struct Case {
        // The table to take away, the text of the box its failed read brings up, and what must
        // then be off or still working.
        std::string Table, Shown;
        std::function<void(const clsRmSwModel&)> Check;
    };
    const auto combo = [](const clsRmSwModel& m, int16_t c) {
        return m.View().Combo[static_cast<std::size_t>(c)];
    };
    const std::vector<Case> cases = {
        {"baseptn_tbl", "read 320",
         [&](const clsRmSwModel& m) {
             EXPECT_EQ(combo(m, kCmbBasePtn).Items, std::vector<std::string>{" "});
             EXPECT_FALSE(m.Work().AbiEnabled[1]);
             EXPECT_EQ(combo(m, kCmbCoutPtn).Items, std::vector<std::string>{"Out3"});
             EXPECT_TRUE(m.View().KeysEnabled);
         }},
        {"cout_tbl", "read 210",
         [](const clsRmSwModel& m) {
             EXPECT_FALSE(m.View().CoutPageEnabled);
             EXPECT_TRUE(m.View().ZonePageEnabled);
         }},
        {"zone_tbl", "read 220",
         [](const clsRmSwModel& m) {
             EXPECT_FALSE(m.View().ZonePageEnabled);
             EXPECT_TRUE(m.View().CoutPageEnabled);
         }},
        {"rmsw_tbl", "read 130",
         [](const clsRmSwModel& m) {
             EXPECT_EQ(m.Work().SwCnt, 0);
             EXPECT_FALSE(m.View().KeysEnabled);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        // Only the name changes, so the read fails and the rows are still there when the table is
        // named back for the next case.
        gsb_ProjectExec("ALTER TABLE " + c.Table + " RENAME TO gone_tbl");
        // Load returns 0 although a read failed: the failure is told by its box, and the dialog
        // still opens.
        ASSERT_EQ(Model.Load(Request(1, 1, 1, 1), kTexts), 0);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), c.Shown);
        c.Check(Model);
        EXPECT_FALSE(Model.Dirty());
        gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO " + c.Table);
        // Emptied so that the next case cannot pass on the box of this one.
        Presenter.Boxes.clear();
    }
}

TEST_F(RmSwModelTest, AUnitWithoutEvOptionOffersNoEvListsAndOnlyTheLowEmergencyPatterns) {
    Open(2, 1, 1);
    using V = std::vector<std::string>;
    for (const int16_t c : {kCmbEV, kCmbWarningEV, kCmbRefugeEV, kCmbFalseEV, kCmbSvrcPF}) {
        EXPECT_EQ(Items(Model, c), (V{" "})) << c;
    }
    // The placeholder stays even without messages, so this list is never blank, unlike the other
    // message lists of this unit.
    EXPECT_EQ(Items(Model, kCmbResEV2), (V{"No message"}));
    EXPECT_EQ(Items(Model, kCmbEmrPtn), (V{"No pattern", "Emr10", "Emr50"}));
    const auto& on = Model.Work().AbiEnabled;
    EXPECT_FALSE(on[13]);  // business EV
    EXPECT_FALSE(on[6]);   // supervision: unit 1 only
    EXPECT_FALSE(on[7]);
    EXPECT_FALSE(on[3]);  // an RM-6400 beyond unit 1 has no voice monitor
    EXPECT_FALSE(on[1]);  // unit 2 uses no base pattern
    EXPECT_TRUE(on[15]);  // base stop needs none
}

TEST_F(RmSwModelTest, EvOptionThreeOffersOnlyTheHighEmergencyPatterns) {
    // Changes the unit's row in the file; Reload then brings it into the globals before the model
    // is loaded.
    gsb_ProjectExec("UPDATE kz_tbl SET EVOption=3 WHERE KZId=1");
    Reload();
    Open(1, 1, 1);
    EXPECT_EQ(Items(Model, kCmbEmrPtn), (std::vector<std::string>{"No pattern", "Emr60"}));
    // Patterns 10 and 50 drop out and 60 comes in, while the "No pattern" entry with id 0 stays
    // first.
    EXPECT_EQ(Model.Work().EmrPtnIds, (std::vector<int32_t>{0, 60}));
}

// The code alone does not always give the option: code 3 is option 1 with a base pattern and
// option 15, base stop, without one. Codes 10, 11, 20 to 23 and 30 all fall under the emergency
// option 8, and codes that have no option of their own, such as 12 or 26, read back as 0.
TEST_F(RmSwModelTest, StoredCodesReadBackToTheirOptions) {
    struct Case {
        int32_t code;
        int32_t base;
        int16_t option;
    };
    const Case cases[] = {
        {0, 0, 0},   {1, 0, 0},  {2, 0, 0},   {3, 2, 1},   {3, 0, 15},  {4, 0, 2},   {5, 0, 3},
        {6, 0, 4},   {7, 0, 5},  {8, 0, 6},   {9, 0, 7},   {10, 0, 8},  {11, 0, 8},  {12, 0, 0},
        {13, 0, 0},  {14, 0, 9}, {15, 0, 10}, {16, 0, 11}, {17, 0, 12}, {18, 0, 13}, {19, 0, 14},
        {20, 0, 8},  {21, 0, 8}, {22, 0, 8},  {23, 0, 8},  {24, 0, 17}, {25, 0, 16}, {26, 0, 0},
        {27, 0, 18}, {28, 0, 0}, {29, 0, 0},  {30, 0, 8},  {31, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(clsRmSwModel::AbiOptOfCode(c.code, c.base), c.option) << c.code;
    }
}

TEST_F(RmSwModelTest, EachOptionStoresItsCodeAndDefaults) {
    Open(1, 1, 1, 2);
    struct Case {
        int16_t option;
        int32_t code;
        // A member pointer lets each case name the field that gets its default; with nullptr only
        // the code is checked.
        int32_t typRmSw::*field;
        int32_t value;
    };
    // The cases run one after the other on the same key, so each starts from what the last one
    // left. Option 15 follows option 1 for that reason: the base pattern 2 just stored must go
    // back to 0.
    const Case cases[] = {
        {0, 0, nullptr, 0},
        {1, 3, &typRmSw::BasePtnID, 2},
        {15, 3, &typRmSw::BasePtnID, 0},
        {2, 4, &typRmSw::CoutPtnID, 3},
        {3, 5, &typRmSw::SSNo, 1},
        {4, 6, &typRmSw::VolPtnID, 4},
        {5, 7, &typRmSw::VolPtnID, 4},
        {6, 8, &typRmSw::SvFactID, 1},
        {7, 9, nullptr, 0},
        {8, 10, &typRmSw::EmrPtnID, 0},
        {9, 14, nullptr, 0},
        {10, 15, nullptr, 0},
        {11, 16, nullptr, 0},
        {12, 17, &typRmSw::Timeout, 21},
        {13, 18, &typRmSw::EVNo, 1},
        {14, 19, &typRmSw::ChimeNo, 1},
        {16, 25, nullptr, 0},
        {17, 24, nullptr, 0},
        {18, 27, &typRmSw::TimeoutPass, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The first case picks option 0 on a key that already has no function. That counts as an
        // accepted change and flags the key.
        ASSERT_TRUE(Model.ChooseAbility(c.option));
        EXPECT_EQ(Key(2).Function, c.code);
        if (c.field != nullptr) {
            EXPECT_EQ(Key(2).*c.field, c.value);
        }
        EXPECT_EQ(Model.View().AbiIdx, c.option);
    }
    EXPECT_EQ(Model.Work().Chg[1], kTrue);
    // Chg counts from 0 while keys count from 1: entry 1 is key 2, and entry 0, key 1, must be
    // untouched.
    EXPECT_EQ(Model.Work().Chg[0], kFalse);
    // Emergency uses: the code and the one list enabled.
    struct Use {
        int16_t use;
        int32_t code;
        // The one list this use enables, or -1 for use 6, where all emergency lists must be
        // disabled.
        int16_t combo;
        int32_t typRmSw::*field;
        int32_t value;
    };
    // The defaults are the first entry of each list: message 2 is "Alarm1" and 3 is "Evac1". Lists
    // with a leading "No" entry start at 0.
    const Use uses[] = {
        {0, 10, kCmbEmrPtn, &typRmSw::EmrPtnID, 0},   {1, 20, kCmbWarningEV, &typRmSw::EVNo_War, 2},
        {2, 21, kCmbRefugeEV, &typRmSw::EVNo_Eva, 3}, {3, 22, kCmbFalseEV, &typRmSw::EVNo_Fal, 6},
        {5, 11, kCmbResEV2, &typRmSw::EVNo_Res, 0},   {6, 30, -1, nullptr, 0}};
    for (const auto& u : uses) {
        SCOPED_TRACE(u.use);
        // The key still holds option 18 from the loop above, so a use can be chosen without
        // picking the emergency option first.
        ASSERT_TRUE(Model.ChooseEmr(u.use));
        EXPECT_EQ(Key(2).Function, u.code);
        if (u.field != nullptr) {
            EXPECT_EQ(Key(2).*u.field, u.value);
        }
        for (const int16_t c : kRmSwEmrCombos) {
            EXPECT_EQ(Model.View().Combo[static_cast<std::size_t>(c)].Enabled, c == u.combo) << c;
        }
    }
    EXPECT_FALSE(Model.ChooseEmr(4));  // the recovery EV use is never offered
}

TEST_F(RmSwModelTest, AFunctionChangeClearsTheParametersAndKeepsNameAndPulseLevel) {
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=14, Name='Zones', Pulse_Level=3, Zone1=5, Cout2=1, "
        "TalkSwType=1, Timeout=4 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo=3");
    Open(1, 1, 1, 3);
    // Option 14 stores code 19. The stored 14 is a function code, the one of option 9, so this is
    // a real change of function.
    ASSERT_TRUE(Model.ChooseAbility(14));
    const typRmSw& k = Key(3);
    EXPECT_EQ(k.Name, "Zones");
    EXPECT_EQ(k.Pulse_Level, 3);
    // Zones, outputs, talk type and time-out belonged to the old function and go back to zero. The
    // chime is 1 because the new function sets it after the clearing.
    EXPECT_EQ(k.Zone, typZoneMap{});
    EXPECT_EQ(k.Cout, typCoutMap{});
    EXPECT_EQ(k.TalkSwType, 0);
    EXPECT_EQ(k.Timeout, 0);
    EXPECT_EQ(k.ChimeNo, 1);
    EXPECT_EQ(k.SWNo, 3);
}

TEST_F(RmSwModelTest, ARefusedChangeChangesNothing) {
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=17, Timeout=5, Name='Talk' "
        "WHERE KZId=2 AND SWNo=2");
    Open(2, 1, 1, 2);
    // A copy, not a reference: it has to keep the old values for the comparison after the refused
    // calls.
    const typRmSw before = Key(2);
    // These are options unit 2 does not offer. A refusal must come before anything is cleared or
    // flagged, or the key would lose its Talk function and time-out.
    for (const int16_t option : {1, 3, 6, 7, 13}) {
        EXPECT_FALSE(Model.ChooseAbility(option)) << option;
    }
    EXPECT_FALSE(Model.ChooseEmr(1));  // a business RM-6400: emergency start only
    EXPECT_EQ(Key(2), before);
    EXPECT_EQ(Model.Work().Chg[1], kFalse);
    EXPECT_FALSE(Model.Dirty());
    EXPECT_EQ(Model.View().AbiIdx, 12);
}

TEST_F(RmSwModelTest, SwitchingTheEmergencyUseLeavesNoValueOfTheOtherUse) {
    Open(1, 1, 1, 5);
    ASSERT_TRUE(Model.ChooseAbility(kRmSwOptEmergency));
    ASSERT_TRUE(Model.ChooseEmr(1));
    // Index 1 of the warning list is "Alarm2", message 7.
    ASSERT_TRUE(Model.Pick(kCmbWarningEV, 1));
    EXPECT_EQ(Key(5).EVNo_War, 7);
    // Changing the use clears the message of the old use and sets the first one of the new use, so
    // a key never carries a warning and an evacuation message together. The warning list goes back
    // to its first item as well.
    ASSERT_TRUE(Model.ChooseEmr(2));
    EXPECT_EQ(Key(5).Function, 21);
    EXPECT_EQ(Key(5).EVNo_War, 0);
    EXPECT_EQ(Key(5).EVNo_Eva, 3);
    EXPECT_EQ(Index(Model, kCmbWarningEV), 0);
    // The warning list back on its first item stores nothing when picked there again.
    EXPECT_FALSE(Model.Pick(kCmbWarningEV, 0));
}

TEST_F(RmSwModelTest, PicksStoreTheItemsValueAndARepickMarksNothing) {
    Open(1, 1, 1, 6);
    ASSERT_TRUE(Model.ChooseAbility(5));  // volume DOWN
    // Item 0 is already the stored default, so the pick changes nothing and returns false.
    EXPECT_FALSE(Model.Pick(kCmbVDownPtn, 0));
    EXPECT_TRUE(Model.Pick(kCmbVDownPtn, 1));
    EXPECT_EQ(Key(6).VolPtnID, 7);  // the same ids as volume UP
    ASSERT_TRUE(Model.ChooseAbility(12));
    // The list index plus one is stored: 19 gives 20, the longest time, and 20 gives 21, no
    // time-out.
    EXPECT_TRUE(Model.Pick(kCmbTimeOut, 19));
    EXPECT_EQ(Key(6).Timeout, 20);
    EXPECT_TRUE(Model.Pick(kCmbTimeOut, 20));
    EXPECT_EQ(Key(6).Timeout, 21);
    // The lock is not stored on its own but as a time-out: 1 with the lock and 21 without it. The
    // time-out list moves along, to index 0 and back to index 20.
    Model.ChooseLockPTT(1);
    EXPECT_EQ(Key(6).Timeout, 1);
    EXPECT_EQ(Index(Model, kCmbTimeOut), 0);
    Model.ChooseLockPTT(0);
    EXPECT_EQ(Key(6).Timeout, 21);
    EXPECT_EQ(Index(Model, kCmbTimeOut), 20);
    // Apply clears the flags, so Dirty below tells whether the repeated pick set one.
    ASSERT_TRUE(Model.Apply() == 0);
    EXPECT_FALSE(Model.Pick(kCmbTimeOut, 20));
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(RmSwModelTest, AKeyShowsTheItemsOfItsStoredValues) {
    struct Case {
        const char* set;
        int16_t combo;
        int16_t index;
        // The emergency use the key must show, or -1 when its function is not an emergency one.
        int16_t emr;
    };
    // Time-outs are shown at their value minus one: 3 at index 2 and 21 at index 20. A password
    // time-out of 0 gives -1, so nothing is selected. EV message 5 is the second business message,
    // hence index 1.
    const Case cases[] = {
        {"Function=3, BasePtnID=5", kCmbBasePtn, 1, -1},
        {"Function=3, BasePtnID=9", kCmbBasePtn, 0, -1},  // a pattern no longer in use
        {"Function=10, EmrPtnID=50", kCmbEmrPtn, 2, 0},
        {"Function=11, EVNo_Res=0", kCmbResEV2, 0, 5},
        {"Function=11, EVNo_Res=4", kCmbResEV2, 1, 5},
        {"Function=20, EVNo_War=7", kCmbWarningEV, 1, 1},
        // Message 5 is the second business message: past the one-item evacuation list, the
        // list keeps the item it showed.
        {"Function=21, EVNo_Eva=5", kCmbRefugeEV, 0, 2},
        {"Function=17, Timeout=21", kCmbTimeOut, 20, -1},
        {"Function=17, Timeout=3", kCmbTimeOut, 2, -1},
        {"Function=18, EVNo=5", kCmbEV, 1, -1},
        {"Function=27, TimeoutPass=0", kCmbTimeOutPass, -1, -1},
        {"Function=5, SFId=1, SFSlotNo=2, SSNo=2", kCmbVoiceZone, 11, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        gsb_ProjectExec(std::string("UPDATE rmsw_tbl SET ") + c.set +
                        " WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo=7");
        // The same model is loaded again for each case, so a list must also let go of the item the
        // previous case selected.
        Open(1, 1, 1, 7);
        EXPECT_EQ(Index(Model, c.combo), c.index);
        if (c.emr >= 0) {
            EXPECT_EQ(Model.View().EmrIdx, c.emr);
            EXPECT_TRUE(Model.View().Combo[static_cast<std::size_t>(c.combo)].Enabled);
        }
    }
}

TEST_F(RmSwModelTest, KeyOneOffersOnlyNoneItsOwnFunctionAndEmergency) {
    Open(1, 1, 1, 1);
    // Reads the flags of the view, which are those of the key shown. The flags in Work are those
    // of the RM as a whole and do not know about the rule for key 1.
    auto offered = [&] {
        std::vector<int16_t> out;
        for (int16_t i = 0; i < kRmSwOptions; ++i) {
            if (Model.View().AbiEnabled[static_cast<std::size_t>(i)]) {
                out.push_back(i);
            }
        }
        return out;
    };
    EXPECT_EQ(offered(), (std::vector<int16_t>{0, 8}));
    Model.ShowKey(2);
    // Showing key 2 must lift the limit again, so all options are back.
    EXPECT_EQ(offered().size(), static_cast<std::size_t>(kRmSwOptions));
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=17 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 "
        "AND SWNo=1");
    Open(1, 1, 1, 1);
    // The function already stored on key 1 is offered in place of the emergency option: 17 gives
    // option 12 next to option 0.
    EXPECT_EQ(offered(), (std::vector<int16_t>{0, 12}));
    EXPECT_FALSE(Model.ChooseAbility(14));
    // A business RM-6400: emergency start is its only emergency use.
    Open(1, 1, 2, 3);
    const std::array<bool, kRmSwEmrUses> emr = {true, false, false, false, false, false, false};
    EXPECT_EQ(Model.View().EmrEnabled, emr);
}

TEST_F(RmSwModelTest, ARowWithoutItsKeyEditsNothing) {
    // Takes a key out of the middle, so row 3 is still within the grid but has no key behind it.
    gsb_ProjectExec("DELETE FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo=3");
    Open(1, 1, 1, 2);
    Model.ShowKey(3);
    // A copy of the whole key list, so that an edit landing on a neighbouring key is noticed too.
    const auto before = Model.Work().RmSw;
    EXPECT_FALSE(Model.ChooseAbility(12));
    EXPECT_FALSE(Model.Pick(kCmbTimeOut, 4));
    Model.SetKeyName("x");
    EXPECT_FALSE(Model.ToggleCheck(kRmSwZones, 1));
    EXPECT_EQ(Model.Work().RmSw, before);
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(RmSwModelTest, ZoneRowsStandForBitsFromTheUnitsFirstZone) {
    Open(1, 1, 1, 3);
    ASSERT_TRUE(Model.ChooseAbility(kRmSwOptZoneSelect));
    EXPECT_EQ(Model.Work().ZoneAdj, 0);
    // Row r stands for bit ZoneAdj + r - 1. Here that is 0 + 10 - 1 = 9, which is byte 1, bit 1,
    // value 2.
    EXPECT_TRUE(Model.ToggleCheck(kRmSwZones, 10));
    EXPECT_EQ(Key(3).Zone[1], 2);
    EXPECT_TRUE(Model.ToggleCheck(kRmSwZones, 10));
    EXPECT_EQ(Key(3).Zone[1], 0);
    // Ticking and unticking leaves the value as it was, but the key stays flagged.
    EXPECT_EQ(Model.Work().Chg[2], kTrue);
    // Unit 2 lists the zones of its first SF unit, from installation position 12 on.
    Open(2, 1, 1, 2);
    EXPECT_EQ(Model.Work().ZoneAdj, 12);
    EXPECT_EQ(Model.CheckRows(kRmSwZones), 3);
    EXPECT_TRUE(Model.ToggleCheck(kRmSwZones, 1));
    // Row 1 of unit 2 is bit 12 + 1 - 1 = 12: byte 1, bit 4, value 16. Without the offset it would
    // tick a zone of another unit. The key has no zone function here, so a tick does not depend on
    // the option.
    EXPECT_EQ(Key(2).Zone[1], 16);
    // Select all on rows all ticked marks nothing.
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, true), 2);
    Model.ShowKey(3);
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, true), 3);
    // Clears the flags first, so that Dirty shows whether the second select-all set one.
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, true), 0);
    EXPECT_FALSE(Model.Dirty());
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, false), 3);
    // The rows are bits 12 to 14, so byte 1 goes from 16 + 32 + 64 = 112 back to 0.
    EXPECT_EQ(Key(3).Zone[1], 0);
}

TEST_F(RmSwModelTest, AUnitWithoutSfUnitListsEveryZoneGreyAndTicksNothing) {
    Open(3, 1, 1, 2);
    // Without an SF unit of its own the unit shows all 17 zones of the installation, but none of
    // them may be ticked, neither singly nor through select all.
    ASSERT_EQ(Model.CheckRows(kRmSwZones), 17);
    for (int32_t r = 1; r <= 17; ++r) {
        EXPECT_FALSE(Model.CheckRowValid(kRmSwZones, r)) << r;
    }
    EXPECT_FALSE(Model.ToggleCheck(kRmSwZones, 1));
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, true), 0);
    EXPECT_EQ(Model.SetAllChecks(kRmSwZones, false), 0);
    EXPECT_EQ(Key(2).Zone, typZoneMap{});
    EXPECT_FALSE(Model.Dirty());
}

TEST_F(RmSwModelTest, OutputRowsPastTheMapCannotBeTicked) {
    Open(1, 1, 1, 2);
    ASSERT_GE(Model.CheckRows(kRmSwCouts), 144);
    // Row 128 is bit 127, the top bit of byte 15, and the last row that can be ticked. The list
    // itself is longer, so rows from 129 on are shown but refused.
    EXPECT_TRUE(Model.CheckRowValid(kRmSwCouts, 128));
    EXPECT_FALSE(Model.CheckRowValid(kRmSwCouts, 129));
    EXPECT_FALSE(Model.ToggleCheck(kRmSwCouts, 129));
    // 128 rows fill 16 bytes with 255. Byte 16 exists in the record and must stay 0, which shows
    // that the loop stops at the limit and not at the end of the list.
    EXPECT_EQ(Model.SetAllChecks(kRmSwCouts, true), 128);
    for (std::size_t b = 0; b < 16; ++b) {
        EXPECT_EQ(Key(2).Cout[b], 255) << b;
    }
    EXPECT_EQ(Key(2).Cout[16], 0);
}

TEST_F(RmSwModelTest, SaveWritesDefaultNamesAndOnlyTheFlaggedKeys) {
    // Prepares both sides of the name rule: key 9 has a name but no function, key 10 a function
    // but no name.
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Name='Old' WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 "
        "AND SWNo=9");
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Function=19, ChimeNo=2 WHERE KZId=1 AND KZSlotNo=1 "
        "AND RMNo=1 AND SWNo=10");
    Open(1, 1, 1, 2);
    // Without a flagged key the save ends before the name rule, so key 9 keeps its name for now.
    EXPECT_EQ(Model.Save(), 0);  // nothing changed: nothing written, no default names
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND "
                              "RMNo=1 AND SWNo=9"),
              "Old");
    ASSERT_TRUE(Model.ChooseAbility(12));
    Model.ShowKey(4);
    ASSERT_TRUE(Model.ChooseAbility(14));
    Model.SetKeyName("Bell");
    // The counter is set back so that it holds the steps of the following save only.
    Progress.Steps = 0;
    g_DlgResult = -4;
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(Progress.Steps, 4);  // two edited keys and two renamed by the name rule
    // Key 2 gets a default name, key 4 keeps "Bell", unused key 9 loses its name and key 10 gains
    // one. Keys 9 and 10 were never edited here; the name rule alone brings them into the save.
    EXPECT_EQ(gfn_ProjectRows("SELECT SWNo, Name, Function, Timeout, ChimeNo FROM rmsw_tbl "
                              "WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 AND SWNo IN (2,4,9,10) "
                              "ORDER BY SWNo"),
              "2|SW-1-1-2|17|21|0\n4|Bell|19|0|1\n9|<null>|0|0|0\n10|SW-1-1-10|19|0|2\n");
    // The names given during the save must also reach the model, or the dialog would go on showing
    // the old ones.
    EXPECT_EQ(Key(10).Name, "SW-1-1-10");
    // The flags have a fixed length of kRmSwMaxKeys, whatever number of keys the RM has.
    EXPECT_EQ(Model.Work().Chg, std::vector<int16_t>(kRmSwMaxKeys, 0));
    // Another RM's keys stay as they were.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE Name IS NOT NULL AND "
                             "NOT (KZId=1 AND KZSlotNo=1 AND RMNo=1)"),
              0);
}

// A save writes only the fields a key changed since the file last held it: after an Apply, a
// key taken back to what it was before is written back too.
TEST_F(RmSwModelTest, AKeyTakenBackAfterAnApplyIsWrittenBack) {
    Open(1, 1, 1, 2);
    const auto stored = [] {
        return gfn_ProjectRows(
            "SELECT Function, Timeout FROM rmsw_tbl WHERE KZId=1 AND "
            "KZSlotNo=1 AND RMNo=1 AND SWNo=2");
    };
    // Read before the first edit; it is the state that the second Apply has to bring back.
    const std::string before = stored();
    ASSERT_TRUE(Model.ChooseAbility(12));
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(stored(), "17|21\n");
    // The key now equals what was first loaded. A comparison with the loaded values would find
    // nothing to write and leave 17 in the file, so the save has to compare with what it last
    // wrote.
    ASSERT_TRUE(Model.ChooseAbility(0));
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(stored(), before);
}

TEST_F(RmSwModelTest, SavedKeysReadBackAsSavedAndShowUnderTheirOptions) {
    Open(1, 1, 1, 2);
    // Key row, option, then what the key gets beyond the option's defaults.
    struct Edit {
        int32_t row;
        int16_t option;
        // Extra picks for the key, run after ShowKey and ChooseAbility because they act on the
        // shown key and would be cleared by a later change of function.
        std::function<void()> more;
    };
    const std::vector<Edit> edits = {
        {2, 15, [] {}},
        {3, 1, [&] { ASSERT_TRUE(Model.Pick(kCmbBasePtn, 1)); }},
        {4, 12,
         [&] {
             Model.ChooseLockPTT(1);
             Model.ChooseOnChime(2);
             Model.ChooseOffChime(4);
         }},
        {5, kRmSwOptZoneSelect,
         [&] {
             ASSERT_TRUE(Model.ToggleCheck(kRmSwZones, 1));
             // Row 17 is bit 16, the first bit of byte 2, so the zone map is tested beyond its
             // first byte. Output row 128 below sets the top bit of byte 15, which is the 128
             // checked after the save.
             ASSERT_TRUE(Model.ToggleCheck(kRmSwZones, 17));
             ASSERT_TRUE(Model.ToggleCheck(kRmSwCouts, 128));
         }},
        {6, kRmSwOptEmergency, [&] { ASSERT_TRUE(Model.ChooseEmr(2)); }},
        {7, 18, [&] { ASSERT_TRUE(Model.Pick(kCmbTimeOutPass, 4)); }},
        {8, 3, [&] { ASSERT_TRUE(Model.Pick(kCmbVoiceZone, 11)); }},
        {9, 13,
         [&] {
             ASSERT_TRUE(Model.Pick(kCmbEV, 1));
             Model.SetKeyName("Desk");
         }},
    };
    for (const auto& e : edits) {
        Model.ShowKey(e.row);
        ASSERT_TRUE(Model.ChooseAbility(e.option)) << e.row;
        e.more();
    }
    ASSERT_EQ(Model.Apply(), 0);
    // Copied after Apply, so it already holds the default names the save gave. Open then replaces
    // the model's keys with those read from the file.
    const std::vector<typRmSw> saved = Model.Work().RmSw;
    EXPECT_EQ(Key(5).Cout[15], 128);
    Open(1, 1, 1, 2);
    EXPECT_EQ(Model.Work().RmSw, saved);
    for (const auto& e : edits) {
        Model.ShowKey(e.row);
        // Key 2 is the delicate one: base stop and base pattern share code 3, and only the stored
        // pattern 0 brings option 15 back.
        EXPECT_EQ(Model.View().AbiIdx, e.option) << e.row;
    }
    Model.ShowKey(4);
    EXPECT_EQ(Model.View().LockPTT, 1);
    EXPECT_EQ(Model.View().OffChime, 4);
    // Lock 1 was stored as time-out 1, so the list shows its first entry.
    EXPECT_EQ(Index(Model, kCmbTimeOut), 0);
    Model.ShowKey(5);
    EXPECT_TRUE(Model.CheckRowSet(kRmSwZones, 17));
    // The row next to a ticked one must read as unticked, which would catch a bit shifted by one.
    EXPECT_FALSE(Model.CheckRowSet(kRmSwZones, 16));
    Model.ShowKey(6);
    EXPECT_EQ(Model.View().EmrIdx, 2);
    Model.ShowKey(7);
    EXPECT_EQ(Index(Model, kCmbTimeOutPass), 4);
    Model.ShowKey(8);
    EXPECT_EQ(Index(Model, kCmbVoiceZone), 11);
    Model.ShowKey(9);
    EXPECT_EQ(Index(Model, kCmbEV), 1);
}

TEST_F(RmSwModelTest, AFailedSaveWritesNothingAndKeepsTheChanges) {
    Open(1, 1, 1, 2);
    ASSERT_TRUE(Model.ChooseAbility(12));
    Model.ShowKey(6);
    ASSERT_TRUE(Model.ChooseAbility(14));
    // Fails the write of key 6 only, so the write of key 2 may already have gone through when the
    // save breaks off. The unchanged dump then shows that it was rolled back.
    Inject("rmsw_tbl", "UPDATE", "NEW.SWNo=6");
    const std::string before = gfn_ProjectDump();
    EXPECT_EQ(Model.Apply(), -2);
    EXPECT_EQ(gfn_ProjectDump(), before);
    ASSERT_FALSE(Shown().empty());
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins and leaves the rest open.
    EXPECT_EQ(Shown().back().rfind("Writing failed.", 0), 0U);
    // The writer's own report stays in the log.
    EXPECT_NE(TempFolder::ReadAll(Folder.File("Teron.log")).find("log 131"), std::string::npos);
    EXPECT_TRUE(Model.Dirty());
    // Both keys stay flagged, including key 2, whose own write was not the one that failed, so a
    // second try saves them together.
    EXPECT_EQ(Model.Work().Chg[1], kTrue);
    EXPECT_EQ(Model.Work().Chg[5], kTrue);
    EXPECT_EQ(Key(2).Name, "");  // the default name waits for a save that stands
}

}  // namespace
