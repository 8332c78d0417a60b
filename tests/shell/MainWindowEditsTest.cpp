// Edits through the running program's main window: the music popup's Use as BGM and Undo in
// the slot grids of the unit dialogs, with the production wiring and no test doubles but the
// message recorder and the scripted popup menus.
#include <QTest>

#include "ModalProbe.h"
#include "ProgramFixture.h"
#include "data/db/DbGlobals.h"
#include "data/records/DiagramLists.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/UiDoubles.h"

namespace {

using MainWindowEditsTest = ProgramFixture;

constexpr int kPopupUseAsBgm = 2;

TEST_F(MainWindowEditsTest, UseAsBgmFromTheMusicPopupFlipsTheSourceAndItsPriority) {
    Start();
    DiagramWindow* view = Wiring->Diagram().Window();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(g_MusicMng.Cnt, 1);
    const QRect picture = DiagramWindow::PixelRect(g_MainChild.imgMusic(g_MusicMng.Dtl[0].CtlIdx));
    const auto bgmAndPri = [] {
        return gfn_ProjectRows(
            "SELECT m.BGM, p.Pri FROM music_tbl m JOIN pri_tbl p ON "
            "p.KZId = m.KZId AND p.KZSlotNo = m.KZSlotNo WHERE m.KZId = 1 "
            "AND m.KZSlotNo = 3");
    };
    ASSERT_EQ(bgmAndPri(), "1|208\n");
    ScriptedPopup popup;
    // Off: the source leaves the BGM range for the start of the business range; on again.
    for (const char* expected : {"0|64\n", "1|208\n"}) {
        popup.Script = {kPopupUseAsBgm};
        QTest::mouseClick(view->Canvas(), Qt::RightButton, {}, picture.center());
        ASSERT_EQ(popup.Shown.size(), expected[0] == '0' ? 1U : 2U);
        EXPECT_TRUE(popup.Shown.back()[kPopupUseAsBgm]) << "Use as BGM is offered";
        EXPECT_EQ(bgmAndPri(), expected);
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// Pastes the first slot's row on the second, then undoes the paste: every popup of the slot
// grid goes through the main window's grid menu.
template <class Form>
void fn_PasteAndUndo(Form& form, int32_t from, int32_t to, ScriptedPopup& popup) {
    FlexGridModel& grid = form.msgSlot().Model();
    const auto y = [](int32_t row) { return static_cast<float>(row * 270 + 135); };
    const QString before = grid.TextMatrix(to, 1);
    grid.SetRow(from);
    form.msgSlot_Click();
    popup.Script = {0};  // copy
    form.msgSlot_MouseDown(2, y(from));
    grid.SetRow(to);
    form.msgSlot_Click();
    popup.Script = {3};  // paste
    form.msgSlot_MouseDown(2, y(to));
    EXPECT_NE(grid.TextMatrix(to, 1), before) << "pasted";
    popup.Script = {5};  // undo, from a row off the selection
    form.msgSlot_MouseDown(2, y(from));
    EXPECT_EQ(grid.TextMatrix(to, 1), before) << "the paste is undone";
    EXPECT_EQ(grid.Row(), to) << "the undone row is the current one";
    form.Unload();  // the row stays marked changed: the question comes, answered No
}

TEST_F(MainWindowEditsTest, UndoInTheSlotGridsOfTheUnitDialogsBringsTheSlotBack) {
    Start();
    ScriptedPopup popup;
    Presenter.Answers = {kResultNo, kResultNo};
    int shows = 0;
    g_CurKzId = 1;
    gsb_OnModal<frmKZProperty>(shows, [&](frmKZProperty& form) {
        fn_PasteAndUndo(form, 3, 5, popup);  // the music source on an empty slot
    });
    Window->PopupMenu(kMenuKZ)->actions()[3]->trigger();
    g_CurSfId = 1;
    gsb_OnModal<frmSFProperty>(shows, [&](frmSFProperty& form) {
        fn_PasteAndUndo(form, 1, 4, popup);  // the amplifier on an empty slot
    });
    Window->PopupMenu(kMenuSF)->actions()[3]->trigger();
    EXPECT_EQ(shows, 2);
    ASSERT_EQ(Presenter.Boxes.size(), 2U) << "no failure report on Undo";
    for (const auto& box : Presenter.Boxes) {
        EXPECT_NE(box.Text.find("Do you want to save the changes?"), std::string::npos) << box.Text;
    }
}

}  // namespace
