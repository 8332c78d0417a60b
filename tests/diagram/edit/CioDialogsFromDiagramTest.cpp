// The control input and output dialogs opened from the real diagram's buttons of KZ unit 1;
// their saves stand when the project is opened again.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "../../ui/QtTestApp.h"
#include "EditTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/Twips.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "support/ProjectQuery.h"
#include "ui/common/FlexGridModel.h"

namespace {

class CioDialogsFromDiagramTest : public EditTest {
  protected:
    void SetUp() override {
        // Qt widgets need an application object, so it exists before anything else is set up.
        QtTestAppEnvironment::App();
        EditTest::SetUp();
        // Comes after the base SetUp, since it closes the master database and opens it again.
        UseDeliveredMasterTables();
    }
};

TEST_F(CioDialogsFromDiagramTest, TheButtonsOpenTheUnitsDialogsAndTheSavesStand) {
    AddSystem();
    AddKz(1);
    AddSf(1, 1);
    AddCin(0, 1);
    AddCout(0, 1);
    Draw();
    gsb_RegisterCioCommands(nullptr);
    ASSERT_TRUE(gfn_KzCmdDlgReady(kKzCmdCin));
    ASSERT_TRUE(gfn_KzCmdDlgReady(kKzCmdCout));

    bool seen = false;
    // Queued before the click because cmdKZ_Click does not return while the modal dialog is open;
    // the timer fires inside the dialog's event loop. A failed ASSERT leaves just the lambda,
    // which is why seen is checked after the click.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmCinSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->msgList().Model().Rows(), 17);
        form->optAbility(9).click();  // input 1: supervision reset
        form->cmdOK_Click();
    });
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdCin));
    ASSERT_TRUE(seen);

    seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmCoutSet*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        // The point lies 120 twips into the second row: 255 for the header, 255 for row 1.
        const QPoint row2(gfn_TwipsToPixels(550), gfn_TwipsToPixels(255 + 255 + 120));
        // The 600 ms delay before each click keeps the pair from counting as a double click; after
        // the second one the name box must be open.
        QTest::mouseClick(form->msgList().viewport(), Qt::LeftButton, {}, row2, 600);
        QTest::mouseClick(form->msgList().viewport(), Qt::LeftButton, {}, row2, 600);
        ASSERT_TRUE(form->txtName().Visible());
        // Selecting the old name makes the typed text replace it.
        form->txtName().selectAll();
        QTest::keyClicks(&form->txtName(), "Siren");
        form->cmdOK_Click();
    });
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdCout));
    ASSERT_TRUE(seen);

    // Reopening the file makes the queries read what was stored, not what the dialogs left in
    // memory.
    g_ProjectDb.CloseDB();
    ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Function FROM cin_tbl WHERE KZId=1 AND TermNo=1"),
              "Cin|9\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM cout_tbl WHERE KZId=1 AND TermNo=2"), "Siren\n");
}

}  // namespace
