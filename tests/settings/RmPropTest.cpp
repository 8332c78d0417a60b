/*
 * Builds a small project file for the RM property tests and brings the shared globals in line with
 * it. SetUp creates the file, fills it with units and RMs, then calls Reload, which reads it into
 * the globals and rebuilds the diagram lists. Open selects an entry of those lists and loads a
 * model from that selection, so the lists must stand before a model is opened. TearDown empties
 * the lists and resets the dialog mode.
 */
#include "RmPropTest.h"

#include "SettingFixture.h"

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/RmWindows.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

void RecordingRmDiagram::ShowRm(int16_t ctlIdx, const std::string& name, bool emergency) {
    // One call becomes one string, such as "rm 5 Hall blue", so a test can compare name, index and
    // colour at once.
    Calls.push_back("rm " + std::to_string(ctlIdx) + " " + name + (emergency ? " red" : " blue"));
}

std::vector<MsgRow> RmPropTest::Messages() {
    auto rows = StandardMessages();
    static const std::vector<MsgRow> extra = {
        {3, 3, "password 3/3", 2, 0}, {3, 5, "tab 3/5", 2, 0},       {3, 6, "tab 3/6", 2, 0},
        {3, 7, "device 3/7", 2, 0},   {99, 11, "log 11", 0, 0},      {0, 97, "group 0/97", 1, 1},
        {0, 98, "group 0/98", 1, 1},  {0, 100, "group 0/100", 1, 3}, {99, 110, "read 110", 0, 0},
        {99, 130, "read 130", 0, 0},  {99, 131, "log 131", 0, 0},    {99, 431, "log 431", 0, 0},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    return rows;
}

void RmPropTest::AddMic(int kz, int slot, int no, int device, int kind, int unit) {
    gsb_AddFixtureMic(kz, slot, no, device, kind, unit);
}

void RmPropTest::Reload() {
    gsb_InitKZMng(g_RmMng);
    ASSERT_EQ(gfn_ReadData(), 0);
    gsb_BldKZMng();
    gsb_BuildFixtureRmList(2);
}

void RmPropTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    g_DlgId = 3;
    g_SetMode = 1;
    g_RmPropTab = 1;
    gsb_ResetRmWindows();
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("rm.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    ASSERT_TRUE(demo::AddSystem(0));
    typKz one{1};
    one.Name = "Main";
    ASSERT_EQ(fnc_KzAdd(one), 0);
    typKz two{2};
    two.Name = "Second";
    ASSERT_EQ(fnc_KzAdd(two), 0);
    ASSERT_TRUE(demo::AddSf(1, 1));
    // After unit, slot and RM number come device (1 is the FM-6400), kind (1 is emergency, 0
    // business) and expansion units.
    AddMic(1, 1, 1, 1, 2, 1);
    AddMic(1, 1, 2, 0, 1);
    AddMic(1, 1, 3, 0, 1);
    AddMic(1, 2, 1, 1, 1);
    AddMic(1, 2, 2, 0, 0);
    gsb_ProjectExec("UPDATE rm_tbl SET Name='Desk' WHERE KZId=1 AND KZSlotNo=2 AND RMNo=2");
    AddMic(2, 1, 1, 0, 0);
    Reload();
}

void RmPropTest::TearDown() {
    gsb_ResetRmWindows();
    gsb_InitKZMng(g_KzMng);
    gsb_InitKZMng(g_KzCmdMng);
    gsb_InitKZMng(g_RmMng);
    g_DlgId = 0;
    g_SetMode = 0;
    DataTest::TearDown();
}

typKzDtl RmPropTest::Entry(int32_t kz, int32_t slot, int32_t rm) {
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == kz && e.Key2 == slot && e.Key3 == rm) {
            return e;
        }
    }
    // Does not stop the test: the caller goes on with an empty entry.
    ADD_FAILURE() << "no diagram entry " << kz << "-" << slot << "-" << rm;
    return {};
}

void RmPropTest::Select(int32_t kz, int32_t slot, int32_t rm) {
    gsb_SelectFixtureRm(kz, slot, rm);
}

void RmPropTest::Open(clsRmPropModel& model, int32_t kz, int32_t slot, int32_t rm, int16_t winIdx,
                      bool single) {
    Select(kz, slot, rm);
    // A failed ASSERT leaves only this function, so the calling test still runs on.
    ASSERT_EQ(model.Load(winIdx, single), 0);
}

void RmPropTest::Inject(const std::string& table, const std::string& op) {
    // The trigger fires per row, so a statement that matches no row does not fail. ABORT undoes
    // the failing statement only; undoing earlier ones is left to the save under test. Tests drop
    // the trigger by this name.
    gsb_ProjectExec("CREATE TRIGGER fail_" + table + "_" + op + " BEFORE " + op + " ON " + table +
                    " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
}
