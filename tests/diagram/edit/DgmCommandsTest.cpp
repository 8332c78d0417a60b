// The unit panels' command buttons: dialogs opened through the registry with the dialog
// contract filled in, the unit popups' enabling, and the RM windows after the KZ unit dialog.
#include "EditTest.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"

namespace {

// Puts recording handlers in the command registry in place of the real dialogs, so a test sees
// which dialog a click asked for and the global selection at that moment.
class DgmCommandsTest : public EditTest {
  protected:
    // KZ 1 with SF 1 and 2, KZ 2 with SF 3; RMs 1-1-1, 1-1-2 and 1-2-1.
    void MakeProject() {
        AddSystem();
        AddKz(1, {1, 1});
        AddKz(2);
        AddSf(1, 1);
        AddSf(2, 1);
        AddSf(3, 2);
        AddRm(1, 1, 1);
        AddRm(1, 1, 2);
        AddRm(1, 2, 1);
        Draw();
    }

    // Registers a dialog for every number that records the contract when it runs.
    void RegisterDialogs(const std::vector<int16_t>& ids) {
        // The id is captured by value, so Registered tells which handler ran while DlgId tells
        // what the click wrote to g_DlgId; the two must agree.
        for (int16_t id : ids) {
            gfn_Commands().Register(kCmdDialog, 0, id, [this, id] {
                // The values follow the member order of typOpened. The hourglass counts as shown
                // if the last reported change switched it on.
                Opened.push_back({id, g_DlgId, g_CurKzId, g_CurKzSlot, g_CurSfId, g_CurSfSlot,
                                  static_cast<int32_t>(g_CmdBtnIdx),
                                  !Hourglass.empty() && Hourglass.back()});
                if (OnDialog) {
                    OnDialog();
                }
            });
        }
    }

    struct typOpened {
        int16_t Registered, DlgId;
        int32_t Kz, KzSlot, Sf, SfSlot, Code;
        bool Hourglass;
    };
    std::vector<typOpened> Opened;
    // Plays the user's part inside the dialog, such as setting g_DlgResult. It runs after the
    // contract is recorded, and tests that leave it empty just record.
    std::function<void()> OnDialog;
};

TEST_F(DgmCommandsTest, EachKzButtonOpensItsDialogWithTheContractFilledIn) {
    MakeProject();
    RegisterDialogs({1, 5, 6, 7, 9, 10, 16, 19, 20, 22, 24, 25});
    struct Case {
        int32_t Slot, Code;
        int16_t DlgId;
        int32_t Sf;  // g_CurSfId the dialog sees (9 = left as selected before)
        bool Hourglass;
    };
    // Codes 5 and 11 move the selection to SF 1, slot 1, even though the click is on KZ 2, whose
    // own unit is SF 3. The other codes leave the 9 in place. Dialog 1 appears twice, for the slot
    // button and for code 0.
    const Case cases[] = {{3, 1, 1, 9, false}, {1, 0, 1, 9, false},  {1, 2, 10, 9, false},
                          {1, 3, 9, 9, false}, {1, 4, 24, 9, false}, {1, 5, 7, 1, false},
                          {1, 6, 19, 9, true}, {1, 7, 25, 9, true},  {1, 8, 20, 9, true},
                          {1, 9, 5, 9, true},  {1, 10, 6, 9, false}, {1, 11, 22, 1, false},
                          {1, 12, 16, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Opened.clear();
        Hourglass.clear();
        // The project has SF 1 to 3, so a 9 seen by the dialog can only be the value set here.
        g_CurSfId = 9;
        g_CurSfSlot = 9;
        cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 2, c.Slot, c.Code));
        ASSERT_EQ(Opened.size(), 1U);
        const typOpened& o = Opened[0];
        EXPECT_EQ(o.Registered, c.DlgId);
        EXPECT_EQ(o.DlgId, c.DlgId);
        EXPECT_EQ(o.Kz, 2);
        EXPECT_EQ(o.KzSlot, c.Slot);
        EXPECT_EQ(o.Code, c.Code);
        EXPECT_EQ(o.Sf, c.Sf);
        // One expected value serves unit and slot, since both are either 9 or 1.
        EXPECT_EQ(o.SfSlot, c.Sf);
        EXPECT_EQ(o.Hourglass, c.Hourglass);
    }
}

TEST_F(DgmCommandsTest, AnUnregisteredDialogOpensNothingAndLeavesNoHourglass) {
    MakeProject();
    g_DlgId = 0;
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdTimer));
    EXPECT_FALSE(gfn_KzCmdDlgReady(kKzCmdTimer));
    // The hourglass goes on before the registry is asked and must go off again although no handler
    // ran.
    EXPECT_EQ(Hourglass, (std::vector<bool>{true, false}));
    // Readiness follows the registry: with dialog 16 registered the timer button is ready, while
    // the others stay unavailable.
    RegisterDialogs({16});
    EXPECT_TRUE(gfn_KzCmdDlgReady(kKzCmdTimer));
    EXPECT_FALSE(gfn_KzCmdDlgReady(kKzCmdPtn));
    EXPECT_FALSE(gfn_SfDlgReady());
}

TEST_F(DgmCommandsTest, SfButtonsOpenTheSfDialogOnTheirUnitAndSlotAndFocusTheCanvas) {
    MakeProject();
    RegisterDialogs({kSfPropertyDlgId});
    cmdSF_Click(gfn_GetSFCmdIndex(g_SfCmdMng, 3, 4, 1));
    ASSERT_EQ(Opened.size(), 1U);
    EXPECT_EQ(Opened[0].DlgId, 2);
    EXPECT_EQ(Opened[0].Sf, 3);
    EXPECT_EQ(Opened[0].SfSlot, 4);
    // SF 3 belongs to KZ 2, so clicking an SF button also selects the owning KZ unit.
    EXPECT_EQ(Opened[0].Kz, 2);
    EXPECT_EQ(CanvasFocus, 1);
}

TEST_F(DgmCommandsTest, RmWindowsOpenAfterTheKzDialogAddedRmsAndSaved) {
    MakeProject();
    UseRmWindows();
    RegisterDialogs({1, 10});
    // Captured by reference, so changing it between clicks changes how the next dialog ends.
    int16_t result = 0;
    OnDialog = [&] {
        g_DlgResult = result;
        gsb_SetNewRms({{1, 1, 2}, {1, 2, 1}});
    };
    // Saved with new RMs: the RM last in the list in slot 0, the main window restricted.
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 2, kKzCmdSlot));
    // The list of new RMs is walked from its end: 1-2-1 was entered last and gets slot 0, 1-1-2
    // gets slot 1.
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"open 1-2-1 0", "open 1-1-2 1"}));
    EXPECT_EQ(g_RmPropCnt, 2);
    EXPECT_EQ(g_RmPropUsed[0], -1);
    EXPECT_EQ(g_RmPropUsed[1], -1);
    EXPECT_FALSE(Controller.Menu().Item(kMenuEdit, 4).Enabled);
    EXPECT_TRUE(Controller.Menu().Item(kMenuEdit, 9).Enabled);
    EXPECT_TRUE(Controller.Menu().Button(20).Enabled);
    gsb_CtrlRMClose(1, 4);
    EXPECT_EQ(g_RmPropCnt, 0);
    EXPECT_TRUE(Controller.Menu().Item(kMenuEdit, 4).Enabled);
    // Closed without saving, or another dialog: no window.
    Windows.Calls.clear();
    // The handler still reports two new RMs for both clicks below, so what keeps the windows shut
    // is the dialog result in the first case and the dialog itself in the second.
    result = -3;
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName));
    result = 0;
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdSv));
    EXPECT_TRUE(Windows.Calls.empty());
}

TEST_F(DgmCommandsTest, KzPopupEnablesAddAndDeleteOnTheLastUnitWithinTheLimits) {
    MakeProject();
    const int16_t name1 = gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName);
    const int16_t name2 = gfn_GetKZCmdIndex(g_KzCmdMng, 2, 1, kKzCmdName);
    struct Case {
        int16_t Button;
        int16_t KzCnt, SfCnt, RunType;
        const char* Items;
    };
    // From left to right: the last unit may add and delete; an earlier unit may do neither; 7 KZ
    // units or 8 SF units stop adding but not deleting; RunType 1 stops both.
    for (const Case& c :
         {Case{name2, 2, 3, 0, "111"}, Case{name1, 2, 3, 0, "001"}, Case{name2, 7, 3, 0, "011"},
          Case{name2, 2, 8, 0, "011"}, Case{name2, 2, 3, 1, "001"}}) {
        // The counters are overwritten without adding units. KZ 2 still counts as the last unit
        // when KzCnt is 7, so that counter does not decide which unit is last.
        g_KzStatus.KzCnt = c.KzCnt;
        g_KzStatus.SfCnt = c.SfCnt;
        g_System.RunType = c.RunType;
        Popups.clear();
        cmdKZ_MouseDown(c.Button, 2);
        ASSERT_EQ(Popups.size(), 1U);
        EXPECT_EQ(Popups[0].first, kMenuKZ);
        // The third menu item is left out of the comparison: the first two flags and those from
        // the fourth on form the string.
        EXPECT_EQ(Popups[0].second.substr(0, 2) + Popups[0].second.substr(3), c.Items)
            << c.Button << " " << c.KzCnt << " " << c.SfCnt << " " << c.RunType;
    }
    // A slot button or a left click shows no popup.
    Popups.clear();
    cmdKZ_MouseDown(gfn_GetKZCmdIndex(g_KzCmdMng, 2, 4, kKzCmdSlot), 2);
    EXPECT_EQ(g_CurKzSlot, 4) << "the selection moves anyway";
    cmdKZ_MouseDown(name2, 1);
    EXPECT_TRUE(Popups.empty());
}

TEST_F(DgmCommandsTest, SfPopupDeletesOnlyTheLastUnitOfAUnitWithMoreThanOne) {
    MakeProject();
    struct Case {
        int32_t Sf;
        int16_t SfCnt;
        const char* Items;
    };
    // SF 3 is the last unit but the single one on KZ 2, so it can add and not delete. SF 2 is the
    // last on KZ 1 but not in the project and can do neither. With 8 SF units adding stops as
    // well.
    for (const Case& c : {Case{3, 3, "101"}, Case{2, 3, "001"}, Case{3, 8, "001"}}) {
        g_KzStatus.SfCnt = c.SfCnt;
        Popups.clear();
        cmdSF_MouseDown(gfn_GetSFCmdIndex(g_SfCmdMng, c.Sf, 1, 0), 2);
        ASSERT_EQ(Popups.size(), 1U);
        EXPECT_EQ(Popups[0].first, kMenuSF);
        EXPECT_EQ(Popups[0].second.substr(0, 2) + Popups[0].second.substr(3), c.Items) << c.Sf;
    }
    // With two SF units on KZ 2 its last one can go.
    g_KzStatus.KzSf[1].SfCnt = 2;
    // The loop above left the count at 8, which would disable adding.
    g_KzStatus.SfCnt = 3;
    Popups.clear();
    cmdSF_MouseDown(gfn_GetSFCmdIndex(g_SfCmdMng, 3, 1, 0), 2);
    EXPECT_EQ(Popups.at(0).second.substr(0, 2), "11");
}

}  // namespace
