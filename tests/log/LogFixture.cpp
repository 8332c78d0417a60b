/*
 * Prepares what the log's decoder looks up: numbered text lists in the master database file, and
 * unit tables and name lists in global variables. LogTextTest fills the globals in SetUp and
 * clears them in TearDown, since they outlive a single test. The text lists are a separate step: a
 * test calls Load, which rewrites them in the file and reads them in.
 */
#include "LogFixture.h"

#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/records/LogInf.h"
#include "data/records/PrintLists.h"
#include "log/LogDecode.h"
#include "support/MasterFixture.h"

std::vector<int> gfn_LogListCounts() {
    return {8, 3, 8, 12, 11, 11, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
}

void gsb_WriteLogTexts(const std::string& masterPath, const std::vector<int>& counts) {
    // Only the rows of InfNo 28 are deleted, so a second call replaces the log's lists and leaves
    // other rows of PrintInf alone.
    std::string sql =
        "CREATE TABLE IF NOT EXISTS PrintInf (InfNo LONG, InfKind LONG, InfDatNo LONG, "
        "Prn_Jap TEXT, Prn_Eng TEXT, Prn_Ger TEXT, Prn_Fra TEXT, Prn_Other TEXT);"
        "DELETE FROM PrintInf WHERE InfNo=28;";
    for (size_t k = 0; k < counts.size(); ++k) {
        // Positions count from 0 but InfKind from 1: the last text of list 6, with four rows, is
        // "<6:3>" under InfKind 7. A count of 0 leaves that list without rows.
        for (int p = 0; p < counts[k]; ++p) {
            const std::string text = "<" + std::to_string(k) + ":" + std::to_string(p) + ">";
            sql += "INSERT INTO PrintInf (InfNo, InfKind, InfDatNo, Prn_Eng) VALUES (28, " +
                   std::to_string(k + 1) + ", " + std::to_string(p) + ", '" + text + "');";
        }
    }
    gsb_ExecRaw(masterPath, sql);
}

std::vector<MsgRow> gfn_LogMessages() {
    std::vector<MsgRow> rows;
    rows.push_back({21, 0, "The file ** exists.", 1, 4});
    rows.push_back({21, 1, "Log not emptied.", 2, 0});
    rows.push_back({21, 2, "Log texts missing.", 2, 0});
    rows.push_back({21, 3, "Log not received.", 2, 0});
    // The first ** takes the file's path and the second the cause; the // between them is shown as
    // a carriage return.
    rows.push_back({21, 4, "The log cannot be written to **.//**", 2, 0});
    rows.push_back({32, 0, "No printer.", 2, 0});
    rows.push_back({32, 1, "Report texts missing.", 0, 0});
    return rows;
}

void gsb_SetLogProject() {
    g_KzStatus = typKzStatus{};
    g_KzStatus.KzCnt = 1;
    g_KzStatus.SfCnt = 3;
    g_KzUnitTbl = {typKz{}};
    g_KzUnitTbl[0].KZId = 1;
    g_KzUnitTbl[0].Name = "Main";
    g_SfUnitTbl.assign(3, typSf{});
    const char* names[] = {"Front", "Back", ""};
    const char* spares[] = {"Spare A", "Spare B", "Spare C"};
    for (int i = 0; i < 3; ++i) {
        typSf& sf = g_SfUnitTbl[static_cast<size_t>(i)];
        sf.SFId = i + 1;
        sf.Name = names[i];
        sf.SAmpName = spares[i];
        // The third SF has a spare's name but does not use it, so a lookup that ignores SAmpUse
        // would show "Spare C".
        sf.SAmpUse = i < 2 ? 1 : 0;
    }
    auto rm = [](int32_t kz, int32_t no, const char* name) {
        typRm r;
        r.KZId = kz;
        r.KZSlotNo = 1;
        r.RMNo = no;
        r.Name = name;
        return r;
    };
    // The RM of unit 2 shifts the later ones: RM 2 of unit 1 is at index 2, not 1. A lookup must
    // therefore match unit and number, as taking the number for a position would give a wrong
    // name. Tests also change records by index, so keep the order.
    g_PrintLists.Rm.Rec = {rm(1, 1, "Desk"), rm(2, 1, "Other"), rm(1, 2, ""), rm(1, 3, "Lobby")};
    g_PrintLists.Rm.Cnt = 4;
    typMusic m;
    m.KZId = 1;
    m.KZSlotNo = 3;
    m.Name = "Radio";
    g_PrintLists.Music.Rec = {m};
    g_PrintLists.Music.Cnt = 1;
    g_PrintLists.CIn.Rec.assign(3, typCIn{});
    g_PrintLists.CIn.Rec[0].Name = "Door";
    g_PrintLists.CIn.Rec[2].Name = "Fire";
    g_PrintLists.CIn.Cnt = 3;
    g_PrintLists.Amp.Rec.assign(80, typAmp{});
    for (int i = 0; i < 80; ++i) {
        // Names count from 1 while the index counts from 0, so index 51 is "Amp52"; index 1 stays
        // unnamed to give the lookups an empty name.
        g_PrintLists.Amp.Rec[static_cast<size_t>(i)].Name =
            i == 1 ? "" : "Amp" + std::to_string(i + 1);
    }
    g_PrintLists.Amp.Cnt = 80;
}

void gsb_ClearLogProject() {
    gsb_InitPrintInf();
    gsb_InitLogInf();
    g_KzUnitTbl.clear();
    g_SfUnitTbl.clear();
    g_KzStatus = typKzStatus{};
}

typLog gfn_LogRec(int32_t id, const std::string& date, const std::string& time, uint8_t mode,
                  uint8_t code, std::vector<uint8_t> data) {
    typLog r;
    r.Id = id;
    r.LogDate = date;
    r.LogTime = time;
    r.LogMvMode = mode;
    r.LogCode = code;
    // Bytes past the eighth are dropped, and places without a byte keep the value a new typLog
    // has.
    for (size_t i = 0; i < data.size() && i < 8; ++i) {
        r.LogData[i] = data[i];
    }
    return r;
}

std::vector<MsgRow> LogTextTest::Messages() {
    std::vector<MsgRow> rows = StandardMessages();
    for (const MsgRow& r : gfn_LogMessages()) {
        rows.push_back(r);
    }
    return rows;
}

// The base class goes first because it provides the folder and the master database; TearDown
// undoes the two in reverse order.
void LogTextTest::SetUp() {
    DataTest::SetUp();
    gsb_SetLogProject();
}

void LogTextTest::TearDown() {
    gsb_ClearLogProject();
    DataTest::TearDown();
}

// The database is closed while the lists are written to its file and must be open again before
// gfn_GetLogInf reads them. The open is checked with EXPECT because ASSERT cannot be used in a
// function that returns a value. The result is 0 when the lists were loaded.
int16_t LogTextTest::Load(const std::vector<int>& counts) {
    g_MasterDb.CloseDB();
    gsb_WriteLogTexts(Folder.File("Teron.mdb"), counts);
    EXPECT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    return gfn_GetLogInf();
}
