#pragma once
// A test that forks a child must fork while its thread is the process's only one. A thread
// that has finished its work may still be ending: while it gives its memory back it holds the
// allocator's locks, and a child forked then finds them held for ever (the sanitizers'
// allocator, unlike the C library's, does not take its locks around a fork). The child then
// waits in its first allocation, and the test fails on its time limit.
//
//   parent: a Qt pool thread ends ... gfn_WaitUntilAlone() ... fork()
//                                        (returns once /proc/self/task holds one thread)

#include <sys/types.h>

#include <functional>

// Waits, at most a few seconds, until the calling thread is the process's only one; true when
// it is.
bool gfn_WaitUntilAlone();

// Runs body in a forked child (once alone, as above) that the system ends when it has not
// ended within seconds: far beyond any open or write, so that only a wait for ever reaches it.
// True when the child ended in time with every expectation met (it prints those it missed);
// a child that waited fails the calling test.
bool gfn_EndsInTime(const std::function<void()>& body, unsigned seconds = 60);

// Waits for the forked child pid to end, at most seconds: a child still running then is killed
// (SIGKILL) and reaped. True when it ended by itself, with its wait status in status.
bool gfn_WaitForChild(pid_t pid, int seconds, int& status);
