#pragma once
// A program folder with the delivered master text database (its report texts and messages),
// the rich report project open in g_ProjectDb and loaded, print mode 2, a recording message
// presenter and a recording report presenter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/engine/ReportPresenter.h"
#include "support/RecordingPresenter.h"
#include "support/ReportProject.h"
#include "support/TempFolder.h"

class ReportTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual ReportProjectSize Size() const { return ReportProjectSize::Rich; }
    // Fills the open, empty project and loads it: the report project of Size().
    virtual void FillProject() { gsb_FillReportProject(Size()); }

    // The texts of the message boxes shown so far.
    BoxTexts Shown() const { return Presenter.Texts(); }
    // The names of the connection's temporary tables.
    static std::vector<std::string> TempTables();
    // The project file's bytes.
    std::string ProjectBytes() const;
    // The one report recorded: its rows as text (Null as "<null>").
    std::vector<std::vector<std::string>> Rows(size_t report = 0) const;
    // One cell of a recorded report by row and column name ("<null>", or "<no column>").
    std::string Cell(size_t row, const std::string& column, size_t report = 0) const;
    // The caption of a control of a recorded layout.
    std::string Caption(const std::string& section, const std::string& control,
                        size_t report = 0) const;

    TempFolder Folder;
    RecordingPresenter Presenter;
    RecordingReportPresenter Reports;
    std::string ProjectPath;
};
