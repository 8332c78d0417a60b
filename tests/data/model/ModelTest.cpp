/*
 * Builds a fresh project file for each test and fills it with rows. SetUp lets the base fixture
 * prepare its folder first, then creates the file there; the Add helpers write through the
 * program's own record functions, while Exec runs raw SQL on the same open database. An SF row
 * refers to its KZ unit, so AddKz has to run before AddSf. A failed ASSERT in a helper leaves only
 * that helper, and the calling test carries on.
 */
#include "ModelTest.h"

#include <sqlite3.h>

#include <sstream>

#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "data/tables/TableAccess.h"

std::vector<MsgRow> ModelTest::Messages() {
    auto rows = StandardMessages();
    for (int n = 0; n <= 4; ++n) {
        static const char* texts[] = {"load 0", "load 1", "load 2", "load 3", "load 4"};
        rows.push_back({0, n, texts[n], 0, 0});
    }
    static const char* logTexts[] = {"log 11",  "log 12",  "log 100", "log 101", "log 110",
                                     "log 111", "log 200", "log 201", "log 210", "log 211",
                                     "log 320", "log 361", "log 381", "log 430", "log 431"};
    for (const char* t : logTexts) {
        // The number is read from the text after the four characters of "log ", so "log 320"
        // becomes message 320 and the two cannot drift apart.
        rows.push_back({99, std::stoi(t + 4), t, 0, 0});
    }
    return rows;
}

void ModelTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    g_DlgId = 7;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("model.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
}

// These globals outlive the fixture and would carry over into the next test.
void ModelTest::TearDown() {
    g_DlgId = 0;
    g_KzStatus = typKzStatus{};
    DataTest::TearDown();
}

void ModelTest::Exec(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, &err);
    // The text is copied and SQLite's buffer freed before the assertion, which returns at once on
    // failure and would leak it.
    const std::string text = err != nullptr ? err : "";
    sqlite3_free(err);
    ASSERT_EQ(rc, SQLITE_OK) << text << "\n" << sql;
}

void ModelTest::AddSystem(int runType) {
    typSystem sys;
    sys.Id = 1;
    sys.RunType = runType;
    sys.ProjName = "Hall";
    ASSERT_EQ(gfn_SystemAddRs(sys), 0);
}

void ModelTest::AddKz(int kz) {
    typKz unit;
    unit.KZId = kz;
    unit.Name = "KZ-" + std::to_string(kz);
    ASSERT_EQ(gfn_KzAddRs(unit), 0);
    for (int slot = 1; slot <= 8; ++slot) {
        ASSERT_EQ(gfn_KzSlotAddRs(typKzSlot{kz, slot, "Slot-" + std::to_string(slot), 0, 0}), 0);
    }
}

void ModelTest::AddSf(int sf, int kz) {
    typSf unit;
    unit.SFId = sf;
    unit.Name = "SF-" + std::to_string(sf);
    unit.KZId = kz;
    ASSERT_EQ(gfn_SFAddRs(unit), 0);
    for (int slot = 1; slot <= 10; ++slot) {
        // An amplifier module in slot 1, the others empty.
        ASSERT_EQ(
            gfn_SfSlotAddRs(typSfSlot{sf, slot, "Slot-" + std::to_string(slot), slot == 1 ? 2 : 0}),
            0);
    }
}

std::vector<std::string> ModelTest::LogLines() const {
    std::istringstream in(TempFolder::ReadAll(gfn_DbErrLogPath()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Splitting at the newline leaves the carriage return of a CRLF ending. It goes first, so
        // that a blank line is then seen as empty and dropped.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}
