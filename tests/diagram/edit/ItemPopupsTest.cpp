// The item popups' enabling by setting mode and configuration, the actions they lead to, and
// the RM clipboard with its refusals.
#include "EditTest.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/tables/RmSwTable.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/ItemPopups.h"
#include "diagram/edit/RmClipboard.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

class ItemPopupsTest : public EditTest {
  protected:
    // KZ 1: slot 1 RMs 1 and 2 (the second an emergency RM with one expansion unit), slot 2
    // RM 1, music on slot 3, a contact music source on slot 4. SF 1: amplifiers on slots 1
    // (followed by an SS module on slot 2) and 4 (followed by empty slots), a standby one.
    void SetUp() override {
        EditTest::SetUp();
        AddSystem();
        AddKz(1, {1, 1, 3, 2});
        AddKz(2, {1});
        AddSf(1, 1, {4, 3, 0, 4}, true);
        AddRm(1, 1, 1);
        AddRm(1, 1, 2, 1, 0);
        AddRm(1, 2, 1);
        AddRm(2, 1, 1);
        AddMusic(1, 3);
        AddMusic(1, 4);
        AddAmp(1, 1);
        AddAmp(1, 4);
        AddAmp(1, 10, true);
        AddZone(1, 1, 1);
        AddZone(1, 4, 1);
        Draw();
    }
    // Items of the last popup with their Enabled state ("1" / "0"), "-" for hidden ones.
    std::string Shown(enmMenu menu) {
        std::string s;
        for (const typMenuItemState& item : Controller.Menu().Menu(menu).Items) {
            s += !item.Visible ? '-' : (item.Enabled ? '1' : '0');
        }
        return s;
    }
    // Keys 1 to count of RM 1-1-2, key 1 named "Call", the others by default.
    static void AddKeys(int32_t count) {
        for (int32_t sw = 1; sw <= count; ++sw) {
            typRmSw key;
            key.KZId = 1;
            key.KZSlotNo = 1;
            key.RMNo = 2;
            key.SWNo = sw;
            key.Name = sw == 1 ? "Call" : "SW-1-2-" + std::to_string(sw);
            ASSERT_EQ(gfn_RmSwAddRs(key), 0);
        }
    }
    static int16_t Rm(int32_t kz, int32_t slot, int32_t no) {
        return gfn_GetRMImgIndex(kz, slot, no);
    }
    static int16_t AmpAt(int32_t slot) {
        for (const typSfDtl& e : g_AmpMng.Dtl) {
            if (e.Key2 == slot) {
                return e.CtlIdx;
            }
        }
        return 0;
    }
};

TEST_F(ItemPopupsTest, AmplifierPopupFollowsModeAndTheNextModule) {
    gfn_Commands().Register(kCmdDialog, 0, 7, [] {});
    gfn_Commands().Register(kCmdDialog, 0, 22, [] {});
    struct Case {
        int16_t Mode;
        int32_t Slot;
        int32_t Eq;
        const char* Items;  // delete, EQ, EQ setting, volume enabled; EQ setting shown
    };
    for (const Case& c : {Case{0, 1, 0, "0100-"}, Case{0, 4, 0, "1100-"}, Case{0, 4, 1, "1100v"},
                          Case{1, 4, 1, "0011v"}, Case{1, 4, 0, "0011-"}, Case{2, 4, 1, "0000v"}}) {
        g_SetMode = c.Mode;
        for (typSfDtl& e : g_AmpMng.Dtl) {
            e.Key5 = c.Eq;
        }
        imgAmp_MouseDown(AmpAt(c.Slot), 2);
        const MainMenuState& m = Controller.Menu();
        std::string items;
        for (int item : {0, 1, 3, 5}) {
            items += m.Menus()[kMenuAmp].Items[static_cast<std::size_t>(item)].Enabled ? '1' : '0';
        }
        items += m.Menus()[kMenuAmp].Items[3].Visible ? 'v' : '-';
        EXPECT_EQ(items, c.Items) << c.Mode << " slot " << c.Slot << " eq " << c.Eq;
        EXPECT_EQ(m.Menus()[kMenuAmp].Items[1].Checked, c.Eq != 0);
    }
    // The standby amplifier shows its delete entry alone.
    g_SetMode = 0;
    imgSAmp_MouseDown(g_SAmpMng.Dtl[0].CtlIdx, 2);
    EXPECT_EQ(Shown(kMenuAmp).substr(1), "-----");
    // A left press selects without a popup.
    Popups.clear();
    imgAmp_MouseDown(AmpAt(1), 1);
    EXPECT_TRUE(Popups.empty());
    EXPECT_EQ(g_CurSfSlot, 1);
}

TEST_F(ItemPopupsTest, VolumeOpensTheInitialVolumeDialogOnTheRightSelection) {
    std::vector<std::string> opened;
    gfn_Commands().Register(kCmdDialog, 0, 22, [&] {
        opened.push_back(std::to_string(g_DlgId) + " kz" + std::to_string(g_CurKzId) + "/" +
                         std::to_string(g_CurKzSlot) + " sf" + std::to_string(g_CurSfId) + "/" +
                         std::to_string(g_CurSfSlot));
    });
    g_SetMode = 1;
    PopupPick = 5;
    imgAmp_MouseDown(AmpAt(4), 2);
    PopupPick = 4;
    imgMusic_MouseDown(g_MusicMng.Dtl[0].CtlIdx, 2);
    EXPECT_EQ(opened, (std::vector<std::string>{"22 kz1/1 sf1/4", "22 kz1/3 sf1/1"}));
}

TEST_F(ItemPopupsTest, MusicPopupVariantAndEnabling) {
    g_SetMode = 0;
    imgMusic_MouseDown(g_MusicMng.Dtl[1].CtlIdx, 2);
    EXPECT_EQ(Popups.back().first, kMenuCMusic);
    EXPECT_EQ(Shown(kMenuCMusic), "110");
    gsb_ProjectExec("UPDATE music_tbl SET BGM=1 WHERE KZSlotNo=3");
    imgMusic_MouseDown(g_MusicMng.Dtl[0].CtlIdx, 2);
    EXPECT_EQ(Popups.back().first, kMenuMusic);
    EXPECT_EQ(Shown(kMenuMusic).substr(0, 1) + Shown(kMenuMusic).substr(4), "10");
    EXPECT_TRUE(Controller.Menu().Item(kMenuMusic, 2).Checked);
    g_SetMode = 2;
    imgMusic_MouseDown(g_MusicMng.Dtl[0].CtlIdx, 2);
    EXPECT_FALSE(Controller.Menu().Item(kMenuMusic, 0).Enabled);
    EXPECT_FALSE(Controller.Menu().Item(kMenuMusic, 2).Enabled);
}

TEST_F(ItemPopupsTest, RmPopupEnablesAddAndDeleteOnTheChainsLastWithinTheLimits) {
    g_SetMode = 0;
    imgRM_MouseDown(Rm(1, 1, 1), 2);
    EXPECT_EQ(Shown(kMenuRM), "0011010") << "not the last of its chain; no copy yet";
    EXPECT_FALSE(Controller.Menu().Item(kMenuRM, 6).Enabled) << "no RM dialog yet";
    imgRM_MouseDown(Rm(1, 1, 2), 2);
    EXPECT_EQ(Shown(kMenuRM).substr(0, 2), "11");
    // A key total of 300 keeps add; 301 does not.
    for (const auto& [swCnt, add] : {std::pair{280, true}, {281, false}}) {
        for (typKzDtl& e : g_RmMng.Dtl) {
            if (e.Key1 == 1 && e.Key2 == 2) {
                e.SwCnt = static_cast<int16_t>(swCnt);
            }
        }
        imgRM_MouseDown(Rm(1, 1, 2), 2);
        EXPECT_EQ(Controller.Menu().Item(kMenuRM, 0).Enabled, add) << swCnt;
    }
    UseRmWindows();
    g_SetMode = 3;
    imgRM_MouseDown(Rm(1, 1, 2), 2);
    EXPECT_EQ(Shown(kMenuRM), "0010011");
    // Double click: configuration and start-up modes only.
    imgRM_DblClick(Rm(1, 2, 1));
    g_SetMode = 1;
    imgRM_DblClick(Rm(1, 1, 1));
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"modal 1-2-1 0"}));
}

TEST_F(ItemPopupsTest, CopyAndPasteWithEachRefusalAndTheKeyTotalBoundary) {
    g_SetMode = 0;
    gsb_ProjectExec("UPDATE rm_tbl SET Name='Desk', Unit=1 WHERE KZId=1 AND KZSlotNo=1 AND RMNo=2");
    AddKeys(15);
    ASSERT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl"), 15);
    // Copy the emergency RM 1-1-2 (five keys, one expansion unit: 15 keys).
    PopupPick = 3;
    imgRM_MouseDown(Rm(1, 1, 2), 2);
    ASSERT_EQ(g_RmClipFlag, -1);
    const std::string before = gfn_ProjectDump();
    // Onto KZ unit 2: refused with 3/2.
    PopupPick = 4;
    imgRM_MouseDown(Rm(2, 1, 1), 2);
    EXPECT_EQ(Presenter.Boxes.back().Text, "Emergency RM on KZ 1 only");
    EXPECT_EQ(gfn_ProjectDump(), before);
    // Four emergency RMs on KZ 1: over an ordinary one refused with 3/1.
    for (typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == 1) {
            e.Key4 = 1;
        }
    }
    g_RmMng.Dtl[2].Key4 = 0;
    g_RmMng.Dtl.push_back(g_RmMng.Dtl[0]);
    g_RmMng.Dtl.back().CtlIdx = 99;
    g_RmMng.Dtl.push_back(g_RmMng.Dtl[0]);
    g_RmMng.Dtl.back().CtlIdx = 98;
    g_RmMng.Cnt = static_cast<int16_t>(g_RmMng.Dtl.size());
    imgRM_MouseDown(Rm(1, 2, 1), 2);
    EXPECT_EQ(Presenter.Boxes.back().Text, "Four emergency RMs");
    EXPECT_EQ(gfn_ProjectDump(), before);
    g_RmMng.Dtl.resize(static_cast<std::size_t>(g_RmMng.Cnt - 2));
    g_RmMng.Cnt = static_cast<int16_t>(g_RmMng.Dtl.size());
    g_RmMng.Dtl[2].Key4 = 0;
    // Key total after the paste (the copy has 15 keys): 300 + 15 = 315 is accepted, 316
    // refused with 3/4.
    const auto total = [](int16_t keys) {
        for (typKzDtl& e : g_RmMng.Dtl) {
            e.SwCnt = 0;
        }
        g_RmMng.Dtl[2].SwCnt = 15;
        g_RmMng.Dtl[0].SwCnt = keys;
    };
    total(301);
    imgRM_MouseDown(Rm(1, 2, 1), 2);
    EXPECT_EQ(Presenter.Boxes.back().Text, "Over 315 keys");
    total(300);
    imgRM_MouseDown(Rm(1, 2, 1), 2);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Device,Unit FROM rm_tbl WHERE KZSlotNo=2"),
              "Desk|1|1\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT SWNo,Name FROM rmsw_tbl WHERE KZSlotNo=2 AND SWNo<3 ORDER "
                              "BY SWNo"),
              "1|Call\n2|SW-2-1-2\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE KZSlotNo=2"), 15);
    const int16_t i = Rm(1, 2, 1);
    EXPECT_EQ(g_MainChild.lblRM(i).ForeColor, kDgmRed);
    EXPECT_EQ(g_RmMng.Dtl[static_cast<std::size_t>(gfn_GetKZMngIdx(g_RmMng, i))].Key4, 1);
}

TEST_F(ItemPopupsTest, OnlyACompleteCopyFillsTheClipboard) {
    g_SetMode = 0;
    PopupPick = 3;
    // RM 1-1-2 (one emergency device, five keys) has its keys; the others have none.
    AddKeys(5);
    // The keys cannot be read: no copy.
    gsb_ProjectExec("ALTER TABLE rmsw_tbl RENAME TO rmsw_away");
    imgRM_MouseDown(Rm(1, 1, 2), 2);
    gsb_ProjectExec("ALTER TABLE rmsw_away RENAME TO rmsw_tbl");
    EXPECT_EQ(g_RmClipFlag, 0);
    imgRM_MouseDown(Rm(1, 1, 2), 2);
    ASSERT_EQ(g_RmClipFlag, -1);
    EXPECT_EQ(m_RmSwClipCnt, 5);
    // An RM without its keys, or whose row is gone, is no copy: the clipboard keeps RM 1-1-2.
    imgRM_MouseDown(Rm(1, 2, 1), 2);
    gsb_ProjectExec("DELETE FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1");
    imgRM_MouseDown(Rm(1, 1, 1), 2);
    ASSERT_EQ(g_RmClipRec.size(), 1U);
    EXPECT_EQ(g_RmClipRec[0].RMNo, 2);
    EXPECT_EQ(g_RmClipFlag, -1);
}

}  // namespace
