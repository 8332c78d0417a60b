// Diagram editing in the real main window, offscreen: command buttons opening test-registered
// dialogs, RM windows after the KZ unit dialog, and renaming in the name boxes with keys,
// pastes, composed text and focus changes.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "../../ui/DoubleClick.h"
#include "../DiagramWindowFixture.h"
#include "EditTest.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/NameEdit.h"
#include "diagram/edit/RmClipboard.h"
#include "diagram/edit/RmWindows.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/PopupService.h"
#include "platform/qt/VbTextBox.h"
#include "settings/rm/frmRMProperty.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/SettingDialog.h"

namespace {

class EditWindowTest : public DiagramWindowFixture {
  protected:
    void TearDown() override {
        QApplication::clipboard()->clear();
        gsb_SetRmWindowFactory(nullptr);
        gsb_ResetRmWindows();
        gsb_ResetNameEdit();
        gsb_SetHourglass(false);
        DiagramWindowFixture::TearDown();
    }
    QPushButton* KzButton(int32_t kz, int32_t slot, int32_t code) {
        return qobject_cast<QPushButton*>(
            View->WidgetOf(g_MainChild.cmdKZ, gfn_GetKZCmdIndex(g_KzCmdMng, kz, slot, code)));
    }
    VbTextBox* Box(DgmArray& boxes, int16_t index) {
        return dynamic_cast<VbTextBox*>(View->WidgetOf(boxes, index));
    }
    // Gives the box the focus as a Tab would, types into it and leaves it for the canvas.
    void Type(VbTextBox* box, const QString& keys, bool enter = true) {
        QApplication::setActiveWindow(Window.get());
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, keys);
        if (enter) {
            QTest::keyClick(box, Qt::Key_Return);
        }
    }
};

TEST_F(EditWindowTest, ButtonsOpenRegisteredDialogsWithTheContractFilledIn) {
    Start();
    std::vector<std::string> opened;
    gfn_Commands().Register(kCmdDialog, 0, 25, [&] {
        opened.push_back(std::to_string(g_DlgId) + " kz" + std::to_string(g_CurKzId) +
                         (gfn_HourglassOn() ? " wait" : ""));
        gsb_SetHourglass(false);
    });
    Window->ItemAction(kMenuEdit, 6)->trigger();  // operation mode: patterns
    QPushButton* ptn = KzButton(2, 1, kKzCmdPtn);
    ASSERT_NE(ptn, nullptr);
    EXPECT_TRUE(ptn->isEnabled());
    EXPECT_FALSE(KzButton(2, 1, kKzCmdTimer)->isEnabled()) << "no timer dialog registered";
    QTest::mouseClick(ptn, Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<std::string>{"25 kz2 wait"}));
    Window->ItemAction(kMenuEdit, 4)->trigger();

    // The KZ unit dialog adds two RMs and saves: their windows open, the main window waits.
    typRmWindowLog log;
    gsb_SetRmWindowFactory([&] { return std::make_unique<FakeRmWindow>(log); });
    gfn_Commands().Register(kCmdDialog, 0, 1, [] {
        g_DlgResult = 0;
        gsb_SetNewRms({{1, 1, 1}, {1, 2, 2}});
    });
    Host.SetBtnEnabledAll();
    QTest::mouseClick(KzButton(1, 3, kKzCmdSlot), Qt::LeftButton);
    EXPECT_EQ(log.Calls, (std::vector<std::string>{"open 1-2-2 0", "open 1-1-1 1"}));
    EXPECT_FALSE(View->isEnabled());
    EXPECT_TRUE(Window->ItemAction(kMenuEdit, 9)->isEnabled());
    EXPECT_FALSE(Window->ItemAction(kMenuFile, 1)->isEnabled());
    Window->ItemAction(kMenuEdit, 9)->trigger();
    EXPECT_TRUE(View->isEnabled());
    EXPECT_EQ(g_RmPropCnt, 0);
}

TEST_F(EditWindowTest, UnitButtonsOpenTheEvMessagePriorityAndEmergencyDialogs) {
    // Unit 1 with EV messages, so that its EV message button is offered.
    BeforeLoad = [this] {
        ASSERT_EQ(g_ProjectDb.OpenDB(Folder.File("site.md2")), kTrue);
        gsb_ProjectExec("UPDATE kz_tbl SET EVOption=1 WHERE KZId=1");
        g_ProjectDb.CloseDB();
    };
    Start();
    struct Case {
        int16_t modeItem;  // Edit menu item of the mode that shows the button
        int32_t code;
        int16_t dlgId;
        const char* form;
    };
    for (const Case& c :
         {Case{4, kKzCmdEvMsg, 9, "frmEVMsgSet"}, Case{5, kKzCmdPri, 24, "frmPrioritySet"},
          Case{6, kKzCmdEmr, 19, "frmEmrSet"}}) {
        SCOPED_TRACE(c.form);
        Window->ItemAction(kMenuEdit, c.modeItem)->trigger();
        QPushButton* button = KzButton(1, 1, c.code);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << "the main window registers the dialog";
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<SettingDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen = true;
            EXPECT_EQ(form->objectName().toStdString(), c.form);
            EXPECT_EQ(g_DlgId, c.dlgId);
            EXPECT_FALSE(gfn_HourglassOn()) << "the dialog ends the opener's hourglass";
            form->cmdCancel_Click();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(seen);
    }
    Window->ItemAction(kMenuEdit, 4)->trigger();
}

TEST_F(EditWindowTest, RenamingWithKeysStoresOnEnterAndOnFocusChanges) {
    Start();
    const int16_t rm = g_RmMng.Dtl[0].CtlIdx;
    VbTextBox* box = Box(g_MainChild.txtRM, rm);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isReadOnly());
    Type(box, "Desk");
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1"),
              "Desk\n");
    EXPECT_TRUE(View->Canvas()->hasFocus());
    EXPECT_TRUE(g_MainChild.txtRM(rm).Flat) << "display look again";
    // A zone box: its row and the amplifier of its slot, when the focus moves on to another
    // box; that box, left untouched, writes nothing.
    const typSfDtl zone = g_ZoneMng.Dtl[0];
    Type(Box(g_MainChild.txtZone, zone.CtlIdx), "Hall", false);
    const std::string sql =
        "SELECT a.Name, z.Name FROM amp_tbl a JOIN zone_tbl z ON "
        "z.SFId=a.SFId AND z.SFSlotNo=a.SFSlotNo WHERE z.SFId=" +
        std::to_string(zone.Key1) + " AND z.SFSlotNo=" + std::to_string(zone.Key2) +
        " AND z.SSNo=" + std::to_string(zone.Key7);
    Box(g_MainChild.txtZone, g_ZoneMng.Dtl[3].CtlIdx)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(gfn_ProjectRows(sql), "Hall|Hall\n");
    const std::string dump = gfn_ProjectDump();
    View->Canvas()->setFocus();
    EXPECT_EQ(gfn_ProjectDump(), dump);
    // In system mode the boxes take no input.
    Window->ItemAction(kMenuEdit, 5)->trigger();
    EXPECT_FALSE(Box(g_MainChild.txtRM, rm)->isEnabled());
    Window->ItemAction(kMenuEdit, 4)->trigger();
    EXPECT_TRUE(Box(g_MainChild.txtRM, rm)->isEnabled());
}

TEST_F(EditWindowTest, ANameBoxShowsTheArrowUntilItsNameIsBeingEdited) {
    Start();
    VbTextBox* rm = Box(g_MainChild.txtRM, g_RmMng.Dtl[0].CtlIdx);
    VbTextBox* zone = Box(g_MainChild.txtZone, g_ZoneMng.Dtl[0].CtlIdx);
    VbTextBox* amp = Box(g_MainChild.txtAmp, g_AmpMng.Dtl[0].CtlIdx);
    ASSERT_NE(rm, nullptr);
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(amp, nullptr);
    for (VbTextBox* box : {rm, zone, amp}) {
        EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    }
    QApplication::setActiveWindow(Window.get());
    rm->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rm->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(zone->cursor().shape(), Qt::ArrowCursor);
    // The box being edited is framed on a light yellow; the others stay flat on the canvas.
    const QColor canvas = View->palette().color(QPalette::Base);
    EXPECT_TRUE(rm->hasFrame());
    EXPECT_EQ(rm->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_FALSE(zone->hasFrame());
    EXPECT_EQ(zone->palette().color(QPalette::Base), canvas);
    zone->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rm->cursor().shape(), Qt::ArrowCursor) << "the display look again";
    EXPECT_FALSE(rm->hasFrame());
    EXPECT_EQ(rm->palette().color(QPalette::Base), canvas);
    EXPECT_TRUE(zone->hasFrame());
    EXPECT_EQ(zone->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(zone->cursor().shape(), Qt::IBeamCursor);
    View->Canvas()->setFocus();
    EXPECT_EQ(zone->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EditWindowTest, TheNameFilterHoldsForTypedPastedAndComposedText) {
    Start();
    VbTextBox* box = Box(g_MainChild.txtRM, g_RmMng.Dtl[1].CtlIdx);
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(Window.get());
    box->setFocus(Qt::TabFocusReason);
    // 59 bytes take one more double-byte character (61), then nothing.
    box->setText(QString(59, 'a'));
    QInputMethodEvent kanji;
    kanji.setCommitString(QStringLiteral("\u6F22"));
    QApplication::sendEvent(box, &kanji);
    QTest::keyClicks(box, "b");
    EXPECT_EQ(box->text(), QString(59, 'a') + QStringLiteral("\u6F22"));
    // A half-width katakana counts one byte: two of three pasted fit after 58.
    box->setText(QString(58, 'a'));
    QApplication::clipboard()->setText(QStringLiteral("\uFF71\uFF72\uFF73"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString(58, 'a') + QStringLiteral("\uFF71\uFF72"));
    // Composed text: a kanji after 58 bytes fits (60), the next does not.
    box->setText(QString(58, 'a'));
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("\u6F22\u5B57"));
    QApplication::sendEvent(box, &compose);
    EXPECT_EQ(box->text(), QString(58, 'a') + QStringLiteral("\u6F22"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(gfn_ProjectRows("SELECT length(Name) FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1 AND "
                              "RMNo=2"),
              "59\n");
}

TEST_F(EditWindowTest, TheFirstClickIntoANameBoxSelectsItsWholeTextTheNextPlacesTheCaret) {
    Start();
    QApplication::setActiveWindow(Window.get());
    VbTextBox* box = Box(g_MainChild.txtRM, g_RmMng.Dtl[0].CtlIdx);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "RM-1");
    EXPECT_EQ(m_EditState, 9);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(box->selectedText().isEmpty());
    // Entered with Tab: the whole text, and a click then places the caret.
    View->Canvas()->setFocus();
    EXPECT_EQ(m_EditState, 0);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->selectedText(), "RM-1");
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(box->selectedText().isEmpty());
}

// Picks an item of the popup shown, as the user would, and notes which items were enabled.
class PickingPopup : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget&) override {
        Shown.push_back(menu.objectName().toStdString());
        const auto actions = menu.actions();
        Enabled.clear();
        for (QAction* a : actions) {
            Enabled += !a->isVisible() ? '-' : (a->isEnabled() ? '1' : '0');
        }
        if (Pick >= 0 && Pick < actions.size()) {
            actions[Pick]->trigger();
        }
    }
    int Pick = -1;
    std::vector<std::string> Shown;
    std::string Enabled;
};

TEST_F(EditWindowTest, PointingFramesAnItemAndTheRightButtonShowsItsPopup) {
    Start();
    PickingPopup popup;
    gsb_SetPopupService(&popup);
    const typKzDtl rm = g_RmMng.Dtl[1];
    const QPoint at = DiagramWindow::PixelRect(g_MainChild.imgRM(rm.CtlIdx)).center();
    QMouseEvent move(QEvent::MouseMove, at, View->Canvas()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(View->Canvas(), &move);
    EXPECT_TRUE(g_MainChild.shpEnclose.Visible);
    EXPECT_EQ(g_CurRmNo, rm.Key3);
    // The chain's last RM: add, delete, copy and property enabled; paste not.
    QTest::mouseClick(View->Canvas(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(popup.Shown, (std::vector<std::string>{"mnuRM"}));
    EXPECT_EQ(popup.Enabled, "1111011") << "separators show enabled";
    // Copy from the popup fills the clipboard; paste is offered next time.
    popup.Pick = 3;
    QTest::mouseClick(View->Canvas(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(g_RmClipFlag, 0) << "the sample's RMs have no keys: no complete copy";
    // Delete from the popup takes the chain's last RM off the diagram and the file.
    popup.Pick = 1;
    const int16_t before = g_RmMng.Cnt;
    QTest::mouseClick(View->Canvas(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(g_RmMng.Cnt, before - 1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rm_tbl WHERE KZId=1 AND KZSlotNo=1"), 1);
    gsb_SetPopupService(nullptr);
}

// The RM property windows' pictures beside the program.
void CopyRmPictures(TempFolder& folder) {
    for (const char* pic : {"TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"}) {
        std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic, folder.File(pic));
    }
}

TEST_F(EditWindowTest, DoubleClickAndPropertyOpenTheRmWindowWhoseSaveTheDiagramAndFileKeep) {
    Start();
    CopyRmPictures(Folder);
    const typKzDtl rm = g_RmMng.Dtl[1];
    const QPoint at = DiagramWindow::PixelRect(g_MainChild.imgRM(rm.CtlIdx)).center();
    std::vector<std::string> names;
    // Acts in the modal window once it is up (the double click itself runs timers).
    const auto open = [&](const std::string& rename, const std::function<void()>& trigger) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            frmRMProperty* form = gfn_RmPropForm(0);
            if (form == nullptr || !form->isVisible()) {
                return;
            }
            poll.stop();
            names.push_back(form->txtRMName().Text());
            EXPECT_TRUE(form->isModal());
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const QPoint off = form->geometry().center() - screen.center();
            EXPECT_LE(std::max(std::abs(off.x()), std::abs(off.y())), 2);
            form->txtRMName().SetText(rename);
            form->OkButton()->click();
            if (form->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                form->done(0);
            }
        });
        poll.start(10);
        trigger();
    };
    open("Lobby", [&] { gsb_DoubleClick(View->Canvas(), at); });
    PickingPopup popup;
    popup.Pick = 6;  // Property...
    gsb_SetPopupService(&popup);
    open("Hall", [&] { QTest::mouseClick(View->Canvas(), Qt::RightButton, Qt::NoModifier, at); });
    gsb_SetPopupService(nullptr);
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[1], "Lobby");
    EXPECT_EQ(g_MainChild.txtRM(rm.CtlIdx).Caption, "Hall");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rm_tbl WHERE KZId=" + std::to_string(rm.Key1) +
                              " AND KZSlotNo=" + std::to_string(rm.Key2) +
                              " AND RMNo=" + std::to_string(rm.Key3)),
              "Hall");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(EditWindowTest, TheKzDialogsNewRmsOpenNumberedCascadedWindowsThatHoldTheMainWindow) {
    Start();
    CopyRmPictures(Folder);
    gfn_Commands().Register(kCmdDialog, 0, 1, [] {
        g_DlgResult = 0;
        gsb_SetNewRms({{1, 1, 2}, {1, 2, 1}, {1, 2, 2}});
    });
    Host.SetBtnEnabledAll();
    QTest::mouseClick(KzButton(1, 3, kKzCmdSlot), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(g_RmPropCnt, 3);
    // Created from the end of the diagram's order: 1-2-2 first, numbered 3.
    const char* const numbers[] = {" - <3> [", " - <2> [", " - <1> ["};
    for (int16_t slot = 0; slot < 3; ++slot) {
        frmRMProperty* form = gfn_RmPropForm(slot);
        ASSERT_NE(form, nullptr) << slot;
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->isModal());
        EXPECT_NE(form->windowTitle().toStdString().find(numbers[slot]), std::string::npos)
            << form->windowTitle().toStdString();
    }
    EXPECT_EQ(gfn_RmPropForm(2)->pos() - gfn_RmPropForm(0)->pos(), QPoint(42, 42));  // 2 x 320
    EXPECT_FALSE(View->isEnabled());

    // Cancel with No closes one window after the other; the main window waits for the last.
    Presenter.Answers = {kResultNo};
    gfn_RmPropForm(1)->CancelButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(Presenter.Boxes.size(), 1U) << "one question for all the windows";
    EXPECT_NE(Presenter.Boxes[0].Text.find("may have been changed"), std::string::npos);
    EXPECT_EQ(gfn_RmPropForm(0), nullptr);
    EXPECT_EQ(g_RmPropCnt, 0);
    EXPECT_TRUE(View->isEnabled());
}

TEST_F(EditWindowTest, UnitPopupsShowFromNameButtonsAlsoWithoutTheirDialog) {
    BeforeLoad = [] { gfn_Commands().Unregister(kCmdDialog, 0, kSfPropertyDlgId); };
    Start();
    PickingPopup popup;
    gsb_SetPopupService(&popup);
    const int16_t index = gfn_GetSFCmdIndex(g_SfCmdMng, 4, 1, 0);
    QWidget* sf = View->WidgetOf(g_MainChild.cmdSF, index);
    ASSERT_NE(sf, nullptr);
    // The button of a registered dialog takes the press itself.
    gfn_Commands().Register(kCmdDialog, 0, kSfPropertyDlgId, [] {});
    Host.SetBtnEnabledAll();
    ASSERT_TRUE(sf->isEnabled());
    QTest::mouseClick(sf, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    // Without its dialog the button is disabled, and its press comes to its panel.
    gfn_Commands().Unregister(kCmdDialog, 0, kSfPropertyDlgId);
    Host.SetBtnEnabledAll();
    sf = View->WidgetOf(g_MainChild.cmdSF, index);
    ASSERT_FALSE(sf->isEnabled());
    QWidget* panel = sf->parentWidget();
    const QPoint at = sf->geometry().center();
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, at);
    ASSERT_EQ(popup.Shown, (std::vector<std::string>{"mnuSF", "mnuSF"}));
    EXPECT_EQ(popup.Enabled.substr(0, 2), "11") << "the last SF unit, with one before it";
    // Adding one from the popup: SF unit 5 of KZ unit 2, panel and buttons on the screen.
    popup.Pick = 0;
    QTest::mouseClick(panel, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(g_SfMng.Cnt, 5);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId FROM sf_tbl WHERE SFId=5"), "2\n");
    QWidget* added = View->WidgetOf(g_MainChild.picSFBase, gfn_GetSFPicIndex(g_SfMng, 5));
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->isVisible());
    gsb_SetPopupService(nullptr);
}

}  // namespace
