#pragma once
// The program as main.cpp starts it, offscreen: a program folder with the delivered master
// database and device pictures, a project made through the model's compound edits (KZ unit 1
// with a music source on slot 3 and RM 1 on slot 1, SF unit 1 with an amplifier on slot 1)
// reopened at start, the program's wiring (ProgramWiring) and the real main window with every
// dialog it registers. Only the message boxes go to a recorder, and the serial device is a
// pseudo-terminal of the test's own.
#include <gtest/gtest.h>

#include <memory>

#include "shell/ProgramWiring.h"
#include "shell/frmMain.h"
#include "support/PrivatePty.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

class ProgramFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the wiring and the main window and loads the project. Installed holds the
    // presenter the wiring installed before the recorder took its place.
    void Start();

    TempFolder Folder;
    PrivatePty Pty;
    RecordingPresenter Presenter;
    IMessagePresenter* Installed = nullptr;
    std::unique_ptr<ProgramWiring> Wiring;
    std::unique_ptr<frmMain> Window;
};
