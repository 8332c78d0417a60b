#pragma once
// The main window's behaviour without its widgets: loading and shutdown, the caption walk
// of table "Main", the menu, toolbar and popup handlers, the zoom, area and setting-mode
// switches, and opening a project. It writes the menu state model, which the window
// mirrors, and reaches the rest of the program through the services it is given (message
// presenter, file dialog, diagram host, unit link, command registry, project model).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Seam.h"
#include "shell/MainMenuState.h"
#include "shell/ProjectPathKind.h"

struct typFileDialogRequest;

// What the controller asks of the window it sits in.
class IMainWindowUi {
  public:
    virtual ~IMainWindowUi() = default;
    virtual void SetWaitCursor(bool wait) = 0;
    // Sizes the window to 12000 x 9000 twips and records the size in g_InitWinSize.
    virtual void SizeToStart() = 0;
    // Closes the main window, which ends the program (its unload runs).
    virtual void CloseWindow() = 0;
};

class MainController {
  public:
    // The window it drives, named by every caller (a test without a window names nullptr).
    explicit MainController(IMainWindowUi* ui);
    ~MainController();
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    MainMenuState& Menu() { return m_Menu; }
    int16_t BusyState() const { return m_BusyState; }

    // Load, steps 1 to 10 without sizing the window: captions, reopening the project of the
    // settings file, check marks, start state, 100 %, opening the serial port.
    void MDIForm_Load();
    // The caption walk over table "Main" (loaded into g_Caption).
    void sb_SetCaption();
    // Records the window's position at its first activation.
    void MDIForm_Activate(float left, float top);
    // Shutdown. True when it is refused (an RM property window refused to close); otherwise
    // every step runs, each guarded on its own, and the settings file is written in any case.
    bool MDIForm_Unload();
    // Every close of the main window (File, Exit, its close box, Alt+F4, a close from code):
    // the diagram window unloads first, which puts the RM property windows' question while
    // the databases are open and may refuse; only then the shutdown. True when refused.
    bool QueryUnload();

    // Whether an item or button can act: its own action is there, or a command is registered.
    bool Available(enmMenu menu, int index) const;
    bool ButtonAvailable(int index) const;

    // Handlers (7.105, 7.106).
    void mnuFileSub_Click(int16_t index);
    void mnuEditSub_Click(int16_t index);
    void mnuDispSub_Click(int16_t index);
    void mnuZoom_Click(int16_t index);
    void mnuAreaSub_Click(int16_t index);
    void mnuCommSub_Click(int16_t index);
    void mnuToolSub_Click(int16_t index);
    void mnuHelpSub_Click(int16_t index);
    void tlbMain_ButtonClick(int16_t index);
    void cmbZoom_Click();
    // Popup handlers.
    void mnuRMSub_Click(int16_t index);
    void mnuKZSub_Click(int16_t index);
    void mnuSFSub_Click(int16_t index);
    void mnuCMusicSub_Click(int16_t index);
    void mnuMusicSub_Click(int16_t index);
    void mnuAmpSub_Click(int16_t index);
    void mnuGridSub_Click(int16_t index);
    void mnuEQSub_Click(int16_t index);
    void mnuEQMem_Click(int16_t index);
    // Runs the handler of any menu item.
    void MenuClick(enmMenu menu, int16_t index);

    // The switches.
    void sb_CtrlZoom(int16_t step);
    void sb_CtrlZoomEX(int16_t level, bool updateCombo);
    void sb_CtrlBlngArea(int16_t area, bool updateToolbar);
    void sb_CtrlSetMode(int16_t mode, bool updateToolbar);

    // File, Open.
    void sb_CtrlOpen();
    // The first request of File, Open's dialog: its filter and folder. File, Compare with file
    // picks its file with the same.
    static typFileDialogRequest ProjectFileRequest();
    // The checks of a file chosen in that dialog that need no answer of the user, with the
    // messages File, Open shows: True when path may be a project file.
    static bool MayBeChosenProject(const std::string& path);
    // Opens path as File, Open opens a chosen file, with its checks and their messages but
    // without the dialog: a file that does not open leaves the project that was open.
    void OpenGivenFile(const std::string& path);
    // A file a second start of the program handed over. The open project handed again is
    // left as it is (the window has come to the front). Any other file is checked first: one
    // that cannot be a project is refused with its words and the open project stays, with
    // nothing asked. Only then is the user asked whether to close the open project (none is
    // asked while no project is open), and OpenGivenFile opens it.
    void OpenHandedFile(const std::string& path);
    // The file the command line names, opened by the load in place of the last project.
    void SetStartFile(const std::string& path) { m_StartFile = path; }

    // Menus and toolbar for whether a project is open.
    void SetInitState();

    // The navigator closed by itself: releases button 26 and the View item 2 mark.
    void NavigatorClosed();

  private:
    void sb_CtrlPrint();
    void sb_CtrlExit();
    // Unloads the diagram window with its RM property windows; False when one refused.
    bool fn_UnloadChild();
    void sb_CtrlRmEnd();
    void sb_CtrlNavigator(bool show, bool touchMenu);
    void sb_CtrlDownload();
    void sb_CtrlUpload();
    void sb_SetZoomButtons(int16_t level);
    void sb_CtrlDelSf();
    void sb_Popup(int16_t code);
    bool sb_RunShell(int16_t command);
    void sb_ReopenLast();
    void sb_SetWait(bool wait);
    // File, Open's dialog from request until a file passes the checks (chosen, the file to
    // open) or the user cancels (False); each refused file shows its message and the dialog
    // again.
    bool fn_ChooseProjectFile(typFileDialogRequest& request, std::string& chosen);
    // The checks of a file named to open, before anything is read from it or written beside
    // it: Ready with chosen the file to open, Refused after the message of refusals that names
    // why, or NotConverted (an older project the user did not let convert, or whose conversion
    // failed and was told).
    enum class enmGivenFile { Ready, Refused, NotConverted };
    enmGivenFile fn_CheckGivenFile(const std::string& path, std::string& chosen,
                                   const typPathRefusals& refusals);
    // The part of those checks that needs no answer of the user: True when path may be a
    // project file, False after the message that names why it cannot.
    static bool fn_MayBeProjectFile(const std::string& path, const typPathRefusals& refusals);
    // Opens chosen in place of the open project and reads its model; False when it could not
    // (its message shown), with the previous project open again as it was.
    bool fn_OpenChosenProject(const std::string& chosen);
    // The check every open of a project makes: ready is the file to open (path itself, or
    // the converted copy of an older project once the user agreed). False when the file was
    // refused (refused set, after its message) or the conversion did not happen.
    bool fn_ReadyProjectFile(const std::string& path, std::string& ready, bool& refused);

    IMainWindowUi* m_Ui;
    MainMenuState m_Menu;
    int16_t m_BusyState = 0;
    bool m_FirstActivate = false;
    // The diagram window has been unloaded for this close (File, Exit did it first).
    bool m_ChildUnloaded = false;
    std::string m_StartFile;
};

// The loaded main window; null while none is loaded.
extern clsSeam<MainController*> g_frmMain;

// Puts the menus, toolbar and zoom list of the loaded main window into their state for
// whether a project is open (g_ProjectPath). Nothing happens while no main window is loaded.
void gsb_SetInitState();

// The main window's captions, from the caption table Main as read into g_Caption, into menu,
// with the progress captions and g_MsgTitle, the title of the program's message boxes
// (shell/MsgTitleCaptions.h).
void gsb_SetMainCaptions(MainMenuState& menu);

// The reads an open runs, as one read inside the open's transaction (SfTerminalKeys.h): the
// model's read, then show, the diagram's build of the project, which reads every list the
// diagram shows. A list it cannot read refuses the file as the model's read does (its reader
// has named the file), so a move of the file's SF lines is undone and the file never becomes
// the open project. shown is set once the model holds the file: the caller then shows the
// project before again. 0, or the refusal's code.
int16_t gfn_ReadAndShow(bool& shown, const std::function<void()>& show);

// Zoom factor of a zoom level (0 to 4), and the level of a factor (-1 for none).
float gfn_ZoomFactorOfLevel(int16_t level);
int16_t gfn_ZoomLevelOfFactor(float factor);
