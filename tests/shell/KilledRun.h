#pragma once
// The program killed while it shows a window, as a user's machine may end it (a power cut,
// kill -9): what it has not written by then never reaches the disk, and what the file holds
// afterwards is what the user finds at the next start.
//
// The run goes in a forked child, which kills itself at the chosen moment; the parent then
// looks at the files the child left:
//
//   parent                               child (fork)
//   gfn_RunUntilKilled(run)         -->  run(): main window, File, New ...
//                                          a dialog or box opens: gsb_KillThisProcess()
//   Killed: look at the file        <--
//
// The child starts from the parent's state at the fork, without the parent's threads: the
// test makes its threads (a simulated unit's line) in the child, and the parent holds no
// project file open then. The
// child never returns into the test framework: it is killed, or leaves with _exit.
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/MessagePresenter.h"

enum class enmKilledRun {
    Killed,    // the child killed itself where the test meant it to
    Finished,  // run returned without reaching that point
    Failed,    // the child died otherwise
    TimedOut,  // the child did not end in time: it waited on something (it is killed then)
};
// Names the outcome in a failure message.
void PrintTo(enmKilledRun run, std::ostream* out);

// Runs run in a forked child and waits for its end, at most timeoutSeconds. A run must end by
// itself wherever the moment it waits for does not come (a dialog it opened is closed again
// after its act), so that it comes back Finished at once rather than TimedOut.
enmKilledRun gfn_RunUntilKilled(const std::function<void()>& run, int timeoutSeconds = 120);

// Ends this process at once with SIGKILL: no destructor, buffer or handler runs.
[[noreturn]] void gsb_KillThisProcess();

// A presenter for the child: kills the process when a box whose text contains fragment is
// shown; any other box is answered with its default button and written to standard error.
class KillAtBox : public IMessagePresenter {
  public:
    explicit KillAtBox(std::string fragment) : m_Fragment(std::move(fragment)) {}
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override {}

  private:
    std::string m_Fragment;
};
