#pragma once
// Waiting on a process a test started: long enough that only a hung process is given up on.
// A sanitized build of the program on a machine whose cores are all busy (the sanitizer stage
// runs a test program's shares beside the builds of the others) has taken several times its
// usual time: a take of the large sample, some 5 s there, went past a 30 s wait. Given up on,
// the process is killed, so that a test never reads a file it is still writing.
#include <gtest/gtest.h>

#include <QProcess>

// What a test waits for a started process to end, in milliseconds: under ctest's own limit
// for a test (300 s), which then names the test that hung.
constexpr int kProcessHangMs = 240000;

// Waits for the process to end: true when it did. When it did not, the failure names it, and it
// is killed and waited for.
inline bool gfn_WaitForExit(QProcess& process) {
    if (process.waitForFinished(kProcessHangMs)) {
        return true;
    }
    ADD_FAILURE() << process.program().toStdString() << " did not end within "
                  << kProcessHangMs / 1000 << " s: " << process.errorString().toStdString();
    process.kill();
    process.waitForFinished(kProcessHangMs);
    return false;
}

// The exit code of the process once it has ended; -1 when it crashed, or did not end and was
// killed. (QProcess tells a process still running as a normal exit with code 0.)
inline int gfn_ExitCodeOf(QProcess& process) {
    const bool ended = gfn_WaitForExit(process);
    return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
