// The RM property window group with fake windows: opening, the asking and acting passes, and
// the main window's restricted state.
#include "EditTest.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/RmWindows.h"
#include "shell/ShellGlobals.h"

namespace {

// Drives the group of RM property windows through fakes that write each call into Windows.Calls,
// so a test compares the exact order of asking, checking, saving and closing. The fixture draws
// one KZ unit with three RMs, and OpenAll puts one modeless window on each. Tests then set the
// answer, the check result or the failing save, start a pass with gsb_CtrlRMClose and look at the
// shared g_Rm state. Restricted reads the menus and buttons to tell whether the main window is
// held back meanwhile.
class RmWindowsTest : public EditTest {
  protected:
    void SetUp() override {
        EditTest::SetUp();
        AddSystem();
        AddKz(1, {1, 1});
        AddSf(1, 1);
        AddRm(1, 1, 1);
        AddRm(1, 1, 2);
        AddRm(1, 2, 1);
        Draw();
        // Records each switch of the main window instead of performing it: false when the
        // restriction starts, true when it ends.
        ui.EnableWindow = [this](bool on) { WindowEnabled.push_back(on); };
        UseRmWindows();
    }
    // Opens one modeless window for each RM, as after the KZ unit dialog.
    void OpenAll() {
        // The windows open from the last entry back, so RM 1-2-1 sits in window slot 0 and RM
        // 1-1-1 in slot 2. Clearing the calls leaves a test with those of its closing pass alone.
        gsb_SetNewRms({{1, 1, 1}, {1, 1, 2}, {1, 2, 1}});
        gsb_CtrlRMOpen(1, 1, 0);
        Windows.Calls.clear();
    }
    // Checks enabled items as well as disabled ones, so a main window with everything switched off
    // does not count as restricted.
    bool Restricted() {
        MainMenuState& m = Controller.Menu();
        return !m.Item(kMenuFile, 0).Enabled && m.Item(kMenuEdit, 9).Enabled &&
               !m.Item(kMenuEdit, 4).Enabled && m.Button(20).Enabled && !m.Button(2).Enabled;
    }
    typEditUi& ui = gfn_EditUi();
    std::vector<bool> WindowEnabled;
};

TEST_F(RmWindowsTest, NewRmsOpenModelessLastFirstAndRestrictTheMainWindow) {
    // Entries of -1 are passed over and use up no window slot: of six entries two open, the sixth
    // in slot 0 and the first in slot 1.
    gsb_SetNewRms({{1, 1, 1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {1, 2, 1}});
    gsb_CtrlRMOpen(1, 0, 0);
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"open 1-2-1 0", "open 1-1-1 1"}));
    EXPECT_EQ(g_RmPropCnt, 2);
    EXPECT_EQ(g_RmPropDevice[0], 0);
    EXPECT_EQ(g_RmPropUnit[0], 0);
    EXPECT_TRUE(Restricted());
    EXPECT_EQ(WindowEnabled, (std::vector<bool>{false}));
    // The last File item (Exit) stays.
    EXPECT_TRUE(Controller.Menu().Menu(kMenuFile).Items.back().Enabled);
    // Other codes or results open nothing.
    Windows.Calls.clear();
    gsb_CtrlRMOpen(1, 2, 0);
    gsb_CtrlRMOpen(1, 1, -3);
    EXPECT_TRUE(Windows.Calls.empty());
}

TEST_F(RmWindowsTest, ClosingAsksOnceAndSavesAndClosesEveryWindow) {
    OpenAll();
    gsb_CtrlRMClose(1, 4);
    EXPECT_EQ(Windows.Asked, 1);
    // Window 2 asks for the whole group, then every window is checked before the first save, so a
    // failed check can still stop the pass with nothing written. Saving and closing then go in
    // pairs from the highest slot down.
    EXPECT_EQ(Windows.Calls,
              (std::vector<std::string>{"ask1 2", "check 2", "check 1", "check 0", "save 2",
                                        "close 2", "save 1", "close 1", "save 0", "close 0"}));
    EXPECT_EQ(g_RMCloseRefused, 0);
    EXPECT_EQ(g_RmPropCnt, 0);
    EXPECT_FALSE(Restricted());
    EXPECT_EQ(WindowEnabled.back(), true);
}

TEST_F(RmWindowsTest, CancelOrAFailedCheckSavesNothingAndKeepsAllOpen) {
    // First round: the user cancels while the checks would pass. Second round: the answer is yes
    // but the checks fail.
    for (const bool cancel : {true, false}) {
        OpenAll();
        Windows.Answer = cancel ? kRmAnswerCancel : kRmAnswerYes;
        Windows.CheckOk = cancel;
        gsb_CtrlRMClose(1, 4);
        EXPECT_EQ(g_RMCloseRefused, 1);
        for (const std::string& call : Windows.Calls) {
            EXPECT_EQ(call.find("save"), std::string::npos) << call;
            EXPECT_EQ(call.find("close"), std::string::npos) << call;
        }
        EXPECT_EQ(g_RmPropCnt, 3);
        EXPECT_TRUE(Restricted());
        EXPECT_EQ(g_RmCloseMode, 0);
        // A refused close leaves three windows open, so the group is emptied before the next round
        // opens its own.
        gsb_ResetRmWindows();
    }
}

TEST_F(RmWindowsTest, AWindowWhoseSaveFailedStaysOpenAndTheCloseIsRefused) {
    OpenAll();
    Windows.FailSaveSlot = 1;
    gsb_CtrlRMClose(1, 4);
    // There is no "close 1" after "save 1", yet window 0 is still saved and closed: one failure
    // does not end the pass.
    EXPECT_EQ(Windows.Calls,
              (std::vector<std::string>{"ask1 2", "check 2", "check 1", "check 0", "save 2",
                                        "close 2", "save 1", "save 0", "close 0"}));
    EXPECT_EQ(g_RMCloseRefused, 1);
    EXPECT_EQ(g_RmPropCnt, 1);
    EXPECT_EQ(g_RmPropUsed[1], -1);
    EXPECT_TRUE(Restricted());
}

TEST_F(RmWindowsTest, ApplyRunsInSlotOrderKeepsAllOpenAndFrontsItsWindow) {
    OpenAll();
    g_RmCloseApplyIdx = 1;
    gsb_CtrlRMClose(3, 5);
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"ask3 0", "check 0", "check 1", "check 2",
                                                       "save 0", "save 1", "save 2", "front 1"}));
    EXPECT_EQ(g_RmPropCnt, 3);
    EXPECT_EQ(g_RmPropUsed[2], -1);
    EXPECT_TRUE(Restricted());
}

TEST_F(RmWindowsTest, AnAnswerGivenByTheClosedWindowHoldsForAll) {
    OpenAll();
    // Stands for a window that has already asked: -1 marks the answer as given, and the index says
    // whose entry to read. With No for slot 1, nothing is checked or saved and the three windows
    // just close.
    g_RmCloseAsked = -1;
    g_RmCloseAskIdx = 1;
    g_RmCloseAnswer[1] = kRmAnswerNo;
    gsb_CtrlRMClose(1, 4);
    EXPECT_EQ(Windows.Asked, 0);
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"close 2", "close 1", "close 0"}));
    // The mark is used up by the pass, so the next close asks again.
    EXPECT_EQ(g_RmCloseAsked, 0);
}

TEST_F(RmWindowsTest, TheModalWindowFreesItsSlotAndNothingOpensWithoutTheRmDialog) {
    // The modal opening takes its RM from the diagram's current selection, so that has to be set
    // first.
    gsb_SetKZCurSelect(g_RmMng, gfn_GetRMImgIndex(1, 1, 2));
    gsb_CtrlRMOpen(0, 0, 0);
    EXPECT_EQ(Windows.Calls, (std::vector<std::string>{"modal 1-1-2 0"}));
    EXPECT_EQ(g_RmPropUsed[0], 0);
    EXPECT_EQ(g_RmPropCnt, 0);
    EXPECT_EQ(Hourglass, (std::vector<bool>{true, false}));
    gsb_CtrlRMClose(1, 4);
    EXPECT_EQ(Windows.Calls.size(), 1U) << "no window made by the closing pass";
    EXPECT_TRUE(WindowEnabled.empty()) << "the main window was never restricted";
    gsb_SetRmWindowFactory(nullptr);
    EXPECT_FALSE(gfn_RmWindowsReady());
    gsb_CtrlRMOpen(0, 0, 0);
    EXPECT_EQ(Windows.Calls.size(), 1U);
}

}  // namespace
