/*
 * Builds a small project file for each test and keeps a text log of what a save asks of the
 * diagram. SetUp writes units, microphones, sources, SF units and zones, patches slot names by
 * SQL, and loads the lists in memory last. Tests then open the model and reach special cases by
 * changing the file (Inject), the loaded tables (GiveSf3ToUnit1) or both (UseEvMessage1). The
 * recorder appends one entry per call to Calls, so a test can compare content and order together.
 */
#include "KzPropTest.h"

#include "SettingFixture.h"

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/DiagramLists.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

// Empty slot names keep their separator, so position still tells the slot: "captions 1
// Main|KZ-840RA||KZ-840RB|N-24||||".
void RecordingKzDiagram::SetUnitCaptions(int32_t KZId, const std::string& name,
                                         const std::array<std::string, 8>& slotNames) {
    std::string text = "captions " + std::to_string(KZId) + " " + name;
    for (const auto& s : slotNames) {
        text += "|" + s;
    }
    Calls.push_back(text);
}

// The unit and system records are left out of the log, so a test sees that the call came, not what
// it carried.
void RecordingKzDiagram::SetOptionButtons(int32_t KZId, const typKz&, const typSystem&) {
    Calls.push_back("options " + std::to_string(KZId));
}

// Logs only the two counts, RMs first: two RMs and one source of unit 1 give "redraw 1 2 1".
void RecordingKzDiagram::RedrawItems(int32_t KZId, const std::vector<typRm>& rms,
                                     const std::vector<typMusic>& music) {
    Calls.push_back("redraw " + std::to_string(KZId) + " " + std::to_string(rms.size()) + " " +
                    std::to_string(music.size()));
}

void RecordingKzDiagram::ShowRmNames(const std::vector<typRm>& rms) {
    std::string call = "rm names";
    for (const typRm& rm : rms) {
        call += " " + std::to_string(rm.KZSlotNo) + ":" + rm.Name;
    }
    Calls.push_back(call);
}

void RecordingKzDiagram::RunTypeChanged(int32_t KZId, int16_t runTypeChg) {
    Calls.push_back("runtype " + std::to_string(KZId) + " " + std::to_string(runTypeChg));
}

std::vector<MsgRow> KzPropTest::Messages() {
    auto rows = StandardMessages();
    static const std::vector<MsgRow> extra = {
        {1, 0, "limit 1/0", 2, 0},   {1, 1, "limit 1/1", 2, 0},   {1, 2, "limit 1/2", 2, 0},
        {1, 3, "limit 1/3", 2, 0},   {1, 4, "limit 1/4", 2, 0},   {99, 11, "log 11", 0, 0},
        {99, 110, "read 110", 0, 0}, {99, 111, "log 111", 0, 0},  {99, 120, "read 120", 0, 0},
        {99, 210, "read 210", 0, 0}, {99, 220, "read 220", 0, 0}, {99, 400, "read 400", 0, 0},
        {99, 410, "read 410", 0, 0}, {99, 411, "log 411", 0, 0},  {99, 430, "log 430", 0, 0},
        {99, 431, "log 431", 0, 0},  {99, 361, "log 361", 0, 0},  {99, 330, "read 330", 0, 0},
        {99, 340, "read 340", 0, 0}, {99, 310, "read 310", 0, 0}, {99, 320, "read 320", 0, 0},
        {99, 380, "read 380", 0, 0},
    };
    // The extra rows follow the standard ones; most texts repeat their own number, so an
    // unexpected box or log entry identifies itself.
    rows.insert(rows.end(), extra.begin(), extra.end());
    return rows;
}

namespace {

void AddMic(int kz, int slot, int no, int device = 0, int unit = 0) {
    typRm rm;
    rm.KZId = kz;
    rm.KZSlotNo = slot;
    rm.RMNo = no;
    rm.Name = no == 2 ? "Lobby" : "RM-" + std::to_string(no);
    rm.Device = device;
    rm.Unit = unit;
    // Only RM 1 passes 0 as the second argument; a slot's first microphone is therefore added
    // before the others.
    ASSERT_EQ(fnc_RmUpdate(rm, no == 1 ? 0 : 1), 0);
}

void AddSource(int kz, int slot, int module, int bgm) {
    typMusic m;
    m.KZId = kz;
    m.KZSlotNo = slot;
    m.Name = "Ain-" + std::to_string(slot);
    m.BGM = bgm;
    ASSERT_EQ(fnc_MusicUpdate(m, module), 0);
}

}  // namespace

void KzPropTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    g_DlgId = 1;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("kz.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    ASSERT_TRUE(demo::AddSystem(0));
    // The option is set before the unit is added, and its EV messages are switched on only once
    // the unit exists.
    typKz one{1};
    one.Name = "Main";
    one.EVOption = 1;
    ASSERT_EQ(fnc_KzAdd(one), 0);
    ASSERT_EQ(fnc_EvMsgOnOff(one, 1), 0);
    typKz two{2};
    two.Name = "Second";
    ASSERT_EQ(fnc_KzAdd(two), 0);
    AddMic(1, 1, 1);
    AddMic(1, 1, 2, 1, 1);
    AddSource(1, 3, 2, 0);
    AddSource(1, 4, 5, 1);
    // The names are patched after the modules are in place, straight in the file and before the
    // lists are loaded.
    gsb_ProjectExec("UPDATE kzslot_tbl SET Name='N-24' WHERE KZId=1 AND KZSlotNo=4");
    gsb_ProjectExec("UPDATE kzslot_tbl SET Name='KZ-840RA' WHERE KZId=1 AND KZSlotNo=1");
    gsb_ProjectExec("UPDATE kzslot_tbl SET Name='KZ-840RB' WHERE KZId=1 AND KZSlotNo=3");
    ASSERT_TRUE(demo::AddSf(1, 1) && demo::AddSf(2, 1) && demo::AddSf(3, 2));
    // 10 + 10 + 3 zones, 23 in all.
    for (int sf = 1; sf <= 3; ++sf) {
        for (int ss = 1; ss <= (sf == 3 ? 3 : 10); ++ss) {
            ASSERT_TRUE(demo::AddZone(sf, 1, ss));
        }
    }
    gsb_LoadFixtureLists(3);
}

void KzPropTest::TearDown() {
    gsb_ResetFixtureLists();
    g_DlgId = 0;
    DataTest::TearDown();
}

void KzPropTest::Open(int32_t kz, int32_t slot) {
    ASSERT_EQ(Model.Load(kz, slot), 0);
}

void KzPropTest::Inject(const std::string& table, const std::string& op) {
    // The trigger fires before each affected row and aborts the statement, so a statement that
    // touches no row still succeeds. Its name, such as fail_pri_tbl_UPDATE, allows one injection
    // per table and operation.
    gsb_ProjectExec("CREATE TRIGGER fail_" + table + "_" + op + " BEFORE " + op + " ON " + table +
                    " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
}

void KzPropTest::GiveSf3ToUnit1() {
    // The SF list and the SF unit table both hold the owning unit and must agree. The project file
    // still has SF unit 3 under unit 2.
    for (auto& e : g_SfMng.Dtl) {
        if (e.Key1 == 3) {
            e.Key3 = 1;
        }
    }
    for (auto& sf : g_SfUnitTbl) {
        if (sf.SFId == 3) {
            sf.KZId = 1;
        }
    }
}

void KzPropTest::UseEvMessage1(int32_t kz) {
    // Units are found by position, so ids must run from 1 without gaps. The reference makes the
    // change land in the loaded table itself.
    typKz& unit = g_KzUnitTbl[static_cast<std::size_t>(kz - 1)];
    // Unit 1 already has the option from SetUp; switching it on again is skipped.
    if (unit.EVOption == 0) {
        unit.EVOption = 1;
        ASSERT_EQ(fnc_EvMsgOnOff(unit, 1), 0);
    }
    gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=1 WHERE KZId=" + std::to_string(kz) + " AND EVNo=1");
}
