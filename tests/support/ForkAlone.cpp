/*
 * Polls /proc until the process has one thread, then forks a child whose run is bounded twice: by
 * its own alarm and by the parent's polling wait. Expectations that fail in the child are recorded
 * in the child's copy of the test state, so the parent learns of them only through the exit code,
 * 0 or 1.
 */
#include "support/ForkAlone.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace {

long fn_ThreadCount() {
    long count = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        ++count;
    }
    return count;
}

}  // namespace

bool gfn_WaitUntilAlone() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fn_ThreadCount() > 1) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool gfn_WaitForChild(pid_t pid, int seconds, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return true;
        }
        // waitpid fails when pid is not a child still to be reaped. The status -1 reads as neither
        // exited nor signalled, so gfn_EndsInTime returns false without reporting that the child
        // waited.
        if (ended < 0) {
            status = -1;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child, so that no zombie stays behind.
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool gfn_EndsInTime(const std::function<void()>& body, unsigned seconds) {
    (void)gfn_WaitUntilAlone();
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(seconds);
        body();
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    // The child's alarm ends it; the parent's limit is only for a child that blocks the alarm.
    const bool ended = gfn_WaitForChild(pid, static_cast<int>(seconds) + 10, status);
    EXPECT_TRUE(ended && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM))
        << "the child waited";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
