#include "DiagramTest.h"

#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"
#include "data/tables/SsWatariTables.h"
#include "data/tables/SystemTable.h"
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
    typSystem sys;
    sys.Id = 1;
    sys.RunType = runType;
    sys.ProjName = "Hall";
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
}

void DiagramTest::AddKz(int kz, std::vector<int> kzModules) {
    typKz unit;
    unit.KZId = kz;
    unit.Name = "KZ-" + std::to_string(kz);
    ASSERT_EQ(gfn_KzAddRs(unit), 0);
    kzModules.resize(8, 0);
    for (int slot = 1; slot <= 8; ++slot) {
        ASSERT_EQ(gfn_KzSlotAddRs(typKzSlot{kz, slot, "Slot-" + std::to_string(slot),
                                            kzModules[static_cast<std::size_t>(slot - 1)], 0}),
                  0);
    }
}

void DiagramTest::AddSf(int sf, int kz, std::vector<int> modules, bool standby) {
    typSf unit;
    unit.SFId = sf;
    unit.Name = "SF-" + std::to_string(sf);
    unit.KZId = kz;
    unit.SAmpUse = standby ? 1 : 0;
    unit.SAmpName = "SAmp-" + std::to_string(sf);
    ASSERT_EQ(gfn_SFAddRs(unit), 0);
    modules.resize(10, 0);
    for (int slot = 1; slot <= 10; ++slot) {
        ASSERT_EQ(gfn_SfSlotAddRs(typSfSlot{sf, slot, "Slot-" + std::to_string(slot),
                                            modules[static_cast<std::size_t>(slot - 1)]}),
                  0);
    }
}

void DiagramTest::AddRm(int kz, int slot, int rmNo, int device, int kind) {
    typRm rm;
    rm.KZId = kz;
    rm.KZSlotNo = slot;
    rm.RMNo = rmNo;
    rm.Name = "RM-" + std::to_string(rmNo);
    rm.Device = device;
    rm.Kind = kind;
    ASSERT_EQ(gfn_RmAddRs(rm), 0);
}

void DiagramTest::AddMusic(int kz, int slot) {
    typMusic m;
    m.KZId = kz;
    m.KZSlotNo = slot;
    m.Name = "BGM-" + std::to_string(slot);
    ASSERT_EQ(gfn_MusicAddRs(m), 0);
}

void DiagramTest::AddAmp(int sf, int slot, bool standby, const std::string& name) {
    typAmp a;
    a.SFId = sf;
    a.SFSlotNo = slot;
    a.StandbyFlg = standby ? 1 : 0;
    a.Name = name.empty() ? "Amp-" + std::to_string(sf) + "-" + std::to_string(slot) : name;
    ASSERT_EQ(gfn_AmpAddRs(a), 0);
}

void DiagramTest::AddZone(int sf, int slot, int ss) {
    ASSERT_EQ(gfn_OutZoneAddRs(typOutZone{sf, slot, ss, "Zone-" + std::to_string(ss)}), 0);
}

void DiagramTest::AddCin(int sf, int slot) {
    for (int t = 1; t <= 16; ++t) {
        typCIn c;
        c.KZId = 1;
        c.SFId = sf;
        c.SFSlotNo = slot;
        c.TermNo = t;
        c.Name = "Cin";
        ASSERT_EQ(gfn_CtrInAddRs(c), 0);
    }
}

void DiagramTest::AddCout(int sf, int slot) {
    for (int t = 1; t <= 16; ++t) {
        ASSERT_EQ(gfn_CtrOutAddRs(typCOut{1, sf, slot, t, "Cout"}), 0);
    }
}

void DiagramTest::AddWatari(int sf, int slot) {
    ASSERT_EQ(gfn_WatariAddRs(typWatari{sf, slot, "Link"}), 0);
}

void DiagramTest::AddEvMsg(int kz, int evNo, int kind) {
    ASSERT_EQ(gfn_EvMsgAddRs(typEvMsg{kz, evNo, "Msg", kind}), 0);
}

void DiagramTest::Load() {
    ASSERT_EQ(gfn_ReadData(), 0);
}

void DiagramTest::Draw() {
    Load();
    gsb_DspControls();
}

std::vector<std::string> DiagramTest::Shown() const {
    std::vector<std::string> texts;
    for (const auto& b : Presenter.Boxes) {
        texts.push_back(b.Text);
    }
    return texts;
}
