/*
 * Builds a small project on disk and a headless diagram model for tests, with process-wide globals
 * holding all the state in between. SetUp prepares the databases and the form, a test adds rows
 * through the helpers, and Load or Draw then reads them into the tables. Rows added after that
 * stay out of the model until the next read. TearDown empties the globals so that a later test
 * does not start from them.
 */
#include "DiagramTest.h"

#include "DemoProject.h"

#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/DgmWindow.h"
#include "support/MasterFixture.h"

void DiagramTest::SetUp() {
    DataTest::SetUp();
    g_MasterDb.CloseDB();
    std::string sql =
        "CREATE TABLE KZCmd (Name_Jap TEXT, Name_Eng TEXT, Name_Ger TEXT, Name_Fra TEXT, "
        "Name_Other TEXT);";
    // The caption goes into all five language columns, so a button reads the same whichever column
    // is used.
    for (const char* t :
         {"Sv", "EV", "Pri", "EQ", "Emr", "Ptn", "SvF", "Cin", "Cout", "Vol", "Timer"}) {
        sql += std::string("INSERT INTO KZCmd VALUES ('") + t + "','" + t + "','" + t + "','" + t +
               "','" + t + "');";
    }
    gsb_ExecRaw(Folder.File("Teron.mdb"), sql);
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    g_DbErrFlag = 1;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("diagram.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
    g_MainChild.Reset();
    gsb_InstallDiagramViewPort();
    g_ProjectPath = Folder.File("diagram.md2");
    frmMainChild_Load();
    // A fixed window size keeps positions that depend on it equal from test to test.
    frmMainChild_Resize(11830, 7645, false);
}

void DiagramTest::TearDown() {
    g_MainChild.Reset();
    gsb_BldKZMng();
    g_KzMng = {};
    g_KzCmdMng = {};
    gsb_InitSFMg();
    g_KzStatus = typKzStatus{};
    g_KzUnitTbl.clear();
    g_KzSlotTbl.clear();
    g_SfUnitTbl.clear();
    g_SfSlotTbl.clear();
    g_System = typSystem{};
    g_ProjectPath.clear();
    g_ScrollExtH = 0;
    DataTest::TearDown();
}

void DiagramTest::AddSystem(int runType) {
    // A False from the builder is recorded as a fatal failure, which ends this helper but not the
    // test calling it.
    ASSERT_TRUE(demo::AddSystem(runType));
}
void DiagramTest::AddKz(int kz, std::vector<int> kzModules) {
    ASSERT_TRUE(demo::AddKz(kz, std::move(kzModules)));
}
void DiagramTest::AddSf(int sf, int kz, std::vector<int> modules, bool standby) {
    ASSERT_TRUE(demo::AddSf(sf, kz, std::move(modules), standby));
}
void DiagramTest::AddRm(int kz, int slot, int rmNo, int device, int kind) {
    ASSERT_TRUE(demo::AddRm(kz, slot, rmNo, device, kind));
}
void DiagramTest::AddMusic(int kz, int slot) {
    ASSERT_TRUE(demo::AddMusic(kz, slot));
}
void DiagramTest::AddAmp(int sf, int slot, bool standby, const std::string& name) {
    ASSERT_TRUE(demo::AddAmp(sf, slot, standby, name));
}
void DiagramTest::AddZone(int sf, int slot, int ss) {
    ASSERT_TRUE(demo::AddZone(sf, slot, ss));
}
void DiagramTest::AddCin(int sf, int slot) {
    ASSERT_TRUE(demo::AddCin(sf, slot));
}
void DiagramTest::AddCout(int sf, int slot) {
    ASSERT_TRUE(demo::AddCout(sf, slot));
}
void DiagramTest::AddWatari(int sf, int slot) {
    ASSERT_TRUE(demo::AddWatari(sf, slot));
}
void DiagramTest::AddEvMsg(int kz, int evNo, int kind) {
    ASSERT_TRUE(demo::AddEvMsg(kz, evNo, kind));
}

void DiagramTest::Load() {
    ASSERT_EQ(gfn_ReadData(), 0);
}

// The read comes first because the drawing takes its units from the tables it fills.
void DiagramTest::Draw() {
    Load();
    gsb_DspControls();
}
