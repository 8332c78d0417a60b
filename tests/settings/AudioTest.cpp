#include "AudioTest.h"
#include "SettingFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../ui/QtTestApp.h"

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

void FakeAudioLink::CtrlComm(uint8_t& kind, int32_t& unit) {
    std::string call = std::to_string(kind) + "/" + std::to_string(unit);
    if (kind == kCommEq) {
        call += "/" + std::to_string(g_EqSendRow);
    }
    Calls.push_back(call);
    SentKz = gfn_ProjectRows(std::string(kKzVols) + "1");
    SentAmps = gfn_ProjectRows(kind == kCommEq ? kAmpEqs : kAmpVols);
}

void AudioTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    g_DlgId = 22;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("audio.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
    ASSERT_TRUE(demo::AddSystem(0));
    ASSERT_TRUE(demo::AddKz(1, {1, 1, 2, 5, 0, 0, 3, 0}));
    ASSERT_TRUE(demo::AddKz(2, {0, 2}));
    ASSERT_TRUE(demo::AddRm(1, 1, 1) && demo::AddMusic(1, 3) && demo::AddMusic(1, 7) &&
                demo::AddMusic(2, 2));
    ASSERT_TRUE(demo::AddSf(1, 1) && demo::AddSf(2, 1));
    ASSERT_TRUE(demo::AddAmp(1, 1) && demo::AddAmp(1, 2, true) && demo::AddAmp(1, 3) &&
                demo::AddAmp(2, 1));
    std::string vols;
    for (int r = 1; r <= 11; ++r) {
        vols += (r > 1 ? "," : "") + std::string("InitVol") + std::to_string(r) + "=" +
                std::to_string(-r);
    }
    gsb_ProjectExec("UPDATE kz_tbl SET EQOption=5," + vols + " WHERE KZId=1");
    gsb_ProjectExec(
        "UPDATE amp_tbl SET InitVol=-3, EQ=1 WHERE SFId=1 AND SFSlotNo=1;"
        "UPDATE amp_tbl SET InitVol=-4, EQ=1 WHERE SFId=1 AND SFSlotNo=2;"
        "UPDATE amp_tbl SET InitVol=-5, EQ=0 WHERE SFId=1 AND SFSlotNo=3;"
        "UPDATE amp_tbl SET InitVol=-6, EQ=1, EQBand1=2, EQBand2=2, EQBand3=2, EQBand4=2,"
        " EQBand5=2, EQBand6=2, EQBand7=2, EQBand8=2, EQBand9=2 WHERE SFId=2 AND SFSlotNo=1");
    for (int no = 1; no <= 4; ++no) {
        std::string row = "INSERT INTO kzeq_tbl VALUES(1," + std::to_string(no);
        for (int b = 1; b <= 9; ++b) {
            row += "," + std::to_string(no * b > 12 ? 12 : no * b);
        }
        gsb_ProjectExec(row + ",0)");
    }
    SetEvOption(1);
}

void AudioTest::TearDown() {
    g_DlgId = 0;
    g_EqSendRow = 0;
    DataTest::TearDown();
}

void AudioTest::OpenFormMaster() {
    QtTestAppEnvironment::App();
    ASSERT_TRUE(gfn_OpenBuiltMasterCopy(Folder.Path()));
    g_CurKzId = 1;
    g_CurKzSlot = 1;
    g_CurSfId = 1;
    g_CurSfSlot = 1;
    g_System.RunType = 0;
}

void AudioTest::SetEvOption(int ev) {
    gsb_ProjectExec("UPDATE kz_tbl SET EVOption=" + std::to_string(ev) + " WHERE KZId=1");
    ASSERT_EQ(gfn_ReadData(), 0);
}

void AudioTest::Inject(const std::string& table) {
    gsb_ProjectExec("CREATE TRIGGER fail_" + table + " BEFORE UPDATE ON " + table +
                    " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
}
