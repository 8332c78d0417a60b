/*
 * Gives each test a new project file with three units, filled partly through edit functions and
 * partly by direct SQL, then loaded into the global model and the diagram lists. SetUp adds the
 * units first, since the later steps add or change rows that carry their numbers, and calls Reload
 * last. A test then uses Open to load the model on one key, and Inject to make chosen writes fail.
 */
#include "RmSwTest.h"

#include "SettingFixture.h"

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "data/tables/SvFactTable.h"
#include "diagram/DgmLists.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

const typRmSwTexts RmSwTest::kTexts{"None", "No message", "No pattern"};

std::vector<MsgRow> RmSwTest::Messages() {
    auto rows = StandardMessages();
    // Each text repeats a number from its own row, so a test can tell from the text shown which
    // message was looked up.
    static const std::vector<MsgRow> extra = {
        {0, 99, "save 0/99", 2, 3},  {4, 0, "paste 4/0", 2, 0},   {99, 130, "read 130", 0, 0},
        {99, 131, "log 131", 0, 0},  {99, 210, "read 210", 0, 0}, {99, 220, "read 220", 0, 0},
        {99, 320, "read 320", 0, 0}, {99, 400, "read 400", 0, 0},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    return rows;
}

namespace {

void Exec(const std::string& sql) {
    gsb_ProjectExec(sql);
}

}  // namespace

void RmSwTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    g_DlgId = 3;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("rmsw.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
    ASSERT_TRUE(demo::AddSystem(0));
    typKz one{1};
    one.Name = "Main";
    one.EVOption = 1;
    ASSERT_EQ(fnc_KzAdd(one), 0);
    ASSERT_EQ(fnc_EvMsgOnOff(one, 1), 0);
    typKz two{2};
    two.Name = "Second";
    ASSERT_EQ(fnc_KzAdd(two), 0);
    typKz three{3};
    three.Name = "Third";
    ASSERT_EQ(fnc_KzAdd(three), 0);
    gsb_AddFixtureMic(1, 1, 1, 0, 1, 1);
    gsb_AddFixtureMic(1, 1, 2, 0, 0, 0);
    gsb_AddFixtureMic(2, 1, 1, 0, 0, 0);
    gsb_AddFixtureMic(3, 1, 1, 0, 0, 0);
    // Each entry holds the kind, a comma and the name already quoted for SQL. With n = 4,
    // "5,'Res1'" splits into Kind=5 and Name='Res1' for EVNo 4. An UPDATE adds no rows, so those
    // for EVNo 1 to 7 must exist by now.
    const char* evs[] = {"1,'Biz1'", "3,'Alarm1'", "2,'Evac1'", "5,'Res1'",
                         "1,'Biz2'", "4,'False1'", "3,'Alarm2'"};
    for (int n = 1; n <= 7; ++n) {
        const std::string v = evs[n - 1];
        const auto comma = v.find(',');
        Exec("UPDATE evmsg_tbl SET Kind=" + v.substr(0, comma) + ", Name=" + v.substr(comma + 1) +
             " WHERE KZId=1 AND EVNo=" + std::to_string(n));
    }
    Exec(
        "UPDATE baseptn_tbl SET Use=1, Name='Base'||BasePtnID WHERE KZId=1 AND BasePtnID IN (2,5)");
    Exec("UPDATE outptn_tbl SET Use=1, Name='Out3' WHERE KZId=1 AND CoutPtnID=3");
    Exec("UPDATE volptn_tbl SET Use=1, Name='Vol'||VolPtnID WHERE KZId=1 AND VolPtnID IN (4,7)");
    // Factor 2 is stored unused and without a name, as the counterpart to factor 1.
    for (int id = 1; id <= 2; ++id) {
        typSavPF pf;
        pf.SvFactID = id;
        pf.Use = id == 1 ? 1 : 0;
        pf.Name = id == 1 ? "Sv1" : "";
        ASSERT_EQ(gfn_SerAddRs(pf), 0);
    }
    Exec("UPDATE emrptn_tbl SET Use=1, Name='Emr'||EmrPtnID WHERE EmrPtnID IN (10,50,60)");
    ASSERT_TRUE(demo::AddSf(1, 1) && demo::AddSf(2, 2) && demo::AddSf(3, 2));
    for (int ss = 1; ss <= 10; ++ss) {
        ASSERT_TRUE(demo::AddZone(1, 1, ss));
    }
    ASSERT_TRUE(demo::AddZone(1, 2, 1) && demo::AddZone(1, 2, 2));
    for (int ss = 1; ss <= 3; ++ss) {
        ASSERT_TRUE(demo::AddZone(2, 1, ss));
    }
    ASSERT_TRUE(demo::AddZone(3, 1, 1) && demo::AddZone(3, 1, 2));
    for (int slot = 1; slot <= 9; ++slot) {
        ASSERT_TRUE(demo::AddCout(1, slot));
    }
    // Must stay last: rows written after this reach the globals only when a test calls Reload
    // again.
    Reload();
}

void RmSwTest::Reload() {
    gsb_LoadFixtureLists(3);
}

void RmSwTest::TearDown() {
    gsb_ResetFixtureLists();
    g_DlgId = 0;
    DataTest::TearDown();
}

typRmSwRequest RmSwTest::Request(int32_t kz, int32_t slot, int32_t rm, int32_t swNo) {
    typRmSwRequest r;
    r.KzId = kz;
    r.KzSlotNo = slot;
    r.RmNo = rm;
    r.SwNo = swNo;
    // Device and kind as the fixture stores them.
    r.Device = 0;
    // Mirrors the gsb_AddFixtureMic calls in SetUp, where only RM 1-1-1 gets kind 1; change both
    // together.
    r.Kind = kz == 1 && slot == 1 && rm == 1 ? 1 : 0;
    return r;
}

void RmSwTest::Open(int32_t kz, int32_t slot, int32_t rm, int32_t swNo) {
    ASSERT_EQ(Model.Load(Request(kz, slot, rm, swNo), kTexts), 0);
}

// An empty condition fails the operation for every row. The trigger is named after table and
// operation, such as fail_evmsg_tbl_UPDATE, so the same pair can be injected only once per file.
void RmSwTest::Inject(const std::string& table, const std::string& op, const std::string& when) {
    gsb_ProjectExec("CREATE TRIGGER fail_" + table + "_" + op + " BEFORE " + op + " ON " + table +
                    (when.empty() ? "" : " WHEN " + when) +
                    " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
}
