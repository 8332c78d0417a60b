#include "support/FileLimitRun.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ForkAlone.h"

void PrintTo(enmLimitedRun run, std::ostream* out) {
    static const char* const names[] = {
        "Stopped", "Finished (no write went beyond the limit)",
        "Failed (the work failed, or the child died otherwise or did not end in time)"};
    *out << names[static_cast<int>(run)];
}

enmLimitedRun gfn_RunToFileLimit(long limit, const std::function<int()>& work) {
    // No other thread may hold a lock the child needs (ForkAlone.h).
    (void)gfn_WaitUntilAlone();
    const pid_t pid = fork();
    if (pid < 0) {
        return enmLimitedRun::Failed;
    }
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
            _exit(2);
        }
        _exit(work() == 0 ? 0 : 3);
    }
    // Far beyond any run of the data layer: a child that waits for ever fails the run.
    constexpr int kLimitSeconds = 60;
    int status = 0;
    if (!gfn_WaitForChild(pid, kLimitSeconds, status)) {
        return enmLimitedRun::Failed;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) {
        return enmLimitedRun::Stopped;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? enmLimitedRun::Finished
                                                         : enmLimitedRun::Failed;
}
