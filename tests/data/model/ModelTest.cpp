#include "ModelTest.h"

#include <sqlite3.h>

#include <sstream>

#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"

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

void ModelTest::TearDown() {
    g_DlgId = 0;
    g_KzStatus = typKzStatus{};
    DataTest::TearDown();
}

void ModelTest::Exec(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, &err);
    const std::string text = err != nullptr ? err : "";
    sqlite3_free(err);
    ASSERT_EQ(rc, SQLITE_OK) << text << "\n" << sql;
}

void ModelTest::AddSystem(int runType) {
    Exec("INSERT INTO system_tbl (Id, RunType, ProjName) VALUES (1, " + std::to_string(runType) +
         ", 'Hall')");
}

void ModelTest::AddKz(int kz) {
    const std::string k = std::to_string(kz);
    Exec("INSERT INTO kz_tbl (KZId, Name) VALUES (" + k + ", 'KZ-" + k + "')");
    for (int slot = 1; slot <= 8; ++slot) {
        Exec("INSERT INTO kzslot_tbl (KZId, KZSlotNo, Name, Module) VALUES (" + k + ", " +
             std::to_string(slot) + ", 'Slot-" + std::to_string(slot) + "', 0)");
    }
}

void ModelTest::AddSf(int sf, int kz) {
    const std::string s = std::to_string(sf);
    Exec("INSERT INTO sf_tbl (SFId, Name, KZId) VALUES (" + s + ", 'SF-" + s + "', " +
         std::to_string(kz) + ")");
    for (int slot = 1; slot <= 10; ++slot) {
        Exec("INSERT INTO sfslot_tbl (SFId, SFSlotNo, Name, Module) VALUES (" + s + ", " +
             std::to_string(slot) + ", 'Slot-" + std::to_string(slot) + "', " +
             std::to_string(slot == 1 ? 2 : 0) + ")");
    }
}

std::vector<std::string> ModelTest::LogLines() const {
    std::istringstream in(TempFolder::ReadAll(gfn_DbErrLogPath()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> ModelTest::Shown() const {
    std::vector<std::string> texts;
    for (const auto& b : Presenter.Boxes) {
        texts.push_back(b.Text);
    }
    return texts;
}
