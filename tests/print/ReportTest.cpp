/*
 * Gives each test a fresh project database on disk and turns what the recording presenter captured
 * into plain strings to compare. SetUp opens the master database, creates the project and fills it
 * through the virtual FillProject; TearDown closes both and resets shared global state. Rows, Cell
 * and Caption read the recorded reports, while TempTables and ProjectBytes look at the project
 * database itself.
 */
#include "ReportTest.h"

#include <filesystem>
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/PrintLists.h"
#include "print/reports/ReportFrame.h"

void ReportTest::SetUp() {
    gsb_SetLanguage(kLangEng);
    g_MsgTitle = "Teron";
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, Folder.File("Teron.mdb"));
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    g_DbErrFlag = 1;
    ProjectPath = Folder.File("report.md2");
    ASSERT_EQ(gfn_Newm_mdb(ProjectPath, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    try {
        FillProject();
    } catch (const std::exception& e) {
        // The first message box text is added, as it may name the cause; the fatal failure keeps
        // the test body from running.
        FAIL() << e.what() << (Shown().empty() ? "" : ": " + Shown().front());
    }
    g_PrintMode = 2;
}

// GoogleTest runs this even after a fatal failure in SetUp, so the globals are reset for the next
// test either way.
void ReportTest::TearDown() {
    g_PrintMode = 0;
    gsb_InitPrintInf();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    g_KzStatus = typKzStatus{};
    g_DspCtrlInf = typDspCtrlInf{};
}

std::vector<std::string> ReportTest::TempTables() {
    std::vector<std::string> names;
    std::unique_ptr<clsRecordSet> rs;
    // SQLite keeps this table per connection, so the query must run on g_ProjectDb itself.
    if (g_ProjectDb.SelectDB(rs, "name", "sqlite_temp_master", "", "type='table'", "") == kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            names.push_back(rs->Fields(0).AsText());
        }
    }
    return names;
}

std::string ReportTest::ProjectBytes() const {
    return TempFolder::ReadAll(ProjectPath);
}

std::vector<std::vector<std::string>> ReportTest::Rows(size_t report) const {
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : Reports.Reports.at(report).Data.Rows) {
        std::vector<std::string> row;
        for (const auto& v : r) {
            row.push_back(v ? *v : "<null>");
        }
        rows.push_back(row);
    }
    return rows;
}

std::string ReportTest::Cell(size_t row, const std::string& column, size_t report) const {
    // at() throws for a report that was not recorded, while an unknown column gives a placeholder.
    const auto& d = Reports.Reports.at(report).Data;
    for (size_t i = 0; i < d.Columns.size(); ++i) {
        if (d.Columns[i] == column) {
            return d.Rows.at(row).at(i).value_or("<null>");
        }
    }
    return "<no column>";
}

std::string ReportTest::Caption(const std::string& section, const std::string& control,
                                size_t report) const {
    const RptControl* c = Reports.Reports.at(report).Layout.Section(section).Find(control);
    return c != nullptr ? c->Caption : "<missing>";
}
