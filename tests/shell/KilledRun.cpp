#include "KilledRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>
#include <iostream>

#include "support/ForkAlone.h"

enmKilledRun gfn_RunUntilKilled(const std::function<void()>& run, int timeoutSeconds) {
    // Qt paints and converts images on the threads of its global pool. A child inherits the
    // pool's record of the parent's idle threads but not the threads, and would wait for them
    // forever: the pool lets its threads go first, and the child starts its own.
    QThreadPool::globalInstance()->waitForDone();
    if (!gfn_WaitUntilAlone()) {
        std::cerr << "another thread still runs: a forked child could wait on a lock it held\n";
        return enmKilledRun::Failed;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        return enmKilledRun::Failed;
    }
    if (pid == 0) {
        run();
        _exit(0);
    }
    int status = 0;
    if (!gfn_WaitForChild(pid, timeoutSeconds, status)) {
        return enmKilledRun::TimedOut;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return enmKilledRun::Killed;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? enmKilledRun::Finished
                                                         : enmKilledRun::Failed;
}

void PrintTo(enmKilledRun run, std::ostream* out) {
    static const char* const names[] = {
        "Killed", "Finished (the run ended without reaching the moment it was to be killed at)",
        "Failed (the child died otherwise)", "TimedOut (the child waited and was killed)"};
    *out << names[static_cast<int>(run)];
}

void gsb_KillThisProcess() {
    kill(getpid(), SIGKILL);
    for (;;) {
        pause();
    }
}

int KillAtBox::Show(const std::string& /*title*/, const std::string& text, int style) {
    if (text.find(m_Fragment) != std::string::npos) {
        gsb_KillThisProcess();
    }
    std::cerr << "box: " << text << "\n";
    return gfn_DefaultButton(style);
}
