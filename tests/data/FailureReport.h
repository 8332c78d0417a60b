#pragma once
// Fixture for tests that check the common failure report: a master text database that
// holds message 0/102 with its three inserts, open while the fixture lives, and a recorder
// of every box shown.
#include <gtest/gtest.h>

#include <string>

#include "data/db/DbGlobals.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

class FailureReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path =
            gfn_WriteMasterFixture(m_Folder.File("Teron.mdb"), {{0, 102, "** failed: **", 16, 0}});
        ASSERT_EQ(g_MasterDb.OpenDB(path), kTrue);
    }
    void TearDown() override { g_MasterDb.CloseDB(); }

    // The procedure names of the failure reports shown so far, in order.
    std::vector<std::string> ReportedProcedures() const {
        std::vector<std::string> names;
        for (const auto& box : m_Presenter.Boxes) {
            names.push_back(box.Text.substr(0, box.Text.find(" failed: ")));
        }
        return names;
    }

    TempFolder m_Folder;
    RecordingPresenter m_Presenter;
};
