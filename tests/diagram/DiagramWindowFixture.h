#pragma once
// The diagram in the main window, offscreen: a program folder with the delivered master
// database and pictures, a sample project reopened by the shell at start, drawn by the
// diagram host through the real window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmNavigator.h"
#include "diagram/DgmState.h"
#include "diagram/view/DgmHost.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ProjectModelSeam.h"
#include "shell/frmMain.h"
#include "support/DiagramState.h"
#include "support/PrivatePty.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/QtTestApp.h"

inline const char* const kDgmPictureFiles[] = {"TeronRM.bmp",   "TeronMusic.bmp", "TeronCMusic.bmp",
                                               "TeronSAmp.bmp", "TeronAmp.bmp",   "TeronZone.bmp"};

class DiagramWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override { gfn_TestApp(); }

    // Runs after the main window registered its commands and before it loads the project.
    std::function<void()> BeforeLoad;
    // Fills the new project in place of the fixture's layout; False when it failed.
    std::function<bool()> FillProject;

    // The program folder with the master database and the pictures but those left out, a
    // project of two KZ units with two SF units each (rmPerSlot RMs on slots 1 and 2), then
    // the main window with the diagram host, which reopens the project.
    void Start(int rmPerSlot = 2, std::vector<std::string> missing = {}) {
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, Folder.File("Teron.mdb"));
        for (const char* pic : kDgmPictureFiles) {
            if (std::find(missing.begin(), missing.end(), pic) == missing.end()) {
                std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic,
                                           Folder.File(pic));
            }
        }
        setenv("TERON_HOME", Folder.Path().c_str(), 1);
        ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
        gsb_SetLanguage(kLangEng);
        g_MsgTitle = "Teron";
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        const std::string path = Folder.File("site.md2");
        ASSERT_EQ(gfn_Newm_mdb(path, "", ""), kTrue);
        ASSERT_TRUE(FillProject ? FillProject() : demo::AddSample({2, 2}, rmPerSlot, 3, 2));
        g_ProjectDb.CloseDB();
        g_ProjectPath = path;
        g_DbErrFlag = 1;
        gsb_SetDiagramHost(&Host);
        Window = std::make_unique<frmMain>();
        if (BeforeLoad) {
            BeforeLoad();
        }
        Window->Load();
        View = Host.Window();
        ASSERT_NE(View, nullptr);
    }

    void TearDown() override {
        Window.reset();
        gsb_SetDiagramHost(nullptr);
        gsb_ResetProjectModel();
        gfn_Commands().Clear();
        g_ProjectDb.CloseDB();
        g_MasterDb.CloseDB();
        g_ProjectPath.clear();
        gsb_ResetDiagramState();
        unsetenv("TERON_HOME");
    }

    static QRect Px(const DgmCtl& c) { return DiagramWindow::PixelRect(c); }
    BoxTexts Shown() const { return Presenter.Texts(); }

    TempFolder Folder;
    PrivatePty Pty;
    RecordingPresenter Presenter;
    DgmHost Host;
    std::unique_ptr<frmMain> Window;
    DiagramWindow* View = nullptr;
};
