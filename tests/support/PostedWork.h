#pragma once
// What a test posted to the event loop and never ran: a deferred call, a queued signal, a
// deferred delete. A box shown from there would otherwise come in the next test of a run of
// the whole program, or in none when each test has a process of its own. So a test's box
// recorder runs it before it checks the boxes (RecordingPresenter), and the test programs'
// main runs it again when each test ends (PostedWorkListener), where a box goes to the
// stray-box guard and fails the test that posted it.
//
// The support library uses no Qt: the main of the programs that link Qt installs the runner.
#include <gtest/gtest.h>

using PostedWorkRunner = void (*)();

// Installs the runner; nullptr (the programs without an event loop) runs nothing.
void gsb_SetPostedWorkRunner(PostedWorkRunner runner);
// Installs the runner of the program's event loop, if it has one: each main library under
// support/main/ defines it for the programs that link it.
void gsb_InstallPostedWorkRunner();
// Runs what was posted, as far as the installed runner reaches; a run inside a run (a
// recorder that a deferred delete destroys) adds nothing.
void gsb_RunPostedWork();

// Ends each test by running what it posted, while the test is still the current one.
class PostedWorkListener : public testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const testing::TestInfo&) override { gsb_RunPostedWork(); }
};

// Appends a PostedWorkListener to the run's listeners, as the test programs' main does.
void gsb_AppendPostedWorkListener();
// The listener that the main appended, or nullptr in a program without it.
PostedWorkListener* gfn_PostedWorkListener();
