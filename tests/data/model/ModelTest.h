#pragma once
// A program folder with a small master database (the messages the model shows or logs) and a
// new project file open in g_ProjectDb, with helpers to put rows into it and to read the
// database error log.
#include <string>
#include <vector>

#include "support/DataTest.h"

class ModelTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;

    // Runs statements on the open project directly.
    static void Exec(const std::string& sql);
    // One KZ unit with its eight slots; one SF unit of a KZ unit with its ten slots.
    static void AddKz(int kz);
    static void AddSf(int sf, int kz);
    // The system row with its operating type.
    static void AddSystem(int runType);

    // The lines of Teron.log.
    std::vector<std::string> LogLines() const;
    // The texts of the message boxes shown so far.
    BoxTexts Shown() const { return Presenter.Texts(); }
};
