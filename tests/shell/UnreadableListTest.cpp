// A project whose rows of one list the program cannot read, opened in the running program:
// the KZ unit's dialog opens from its diagram button all the same, with that list empty and
// what needs it disabled, and its save writes nothing of that list.
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ProgramFixture.h"
#include "data/db/DbGlobals.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/frmKZProperty.h"
#include "support/ProjectQuery.h"

namespace {

using UnreadableListTest = ProgramFixture;

TEST_F(UnreadableListTest, TheKzDialogOpensWithoutTheSourcesAndSavesNothingOfThem) {
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    gsb_ProjectExec("UPDATE music_tbl SET BGM = NULL WHERE KZId = 1 AND KZSlotNo = 3");
    const std::string sources =
        gfn_ProjectRows("SELECT * FROM music_tbl") + gfn_ProjectRows("SELECT * FROM pri_tbl");
    g_ProjectDb.CloseDB();
    Start();
    // The diagram met the damaged row first: the file's message names the file.
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find(g_ProjectPath + " cannot be read"), std::string::npos);
    DiagramWindow* view = Wiring->Diagram().Window();
    ASSERT_NE(view, nullptr);
    auto* button = qobject_cast<QPushButton*>(
        view->WidgetOf(g_MainChild.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName)));
    ASSERT_NE(button, nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmKZProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_FALSE(form->Model().Work().MusicRead);
        EXPECT_EQ(form->msgSlot().Model().TextMatrix(3, 2), "") << "no source is shown";
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(form->optSlotSet(i).isEnabled()) << "slot kind " << i;
        }
        EXPECT_FALSE(form->txtMusicName(0).isEnabled());
        EXPECT_TRUE(form->txtKZName().isEnabled());
        form->txtKZName().SetText("Front desk");
        form->OkButton()->click();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(seen) << "the dialog opened";
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, "The music source settings cannot be read.");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"), "Front desk");
    EXPECT_EQ(gfn_ProjectRows("SELECT * FROM music_tbl") + gfn_ProjectRows("SELECT * FROM pri_tbl"),
              sources);
}

}  // namespace
