// Apply in the setting dialogs that draw on the diagram: the KZ unit, SF unit, RM property and
// supervision dialogs, each opened from the diagram as a user opens it in the running program.
// The dialog stays open after Apply, and the diagram's widgets (the button's text, the name
// box's text as shown) must already show what was saved, not only the diagram's model.
#include <sqlite3.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "../ui/DoubleClick.h"
#include "ModalProbe.h"
#include "ProgramFixture.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/rm/frmRMProperty.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/frmSvrcSet.h"
#include "support/ProjectQuery.h"

namespace {

class ApplyRedrawTest : public ProgramFixture {
  protected:
    DiagramWindow* View() { return Wiring->Diagram().Window(); }

    // The text a diagram widget shows: a button's caption or a name box's text.
    std::string Shown(const DgmArray& array, int16_t index) {
        QWidget* w = View()->WidgetOf(array, index);
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            return button->text().toStdString();
        }
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            return box->text().toStdString();
        }
        return "(no widget)";
    }
    // Runs sql on the project file before the program opens it.
    static void ChangeFileBeforeStart(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(g_ProjectPath.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QPushButton* Button(const DgmArray& array, int16_t index) {
        return qobject_cast<QPushButton*>(View()->WidgetOf(array, index));
    }
};

// One dialog of the table: how the user opens it from the diagram, the edit made in it, and
// the diagram widget that shows the saved value.
struct typApplyCase {
    const char* Dialog;
    std::function<void(int& shows, std::function<void(SettingDialog&)> onApply)> Expect;
    std::function<void()> Open;
    std::function<void(SettingDialog&)> Edit;
    const DgmArray* Array;
    std::function<int16_t()> Index;
    std::string Saved;
    std::string StoredSql;
};

template <class Form>
auto fn_On() {
    return [](int& shows, std::function<void(SettingDialog&)> onApply) {
        gsb_OnModal<Form>(shows, [onApply](Form& form) { onApply(form); });
    };
}

TEST_F(ApplyRedrawTest, ApplyShowsTheSavedValueOnTheDiagramWhileTheDialogStaysOpen) {
    // An ordinary amplifier whose default name has lost its number: the supervision dialog's
    // save gives it its number again, and the diagram's amplifier box shows it.
    ChangeFileBeforeStart("UPDATE amp_tbl SET Name = 'Zone-9' WHERE SFId = 1");
    Start();
    ASSERT_NE(View(), nullptr);
    ASSERT_EQ(g_RmMng.Cnt, 1);
    ASSERT_EQ(g_AmpMng.Cnt, 1);
    typMainChild& f = g_MainChild;
    const auto kzName = [] { return gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName); };
    const auto sfName = [] { return gfn_GetSFCmdIndex(g_SfCmdMng, 1, 1, 0); };
    const auto rmBox = [] { return g_RmMng.Dtl[0].CtlIdx; };
    const auto ampBox = [] { return g_AmpMng.Dtl[0].CtlIdx; };
    ASSERT_EQ(Shown(f.txtAmp, ampBox()), "Zone-9");

    const typApplyCase cases[] = {
        {"KZ unit", fn_On<frmKZProperty>(), [&] { Button(f.cmdKZ, kzName())->click(); },
         [](SettingDialog& d) { static_cast<frmKZProperty&>(d).txtKZName().SetText("Stage"); },
         &f.cmdKZ, kzName, "Stage", "SELECT Name FROM kz_tbl WHERE KZId = 1"},
        {"SF unit", fn_On<frmSFProperty>(), [&] { Button(f.cmdSF, sfName())->click(); },
         [](SettingDialog& d) { static_cast<frmSFProperty&>(d).txtSFName().SetText("Hall"); },
         &f.cmdSF, sfName, "Hall", "SELECT Name FROM sf_tbl WHERE SFId = 1"},
        {"RM property", fn_On<frmRMProperty>(),
         [&] {
             const QRect picture = DiagramWindow::PixelRect(f.imgRM(rmBox()));
             gsb_DoubleClick(View()->Canvas(), picture.center());
         },
         [](SettingDialog& d) { static_cast<frmRMProperty&>(d).txtRMName().SetText("Desk"); },
         &f.txtRM, rmBox, "Desk", "SELECT Name FROM rm_tbl WHERE KZId = 1 AND KZSlotNo = 1"},
        {"supervision", fn_On<frmSvrcSet>(),
         [&] { Button(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdSv))->click(); },
         [](SettingDialog& d) {
             VbComboBox& week = static_cast<frmSvrcSet&>(d).cmbBaChkW();
             week.SetListIndex(week.ListIndex() == 1 ? 2 : 1);
         },
         &f.txtAmp, ampBox, "Zone-1", "SELECT Name FROM amp_tbl WHERE SFId = 1"},
    };
    for (const typApplyCase& c : cases) {
        SCOPED_TRACE(c.Dialog);
        ASSERT_NE(Shown(*c.Array, c.Index()), c.Saved) << "the value is new";
        int shows = 0;
        std::string whileOpen = "(not applied)";
        bool stayed = false;
        c.Expect(shows, [&](SettingDialog& d) {
            c.Edit(d);
            ASSERT_TRUE(d.ApplyButton()->isEnabled()) << "the edit is unsaved";
            d.ApplyButton()->click();
            EXPECT_EQ(gfn_ProjectRows(c.StoredSql), c.Saved + "\n");
            stayed = d.isVisible() && !d.ApplyButton()->isEnabled();
            whileOpen = Shown(*c.Array, c.Index());
        });
        c.Open();
        ASSERT_EQ(shows, 1) << "the dialog opened from the diagram";
        EXPECT_TRUE(stayed) << "Apply keeps the dialog open and clears its mark";
        EXPECT_EQ(whileOpen, c.Saved) << "the diagram shows the saved value at Apply";
        EXPECT_EQ(Shown(*c.Array, c.Index()), c.Saved) << "and still after the dialog closed";
    }
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
}

// A user renames an RM in its property window, then saves the KZ unit dialog, whose save
// renumbers the unit's default RM names: a name that merely begins with "RM-" is the user's and
// stays, on the file and on the diagram.
TEST_F(ApplyRedrawTest, TheKzSaveKeepsAUsersRmNameThatBeginsWithThePrefix) {
    Start();
    ASSERT_NE(View(), nullptr);
    typMainChild& f = g_MainChild;
    const auto rmBox = [] { return g_RmMng.Dtl[0].CtlIdx; };
    int round = 0;
    for (const std::string typed : {"RM-1 Lobby", "RM-7 Desk"}) {
        SCOPED_TRACE(typed);
        int shows = 0;
        gsb_OnModal<frmRMProperty>(shows, [&](frmRMProperty& d) {
            d.txtRMName().SetText(typed);
            d.OkButton()->click();
        });
        gsb_DoubleClick(View()->Canvas(), DiagramWindow::PixelRect(f.imgRM(rmBox())).center());
        ASSERT_EQ(shows, 1);
        ASSERT_EQ(gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId = 1"), typed);
        gsb_OnModal<frmKZProperty>(shows, [&](frmKZProperty& d) {
            d.txtKZName().SetText("Stage " + std::to_string(++round));
            d.OkButton()->click();
        });
        Button(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName))->click();
        ASSERT_EQ(shows, 2);
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"),
                  "Stage " + std::to_string(round));
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId = 1"), typed);
        EXPECT_EQ(Shown(f.txtRM, rmBox()), typed);
    }
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
}

// A default RM name whose number is not the RM's own ("RM-9" on the unit's first RM) is
// renumbered by the KZ unit dialog's save, which changes no slot: the diagram's name box shows
// the name the file holds from then on, not only after the diagram is built again.
TEST_F(ApplyRedrawTest, TheKzSaveShowsTheRmNamesItRenumberedOnTheDiagram) {
    ChangeFileBeforeStart("UPDATE rm_tbl SET Name = 'RM-9' WHERE KZId = 1");
    Start();
    ASSERT_NE(View(), nullptr);
    typMainChild& f = g_MainChild;
    const int16_t rmBox = g_RmMng.Dtl[0].CtlIdx;
    ASSERT_EQ(Shown(f.txtRM, rmBox), "RM-9");
    int shows = 0;
    gsb_OnModal<frmKZProperty>(shows, [](frmKZProperty& d) {
        d.txtKZName().SetText("Stage");
        d.OkButton()->click();
    });
    Button(f.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, kKzCmdName))->click();
    ASSERT_EQ(shows, 1);
    const std::string stored = gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId = 1");
    EXPECT_EQ(stored, "RM-1");
    EXPECT_EQ(Shown(f.txtRM, rmBox), stored);
    EXPECT_EQ(f.txtRM(rmBox).Caption, stored);
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
}

}  // namespace
