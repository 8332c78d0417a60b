// The main window's close box while an RM property window holds a change: the RM windows'
// question comes first, with both databases open; Cancel keeps everything, Yes stores the
// change and the program closes.
#include <QApplication>

#include "JourneyTest.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "diagram/DgmState.h"
#include "diagram/edit/RmWindows.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/rm/frmRMProperty.h"
#include "shell/IniSettings.h"
#include "support/ProjectQuery.h"

namespace {

using CloseBoxJourneyTest = JourneyTest;

TEST_F(CloseBoxJourneyTest, TheRmWindowsQuestionComesFirstCancelKeepsAllYesStoresTheEdit) {
    Start();
    const std::string site = NewThroughFileMenu("site", 1);
    ASSERT_EQ(g_ProjectPath, site);
    // An RM added on slot 5 in the KZ unit dialog opens its property window beside the diagram.
    QPushButton* slot5 = KzButton(1, 5, kKzCmdSlot);
    ASSERT_NE(slot5, nullptr);
    ASSERT_TRUE(ClickInto<frmKZProperty>(slot5, [](frmKZProperty& d) {
        d.optSlotSet(kKzOptRm).click();
        d.OkButton()->click();
    }));
    frmRMProperty* rm = gfn_RmPropForm(0);
    ASSERT_NE(rm, nullptr);
    ASSERT_TRUE(rm->isVisible());
    const std::string stored =
        gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=5 AND RMNo=1");
    ASSERT_FALSE(stored.empty());
    rm->txtRMName().SetText("Desk");
    ASSERT_TRUE(Presenter.Boxes.empty()) << Shown().front();

    Presenter.Answers = {kResultCancel};
    Window->close();
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Style & 7, kStyleYesNoCancel);
    EXPECT_EQ(Shown()[0].rfind("The settings of the open remote microphone windows may", 0), 0U)
        << Shown()[0];
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(g_MasterDb.IsOpen() && g_ProjectDb.IsOpen());
    ASSERT_EQ(gfn_RmPropForm(0), rm);
    EXPECT_TRUE(rm->isVisible());
    EXPECT_EQ(rm->txtRMName().Text(), "Desk");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=5 AND RMNo=1"),
              stored);
    EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), "");

    Presenter.Answers = {kResultYes};
    Window->close();
    ASSERT_EQ(Presenter.Boxes.size(), 2U) << Shown().back();
    EXPECT_EQ(Shown()[1], Shown()[0]);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(gfn_RmPropForm(0), nullptr);
    EXPECT_FALSE(g_MasterDb.IsOpen() || g_ProjectDb.IsOpen());
    EXPECT_EQ(FileText(site, "SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=5 AND RMNo=1"),
              "Desk");
    EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), site);
}

}  // namespace
