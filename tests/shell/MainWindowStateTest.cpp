// The main window without its widgets: load, the caption walk, the menu and toolbar start
// state, the switches, the items and popups, and shutdown.
#include <filesystem>

#include "ShellTest.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/records/DiagramLists.h"
#include "data/records/DspCtrlInf.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ShellGlobals.h"
#include "support/MasterFixture.h"

namespace {

// Drives the main window's controller against recording fakes, so load, menu and toolbar handling
// and unload run without widgets. Load puts a path into g_ProjectPath and runs MDIForm_Load. The
// tests then act through MenuClick, tlbMain_ButtonClick or SelectZoom and read the outcome from
// the menu model behind M(), from the shell's globals and from what Ui, Host, Link and Presenter
// recorded. The globals outlive a single step, so tests set them to known values, or clear the
// recordings, before the action they measure.
class MainWindowStateTest : public ShellTest {
  protected:
    // Loads the window with the settings file naming path ("" for none).
    void Load(const std::string& path) {
        // The load reads the project to reopen from this global, so it has to be set before the
        // call.
        g_ProjectPath = path;
        Main.MDIForm_Load();
    }
    MainMenuState& M() { return Main.Menu(); }

    MainController Main{&Ui};
};

// The captions are handed out by position in table "Main", so one item taken out of turn would
// shift the text of the items after it. The checks therefore sample the walk from the title and
// tooltips through to the popups, the progress captions and the message title.
TEST_F(MainWindowStateTest, TheCaptionWalkGivesEveryRowToItsItemInTheTablesOrder) {
    Load("");
    EXPECT_EQ(M().Title, "Teron PC Setting");
    EXPECT_EQ(M().Button(3).ToolTip, "Viewer");
    EXPECT_EQ(M().Button(31).ToolTip, "Local3");
    EXPECT_EQ(M().Button(24).ToolTip, "");  // the placeholder takes none
    EXPECT_EQ(M().ZoomToolTip, "Zoom");
    EXPECT_EQ(M().Menu(kMenuFile).Caption, "&File");
    EXPECT_EQ(M().Item(kMenuFile, 9).Caption, "E&xit");
    // In the model a separator keeps the caption "-"; it takes part in the walk like any other
    // item.
    EXPECT_EQ(M().Item(kMenuFile, 8).Caption, "-");
    // Edit takes its items in the order 0, 1, 3, 9, 4, 5, 6, 7.
    EXPECT_EQ(M().Item(kMenuEdit, 3).Caption, "Switch setting mode");
    // Index 9 comes fourth in Edit's order, between 3 and 4. If the walk went by rising index,
    // item 4 would get this text and the ones after it would move along by one.
    EXPECT_EQ(M().Item(kMenuEdit, 9).Caption, "&End RM property setting");
    EXPECT_EQ(M().Item(kMenuEdit, 4).Caption, "&Configuration setting mode");
    EXPECT_EQ(M().Item(kMenuEdit, 7).Caption, "S&tart-up setting mode");
    EXPECT_EQ(M().Item(kMenuTool, 8).Caption, "&History...");
    EXPECT_EQ(M().Item(kMenuTool, 6).Caption, "&Supervision check...");
    EXPECT_EQ(M().Item(kMenuZoom, 0).Caption, "150%");
    EXPECT_EQ(M().Item(kMenuAmp, 5).Caption, "Volume...");
    EXPECT_EQ(M().Item(kMenuGrid, 5).Caption, "Undo");
    EXPECT_EQ(M().Item(kMenuEQMem, 1).Caption, "B");
    EXPECT_EQ(g_MainProgress.PrgCaption[3], "Adding...");
    EXPECT_EQ(g_MainProgress.PrgCaption[4], "");
    EXPECT_EQ(g_MsgTitle, "Teron");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(MainWindowStateTest, AShortCaptionTableIsReportedAndTheRestKeepsItsDesignCaptions) {
    // The master database is closed while a raw statement cuts the table down, then opened again
    // so that the load sees only the first 40 rows.
    g_MasterDb.CloseDB();
    gsb_ExecRaw(Folder.File("Teron.mdb"), "DELETE FROM Main WHERE rowid > 40");
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    g_MsgTitle = "Teron";
    Load("");
    // File's captions lie within the 40 rows that are left, while Tool's come later in the walk
    // and so keep the text they were built with.
    EXPECT_EQ(M().Item(kMenuFile, 1).Caption, "&Open...");
    EXPECT_EQ(M().Item(kMenuTool, 0).Caption, "&Options...");  // design-time text
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // The message carries the name of the procedure that failed, which tells this report apart
    // from other load errors.
    EXPECT_NE(Presenter.Boxes[0].Text.find("sb_SetCaption"), std::string::npos);
    // The load goes on after the caption walk.
    EXPECT_EQ(Link.Started, std::vector<int>{kCommInit});
    // The busy state must return to 0 even when a step of the load failed.
    EXPECT_EQ(Main.BusyState(), 0);
}

TEST_F(MainWindowStateTest, LoadReopensTheProjectOfTheSettingsFile) {
    const std::string site = NewProject("site.md2");
    Load(site);
    EXPECT_EQ(g_ProjectPath, site);
    EXPECT_TRUE(g_ProjectDb.IsOpen());
    EXPECT_EQ(Ui.FileName, "site.md2");
    // Reopening a project draws the diagram exactly once.
    EXPECT_EQ(Host.Redraws, 1);
    EXPECT_EQ(Ui.Sized, 1);
    EXPECT_TRUE(M().Item(kMenuFile, 7).Enabled);
    EXPECT_TRUE(M().Item(kMenuZoom, 2).Checked);
    EXPECT_TRUE(M().Item(kMenuEdit, 4).Checked);
    EXPECT_TRUE(M().Item(kMenuDisp, 4).Checked && M().Item(kMenuDisp, 5).Checked);
    // Level 2 is 100%. Load selects it in the list, yet the host is asked for no zoom layout,
    // because the level is only being shown and not changed.
    EXPECT_EQ(M().ZoomIndex(), 2);
    EXPECT_EQ(g_ZoomLevel, 2);
    EXPECT_EQ(Host.Zooms, 0);
    EXPECT_EQ(Link.Started, std::vector<int>{kCommInit});
    EXPECT_EQ(Main.BusyState(), 0);
    EXPECT_FALSE(Ui.Wait);
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // box, so front() is not reached on an empty list.
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

TEST_F(MainWindowStateTest, LoadForgetsAMissingProjectSilentlyAndAnUnreadableOneWithItsMessage) {
    // A file that no longer exists is a normal case at start-up: the path is dropped and the
    // window comes up without a project and without a message.
    Load(Folder.File("gone.md2"));
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_EQ(Ui.FileName, "(none)");
    EXPECT_FALSE(M().Item(kMenuFile, 7).Enabled);
    EXPECT_TRUE(Presenter.Boxes.empty());

    const std::string broken = NewProject("broken.md2");
    // The reader of the KZ units cannot take the empty number: the check names it first, and
    // the file is never opened.
    gsb_ExecRaw(broken, "UPDATE kz_tbl SET EQOption=NULL");
    // Main has already been through its load, so a second controller on the same Ui plays the next
    // program start. The Load helper is bound to Main, which is why the path is set by hand here.
    MainController again(&Ui);
    g_ProjectPath = broken;
    again.MDIForm_Load();
    EXPECT_EQ(g_ProjectPath, "");
    EXPECT_EQ(Ui.FileName, "(none)");
    EXPECT_FALSE(g_ProjectDb.IsOpen());
    // The count covers both loads: neither the missing nor the unreadable project led to a redraw.
    EXPECT_EQ(Host.Redraws, 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the text and leaves its ending, the cause, open.
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("The project file " + broken + " cannot be used", 0),
              0U)
        << Presenter.Boxes[0].Text;
}

// The elements of the start state's table, as (menu or -1 for a button, index).
struct Element {
    int Menu;
    int Index;
};
// Each entry must be enabled exactly when a project is open. A menu item and its toolbar twin are
// both listed, for example {kMenuFile, 7} and {-1, 4} for printing, because the model holds their
// enabled states separately.
const std::vector<Element> kProjectElements = {
    {kMenuFile, 4}, {kMenuFile, 7}, {kMenuEdit, 3}, {kMenuEdit, 4}, {kMenuEdit, 5}, {kMenuEdit, 6},
    {kMenuEdit, 7}, {kMenuDisp, 0}, {kMenuDisp, 2}, {kMenuArea, 0}, {kMenuArea, 1}, {kMenuArea, 2},
    {kMenuArea, 3}, {kMenuComm, 3}, {kMenuComm, 4}, {kMenuTool, 2}, {kMenuTool, 3}, {kMenuTool, 4},
    {kMenuTool, 6}, {kMenuTool, 8}, {-1, 4},        {-1, 15},       {-1, 16},       {-1, 17},
    {-1, 18},       {-1, 22},       {-1, 23},       {-1, 26},       {-1, 28},       {-1, 29},
    {-1, 30},       {-1, 31}};

// gsb_SetInitState resets what the menus and the toolbar show, but must not touch the zoom factor
// or the setting mode that are in force. The values set before each call differ from the start
// state, so a reset that goes too far or not far enough is noticed.
TEST_F(MainWindowStateTest, StartStateFollowsWhetherAProjectIsOpenAndLeavesZoomAndModeAlone) {
    Load("");
    // The order open, closed, open covers the change in both directions, including enabling again
    // what had been disabled.
    for (bool open : {true, false, true}) {
        // No file is opened here; the start state goes by whether the path is empty.
        g_ProjectPath = open ? "/some/site.md2" : "";
        g_ZoomFactor = 1.5F;
        g_SetMode = kModeOperation;
        M().Item(kMenuKZ, 0).Visible = true;
        M().PressGroupButton(17);
        // The second pass makes sure that running the start state on top of itself changes
        // nothing.
        for (int twice = 0; twice < 2; ++twice) {
            gsb_SetInitState();
            for (const Element& e : kProjectElements) {
                // A negative Menu selects the toolbar, where Index is the button number; otherwise
                // Index is the item within that menu.
                const bool enabled = e.Menu < 0 ? M().Button(e.Index).Enabled
                                                : M().Item(enmMenu(e.Menu), e.Index).Enabled;
                EXPECT_EQ(enabled, open) << e.Menu << "/" << e.Index;
            }
            EXPECT_EQ(M().ZoomEnabled, open);
            EXPECT_FALSE(M().Item(kMenuEdit, 9).Enabled);
            EXPECT_FALSE(M().Item(kMenuTool, 5).Enabled);
            EXPECT_FALSE(M().Button(20).Enabled);
            EXPECT_TRUE(M().Item(kMenuFile, 0).Enabled && M().Item(kMenuTool, 0).Enabled);
            EXPECT_FALSE(M().Item(kMenuKZ, 0).Visible || M().Item(kMenuKZ, 2).Visible);
            EXPECT_TRUE(M().Item(kMenuKZ, 3).Visible);
            EXPECT_FALSE(M().Menu(kMenuArea).Visible);
            for (int b = 28; b <= 32; ++b) {
                EXPECT_FALSE(M().Button(b).Visible) << b;
            }
            // The list and the marks go back to level 2 (100%) while g_ZoomFactor keeps its 1.5,
            // as checked after the inner loop.
            EXPECT_EQ(M().ZoomIndex(), 2);
            EXPECT_EQ(g_ZoomLevel, 2);
            EXPECT_EQ(g_ZoomSyncFlag, 0);
            EXPECT_TRUE(M().Item(kMenuZoom, 2).Checked && !M().Item(kMenuZoom, 0).Checked);
            EXPECT_TRUE(M().Item(kMenuEdit, 4).Checked && !M().Item(kMenuEdit, 6).Checked);
            // Which mode button is pressed is checked only with a project open.
            if (open) {
                EXPECT_TRUE(M().Button(15).Pressed && !M().Button(17).Pressed);
            }
        }
        EXPECT_EQ(g_ZoomFactor, 1.5F);
        EXPECT_EQ(g_SetMode, kModeOperation);
        // Moving the zoom list back to level 2 must not pass for a choice by the user, which would
        // lay out the diagram again.
        EXPECT_EQ(Host.Zooms, 0);
    }
    EXPECT_EQ(g_ToolbarGroupBtn[0], 15);
}

TEST_F(MainWindowStateTest, ZoomLevelsFollowTheirTable) {
    Load("/some/site.md2");
    struct Case {
        int FromLevel;
        enum { In, Out, Combo, Menu } How;
        // For the list and the menu this is also the level that gets chosen; for In and Out it is
        // only the level expected afterwards.
        int To;  // combo or menu level
        float Factor;
        bool InEnabled;
        bool OutEnabled;
    };
    // Levels 0 to 4 stand for 1.5, 1.25, 1.0, 0.75 and 0.5, so zooming in lowers the level. From
    // level 1, In leads to 0 with factor 1.5, where the in button goes off and the out button
    // stays on; level 4 is the mirror case.
    const Case cases[] = {
        {1, Case::In, 0, 1.5F, false, true},  {2, Case::Combo, 4, 0.5F, true, false},
        {4, Case::Out, 4, 0.5F, true, false}, {0, Case::Menu, 3, 0.75F, true, true},
        {3, Case::Out, 4, 0.5F, true, false}, {2, Case::In, 1, 1.25F, true, true},
    };
    for (const Case& c : cases) {
        // Put the window at the starting level the way the menu does.
        Main.sb_CtrlZoomEX(static_cast<int16_t>(c.FromLevel), true);
        ASSERT_EQ(g_ZoomFactor, gfn_ZoomFactorOfLevel(static_cast<int16_t>(c.FromLevel)));
        // Reaching the starting level may itself cause a layout, so only the difference from this
        // count is compared.
        const int zoomsBefore = Host.Zooms;
        switch (c.How) {
            case Case::In:
                Main.tlbMain_ButtonClick(22);
                break;
            case Case::Out:
                Main.tlbMain_ButtonClick(23);
                break;
            case Case::Combo:
                M().SelectZoom(static_cast<int16_t>(c.To));
                break;
            case Case::Menu:
                Main.MenuClick(kMenuZoom, static_cast<int16_t>(c.To));
                break;
        }
        EXPECT_EQ(g_ZoomFactor, c.Factor) << c.FromLevel << "->" << c.To;
        EXPECT_EQ(M().ZoomIndex(), c.To);
        EXPECT_EQ(g_ZoomLevel, c.To);
        for (int i = 0; i < 5; ++i) {
            // Exactly one of the five zoom items may carry the mark.
            EXPECT_EQ(M().Item(kMenuZoom, i).Checked, i == c.To) << i;
        }
        EXPECT_EQ(M().Button(22).Enabled, c.InEnabled);
        EXPECT_EQ(M().Button(23).Enabled, c.OutEnabled);
        // One layout per change; the combo selected by code runs no second one.
        EXPECT_EQ(Host.Zooms, zoomsBefore + 1);
    }
    EXPECT_EQ(Main.BusyState(), 0);
}

// Choosing the level already in force does nothing, and neither does a change of the list while
// g_InitStateBusy is not zero. Without that guard, the start state's own setting of the list would
// run a zoom.
TEST_F(MainWindowStateTest, ZoomIsIgnoredAtTheSameLevelWhileLoadingAndWhileTheStartStateRuns) {
    Load("/some/site.md2");
    Main.MenuClick(kMenuZoom, 2);
    M().SelectZoom(2);
    EXPECT_EQ(Host.Zooms, 0);
    g_InitStateBusy = 5;
    M().SelectZoom(0);
    EXPECT_EQ(Host.Zooms, 0);
    g_InitStateBusy = 0;
    EXPECT_EQ(g_ZoomFactor, 1.0F);
    // The scroll extent moves by 2500 twips per quarter.
    g_ScrollExtH = 40000;
    Main.MenuClick(kMenuZoom, 4);
    // From level 2 to level 4 the factor falls from 1.0 to 0.5, which is two quarters: 40000 - 2 *
    // 2500 = 35000.
    EXPECT_EQ(g_ScrollExtH, 35000);
}

// The modes form button group 0 and the areas group 1, and g_ToolbarGroupBtn remembers the pressed
// button of each. Menu and toolbar must keep marks, buttons and this memory in step, whichever of
// them the user clicks.
TEST_F(MainWindowStateTest, SettingModesFromMenuAndToolbar) {
    Load("/some/site.md2");
    Main.MenuClick(kMenuEdit, 6);
    EXPECT_EQ(g_SetMode, kModeOperation);
    EXPECT_TRUE(M().Button(17).Pressed && !M().Button(15).Pressed);
    EXPECT_EQ(g_ToolbarGroupBtn[0], 17);
    // Names can be edited in the configuration mode but not in the operation mode. The next steps
    // use this flag as a probe: set by hand to the wrong value, it is corrected only if the mode
    // really runs again.
    EXPECT_FALSE(Host.NameEdit);
    // F7 again: nothing runs.
    Host.NameEdit = true;
    Main.MenuClick(kMenuEdit, 6);
    EXPECT_TRUE(Host.NameEdit);
    // The pressed toolbar button again: the mode runs again.
    Main.tlbMain_ButtonClick(17);
    EXPECT_FALSE(Host.NameEdit);
    Main.tlbMain_ButtonClick(15);
    EXPECT_EQ(g_SetMode, kModeConfig);
    EXPECT_TRUE(Host.NameEdit);
    EXPECT_TRUE(M().Item(kMenuEdit, 4).Checked && !M().Item(kMenuEdit, 6).Checked);
    EXPECT_EQ(g_ToolbarGroupBtn[0], 15);
    // Areas: only their own mark and button move.
    Main.MenuClick(kMenuArea, 3);
    EXPECT_TRUE(M().Item(kMenuArea, 3).Checked && !M().Item(kMenuArea, 0).Checked);
    // Area item n belongs to button 28 + n, so item 3 presses button 31.
    EXPECT_TRUE(M().Button(31).Pressed);
    EXPECT_EQ(g_ToolbarGroupBtn[1], 31);
    Main.tlbMain_ButtonClick(28);
    EXPECT_TRUE(M().Button(28).Pressed && !M().Button(31).Pressed);
    EXPECT_TRUE(M().Item(kMenuArea, 0).Checked);
    EXPECT_EQ(g_ToolbarGroupBtn[1], 28);
    // Choosing an area leaves the setting mode as it was.
    EXPECT_EQ(g_SetMode, kModeConfig);
}

TEST_F(MainWindowStateTest, EveryItemEitherActsOrIsShownDisabled) {
    Load("/some/site.md2");
    // Without the later parts, only the shell's own items can act.
    EXPECT_TRUE(Main.Available(kMenuFile, 1) && Main.Available(kMenuFile, 9));
    // Available tells whether anything stands behind an item, apart from whether the start state
    // enables it. These items have neither a command nor a link operation nor a navigator yet.
    for (auto [menu, index] : std::vector<std::pair<enmMenu, int>>{{kMenuFile, 0},
                                                                   {kMenuFile, 4},
                                                                   {kMenuFile, 7},
                                                                   {kMenuEdit, 9},
                                                                   {kMenuDisp, 2},
                                                                   {kMenuComm, 3},
                                                                   {kMenuComm, 4},
                                                                   {kMenuTool, 0},
                                                                   {kMenuTool, 8},
                                                                   {kMenuHelp, 0},
                                                                   {kMenuKZ, 3}}) {
        EXPECT_FALSE(Main.Available(menu, index)) << menu << "/" << index;
    }
    for (int b : {1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 20, 26}) {
        EXPECT_FALSE(Main.ButtonAvailable(b)) << b;
    }
    for (int b : {2, 15, 16, 17, 18, 22, 23, 28, 31}) {
        EXPECT_TRUE(Main.ButtonAvailable(b)) << b;
    }
    // A registered command, an offered link operation or a navigator brings its items on.
    Record(kShellNew, "new");
    Record(kShellPrint, "print");
    Record(kShellNewForUpload, "new for upload");
    // The link lists the operations it offers, and the download and upload items depend on that
    // list.
    Link.Kinds = {kCommDownload, kCommUpload};
    Host.WithNavigator = true;
    EXPECT_TRUE(Main.Available(kMenuFile, 0) && Main.ButtonAvailable(1));
    EXPECT_TRUE(Main.Available(kMenuFile, 7) && Main.ButtonAvailable(4));
    EXPECT_TRUE(Main.Available(kMenuComm, 3) && Main.Available(kMenuComm, 4));
    EXPECT_TRUE(Main.Available(kMenuDisp, 2) && Main.ButtonAvailable(26));
    // A command registered by its menu item or its toolbar button is the item's command.
    gfn_Commands().Register(kCmdMenu, kMenuTool, 8, [this] { Ran.push_back("history"); });
    // Registered for toolbar button 20 alone, this command also serves Edit's item 9, which ends
    // the same setting.
    gfn_Commands().Register(kCmdButton, 0, 20, [this] { Ran.push_back("rm end"); });
    EXPECT_TRUE(Main.Available(kMenuTool, 8) && Main.Available(kMenuEdit, 9));
    Main.MenuClick(kMenuTool, 8);
    // Choosing the history item leaves unit 1 as the current KZ.
    EXPECT_EQ(g_CurKzId, 1);
    Main.MenuClick(kMenuEdit, 9);
    EXPECT_EQ(Ran, (std::vector<std::string>{"history", "rm end"}));
    Ran.clear();
    // Buttons 5, 7 to 11 and 13 have no action: clicking them changes nothing.
    Main.tlbMain_ButtonClick(5);
    Main.tlbMain_ButtonClick(13);
    EXPECT_TRUE(Ran.empty());
}

TEST_F(MainWindowStateTest, ViewItemsToolbarStatusBarAndNavigator) {
    Host.WithNavigator = true;
    Load("/some/site.md2");
    Main.MenuClick(kMenuDisp, 4);
    // The first choice hides the toolbar because it starts out visible and marked; the same item
    // brings it back further down.
    EXPECT_FALSE(M().ToolbarVisible);
    EXPECT_FALSE(M().Item(kMenuDisp, 4).Checked);
    Main.MenuClick(kMenuDisp, 5);
    EXPECT_FALSE(M().StatusBarVisible);
    Main.MenuClick(kMenuDisp, 4);
    EXPECT_TRUE(M().ToolbarVisible && M().Item(kMenuDisp, 4).Checked);

    Main.MenuClick(kMenuDisp, 2);
    EXPECT_TRUE(Host.NavigatorShown && M().Button(26).Pressed && M().Item(kMenuDisp, 2).Checked);
    Main.MenuClick(kMenuDisp, 2);
    EXPECT_FALSE(Host.NavigatorShown || M().Button(26).Pressed || M().Item(kMenuDisp, 2).Checked);
    Main.tlbMain_ButtonClick(26);
    EXPECT_TRUE(Host.NavigatorShown && M().Item(kMenuDisp, 2).Checked);
    // Tells the controller that the navigator has been closed from its own side, so the button and
    // the menu mark have to follow without a click on either.
    Main.NavigatorClosed();
    EXPECT_FALSE(M().Button(26).Pressed || M().Item(kMenuDisp, 2).Checked);
    Main.tlbMain_ButtonClick(3);
    EXPECT_TRUE(Host.NavigatorShown);
    EXPECT_FALSE(M().Button(26).Pressed);
}

// The print command reports through g_PrintMode how its dialog ended. While it leaves 3, the page
// selection runs and the print command is called again.
TEST_F(MainWindowStateTest, PrintLoopsWhileTheDiagramPagesAreChosen) {
    Load("/some/site.md2");
    int shows = 0;
    gfn_Commands().Register(kCmdShell, 0, kShellPrint, [&] {
        ++shows;
        // Calls one and two leave 3 and the third leaves -1, which gives print, pages, print,
        // pages, print. Without the change to -1 the loop would not end.
        g_PrintMode = shows < 3 ? 3 : -1;
        Ran.push_back("print");
    });
    Record(kShellPrintSel, "pages");
    Main.MenuClick(kMenuFile, 7);
    EXPECT_EQ(Ran, (std::vector<std::string>{"print", "pages", "print", "pages", "print"}));
    EXPECT_FALSE(Ui.Wait);
}

TEST_F(MainWindowStateTest, ExitAndShutdownStopWhileAnRmWindowRefusesAndOtherwiseWriteTheSettings) {
    const std::string site = NewProject("site.md2");
    Load(site);
    // A copy on the RM clipboard lives until the main window unloads.
    g_RmClipRec = {typRm{}};
    g_RmSwClipRec = std::vector<typRmSw>(15);
    // The host now refuses to unload its windows, which must stop both Exit and the unload before
    // anything is closed, cleared or written.
    Host.RefuseUnload = true;
    Main.MenuClick(kMenuFile, 9);
    EXPECT_EQ(Ui.Closed, 0);
    // A true result means that the close is cancelled.
    EXPECT_TRUE(Main.MDIForm_Unload());
    EXPECT_TRUE(g_MasterDb.IsOpen() && g_ProjectDb.IsOpen());
    EXPECT_EQ(g_RmSwClipRec.size(), 15U);
    // No settings file exists yet, so its absence shows that the refused unload wrote nothing.
    EXPECT_FALSE(std::filesystem::exists(gfn_IniFilePath()));

    Host.RefuseUnload = false;
    Main.MenuClick(kMenuFile, 9);
    // Exit only asks the window to close. The test then calls the unload itself, as the closing
    // window would.
    EXPECT_EQ(Ui.Closed, 1);
    // Changed after the load, so finding 4 in the file shows that the values in memory at shutdown
    // are the ones saved.
    g_CommSetting.Port = 4;
    EXPECT_FALSE(Main.MDIForm_Unload());
    EXPECT_FALSE(g_MasterDb.IsOpen() || g_ProjectDb.IsOpen());
    EXPECT_EQ(INIGetSettingString("File", "DataBase", gfn_IniFilePath()), site);
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", gfn_IniFilePath(), 0), 4);
    EXPECT_TRUE(g_Caption.empty());
    // Both RM clipboards are emptied at shutdown, unlike after the refused attempt above, when the
    // 15 switches were still there.
    EXPECT_TRUE(g_RmClipRec.empty() && g_RmSwClipRec.empty());
}

TEST_F(MainWindowStateTest, AFailingShutdownStepStillWritesTheSettings) {
    Load("");
    // Behaves like the recording host except that unloading the navigator throws, which puts a
    // failure in the middle of the shutdown.
    struct FailingNavigator : RecordingHost {
        void UnloadNavigator() override { throw std::runtime_error("navigator gone"); }
    } failing;
    gsb_SetDiagramHost(&failing);
    // The error is reported but does not cancel the close, so the result is still false.
    EXPECT_FALSE(Main.MDIForm_Unload());
    // The global refers to a local object, so the fixture's host is put back before the ASSERT
    // below, which could leave the function early.
    gsb_SetDiagramHost(&Host);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("MDIForm_Unload"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(gfn_IniFilePath()));
    EXPECT_FALSE(g_MasterDb.IsOpen());
}

TEST_F(MainWindowStateTest, DownloadAndUploadAskFirstAndAnUploadAlwaysGoesIntoANewFile) {
    const std::string site = NewProject("site.md2");
    Load(site);
    // The load has already recorded kCommInit; clearing the list leaves only what the menu items
    // start.
    Link.Started.clear();
    Presenter.Answers = {kResultCancel};
    Main.MenuClick(kMenuComm, 3);
    EXPECT_TRUE(Link.Started.empty());
    Presenter.Answers = {kResultOk};
    Main.MenuClick(kMenuComm, 3);
    EXPECT_EQ(Link.Started, std::vector<int>{kCommDownload});

    // Upload into a new file, whose dialog is cancelled: no upload.
    Link.Started.clear();
    gfn_Commands().Register(kCmdShell, 0, kShellNewForUpload, [] { g_DlgResult = -3; });
    Presenter.Answers = {kResultOk};
    Main.MenuClick(kMenuComm, 4);
    EXPECT_TRUE(Link.Started.empty());
    // The flag may be set only once the new file exists, so a cancelled dialog leaves it at 0.
    EXPECT_EQ(g_NewUploadFile, 0);
    // Registering under the same key replaces the earlier command.
    gfn_Commands().Register(kCmdShell, 0, kShellNewForUpload, [] { g_DlgResult = 0; });
    Presenter.Answers = {kResultOk};
    Main.MenuClick(kMenuComm, 4);
    EXPECT_EQ(g_NewUploadFile, kTrue);
    EXPECT_EQ(Link.Started, std::vector<int>{kCommUpload});

    // While that file is still the empty one made for the upload, the next upload asks for
    // a new file all the same: Cancel changes nothing.
    Link.Started.clear();
    Presenter.Answers = {kResultCancel};
    Main.MenuClick(kMenuComm, 4);
    EXPECT_TRUE(Link.Started.empty());
    EXPECT_TRUE(g_ProjectDb.IsOpen());
    // Each start asked first: twice for the download, three times for the new file.
    using testing::HasSubstr;
    EXPECT_THAT(Shown(), testing::ElementsAre(HasSubstr("downloaded to the KZ main unit"),
                                              HasSubstr("downloaded to the KZ main unit"),
                                              HasSubstr("uploaded into a new project file"),
                                              HasSubstr("uploaded into a new project file"),
                                              HasSubstr("uploaded into a new project file")));
}

TEST_F(MainWindowStateTest, PopupItemsLeaveTheirCodesOrRunTheirCommands) {
    Load("/some/site.md2");
    struct Case {
        enmMenu Menu;
        int Index;
        int Code;
    };
    // The popup items do no work of their own here: each leaves a code in g_PopupAction for
    // whoever opened the popup. The last two entries expect -1, the value of kGridNone, since
    // those positions leave the code untouched.
    const Case codes[] = {{kMenuRM, 0, 6},     {kMenuRM, 1, 7},     {kMenuRM, 3, 8},
                          {kMenuRM, 4, 9},     {kMenuRM, 6, 10},    {kMenuAmp, 3, 5},
                          {kMenuAmp, 5, 17},   {kMenuMusic, 4, 17}, {kMenuCMusic, 2, 17},
                          {kMenuEQ, 1, 13},    {kMenuEQ, 4, 16},    {kMenuEQMem, 0, 11},
                          {kMenuEQMem, 1, 12}, {kMenuGrid, 0, 0},   {kMenuGrid, 5, 4},
                          {kMenuRM, 2, -1},    {kMenuGrid, 4, -1}};
    g_GridClipFlag = 0;
    g_GridUndoFlag = 0;
    for (const Case& c : codes) {
        // Reset before each click, so a code left over from the previous item cannot make the
        // check pass.
        g_PopupAction = kGridNone;
        Main.MenuClick(c.Menu, static_cast<int16_t>(c.Index));
        EXPECT_EQ(g_PopupAction, c.Code) << c.Menu << "/" << c.Index;
    }
    EXPECT_EQ(g_RmPropTab, 1);
    // Copy filled the grid clipboard; Undo took back what there was to undo.
    EXPECT_EQ(g_GridClipFlag, kTrue);
    EXPECT_EQ(g_GridUndoFlag, 0);

    Record(kShellKzProperty, "kz property");
    Record(kShellSfProperty, "sf property");
    Record(kShellDelAmp, "del amp");
    Record(kShellDelSAmp, "del standby amp");
    g_PopupAction = kGridNone;
    Main.MenuClick(kMenuKZ, 3);
    // The KZ and SF property items each run their own command, and g_DlgId tells them apart: 1 for
    // KZ and 2 for SF.
    EXPECT_EQ(g_DlgId, 1);
    Main.MenuClick(kMenuSF, 3);
    EXPECT_EQ(g_DlgId, 2);
    // The first part of this key decides which command the delete item runs: 1 leads to the
    // standby amplifier's, 0 to the ordinary amplifier's.
    g_CurSfKey = {1, 0};
    Main.MenuClick(kMenuAmp, 0);
    g_CurSfKey = {0, 0};
    Main.MenuClick(kMenuAmp, 0);
    EXPECT_EQ(Ran, (std::vector<std::string>{"kz property", "sf property", "del standby amp",
                                             "del amp"}));
    // Each of the two deletions asks the host to scroll once, with 203.
    EXPECT_EQ(Host.Scroll, (std::vector<int>{203, 203}));
    // Items that run a command leave no code behind, so the caller of the popup has nothing more
    // to do.
    EXPECT_EQ(g_PopupAction, kGridNone);
}

TEST_F(MainWindowStateTest, DeletingAnSfUnitLinkedToThePreviousOneIsRefused) {
    Load("/some/site.md2");
    Record(kShellDelSf, "delete sf");
    // Appends one entry and raises Cnt with it, because the lists carry their count beside the
    // vector and the two have to agree.
    auto add = [](typSfMng& list, int32_t sf, int32_t slot) {
        typSfDtl d;
        d.Key1 = sf;
        d.Key2 = slot;
        list.Dtl.push_back(d);
        ++list.Cnt;
    };
    // With unit 3 current, the entry (2, 1) in g_WatariMng belongs to the unit before it and is
    // what links the two. The entry in g_ZoneMng for unit 3 decides which refusal is shown.
    g_CurSfId = 3;
    add(g_WatariMng, 2, 1);
    add(g_ZoneMng, 3, 1);
    Main.MenuClick(kMenuSF, 1);
    // With an amplifier entry for unit 3 as well, the deletion is still refused, but with the
    // other message.
    add(g_AmpMng, 3, 1);
    Main.MenuClick(kMenuSF, 1);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("output zones"), std::string::npos);  // 2/50
    EXPECT_EQ(Presenter.Boxes[1].Text.find("output zones"), std::string::npos);  // 2/51
    EXPECT_TRUE(Ran.empty());
    g_CurSfId = 1;  // SF 1 has no SF before it
    Main.MenuClick(kMenuSF, 1);
    EXPECT_EQ(Ran, std::vector<std::string>{"delete sf"});
    // The single scroll belongs to the deletion that went through; the two refused attempts moved
    // nothing.
    EXPECT_EQ(Host.Scroll, std::vector<int>{201});
}

}  // namespace
