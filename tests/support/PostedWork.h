#pragma once
// What a test posted to the event loop and never ran: a deferred call, a queued signal, a
// deferred delete, a timer still running. A box shown from there would otherwise come in the
// next test of a run of the whole program, or in none when each test has a process of its own.
// So a test's box recorder runs what was posted before it checks the boxes
// (RecordingPresenter), and the test programs' main (PostedWorkListener), when each test
// ends, runs it again, waits for the timers the test started that fire once, and fails the test
// on every timer of its own still running then; a box shown meanwhile goes to the stray-box
// guard and fails the test that started it.
//
// The support library uses no Qt: the main of the programs that link Qt installs the event
// loop's side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The event loop's side of the check.
class IPostedWork {
  public:
    virtual ~IPostedWork() = default;
    // A test starts: the timers running now are none of its own.
    virtual void TestStarts() = 0;
    // Runs what was posted, as far as the event loop reaches.
    virtual void Run() = 0;
    // Waits for the test's own timers that fire once, each until it fires, and names every
    // timer of the test still running afterwards.
    virtual std::vector<std::string> WaitForTimers() = 0;
};

// Installs the event loop's side; nullptr (the programs without an event loop) runs nothing.
void gsb_SetPostedWork(IPostedWork* work);
// Installs the side of the program's event loop, if it has one: each main library under
// support/main/ defines it for the programs that link it.
void gsb_InstallPostedWorkRunner();
// Runs what was posted, as far as the installed side reaches; a run inside a run (a recorder
// that a deferred delete destroys) adds nothing.
void gsb_RunPostedWork();

// Starts each test by noting the timers running, and ends it by running what it posted and
// waiting for its timers, while the test is still the current one: a timer it leaves running
// fails it.
class PostedWorkListener : public testing::EmptyTestEventListener {
  public:
    void OnTestStart(const testing::TestInfo&) override;
    void OnTestEnd(const testing::TestInfo&) override;
};

// Appends a PostedWorkListener to the run's listeners, as the test programs' main does.
void gsb_AppendPostedWorkListener();
// The listener that the main appended, or nullptr in a program without it.
PostedWorkListener* gfn_PostedWorkListener();
