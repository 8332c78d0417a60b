#pragma once
// Fixture for tests that check the common failure report: a master text database that
// holds message 0/102 with its three inserts, open while the fixture lives, and a recorder
// of every box shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// The master text database with message 0/102 and a recorder of every box, for as long as
// the object lives: failure reports then name their procedure.
class ReportedFailures {
  public:
    ReportedFailures() {
        const std::string path = gfn_WriteMasterFixture(Folder.File("Teron.mdb"),
                                                        {{0, 102, "** failed: (**) **", 16, 0}});
        EXPECT_EQ(g_MasterDb.OpenDB(path), kTrue);
    }
    ~ReportedFailures() { g_MasterDb.CloseDB(); }
    ReportedFailures(const ReportedFailures&) = delete;
    ReportedFailures& operator=(const ReportedFailures&) = delete;

    // The procedure names of the failure reports shown so far, in order, compared as a whole
    // list (support/BoxList.h).
    BoxParts Procedures() const {
        return Presenter.Texts().Parts(
            [](const std::string& text) { return text.substr(0, text.find(" failed: ")); });
    }

    TempFolder Folder;
    RecordingPresenter Presenter;
};

class FailureReportTest : public ::testing::Test {
  protected:
    // The procedure names of the failure reports shown so far, in order.
    BoxParts ReportedProcedures() const { return m_Reports.Procedures(); }

    ReportedFailures m_Reports;
    TempFolder& m_Folder = m_Reports.Folder;
    RecordingPresenter& m_Presenter = m_Reports.Presenter;
};
