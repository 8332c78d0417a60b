/*
 * Turns clicks on the main window into changes of the menu state m_Menu and into calls of the
 * diagram host, the unit link and registered commands. Handlers run their work inside gsb_Guard
 * and then call m_Menu.Changed(), so the window follows the model even after a step has failed.
 * Loading fills the captions, opens a project, sets the start marks and then starts the serial
 * link. Closing goes through QueryUnload, which unloads the diagram window before MDIForm_Unload
 * saves the settings and closes the databases. g_ProjectPath is the shared sign of an open
 * project, and empty means none.
 */
#include "shell/MainController.h"

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/project/ProjectLayout.h"
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/TableFrame.h"
#include "shell/CommandRegistry.h"
#include "shell/DiagramHost.h"
#include "shell/IniSettings.h"
#include "shell/MsgTitleCaptions.h"
#include "shell/PopupSwitches.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ProjectPathCheck.h"
#include "shell/ProjectPathKind.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "shell/UploadProjectHost.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/lifecycle/CtrlNew.h"

// The main window's controller while the window lives.
clsSeam<MainController*> g_frmMain{kSeamAtStart, {"g_frmMain"}};

namespace {

bool fn_Has(int16_t command) {
    return gfn_Commands().Has(kCmdShell, 0, command);
}

// Looks under the menu item's own key, where the two comparison entries are run from, while fn_Has
// looks among the shell commands with menu 0.
bool fn_HasItem(enmMenu menu, int16_t index) {
    return gfn_Commands().Has(kCmdMenu, menu, index);
}

// One text into a caption unless the text is empty.
void fn_CaptionEX(std::string& caption, int16_t& index) {
    // An empty text leaves both the caption and index as they are, so the next reader of the table
    // meets the same empty entry again.
    const std::string& text = gfn_CaptionAt(index);
    if (!text.empty()) {
        caption = text;
        ++index;
    }
}

// Items 0 to count-1 of a menu, separators passed over without using a text.
void fn_MenuCaption(MainMenuState& menu, enmMenu id, int16_t& index, int count) {
    // count is a number of menu items, not of texts: with a separator among three items, index
    // moves on by 2. The first empty text ends the walk with index still on it, and the remaining
    // items keep the captions they had.
    for (int i = 0; i < count; ++i) {
        if (gfn_CaptionAt(index).empty()) {
            return;
        }
        typMenuItemState& item = menu.Item(id, i);
        if (!item.IsSeparator()) {
            item.Caption = gfn_CaptionAt(index);
            ++index;
        }
    }
}

// Captions a single item, for places where the order of the texts differs from the order of the
// items. A separator or an empty text uses up nothing.
void fn_MenuCaptionEX(MainMenuState& menu, enmMenu id, int item, int16_t& index) {
    typMenuItemState& state = menu.Item(id, item);
    if (!gfn_CaptionAt(index).empty() && !state.IsSeparator()) {
        state.Caption = gfn_CaptionAt(index);
        ++index;
    }
}

}  // namespace

// The zoom callback holds this, which stays valid because m_Menu is a member and the controller
// can be neither copied nor assigned.
MainController::MainController(IMainWindowUi* ui) : m_Ui(ui) {
    g_frmMain.Fill(this);
    m_Menu.OnZoomClick = [this] { cmbZoom_Click(); };
}

// Empties the global only while it still names this controller, so that destroying an older one
// does not unregister a newer one.
MainController::~MainController() {
    if (g_frmMain.Get() == this) {
        g_frmMain.Fill(nullptr);
    }
}

void MainController::sb_SetWait(bool wait) {
    if (m_Ui != nullptr) {
        m_Ui->SetWaitCursor(wait);
    }
}

// The result says whether the command ran. sb_CtrlPrint relies on it to stop before its loop.
bool MainController::sb_RunShell(int16_t command) {
    return gfn_Commands().Run(kCmdShell, 0, command);
}

// The order matters: the table must be selected before the caption walk, and the project opened
// before SetInitState, which sets the menus by whether g_ProjectPath names one. m_BusyState is 1
// during the load and returns to 0 after the last step.
void MainController::MDIForm_Load() {
    gsb_Guard("MDIForm_Load", [&] {
        m_BusyState = 1;
        gfn_CaptionSelectRs("Main");
        sb_SetCaption();
        m_FirstActivate = true;
        if (m_Ui != nullptr) {
            m_Ui->SizeToStart();
        }
        if (!m_StartFile.empty()) {
            // The file of the command line in place of the last project, which stays named in
            // the settings file while no other project opens (a refused file forgets nothing).
            g_ProjectPathKept = g_ProjectPath;
            // Nothing is open yet, and a path left here would count as an open project while the
            // given file is being opened.
            g_ProjectPath.clear();
            OpenGivenFile(m_StartFile);
        } else if (!g_ProjectPath.empty()) {
            sb_ReopenLast();
        }
        // These marks match the start state: View items 4 and 5 stand for the toolbar and status
        // bar, zoom item 2 is 100 %, and Edit item 4 is setting mode 0.
        m_Menu.Item(kMenuDisp, 4).Checked = true;
        m_Menu.Item(kMenuDisp, 5).Checked = true;
        m_Menu.Item(kMenuZoom, 2).Checked = true;
        m_Menu.Item(kMenuEdit, 4).Checked = true;
        SetInitState();
        m_Menu.SelectZoom(2);
        // Taken back from the menu model after the selection, so that g_ZoomLevel and the zoom
        // list agree.
        g_ZoomLevel = m_Menu.ZoomIndex();
        uint8_t kind = kCommInit;
        int32_t unit = 1;
        gfn_UnitLink().CtrlComm(kind, unit);
        m_BusyState = 0;
    });
    m_Menu.Changed();
}

int16_t gfn_ReadAndShow(bool& shown, const std::function<void()>& show) {
    const int16_t read = gfn_ProjectModel().ReadData();
    if (read != 0) {
        return read;
    }
    shown = true;
    // show returns nothing, so a list it could not read is noticed by the failure counter moving.
    // With 5 before and 6 after the result is -2; with 5 both times it is 0. A failed ReadData
    // returns earlier with its own code and leaves shown as it was.
    const uint32_t failures = gfn_SelectFailures();
    show();
    return gfn_SelectFailures() == failures ? int16_t{0} : int16_t{-2};
}

// Tries the path from the settings file and ends with g_ProjectPath either naming the opened
// project or empty. Where the file itself was not at fault, the path is first copied to
// g_ProjectPathKept, which keeps it in the settings file although no project is open.
void MainController::sb_ReopenLast() {
    sb_SetWait(true);
    std::string ready;
    bool refused = false;
    const enmPathKind kind = gfn_PathKind(g_ProjectPath);
    if (kind == enmPathKind::Missing) {
        // A project file that is gone is forgotten without a message.
        g_ProjectPath.clear();
    } else if (kind != enmPathKind::Regular) {
        // A folder, device or pipe under the name is not read; the user hears what it is once,
        // as the settings file forgets it.
        gsb_DspNotRegularFile(g_ProjectPath, kind, kMsgNotRegularNamed);
        g_ProjectPath.clear();
    } else if (!fn_ReadyProjectFile(g_ProjectPath, ready, refused)) {
        // The same check as File, Open: a refused file has been named in its message.
        g_ProjectPath.clear();
    } else if (g_ProjectDb.OpenDB(ready) == kTrue) {
        // ready can be the converted copy of an older project, so the path is replaced before
        // anything is read or shown under it.
        g_ProjectPath = ready;
        gsb_DspFileName(g_ProjectPath);
        // Every read of the open, the diagram's too, inside the move's transaction.
        bool shown = false;
        // shown is set from inside the read, once the model holds this file, and is tested below
        // to decide whether the display must be rebuilt.
        const typKeyedRead read = gfn_ReadBroughtForward(
            [&] { return gfn_ReadAndShow(shown, [] { gfn_DiagramHost().DspControls(); }); });
        if (read.Result != enmKeyedRead::Read) {
            // A file whose move could not be stored (a full disk) was accepted: it stays in
            // the settings file for the next start, as a busy or read-only one does.
            if (read.Result == enmKeyedRead::NotMoved) {
                // Has to come before the clear below, which would leave nothing to keep.
                g_ProjectPathKept = g_ProjectPath;
            }
            g_ProjectPath.clear();
            g_ProjectDb.CloseDB();
            // Either sign is enough: shown means that building the diagram had begun, and
            // ModelReplaced that the model was exchanged even though the read did not get that
            // far. The path is already empty and the database closed by now, so the display is
            // rebuilt without a project.
            if (shown || read.ModelReplaced) {
                // Nothing of the refused file stays shown.
                gsb_ShowReopened();
            }
            gsb_DspFileName("");
        }
    } else {
        // A file that is only busy or read-only stays in the settings file for the next start.
        if (gfn_DbFileOnlyUnavailable(g_ProjectDb.LastOpenCode())) {
            // Of the failures of OpenDB, only those that say the file is unavailable for now keep
            // the path; after any other the next start no longer tries it.
            g_ProjectPathKept = g_ProjectPath;
        }
        g_ProjectPath.clear();
    }
    sb_SetWait(false);
}

// One index runs through the whole table, so the order of the calls below is the order of the
// texts. Adding, removing or moving a call, or changing a count, shifts each caption after it.
void gsb_SetMainCaptions(MainMenuState& menu) {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t index = 0;
        fn_CaptionEX(menu.Title, index);
        for (int b = 1; b <= kToolbarButtons; ++b) {
            typButtonState& button = menu.Button(b);
            // A button that starts without a tooltip takes no text. One that has a tooltip uses up
            // its entry even when that is empty, unlike the menu captions, because index advances
            // without a test.
            if (!button.ToolTip.empty()) {
                button.ToolTip = gfn_CaptionAt(index++);
            }
        }
        menu.ZoomToolTip = gfn_CaptionAt(index++);
        auto title = [&](enmMenu id) { fn_CaptionEX(menu.Menu(id).Caption, index); };
        title(kMenuFile);
        fn_MenuCaption(menu, kMenuFile, index, 10);
        title(kMenuEdit);
        fn_MenuCaption(menu, kMenuEdit, index, 4);
        // Item 9 takes its text ahead of items 4 to 7, since the table holds them in that order
        // and not in the order of the menu.
        for (int item : {9, 4, 5, 6, 7}) {
            fn_MenuCaptionEX(menu, kMenuEdit, item, index);
        }
        title(kMenuDisp);
        fn_MenuCaption(menu, kMenuDisp, index, 6);
        // The text for item 8 of the Tool menu stands between those of the View and Area menus, so
        // it is read here, well before the rest of its menu.
        fn_MenuCaptionEX(menu, kMenuTool, 8, index);
        title(kMenuArea);
        fn_MenuCaption(menu, kMenuArea, index, 4);
        title(kMenuComm);
        fn_MenuCaption(menu, kMenuComm, index, 5);
        title(kMenuTool);
        fn_MenuCaption(menu, kMenuTool, index, 8);
        title(kMenuHelp);
        fn_MenuCaption(menu, kMenuHelp, index, 1);
        const std::pair<enmMenu, int> popups[] = {{kMenuRM, 7},     {kMenuKZ, 4},    {kMenuSF, 4},
                                                  {kMenuCMusic, 3}, {kMenuMusic, 5}, {kMenuAmp, 6}};
        for (const auto& [id, count] : popups) {
            title(id);
            fn_MenuCaption(menu, id, index, count);
        }
        // These three menus have no title text in the table, so their items are read directly. A
        // title call here would take the first item's text.
        fn_MenuCaption(menu, kMenuGrid, index, 6);
        fn_MenuCaption(menu, kMenuEQ, index, 5);
        fn_MenuCaption(menu, kMenuEQMem, index, 2);
        // Goes on from where the menu walk ended, so it depends on each text before it having been
        // counted.
        gsb_SetMsgTitleCaptions(index);
        // The comparison's items take their captions from the comparison's own table.
        const std::vector<std::string> compare = gfn_CmpCaptions();
        menu.Item(kMenuFile, kFileCompare).Caption = compare[kCmpResMenuFile];
        menu.Item(kMenuComm, kCommCompare).Caption = compare[kCmpResMenuUnit];
    });
}

void MainController::sb_SetCaption() {
    gsb_SetMainCaptions(m_Menu);
}

void MainController::MDIForm_Activate(float left, float top) {
    // Later activations leave the recorded position alone, even if the window has moved since.
    // MDIForm_Load sets the flag again.
    if (m_FirstActivate) {
        g_DspCtrlInf.g_MainLeft = left;
        g_DspCtrlInf.g_MainTop = top;
        m_FirstActivate = false;
    }
}

bool MainController::MDIForm_Unload() {
    // Comes before the first step because the steps below discard shared data: a refused close
    // must leave the tables and both databases as they are.
    if (g_RMCloseRefused == 1) {
        return true;
    }
    // Each step stands on its own, so that a failure in one of them neither keeps the
    // window open nor loses the settings.
    gsb_Guard("MDIForm_Unload", [] {
        g_Caption.clear();
        g_CaptionEN.clear();
        g_KzUnitTbl.clear();
        g_KzSlotTbl.clear();
        g_SfUnitTbl.clear();
        g_SfSlotTbl.clear();
        g_RmMng = typKzMng{};
        gsb_InitSFMg();
        g_RmClipRec.clear();
        g_RmSwClipRec.clear();
    });
    // The navigator goes before the project database is closed, and in a guard of its own, so that
    // a failure in the clearing above does not skip it.
    gsb_Guard("MDIForm_Unload", [] { gfn_DiagramHost().UnloadNavigator(); });
    // Written while the master database is still open, so that a failure report can be read.
    IniFileSave(gfn_IniFilePath());
    gsb_Guard("MDIForm_Unload", [] { g_MasterDb.CloseDB(); });
    gsb_Guard("MDIForm_Unload", [] { g_ProjectDb.CloseDB(); });
    return false;
}

// An item not listed for its menu is unavailable. Those with built-in behaviour, such as File item
// 1 (Open) and item 9 (Exit), need nothing registered; the others depend on a registered command,
// the navigator or what the unit link supports.
bool MainController::Available(enmMenu menu, int index) const {
    const IDiagramHost& host = gfn_DiagramHost();
    const IUnitLink& link = gfn_UnitLink();
    switch (menu) {
        case kMenuFile:
            return index == 1 || index == 9 || (index == 0 && fn_Has(kShellNew)) ||
                   (index == 4 && fn_Has(kShellProperty)) || (index == 7 && fn_Has(kShellPrint)) ||
                   (index == kFileCompare && fn_HasItem(kMenuFile, kFileCompare));
        case kMenuEdit:
            return (index >= 4 && index <= 7) || (index == 9 && fn_Has(kShellRmClose));
        case kMenuDisp:
            return index == 0 || index == 4 || index == 5 || (index == 2 && host.HasNavigator());
        case kMenuZoom:
        case kMenuArea:
        case kMenuGrid:
        case kMenuRM:
        case kMenuEQ:
        case kMenuEQMem:
            return true;
        case kMenuComm:
            // Upload needs both the link and the command that makes the new project file, because
            // sb_CtrlUpload runs that command before it transfers anything. The comparison also
            // asks for upload support, as it uploads from the unit to compare.
            return (index == 3 && link.Supports(kCommDownload)) ||
                   (index == 4 && link.Supports(kCommUpload) && fn_Has(kShellNewForUpload)) ||
                   (index == kCommCompare && link.Supports(kCommUpload) &&
                    fn_HasItem(kMenuComm, kCommCompare));
        case kMenuTool: {
            // Item 5, the general check, stays hidden and disabled: the dialog is reached
            // through its registered command only.
            static const int16_t tools[] = {kShellOptions, -1, kShellSvIni, kShellCnfgChk,
                                            kShellCnctChk, -1, kShellSvChk, -1,
                                            kShellLog};
            // The position in the table is the menu index and -1 marks an entry that cannot act:
            // index 2 asks for kShellSvIni, index 7 is refused. The range test has to stand first,
            // since it protects the table access.
            return index >= 0 && index < 9 && tools[index] >= 0 && fn_Has(tools[index]);
        }
        case kMenuHelp:
            return fn_Has(kShellAbout);
        case kMenuKZ:
            return (index == 0 && fn_Has(kShellAddKz)) || (index == 1 && fn_Has(kShellDelKz)) ||
                   (index == 3 && fn_Has(kShellKzProperty));
        case kMenuSF:
            return (index == 0 && fn_Has(kShellAddSf)) || (index == 1 && fn_Has(kShellDelSf)) ||
                   (index == 3 && fn_Has(kShellSfProperty));
        case kMenuCMusic:
            return (index == 0 && fn_Has(kShellDelMusic)) || index == 2;
        case kMenuMusic:
            return (index == 0 && fn_Has(kShellDelMusic)) || (index == 2 && gfn_BgmUpkeepReady()) ||
                   index == 4;
        case kMenuAmp:
            // Item 0 needs both delete commands, so registering just one of them leaves it
            // disabled.
            return (index == 0 && fn_Has(kShellDelAmp) && fn_Has(kShellDelSAmp)) || index == 1 ||
                   index == 3 || index == 5;
        default:
            return false;
    }
}

// Buttons that do the same as a menu item ask Available for that item, so the two cannot disagree:
// 1 follows File item 0, 4 follows File item 7 and 20 follows Edit item 9.
bool MainController::ButtonAvailable(int index) const {
    switch (index) {
        case 1:
            return Available(kMenuFile, 0);
        case 2:
            return true;
        case 3:
        case 26:
            return gfn_DiagramHost().HasNavigator();
        case 4:
            return Available(kMenuFile, 7);
        case 20:
            return Available(kMenuEdit, 9);
        case 15:
        case 16:
        case 17:
        case 18:
        case 22:
        case 23:
        case 28:
        case 29:
        case 30:
        case 31:
            return true;
        default:
            // 5, 7 to 11 and 13 have no action of their own.
            return false;
    }
}

void MainController::MenuClick(enmMenu menu, int16_t index) {
    switch (menu) {
        case kMenuFile:
            return mnuFileSub_Click(index);
        case kMenuEdit:
            return mnuEditSub_Click(index);
        case kMenuDisp:
            return mnuDispSub_Click(index);
        case kMenuZoom:
            return mnuZoom_Click(index);
        case kMenuArea:
            return mnuAreaSub_Click(index);
        case kMenuComm:
            return mnuCommSub_Click(index);
        case kMenuTool:
            return mnuToolSub_Click(index);
        case kMenuHelp:
            return mnuHelpSub_Click(index);
        case kMenuRM:
            return mnuRMSub_Click(index);
        case kMenuKZ:
            return mnuKZSub_Click(index);
        case kMenuSF:
            return mnuSFSub_Click(index);
        case kMenuCMusic:
            return mnuCMusicSub_Click(index);
        case kMenuMusic:
            return mnuMusicSub_Click(index);
        case kMenuAmp:
            return mnuAmpSub_Click(index);
        case kMenuGrid:
            return mnuGridSub_Click(index);
        case kMenuEQ:
            return mnuEQSub_Click(index);
        case kMenuEQMem:
            return mnuEQMem_Click(index);
        default:
            return;
    }
}

void MainController::mnuFileSub_Click(int16_t index) {
    gsb_Guard("mnuFileSub_Click", [&] {
        switch (index) {
            case 0:
                sb_RunShell(kShellNew);
                break;
            case 1:
                sb_CtrlOpen();
                break;
            case 4:
                sb_RunShell(kShellProperty);
                break;
            case 7:
                sb_CtrlPrint();
                break;
            case 9:
                sb_CtrlExit();
                break;
            case kFileCompare:
                // Registered under the menu item itself and not as a shell command, so sb_RunShell
                // would not find it.
                gfn_Commands().Run(kCmdMenu, kMenuFile, kFileCompare);
                break;
            default:
                break;
        }
    });
    m_Menu.Changed();
}

void MainController::sb_CtrlPrint() {
    if (!sb_RunShell(kShellPrint)) {
        return;
    }
    // Mode 3 asks for the print selection before printing. Each round runs the selection and then
    // the print command again, and the loop ends when those commands leave g_PrintMode at another
    // value.
    while (g_PrintMode == 3) {
        sb_SetWait(true);
        sb_RunShell(kShellPrintSel);
        sb_SetWait(false);
        sb_RunShell(kShellPrint);
    }
}

void MainController::sb_CtrlExit() {
    // A refusal stops the exit before the window is asked to close, so the main window stays.
    if (!fn_UnloadChild()) {
        return;
    }
    if (m_Ui != nullptr) {
        // mnuFileSub_Click still uses m_Menu after this returns, so the window must not destroy
        // the controller inside the call.
        m_Ui->CloseWindow();
    }
}

bool MainController::fn_UnloadChild() {
    gfn_DiagramHost().UnloadWindow();
    // Records the outcome for the close that follows. After File, Exit it is true, and QueryUnload
    // then goes straight to MDIForm_Unload without unloading the diagram window a second time.
    // After a refusal it is false, so the next attempt unloads and asks again.
    m_ChildUnloaded = g_RMCloseRefused == 0;
    return m_ChildUnloaded;
}

bool MainController::QueryUnload() {
    // A close that did not come through File, Exit finds the flag false and unloads the diagram
    // window here. True tells the caller to keep the main window open.
    if (!m_ChildUnloaded && !fn_UnloadChild()) {
        return true;
    }
    return MDIForm_Unload();
}

void MainController::sb_CtrlRmEnd() {
    sb_RunShell(kShellRmClose);
    // A refusal given to this command concerns the property windows alone. Left at 1, the flag
    // would make MDIForm_Unload refuse to close the program.
    g_RMCloseRefused = 0;
}

void MainController::mnuEditSub_Click(int16_t index) {
    gsb_Guard("mnuEditSub_Click", [&] {
        if (index >= 4 && index <= 7) {
            // Items 4 to 7 stand for setting modes 0 to 3, so item 6 gives mode 2. Choosing the
            // current mode again does nothing; a change also updates the toolbar, whose buttons
            // this click has not touched.
            if (index - 4 != g_SetMode) {
                sb_CtrlSetMode(static_cast<int16_t>(index - 4), true);
            }
        } else if (index == 9) {
            sb_CtrlRmEnd();
        }
    });
    m_Menu.Changed();
}

void MainController::sb_CtrlNavigator(bool show, bool touchMenu) {
    IDiagramHost& host = gfn_DiagramHost();
    if (show) {
        host.ShowNavigator();
    } else {
        host.UnloadNavigator();
    }
    // touchMenu is false for the toolbar's calls; for button 26 its handler has already set the
    // button and then sets the View mark itself.
    if (touchMenu) {
        m_Menu.Item(kMenuDisp, 2).Checked = show;
        m_Menu.Button(26).Pressed = show;
    }
}

// The navigator is already gone, so this just releases the marks and does not call
// sb_CtrlNavigator, which would unload it again.
void MainController::NavigatorClosed() {
    m_Menu.Button(26).Pressed = false;
    m_Menu.Item(kMenuDisp, 2).Checked = false;
    m_Menu.Changed();
}

void MainController::mnuDispSub_Click(int16_t index) {
    gsb_Guard("mnuDispSub_Click", [&] {
        switch (index) {
            case 2:
                // The check mark is the record of whether the navigator is shown, and its opposite
                // is what the click asks for.
                sb_CtrlNavigator(!m_Menu.Item(kMenuDisp, 2).Checked, true);
                break;
            case 4:
                m_Menu.ToolbarVisible = !m_Menu.ToolbarVisible;
                m_Menu.Item(kMenuDisp, 4).Checked = m_Menu.ToolbarVisible;
                break;
            case 5:
                m_Menu.StatusBarVisible = !m_Menu.StatusBarVisible;
                m_Menu.Item(kMenuDisp, 5).Checked = m_Menu.StatusBarVisible;
                break;
            default:
                break;
        }
    });
    m_Menu.Changed();
}

void MainController::mnuCommSub_Click(int16_t index) {
    gsb_Guard("mnuCommSub_Click", [&] {
        if (index == 3) {
            sb_CtrlDownload();
        } else if (index == 4) {
            sb_CtrlUpload();
        } else if (index == kCommCompare && gfn_ProjectPathHeld()) {
            // The comparison closes the open project while it uploads, and opens it again by
            // its path.
            gfn_Commands().Run(kCmdMenu, kMenuComm, kCommCompare);
        }
    });
    m_Menu.Changed();
}

void MainController::sb_CtrlDownload() {
    // Only the answer 1 goes on to the transfer.
    if (gfn_DspMsg(100, 2000, kFalse, "", "", "") != 1) {
        return;
    }
    uint8_t kind = kCommDownload;
    int32_t unit = 1;
    gfn_UnitLink().CtrlComm(kind, unit);
}

void MainController::sb_CtrlUpload() {
    uint8_t kind = kCommUpload;
    int32_t unit = 1;
    // Every upload goes into a new file: one that failed deleted the file it made, so there
    // is never a still-empty upload file to offer again.
    if (gfn_DspMsg(100, 2001, kFalse, "", "", "") != 1) {
        return;
    }
    // Copied now because the command below makes the new file the current project and so replaces
    // g_ProjectPath.
    const std::string previous = g_ProjectPath;
    sb_RunShell(kShellNewForUpload);
    // -3 means that no upload is to follow, so the method leaves before the upload file is
    // recorded or the link is started.
    if (g_DlgResult == -3) {
        return;
    }
    // A failed or cancelled upload deletes this file and opens the previous project again;
    // the file was made with the mark that lets the open check refuse it when the program
    // ends before either (gfn_NewUploadMdb).
    gfn_UploadNewFile() = {g_ProjectPath, previous};
    // Set together with the pair of paths before the transfer starts, since a failed or cancelled
    // upload needs them to find the file to delete and the project to reopen.
    g_NewUploadFile = kTrue;
    gfn_UnitLink().CtrlComm(kind, unit);
}

void MainController::mnuToolSub_Click(int16_t index) {
    gsb_Guard("mnuToolSub_Click", [&] {
        switch (index) {
            case 0:
                sb_RunShell(kShellOptions);
                break;
            case 2:
                // Cleared first, so that the command does not find a value left from an earlier
                // use.
                g_SvIniByCnctChk = 0;
                sb_RunShell(kShellSvIni);
                break;
            case 3:
                sb_SetWait(true);
                sb_RunShell(kShellCnfgChk);
                break;
            case 4:
                sb_RunShell(kShellCnctChk);
                break;
            case 5:
                sb_RunShell(kShellGenChk);
                break;
            case 6:
                sb_RunShell(kShellSvChk);
                break;
            case 8:
                g_CurKzId = 1;
                sb_SetWait(true);
                sb_RunShell(kShellLog);
                break;
            default:
                break;
        }
    });
    // Stands outside the guard, so the wait cursor set for items 3 and 8 is taken away even when
    // their command fails. For the other items it changes nothing.
    sb_SetWait(false);
    m_Menu.Changed();
}

void MainController::mnuHelpSub_Click(int16_t index) {
    gsb_Guard("mnuHelpSub_Click", [&] {
        if (index == 0) {
            sb_RunShell(kShellAbout);
        }
    });
    m_Menu.Changed();
}

void MainController::tlbMain_ButtonClick(int16_t index) {
    // Every step is guarded on its own: a failing step is reported and the next one runs.
    auto step = [](auto&& body) { gsb_Guard("tlbMain_ButtonClick", body); };
    // The button's state changes before its action runs. For 26 this order is needed, as its
    // action below reads Pressed to decide between showing and unloading the navigator; 15 to 18
    // and 28 to 31 are two groups.
    if (index == 26 || (index >= 15 && index <= 18) || (index >= 28 && index <= 31)) {
        step([&] {
            if (index == 26) {
                m_Menu.Button(26).Pressed = !m_Menu.Button(26).Pressed;
            } else {
                m_Menu.PressGroupButton(index);
            }
        });
    }
    switch (index) {
        case 1:
            step([&] { sb_RunShell(kShellNew); });
            break;
        case 2:
            step([&] { sb_CtrlOpen(); });
            break;
        case 3:
            step([&] { sb_CtrlNavigator(true, false); });
            break;
        case 4:
            step([&] { sb_CtrlPrint(); });
            break;
        case 15:
        case 16:
        case 17:
        case 18:
            // Buttons 15 to 18 are modes 0 to 3, so 17 gives mode 2. False leaves the toolbar
            // alone, because the group button has been pressed above.
            step([&] { sb_CtrlSetMode(static_cast<int16_t>(index - 15), false); });
            // Remembers the pressed button of the first group. As a step of its own it runs even
            // when the mode switch above fails, and so stays in line with the button shown.
            step([&] { g_ToolbarGroupBtn[0] = index; });
            break;
        case 20:
            step([&] { sb_CtrlRmEnd(); });
            break;
        case 22:
            step([&] { sb_CtrlZoom(1); });
            break;
        case 23:
            step([&] { sb_CtrlZoom(-1); });
            break;
        case 26:
            step([&] {
                const bool pressed = m_Menu.Button(26).Pressed;
                sb_CtrlNavigator(pressed, false);
                m_Menu.Item(kMenuDisp, 2).Checked = pressed;
            });
            break;
        case 28:
        case 29:
        case 30:
        case 31:
            // Buttons 28 to 31 are areas 0 to 3, so 30 gives area 2; the pressed button is kept in
            // the second entry of g_ToolbarGroupBtn.
            step([&] { sb_CtrlBlngArea(static_cast<int16_t>(index - 28), false); });
            step([&] { g_ToolbarGroupBtn[1] = index; });
            break;
        default:
            break;
    }
    m_Menu.Changed();
}
