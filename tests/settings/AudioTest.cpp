/*
 * Builds a small project database for the tests of the audio settings and stands in for the unit
 * link with a recorder. Set-up creates the project, overwrites volumes and equaliser bands with
 * values that differ from row to row, and ends by reading the database into the in-memory tables.
 * Tests that show forms then call OpenFormMaster, which needs the folder prepared by set-up. The
 * recorder sends nothing: at each call it notes the request and queries the project rows, so a
 * test can compare what was stored at that moment with what is stored later.
 */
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
        // Only an equaliser transfer concerns a single list row, so its entry has a third part
        // taken from the global; other kinds stay "kind/unit".
        call += "/" + std::to_string(g_EqSendRow);
    }
    Calls.push_back(call);
    // The query text is completed with the fixed number 1, whatever unit was passed in. Both
    // snapshots hold the last call only, whereas Calls grows with each one.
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
    // Slot 2 of SF 1 is the standby amplifier. It still counts as a list row, so the amplifier of
    // SF 2 comes fourth, not third.
    ASSERT_TRUE(demo::AddAmp(1, 1) && demo::AddAmp(1, 2, true) && demo::AddAmp(1, 3) &&
                demo::AddAmp(2, 1));
    std::string vols;
    // Each volume is its own number negated, InitVol1=-1 down to InitVol11=-11, so a value read
    // from or written to the wrong column shows up.
    for (int r = 1; r <= 11; ++r) {
        vols += (r > 1 ? "," : "") + std::string("InitVol") + std::to_string(r) + "=" +
                std::to_string(-r);
    }
    gsb_ProjectExec("UPDATE kz_tbl SET EQOption=5," + vols + " WHERE KZId=1");
    // The volumes -3 to -6 identify the four amplifiers. Slot 3 is the one with EQ=0, and only the
    // amplifier of SF 2 gets its bands set here, all nine to 2.
    gsb_ProjectExec(
        "UPDATE amp_tbl SET InitVol=-3, EQ=1 WHERE SFId=1 AND SFSlotNo=1;"
        "UPDATE amp_tbl SET InitVol=-4, EQ=1 WHERE SFId=1 AND SFSlotNo=2;"
        "UPDATE amp_tbl SET InitVol=-5, EQ=0 WHERE SFId=1 AND SFSlotNo=3;"
        "UPDATE amp_tbl SET InitVol=-6, EQ=1, EQBand1=2, EQBand2=2, EQBand3=2, EQBand4=2,"
        " EQBand5=2, EQBand6=2, EQBand7=2, EQBand8=2, EQBand9=2 WHERE SFId=2 AND SFSlotNo=1");
    for (int no = 1; no <= 4; ++no) {
        std::string row = "INSERT INTO kzeq_tbl VALUES(1," + std::to_string(no);
        for (int b = 1; b <= 9; ++b) {
            // Bands rise in steps of the row number and are capped at 12: row 1 runs 1 to 9, row 4
            // gives 4, 8, 12 and then stays at 12.
            row += "," + std::to_string(no * b > 12 ? 12 : no * b);
        }
        gsb_ProjectExec(row + ",0)");
    }
    // This must come last, because it reloads the in-memory tables and so picks up the rows
    // written above.
    SetEvOption(1);
}

void AudioTest::TearDown() {
    // These globals outlive the fixture; without the reset the next test would start with this
    // one's dialog number and send row.
    g_DlgId = 0;
    g_EqSendRow = 0;
    DataTest::TearDown();
}

void AudioTest::OpenFormMaster() {
    // Qt needs its application object before any widget is constructed, so it is obtained here,
    // ahead of the forms.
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
    // The update changes the database alone; the reload brings the in-memory tables into line with
    // it.
    ASSERT_EQ(gfn_ReadData(), 0);
}

void AudioTest::Inject(const std::string& table) {
    // The trigger makes updates of existing rows in the table fail, while inserts, deletes and
    // reads still work. An update that matches no row also passes, since SQLite fires triggers per
    // row. The name comes from the table, so a second call for the same table would clash. After
    // injecting kz_tbl, SetEvOption can no longer store its value.
    gsb_ProjectExec("CREATE TRIGGER fail_" + table + " BEFORE UPDATE ON " + table +
                    " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
}

std::vector<MsgRow> AudioTest::Messages() {
    std::vector<MsgRow> rows = DataTest::Messages();
    const MsgRow tables[] = {
        {99, 100, "The amplifier settings cannot be read.", 0, 0},
        {99, 101, "The amplifier settings cannot be written.", 0, 0},
        {99, 110, "The remote microphone settings cannot be read.", 0, 0},
        {99, 111, "The remote microphone settings cannot be written.", 0, 0},
        {99, 120, "The music source settings cannot be read.", 0, 0},
        {99, 121, "The music source settings cannot be written.", 0, 0},
        {99, 130, "The remote microphone key settings cannot be read.", 0, 0},
        {99, 131, "The remote microphone key settings cannot be written.", 0, 0},
        {99, 200, "The control input settings cannot be read.", 0, 0},
        {99, 201, "The control input settings cannot be written.", 0, 0},
        {99, 210, "The control output settings cannot be read.", 0, 0},
        {99, 211, "The control output settings cannot be written.", 0, 0},
        {99, 220, "The output zone settings cannot be read.", 0, 0},
        {99, 221, "The output zone settings cannot be written.", 0, 0},
        {99, 230, "The SS settings cannot be read.", 0, 0},
        {99, 240, "The watari settings cannot be read.", 0, 0},
        {99, 300, "The interrupt broadcast patterns cannot be read.", 0, 0},
        {99, 301, "The interrupt broadcast patterns cannot be written.", 0, 0},
        {99, 310, "The EV broadcast patterns cannot be read.", 0, 0},
        {99, 311, "The EV broadcast patterns cannot be written.", 0, 0},
        {99, 320, "The base patterns cannot be read.", 0, 0},
        {99, 321, "The base patterns cannot be written.", 0, 0},
        {99, 330, "The control output patterns cannot be read.", 0, 0},
        {99, 331, "The control output patterns cannot be written.", 0, 0},
        {99, 340, "The volume patterns cannot be read.", 0, 0},
        {99, 341, "The volume patterns cannot be written.", 0, 0},
        {99, 350, "The emergency patterns cannot be read.", 0, 0},
        {99, 351, "The emergency patterns cannot be written.", 0, 0},
        {99, 360, "The supervision factor patterns cannot be read.", 0, 0},
        {99, 361, "The supervision factor patterns cannot be written.", 0, 0},
        {99, 370, "The emergency broadcast settings cannot be read.", 0, 0},
        {99, 371, "The emergency broadcast settings cannot be written.", 0, 0},
        {99, 380, "The zones of the base patterns cannot be read.", 0, 0},
        {99, 381, "The zones of the base patterns cannot be written.", 0, 0},
        {99, 400, "The EV messages cannot be read.", 0, 0},
        {99, 401, "The EV messages cannot be written.", 0, 0},
        {99, 410, "The equaliser settings cannot be read.", 0, 0},
        {99, 411, "The equaliser settings cannot be written.", 0, 0},
        {99, 430, "The priorities cannot be read.", 0, 0},
        {99, 431, "The priorities cannot be written.", 0, 0},
        {99, 440, "The timer events cannot be read.", 0, 0},
        {99, 441, "The timer events cannot be written.", 0, 0},
        {99, 450, "The day programs cannot be read.", 0, 0},
        {99, 451, "The day programs cannot be written.", 0, 0},
        {99, 460, "The week programs cannot be read.", 0, 0},
        {99, 461, "The week programs cannot be written.", 0, 0},
        {99, 470, "The holiday programs cannot be read.", 0, 0},
        {99, 471, "The holiday programs cannot be written.", 0, 0},
    };
    // The base rows stay in front and these are appended, so the messages of the general data
    // tests remain available.
    rows.insert(rows.end(), std::begin(tables), std::end(tables));
    return rows;
}
