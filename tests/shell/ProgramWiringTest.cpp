// The program's wiring as main.cpp and the main window install it: every seam that the core
// and the dialogs reach through (platform/SeamRegistry.h) has the program's own side, and the
// sources hold nothing the program could fill that is not a seam object (platform/Seam.h).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <type_traits>

#include "ModalProbe.h"
#include "ProgramFixture.h"
#include "SeamScan.h"
#include "ShellTest.h"
#include "checks/CheckDisplay.h"
#include "checks/CheckFrame.h"
#include "checks/CnfgChkModel.h"
#include "checks/qt/frmGenChk.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/qt/QtCommUi.h"
#include "comm/qt/frmCommDlg.h"
#include "data/model/ViewPorts.h"
#include "diagram/DgmControls.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/RmWindows.h"
#include "log/LogViewer.h"
#include "platform/Clock.h"
#include "platform/ProgressSink.h"
#include "platform/SeamRegistry.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/PopupService.h"
#include "platform/qt/QtMessagePresenter.h"
#include "platform/qt/QtSerialDevices.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/labels/LabelFont.h"
#include "settings/emergency/EvMsgSetModel.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/kz/KzPropModel.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/RmPropModel.h"
#include "settings/sf/SfPropModel.h"
#include "settings/sv/SvrcSetModel.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "shell/MainController.h"
#include "shell/PopupSwitches.h"
#include "shell/ProjectModelSeam.h"
#include "shell/QtFileDialogService.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "shell/UploadProjectHost.h"
#include "shell/frmAbout.h"
#include "shell/frmOptions.h"
#include "shell/frmSplash.h"
#include "shell/lifecycle/CtrlNew.h"
#include "support/StrayBoxGuard.h"
#include "ui/common/GridPopup.h"
#include "ui/common/MainProgress.h"

namespace {

// The ports a constructor takes are named by every caller: none defaults to null, which would
// leave the diagram or the window unset without a word.
static_assert(!std::is_default_constructible_v<MainController>);
static_assert(!std::is_default_constructible_v<clsRmPropModel>);
static_assert(!std::is_default_constructible_v<clsSfPropModel>);
static_assert(!std::is_default_constructible_v<clsKzPropModel>);
static_assert(!std::is_default_constructible_v<clsEvMsgSetModel>);
static_assert(!std::is_default_constructible_v<frmEVMsgSet>);
static_assert(!std::is_default_constructible_v<clsSvrcSetModel>);

// A seam by its names, as the failures name it.
std::string fn_Names(const typSeam& seam) {
    std::string names;
    for (const std::string& name : seam.Names) {
        names += (names.empty() ? "" : " / ") + name;
    }
    return names;
}

// The seams filled at start that report themselves not filled.
std::vector<std::string> fn_Unfilled() {
    std::vector<std::string> unfilled;
    for (const typSeam& seam : gfn_Seams()) {
        if (seam.Fill == kSeamAtStart && !seam.Filled()) {
            unfilled.push_back(fn_Names(seam));
        }
    }
    return unfilled;
}

// Every source under src/ with its text: headers, inline and template parts, and sources.
std::map<std::string, std::string> fn_Sources() {
    std::map<std::string, std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TERON_SOURCE_DIR)) {
        static const std::set<std::string> kinds = {".h",   ".hh",  ".hpp", ".hxx", ".inl", ".ipp",
                                                    ".tpp", ".cpp", ".cc",  ".cxx", ".c"};
        if (kinds.count(entry.path().extension().string()) != 0) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            sources[entry.path().string()] = text.str();
        }
    }
    return sources;
}

using ProgramWiringTest = ProgramFixture;

// The seams filled at start that report themselves not filled, asked with the presenter the
// wiring installed in place of the test's recorder.
std::vector<std::string> fn_UnfilledByTheProgram(IMessagePresenter* installed,
                                                 IMessagePresenter& recorder) {
    gsb_SetPresenter(installed);
    std::vector<std::string> unfilled = fn_Unfilled();
    gsb_SetPresenter(&recorder);
    return unfilled;
}

TEST_F(ProgramWiringTest, EveryPortHostAndHookHasItsProductionSideInstalled) {
    Start();
    EXPECT_NE(dynamic_cast<QtMessagePresenter*>(Installed), nullptr) << "gsb_SetPresenter";
    // The program keeps the console as the fallback presenter, so the test programs' guard is
    // still the one there.
    gsb_SetPresenter(nullptr);
    EXPECT_EQ(&gfn_Presenter(), gfn_StrayBoxGuard()) << "gsb_SetFallbackPresenter";
    gsb_SetPresenter(&Presenter);
    EXPECT_NE(dynamic_cast<PreviewReportPresenter*>(gfn_ReportPresenter()), nullptr)
        << "gsb_SetReportPresenter / gsb_InstallProgramReportPresenter";
    EXPECT_EQ(&gfn_DiagramHost(), &Wiring->Diagram()) << "gsb_SetDiagramHost";
    EXPECT_NE(gfn_DiagramView(), nullptr) << "gsb_SetDiagramView / gsb_InstallDiagramViewPort";
    EXPECT_EQ(gfn_StatusBarView(), static_cast<IStatusBarView*>(Window.get()))
        << "gsb_SetStatusBarView";
    EXPECT_NE(dynamic_cast<clsMainProgress*>(gfn_ProgressSink()), nullptr) << "gsb_SetProgressSink";
    EXPECT_NE(dynamic_cast<QtFileDialogService*>(gfn_InstalledFileDialog()), nullptr)
        << "gsb_SetFileDialog";
    EXPECT_NE(dynamic_cast<SequencerLink*>(&gfn_UnitLink()), nullptr) << "gsb_SetUnitLink";
    EXPECT_NE(gfn_DriverLink().Port(), nullptr) << "the driver link's serial port";
    EXPECT_TRUE(gfn_RmWindowsReady()) << "gsb_SetRmWindowFactory";
    EXPECT_NE(gfn_GridMenuItems(), nullptr) << "gsb_SetGridMenuItems";
    // The diagram window measures its texts with the screen's fonts.
    EXPECT_EQ(dynamic_cast<const FixedTextMeasure*>(&gfn_DgmTextMeasure()), nullptr)
        << "gsb_SetDgmTextMeasure";
    // Services whose production side is the one in place until a test replaces it.
    EXPECT_NE(dynamic_cast<QtPopupService*>(&gfn_PopupService()), nullptr) << "gsb_SetPopupService";
    EXPECT_NE(dynamic_cast<const SystemClock*>(&gfn_Clock()), nullptr) << "gsb_SetClock";
    EXPECT_EQ(gfn_InstalledPrinterList(), nullptr) << "gsb_SetPrinterList: the system's";
    EXPECT_NE(dynamic_cast<const QtSerialDevices*>(&gfn_SerialDevices()), nullptr)
        << "gsb_SetSerialDevices: the machine's serial devices";
    EXPECT_FALSE(gfn_LabelHeightProbed()) << "gsb_SetLabelHeightProbe: the font's metrics";

    // The hook structs, member by member.
    const typCommUi& comm = gfn_CommUi();
    EXPECT_NE(comm.Dialog, nullptr);
    EXPECT_NE(comm.Bar, nullptr);
    EXPECT_NE(comm.Answers, nullptr);
    EXPECT_NE(comm.Deferred, nullptr);
    EXPECT_NE(dynamic_cast<UploadProjectHost*>(comm.Project), nullptr) << "SetProjectHost";
    {
        // The check display takes its place while a check dialog is open.
        CnfgChkModel check;
        EXPECT_EQ(comm.Checks, &gfn_CheckDisplay());
    }
    const typBgmUpkeep& bgm = gfn_BgmUpkeep();
    EXPECT_TRUE(bgm.UpdReldatMusic && bgm.UpdPri);
    EXPECT_GT(bgm.ReldatSteps, 0);
    const typEditUi& edit = gfn_EditUi();
    EXPECT_TRUE(edit.Hourglass && edit.Popup && edit.Refresh && edit.FocusCanvas &&
                edit.EnableWindow);
    const typProjectModelSeam& model = gfn_ProjectModel();
    EXPECT_TRUE(model.ReadData && model.Texts);
    const typNewProjectSeam& made = gfn_NewProjectSeam();
    EXPECT_TRUE(made.ShowSystemInf && made.SetWait);
    const typCheckEnv& checks = gfn_CheckEnv();
    EXPECT_TRUE(checks.Timers && checks.Hourglass);
    EXPECT_TRUE(static_cast<bool>(gfn_PrintLogSeam())) << "the log report";

    // The navigator window shows itself to the diagram while it is open.
    Window->ItemAction(kMenuDisp, 2)->trigger();
    EXPECT_NE(gfn_DgmNavigatorView(), nullptr) << "gsb_SetDgmNavigatorView";
    Window->ItemAction(kMenuDisp, 2)->trigger();
    for (const auto& box : Presenter.Boxes) {
        ADD_FAILURE() << "unexpected box: " << box.Text;
    }
}

TEST_F(ProgramWiringTest, EverySeamFilledAtStartIsFilledByTheProgramsOwnWiring) {
    Start();
    for (const std::string& names : fn_UnfilledByTheProgram(Installed, Presenter)) {
        ADD_FAILURE() << names << ": not filled by the program's wiring";
    }
    for (const auto& box : Presenter.Boxes) {
        ADD_FAILURE() << "unexpected box: " << box.Text;
    }
}

// Each window that fills a seam while it is open is opened through the main window and closed
// again; the seams filled at start are asked again after each one.
TEST_F(ProgramWiringTest, EverySeamFilledWhileAWindowIsOpenIsFilledByThatWindow) {
    Start();
    int shows = 0;
    const auto modal = [&]<class Form>(enmShellCommand command, std::function<void()> check) {
        const size_t before = Presenter.Boxes.size();
        gsb_OnModal<Form>(shows, [check](Form&) { check(); });
        gfn_Commands().Run(kCmdShell, 0, command);
        // A request the window started ends after it closed: its end message comes from the
        // event loop, and must come here rather than in whatever test runs next; one end at
        // the most, as a window starts one request at the most.
        (void)QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 5000);
        QApplication::processEvents();
        Presenter.Boxes.Texts().Since(before).NextUnseen(testing::Truly(gfn_IsUnitRequestEnd));
    };
    const std::map<std::string, std::function<void(std::function<void()>)>> openers = {
        {"gsb_SetDgmNavigatorView",
         [&](auto check) {
             Window->ItemAction(kMenuDisp, 2)->trigger();
             check();
             Window->ItemAction(kMenuDisp, 2)->trigger();
         }},
        {"gfn_CheckDisplay", [&](auto check) { modal.operator()<frmGenChk>(kShellGenChk, check); }},
        {"IUnitLink::SetClockView",
         [&](auto check) { modal.operator()<frmOptions>(kShellOptions, check); }},
        {"IUnitLink::SetFirmwareView",
         [&](auto check) { modal.operator()<frmAbout>(kShellAbout, check); }},
        {"PopupGrid::Find",
         [&](auto check) {
             g_CurKzId = 1;
             modal.operator()<frmKZProperty>(kShellKzProperty, check);
         }},
    };
    int opened = 0;
    for (const typSeam& seam : gfn_Seams()) {
        if (seam.Fill != kSeamWhileOpen) {
            continue;
        }
        const auto opener = openers.find(seam.Names.front());
        if (opener == openers.end()) {
            ADD_FAILURE() << fn_Names(seam) << ": filled while a window is open; open it here";
            continue;
        }
        EXPECT_FALSE(seam.Filled()) << fn_Names(seam) << " before its window opens";
        const std::vector<std::string> before = fn_UnfilledByTheProgram(Installed, Presenter);
        bool filled = false;
        opener->second([&] { filled = seam.Filled(); });
        ++opened;
        EXPECT_TRUE(filled) << fn_Names(seam) << ": not filled while its window is open";
        EXPECT_FALSE(seam.Filled()) << fn_Names(seam) << " after its window went";
        // A window that empties its own seam when it goes leaves the program's other seams.
        for (const std::string& names : fn_UnfilledByTheProgram(Installed, Presenter)) {
            if (std::find(before.begin(), before.end(), names) == before.end()) {
                ADD_FAILURE() << names << ": emptied when the window that fills " << fn_Names(seam)
                              << " closed";
            }
        }
    }
    EXPECT_EQ(opened, static_cast<int>(openers.size())) << "an opener of a seam that is gone";
    EXPECT_EQ(shows, 4);
}

// Every window of the program (a class frm... under src/), opened as a user opens it and closed
// again by its own way out: after each one has gone, every seam is asked again. A window that
// empties another's seam, or leaves its own filled, as it goes is named.
class ProgramWindowsTest : public ProgramFixture {
  protected:
    // Once a modal window other than after is up: notes its class, runs inside on it, and
    // closes it as a user would (its close box; a refusal then ends it as Cancel). It looks
    // again while none is up, for a few seconds at the most.
    void CloseModalWhenUp(std::function<void(QWidget&)> inside = {}, const QWidget* after = nullptr,
                          int looks = 500) {
        QTimer::singleShot(looks == 500 ? 0 : 10, [this, inside, after, looks] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr || window == after) {
                if (looks > 0) {
                    CloseModalWhenUp(inside, after, looks - 1);
                }
                return;
            }
            Opened.insert(window->metaObject()->className());
            if (Look) {
                Look(*window);
            }
            if (inside) {
                inside(*window);
            }
            if (window->isVisible()) {
                window->close();
            }
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        });
    }
    // Opens the modal window that open shows and closes it; a request the window started to
    // the unit ends as it goes (on a line without a unit: cancelled, or not sent), and its
    // end message comes here rather than in the next window's turn.
    void Modal(const std::function<void()>& open, std::function<void(QWidget&)> inside = {}) {
        const size_t before = Presenter.Boxes.size();
        CloseModalWhenUp(std::move(inside));
        open();
        (void)QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 5000);
        QApplication::processEvents();
        Presenter.Boxes.Texts().Since(before).NextUnseen(testing::Truly(gfn_IsUnitRequestEnd));
    }
    // A dialog of the unit through its command code, with KZ unit 1, SF unit 1 and its slot 1
    // selected; from inside it, child opens a window of its own, which is closed first.
    void UnitDialog(int32_t code, std::function<void(QWidget&)> child = {}) {
        Modal(
            [code] {
                g_CurKzId = 1;
                g_CurSfId = 1;
                g_CurSfSlot = 1;
                gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(code)->DlgId);
            },
            child ? [this, child](QWidget& w) {
                CloseModalWhenUp();
                child(w);
            } : std::function<void(QWidget&)>{});
    }
    void Shell(enmShellCommand step) {
        Modal([step] { gfn_Commands().Run(kCmdShell, 0, step); });
    }
    // Each way to a window, as the menus, buttons and windows of the program open it.
    std::vector<std::pair<std::string, std::function<void()>>> Ways();
    // Every window of the program was reached: the main window is open all along, and the
    // properties form over a new project is shown by no command.
    void ExpectEveryWindowOpened() const;

    std::set<std::string> Opened;
    // A test's look at each window as it opens (the modal ones and the splash).
    std::function<void(QWidget&)> Look;
};

// The forms under src/ by their class names.
std::set<std::string> fn_Forms() {
    std::set<std::string> forms;
    static const std::regex form(R"(\bclass\s+(frm\w+)\s*(final\s*)?:)");
    for (const auto& [path, text] : fn_Sources()) {
        for (std::sregex_iterator i(text.begin(), text.end(), form), end; i != end; ++i) {
            forms.insert((*i)[1].str());
        }
    }
    return forms;
}

std::vector<std::pair<std::string, std::function<void()>>> ProgramWindowsTest::Ways() {
    return {
        {"the navigator",
         [&] {
             Window->ItemAction(kMenuDisp, 2)->trigger();
             if (gfn_DgmNavigatorView() != nullptr) {
                 Opened.insert("frmView");
             }
             Window->ItemAction(kMenuDisp, 2)->trigger();
         }},
        {"the splash",
         [&] {
             frmSplash splash([] {});
             splash.ShowStarted();
             Opened.insert(splash.metaObject()->className());
             if (Look) {
                 Look(splash);
             }
             splash.sb_CtrlUnload();
         }},
        {"the debugging options",
         [&] {
             Modal([&] {
                 for (QShortcut* key : Window->findChildren<QShortcut*>()) {
                     if (key->key() == QKeySequence("Ctrl+Shift+F12")) {
                         Q_EMIT key->activated();
                     }
                 }
             });
         }},
        {"options", [&] { Shell(kShellOptions); }},
        {"about", [&] { Shell(kShellAbout); }},
        {"project properties", [&] { Shell(kShellProperty); }},
        {"print",
         [&] {
             // The test machine has no printer: the dialog says so, and previews.
             const size_t before = Presenter.Boxes.size();
             Shell(kShellPrint);
             EXPECT_THAT(Presenter.Texts().Since(before),
                         testing::Contains("The printer cannot be set up. Reports can still be "
                                           "previewed."));
         }},
        {"print selection", [&] { Shell(kShellPrintSel); }},
        {"supervision initialisation", [&] { Shell(kShellSvIni); }},
        {"configuration check", [&] { Shell(kShellCnfgChk); }},
        {"connection check", [&] { Shell(kShellCnctChk); }},
        {"general check", [&] { Shell(kShellGenChk); }},
        {"supervision check", [&] { Shell(kShellSvChk); }},
        {"history log",
         [&] {
             g_CurKzId = 1;
             Shell(kShellLog);
         }},
        {"KZ unit", [&] { UnitDialog(kKzCmdSlot); }},
        {"SF unit",
         [&] {
             g_CurSfId = 1;
             Shell(kShellSfProperty);
         }},
        {"impedance supervision",
         [&] {
             g_CurSfId = 1;
             Modal([] { gfn_Commands().Run(kCmdShell, 0, kShellSfProperty); },
                   [this](QWidget&) { Shell(kShellImpSvrcSet); });
         }},
        {"RM property",
         [&] {
             Modal([] {
                 g_CurKzId = 1;
                 g_CurKzSlot = 1;
                 g_CurRmNo = 1;
                 gsb_CtrlRMOpen(0, 0, 0);
             });
         }},
        {"RM keys", [&] { Modal([] { gsb_RunRmKeyStep(); }); }},
        {"supervision", [&] { UnitDialog(kKzCmdSv); }},
        {"EV messages", [&] { UnitDialog(kKzCmdEvMsg); }},
        {"priority", [&] { UnitDialog(kKzCmdPri); }},
        {"EQ", [&] { UnitDialog(kKzCmdEq); }},
        {"emergency", [&] { UnitDialog(kKzCmdEmr); }},
        {"patterns", [&] { UnitDialog(kKzCmdPtn); }},
        {"output-zone matrix",
         [&] {
             UnitDialog(kKzCmdPtn, [](QWidget& w) {
                 auto& patterns = dynamic_cast<frmPtnSet&>(w);
                 patterns.tabPtnSet().setCurrentIndex(kPtnBase);
                 patterns.cmdEdt().click();
             });
         }},
        {"supervision factors", [&] { UnitDialog(kKzCmdSvFact); }},
        {"control inputs", [&] { UnitDialog(kKzCmdCin); }},
        {"control outputs", [&] { UnitDialog(kKzCmdCout); }},
        {"initial volumes", [&] { UnitDialog(kKzCmdInitVol); }},
        {"timer", [&] { UnitDialog(kKzCmdTimer); }},
        {"timer event",
         [&] {
             UnitDialog(kKzCmdTimer,
                        [](QWidget& w) { dynamic_cast<frmTimerSet&>(w).cmdEvent().click(); });
         }},
        {"download, cancelled",
         [&] {
             Presenter.Expect("Do you want to start?");
             Modal([&] { Window->ItemAction(kMenuComm, 3)->trigger(); },
                   [](QWidget& w) { dynamic_cast<frmCommDlg&>(w).cmdCancel()->click(); });
         }},
        {"comparison",
         [&] {
             // The open project against a copy of itself: the result says "No differences".
             const std::string copy = Folder.File("compared.md2");
             std::filesystem::remove(copy);
             std::filesystem::copy_file(g_ProjectPath, copy);
             Modal([&] { Window->ItemAction(kMenuFile, kFileCompare)->trigger(); },
                   [&](QWidget& w) {
                       if (auto* files = qobject_cast<QFileDialog*>(&w)) {
                           CloseModalWhenUp({}, files);
                           files->selectFile(QString::fromStdString(copy));
                           static_cast<QDialog*>(files)->accept();
                       }
                   });
         }},
        // Last: the new project's file is named, and its dialog cancelled.
        {"new project",
         [&] {
             Modal([] { gfn_Commands().Run(kCmdShell, 0, kShellNew); },
                   [&](QWidget& w) {
                       if (auto* files = qobject_cast<QFileDialog*>(&w)) {
                           CloseModalWhenUp({}, files);
                           files->selectFile(QString::fromStdString(Folder.File("new.md2")));
                           static_cast<QDialog*>(files)->accept();
                       }
                   });
         }},
    };
}

void ProgramWindowsTest::ExpectEveryWindowOpened() const {
    std::set<std::string> forms = fn_Forms();
    forms.erase("frmMain");
    forms.erase("frmProperty");
    std::vector<std::string> unopened;
    std::set_difference(forms.begin(), forms.end(), Opened.begin(), Opened.end(),
                        std::back_inserter(unopened));
    EXPECT_EQ(unopened, std::vector<std::string>{}) << "windows no way opened";
}

TEST_F(ProgramWindowsTest, EverySeamIsAsItWasAfterEachWindowOfTheProgramHasClosed) {
    Start();
    for (const auto& [name, open] : Ways()) {
        SCOPED_TRACE(name);
        const std::vector<std::string> before = fn_UnfilledByTheProgram(Installed, Presenter);
        open();
        for (const std::string& names : fn_UnfilledByTheProgram(Installed, Presenter)) {
            if (std::find(before.begin(), before.end(), names) == before.end()) {
                ADD_FAILURE() << names << ": emptied when the window went";
            }
        }
        for (const typSeam& seam : gfn_Seams()) {
            EXPECT_FALSE(seam.Fill == kSeamWhileOpen && seam.Filled())
                << fn_Names(seam) << ": still filled after the window went";
        }
    }
    ExpectEveryWindowOpened();
}

// Whether a control is a box or list a user works (the chosen option of a group counts: a
// space there changes nothing) that takes the keys by Tab as shown: no button a typed space
// would press, and no tab bar, which only picks the page.
bool fn_IsBox(const QWidget& window, const QWidget& w) {
    const auto* button = qobject_cast<const QAbstractButton*>(&w);
    const auto* option = qobject_cast<const QRadioButton*>(&w);
    return w.window() == &window && w.isVisibleTo(&window) && w.isEnabledTo(&window) &&
           (w.focusPolicy() & Qt::TabFocus) != 0 && (button == nullptr || option != nullptr) &&
           (option == nullptr || option->isChecked()) &&
           qobject_cast<const QTabBar*>(&w) == nullptr;
}

// What is wrong with where the keys are in a window as it opens, "" when nothing: with a box
// or list in the window they are in one once it is active, never on a button that a typed
// space would press.
std::string fn_KeysFault(QWidget& window) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    const bool hasBox = std::any_of(controls.begin(), controls.end(),
                                    [&](const QWidget* w) { return fn_IsBox(window, *w); });
    if (!hasBox) {
        return "";
    }
    if (!gfn_MakeActive(window)) {
        return "it does not become the active window";
    }
    const QWidget* keys = QApplication::focusWidget();
    if (keys != nullptr && fn_IsBox(window, *keys)) {
        return "";
    }
    if (keys == nullptr) {
        return "the keys are nowhere";
    }
    const auto* button = qobject_cast<const QAbstractButton*>(keys);
    return std::string("the keys are on ") + keys->metaObject()->className() + " " +
           keys->objectName().toStdString() +
           (button != nullptr ? " \"" + button->text().toStdString() + "\"" : "");
}

// Every window of the program opens with the keys in a list or box of its own (a space typed
// first goes into a name, never to OK), or, having none, where Qt puts them; and every window,
// the main window too, shows the program's icon, the picture its desktop entry is installed
// with, under the desktop entry's name. (The main window's work is its diagram, whose buttons
// are what the keys go through; it has no first box.)
TEST_F(ProgramWindowsTest, EveryWindowOpensWithTheKeysInABoxAndShowsTheProgramsIcon) {
    const std::filesystem::path desktop = std::filesystem::path(TERON_SOURCE_DIR) / "../desktop";
    const QImage icon = QImage(QString::fromStdString((desktop / "icons/teron-48.png").string()))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(icon.isNull());
    // A task bar finds the program's desktop entry, and so its icon, by this name.
    EXPECT_TRUE(std::filesystem::is_regular_file(
        desktop / (QGuiApplication::desktopFileName().toStdString() + ".desktop")))
        << QGuiApplication::desktopFileName().toStdString();
    Start();
    std::vector<std::string> faults;
    const auto iconOf = [&](const QWidget& window) {
        const QImage shown = window.windowIcon().pixmap(48, 48).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        if (shown != icon) {
            faults.push_back(std::string(window.metaObject()->className()) +
                             ": not the program's icon");
        }
    };
    iconOf(*Window);
    const std::set<std::string> forms = fn_Forms();
    Look = [&](QWidget& window) {
        if (!forms.contains(window.metaObject()->className())) {
            return;  // Qt's own file dialog
        }
        if (const std::string fault = fn_KeysFault(window); !fault.empty()) {
            faults.push_back(std::string(window.metaObject()->className()) + ": " + fault);
        }
        iconOf(window);
    };
    for (const auto& [name, open] : Ways()) {
        SCOPED_TRACE(name);
        open();
    }
    ExpectEveryWindowOpened();
    std::string listed;
    for (const std::string& fault : faults) {
        listed += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << listed;
}

// The RM windows are made by the main window: once it is gone, no RM window can be made, and
// the diagram's RM menu offers none (a later main window installs its own).
TEST_F(ProgramWiringTest, TheRmWindowFactoryGoesWithTheMainWindow) {
    Start();
    EXPECT_TRUE(gfn_RmWindowsReady());
    Window.reset();
    EXPECT_FALSE(gfn_RmWindowsReady());
}

// The check above finds a seam of each form that the program leaves unfilled, and names it.
TEST_F(ProgramWiringTest, ASeamOfEachFormLeftUnfilledIsNamed) {
    Start();
    gsb_SetPresenter(Installed);
    MainController* const controller = g_frmMain.Get();
    struct typBreak {
        const char* Seam;
        std::function<void()> Break;
    };
    const std::vector<typBreak> breaks = {
        {"gsb_SetProgressSink / gfn_ProgressSink", [] { gsb_SetProgressSink(nullptr); }},
        {"SequencerLink::SetPort / g_CommDrvPort",
         [] { dynamic_cast<SequencerLink&>(gfn_UnitLink()).SetPort(nullptr, nullptr); }},
        {"gfn_CommUi / SequencerLink::SetProjectHost",
         [] { dynamic_cast<SequencerLink&>(gfn_UnitLink()).SetProjectHost(nullptr); }},
        {"gsb_SetLabelHeightProbe",
         [] { gsb_SetLabelHeightProbe([](const std::string&, int16_t, bool) { return 1; }); }},
        {"g_frmMain", [] { g_frmMain.Fill(nullptr); }},
        {"gfn_EditUi", [] { gfn_EditUi().Refresh = nullptr; }},
        {"gfn_Commands / CommandRegistry::Register",
         [] { gfn_Commands().Unregister(kCmdShell, 0, kShellRmSw); }},
        {"gsb_SetRmWindowFactory", [] { gsb_SetRmWindowFactory(nullptr); }},
    };
    std::vector<std::string> expected;
    for (const typBreak& b : breaks) {
        b.Break();
        expected.push_back(b.Seam);
    }
    std::vector<std::string> unfilled = fn_Unfilled();
    gsb_SetPresenter(&Presenter);
    gsb_SetLabelHeightProbe(nullptr);
    g_frmMain.Fill(controller);
    std::sort(unfilled.begin(), unfilled.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unfilled, expected);
}

// What holds something that could be filled at run time and is no seam, each with why.
const std::map<std::string, std::string> kNoSeams = {
    {"fn_Seams::seams", "the seam registry itself"},
    {"g_Kinds", "the data kinds with their built-in coders; only a test replaces them"},
    {"g_CommDrv", "the link driver; the sequencer attaches it to its port seam itself"},
    {"s_PendingEnds", "the end calls of the requests, queued by the sequencer itself"},
    {"g_ProjectDb", "the open project file, opened by the data layer itself"},
    {"g_MasterDb", "the master text database, opened by the data layer itself"},
    {"s_DamageShownFor", "the table whose damage was reported, compared and never reached"},
    {"s_FileFailureShownFor", "the file whose failure was reported, compared and never reached"},
    {"g_RmPropForms", "the RM windows that the factory seam made, owned here"},
    {"g_RmPropModels", "the models of the open RM windows, each kept by its own window"},
    {"s_Forms", "the RM windows that the RM part opened itself"},
    {"gsb_InstallProgramReportPresenter::pdf", "the report presenter that its installer owns"},
    {"s_Run", "the comparison with the unit under way, which its menu item starts itself"},
    {"fn_Gathering::gathering", "the map shifts of the edit a batch runs, set and put back by it"},
};

// A variable's own name in a demangled symbol: the last part outside every bracket, without an
// ABI tag ("(anonymous namespace)::fn_Tables()::tables" is "tables").
std::string fn_OwnName(const std::string& symbol) {
    std::string name = symbol;
    if (const size_t tag = name.find("[abi:"); tag != std::string::npos) {
        name.erase(tag, name.find(']', tag) + 1 - tag);
    }
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        depth += c == '(' || c == '<' || c == '{' || c == '[' ? 1 : 0;
        depth -= c == ')' || c == '>' || c == '}' || c == ']' ? 1 : 0;
        if (depth == 0 && name.compare(i, 2, "::") == 0) {
            start = i + 2;
        }
    }
    return name.substr(start);
}

// Every variable of static storage that the program's libraries define, by its own name, with
// the symbol that names it: the data symbols (bss, data, weak and unique objects) of the
// objects compiled from src/, the generated ones (moc, resources) and the compiler's and
// libraries' own (type information, guards, Qt's and the standard library's templates, which
// an unoptimised build keeps as statics of their instances in our objects) left out.
std::map<std::string, std::string> fn_LibraryVariables() {
    std::map<std::string, std::string> variables;
    std::stringstream libraries(TERON_PROGRAM_LIBRARIES);
    static const std::regex line(R"(^([^:]+):([^:]+): *[0-9a-f]* ([bBdDgGsSvVu]) (.+)$)");
    static const std::regex generated(R"(^(qrc_|mocs_compilation))");
    static const std::regex foreign(
        R"(^(typeinfo|vtable for|VTT for|construction vtable|guard variable|DW\.ref|std::|)"
        R"(__gnu_cxx::|QtPrivate::|Q[A-Z]|qt_|_|\.)|::staticMetaObject$)");
    for (std::string library; std::getline(libraries, library, '|');) {
        const std::string command =
            std::string(TERON_NM) + " -A -C --defined-only '" + library + "'";
        FILE* nm = popen(command.c_str(), "r");
        EXPECT_NE(nm, nullptr) << command;
        if (nm == nullptr) {
            continue;
        }
        std::string out;
        for (std::array<char, 4096> chunk{}; fgets(chunk.data(), chunk.size(), nm) != nullptr;) {
            out += chunk.data();
        }
        EXPECT_EQ(pclose(nm), 0) << command;
        std::stringstream lines(out);
        for (std::string text; std::getline(lines, text);) {
            std::smatch m;
            if (!std::regex_match(text, m, line) || std::regex_search(m[2].str(), generated) ||
                std::regex_search(m[4].str(), foreign)) {
                continue;
            }
            variables.emplace(fn_OwnName(m[4].str()), m[4].str());
        }
    }
    return variables;
}

TEST(ProgramWiringScanTest, NothingTheProgramCouldFillIsHeldOutsideASeam) {
    const std::map<std::string, std::string> sources = fn_Sources();
    clsStateScan scan;
    for (const auto& [path, text] : sources) {
        scan.Learn(text);
    }
    std::set<std::string> loose;
    size_t seams = 0;
    for (const auto& [path, text] : sources) {
        for (const typFoundState& state : scan.Scan(text)) {
            seams += state.Seam && path.ends_with(".cpp") ? 1 : 0;
            if (!state.Seam) {
                loose.insert(state.Name);
                EXPECT_TRUE(kNoSeams.count(state.Name))
                    << state.Name << " (" << path
                    << "): holds what the program could fill; make it a clsSeam";
            }
        }
    }
    for (const auto& [name, why] : kNoSeams) {
        EXPECT_TRUE(loose.count(name)) << name << " is held no more";
    }
    // The scan read every variable that the libraries hold, however the sources spell it.
    const std::map<std::string, std::string> variables = fn_LibraryVariables();
    EXPECT_FALSE(variables.empty()) << "no data symbols read from " << TERON_PROGRAM_LIBRARIES;
    for (const auto& [name, symbol] : variables) {
        EXPECT_TRUE(scan.Read(name)) << symbol
                                     << ": a variable of static storage in the program's "
                                        "libraries that the scan of the sources did not read";
    }
    // Every seam object of the sources listed itself: none is left out of the program.
    EXPECT_EQ(seams, gfn_Seams().size())
        << "the seam objects defined under src/ and the seams the program listed differ";
}

}  // namespace
