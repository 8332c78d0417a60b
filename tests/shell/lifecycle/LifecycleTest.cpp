/*
 * Gives each test a newly made project file and clears the global status and unit tables before
 * and after it. The SQL helpers pass straight to the shared project queries.
 */
#include "LifecycleTest.h"

#include <fstream>

#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "support/ProjectQuery.h"

void LifecycleTest::SetUp() {
    DataTest::SetUp();
    g_DbErrFlag = 1;
    // The sink is registered by address, so NewProjectFile resets Recorded by assignment and the
    // address stays good.
    gsb_SetProgressSink(&Recorded);
    NewProjectFile();
}

void LifecycleTest::NewProjectFile() {
    g_ProjectDb.CloseDB();
    Recorded = RecordingProgress{};
    Presenter.Boxes.clear();
    g_KzStatus = typKzStatus{};
    g_KzUnitTbl.clear();
    g_SfUnitTbl.clear();
    // Counts up to new1.md2, new2.md2 and so on, so a second call within a test does not meet the
    // first one's file.
    ++m_Files;
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("new" + std::to_string(m_Files) + ".md2"),
                           ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
}

void LifecycleTest::TearDown() {
    g_KzStatus = typKzStatus{};
    g_System = typSystem{};
    g_KzUnitTbl.clear();
    g_SfUnitTbl.clear();
    DataTest::TearDown();
}

int64_t LifecycleTest::Int(const std::string& sql) {
    return gfn_ProjectInt(sql);
}

std::string LifecycleTest::Rows(const std::string& sql) {
    return gfn_ProjectRows(sql);
}

void LifecycleTest::Exec(const std::string& sql) {
    gsb_ProjectExec(sql);
}

std::string LifecycleTest::Dump() {
    return gfn_ProjectDump();
}

std::vector<std::string> LifecycleTest::LogLines() const {
    std::ifstream in(gfn_DbErrLogPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}
