/*
 * Prepares the program in a temporary folder for one test and resets the process-wide state
 * afterwards. SetUp builds a small project file, closes it and leaves its path in g_ProjectPath,
 * so that the window's Load in Start has a project to open. Tests call Start themselves. TearDown
 * takes down window and wiring, then resets the globals that the next test in this process would
 * inherit.
 */
#include "ProgramFixture.h"

#include <cstdlib>
#include <filesystem>

#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/DeviceRecords.h"
#include "data/tables/SystemTable.h"
#include "diagram/DgmState.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "support/DiagramState.h"
#include "ui/QtTestApp.h"

namespace {

// Owners are stored before what names them: KZ 1, then SF 1 with KZId 1, then the RM and music
// source on KZ 1 and the amplifier on SF 1.
void fn_MakeProject(const std::string& path) {
    ASSERT_EQ(gfn_Newm_mdb(path, "", ""), kTrue);
    typSystem sys;
    gsb_InitSystem(sys);
    sys.Id = 1;
    sys.SystemName = "Site";
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
    typKz kz{1};
    kz.Name = "Main";
    ASSERT_EQ(fnc_KzAdd(kz), 0);
    typSf sf;
    sf.SFId = 1;
    sf.KZId = 1;
    sf.Name = "SF-1";
    ASSERT_EQ(fnc_SfAdd(sf), 0);
    typRm rm;
    rm.KZId = 1;
    rm.KZSlotNo = 1;
    rm.RMNo = 1;
    rm.Name = "RM-1";
    ASSERT_EQ(fnc_RmUpdate(rm, 1), 0);
    typMusic music;
    music.KZId = 1;
    music.KZSlotNo = 3;
    music.Name = "Ain-3";
    music.BGM = 1;
    ASSERT_EQ(fnc_MusicUpdate(music, 3), 0);
    typAmp amp;
    amp.SFId = 1;
    amp.SFSlotNo = 1;
    amp.Name = "Zone-";
    ASSERT_EQ(fnc_AmpAdd(amp, 1, 4), 0);
}

}  // namespace

void ProgramFixture::SetUp() {
    gfn_TestApp();
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, Folder.File("Teron.mdb"));
    // The device pictures of the diagram, and those of the RM property window's pages.
    for (const char* pic :
         {"TeronRM.bmp", "TeronMusic.bmp", "TeronCMusic.bmp", "TeronSAmp.bmp", "TeronAmp.bmp",
          "TeronZone.bmp", "TeronRM650A.bmp", "TeronRM650AF.bmp", "TeronRM660.bmp"}) {
        std::filesystem::copy_file(std::string(TERON_PICTURES) + "/" + pic, Folder.File(pic));
    }
    // Set ahead of the gfn_IniFilePath call below; the final 1 replaces a value inherited from the
    // shell.
    setenv("TERON_HOME", Folder.Path().c_str(), 1);
    ASSERT_TRUE(Pty.Use(gfn_IniFilePath()));
    gsb_SetLanguage(kLangEng);
    g_MsgTitle = "Teron";
    gsb_InitShellState();
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    const std::string path = Folder.File("site.md2");
    fn_MakeProject(path);
    g_ProjectDb.CloseDB();
    g_ProjectPath = path;
    g_DbErrFlag = 1;
}

void ProgramFixture::Start() {
    Wiring = std::make_unique<ProgramWiring>();
    // Must stand between the wiring's construction and the recorder's installation; one line later
    // it would point at the recorder.
    Installed = &gfn_Presenter();
    gsb_SetPresenter(&Presenter);
    Window = std::make_unique<frmMain>();
    Window->Load();
}

void ProgramFixture::TearDown() {
    // Reverse of the order in Start, so the window goes while the wiring still exists.
    Window.reset();
    Wiring.reset();
    gsb_DeleteReleasedWindows();
    gsb_SetPresenter(&Presenter);
    gsb_ResetProjectModel();
    gfn_Commands().Clear();
    g_System = typSystem{};
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    g_ProjectPath.clear();
    gsb_ResetDiagramState();
    gsb_InitShellState();
    // The next test's window opens its own link, as a new start does.
    g_CommState = 0;
    g_CommSetting = typCommSetting{};
    unsetenv("TERON_HOME");
}
