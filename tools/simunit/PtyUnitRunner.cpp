/*
 * Moves bytes between a terminal line and the simulated unit through one queue of tasks ordered by
 * time. Bytes read from the line are queued for the unit at their paced moments, and the unit's
 * replies and delayed turns come back into the same queue. Run works the queue on one thread;
 * other threads reach it through an eventfd that ends the poll. m_Now holds the moment from which
 * new delays are counted.
 */
#include "PtyUnitRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace {

int64_t fn_MonoNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

std::runtime_error fn_SysError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

void sb_MakeRaw(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
}

}  // namespace

PtyUnitRunner::PtyUnitRunner(int32_t baud, int32_t bitsPerChar) {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&m_Fd, &m_KeepFd, name, &raw, nullptr) != 0) {
        throw fn_SysError("openpty");
    }
    m_DevicePath = name;
    sb_Init(baud, bitsPerChar);
}

PtyUnitRunner::PtyUnitRunner(const std::string& device, int32_t baud, int32_t bitsPerChar) {
    m_Fd = open(device.c_str(), O_RDWR | O_NOCTTY);
    if (m_Fd < 0) {
        throw fn_SysError(device);
    }
    sb_MakeRaw(m_Fd);
    m_DevicePath = device;
    sb_Init(baud, bitsPerChar);
}

void PtyUnitRunner::sb_Init(int32_t baud, int32_t bitsPerChar) {
    m_StartNs = fn_MonoNs();
    m_Now = m_StartNs;
    fcntl(m_Fd, F_SETFL, fcntl(m_Fd, F_GETFL) | O_NONBLOCK);
    m_WakeFd = eventfd(0, EFD_NONBLOCK);
    if (m_WakeFd < 0) {
        throw fn_SysError("eventfd");
    }
    m_TimerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK);
    if (m_TimerFd < 0) {
        throw fn_SysError("timerfd_create");
    }
    // At 19200 baud and 11 bits this gives 11,000,000,000 / 19200 = 572,916 ns for each byte.
    m_CharNs = baud > 0 ? int64_t{bitsPerChar} * 1'000'000'000 / baud : 0;
    m_Unit = std::make_unique<SimUnit>(
        [this](const SimUnit::Bytes& bytes) {
            for (uint8_t c : bytes) {
                // A byte starts when the one before it has left, or now if the line is idle: three
                // bytes handed over together leave one, two and three character times from m_Now.
                m_OutFree = std::max(m_OutFree, m_Now) + m_CharNs;
                sb_At(m_OutFree, [this, c] { sb_Write(c); });
            }
        },
        [this](int64_t delayUs, Task task) { sb_At(m_Now + delayUs * 1000, std::move(task)); });
}

PtyUnitRunner::~PtyUnitRunner() {
    for (int fd : {m_Fd, m_KeepFd, m_WakeFd, m_TimerFd}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void PtyUnitRunner::sb_At(int64_t timeNs, Task task) {
    // The sequence number keeps tasks of the same moment in the order they were added, which holds
    // bytes in order when pacing is off.
    m_Tasks.emplace(std::make_pair(timeNs, m_Seq++), std::move(task));
}

void PtyUnitRunner::Stop() {
    // The flag is set before the wake-up, so the loop finds it when poll returns.
    m_Stop = true;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_WakeFd, &one, sizeof one);
}

void PtyUnitRunner::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(m_PostLock);
        m_Posted.push_back(std::move(task));
    }
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_WakeFd, &one, sizeof one);
}

void PtyUnitRunner::sb_RunPosted() {
    uint64_t count = 0;
    // The counter is cleared before the list is taken, so a task posted after the swap wakes the
    // loop again.
    [[maybe_unused]] ssize_t n = read(m_WakeFd, &count, sizeof count);
    std::vector<Task> tasks;
    {
        std::lock_guard<std::mutex> lock(m_PostLock);
        // The tasks run outside the lock and may therefore call Post themselves.
        tasks.swap(m_Posted);
    }
    m_Now = fn_MonoNs();
    for (Task& t : tasks) {
        t();
    }
}

// Tasks run at their own moment, so that pacing does not drift when the loop wakes late.
void PtyUnitRunner::sb_RunDue() {
    const int64_t now = fn_MonoNs();
    while (!m_Tasks.empty() && m_Tasks.begin()->first.first <= now) {
        // The task leaves the map before it runs, because it may add tasks or clear the map.
        auto node = m_Tasks.extract(m_Tasks.begin());
        m_Now = node.key().first;
        const int64_t late = now - m_Now;
        ++StepsRun;
        StepsLateNs += late;
        if (late > StepLateMaxNs.load()) {
            StepLateMaxNs = late;
        }
        node.mapped()();
    }
}

// Sets the timer to the first task's moment as an absolute time, or turns it off.
void PtyUnitRunner::sb_ArmTimer() {
    const int64_t due = m_Tasks.empty() ? 0 : m_Tasks.begin()->first.first;
    if (due == m_ArmedNs) {
        return;
    }
    // A time left at zero disarms the timer.
    itimerspec at{};
    at.it_value.tv_sec = due / 1'000'000'000;
    at.it_value.tv_nsec = due % 1'000'000'000;
    if (timerfd_settime(m_TimerFd, TFD_TIMER_ABSTIME, &at, nullptr) != 0) {
        throw fn_SysError("timerfd_settime");
    }
    m_ArmedNs = due;
}

void PtyUnitRunner::HangUpAfter(uint64_t bytes, std::function<void()> first) {
    m_BeforeHangUp = std::move(first);
    m_HangUpAt = bytes;
    if (bytes == 0) {
        Post([this] { sb_HangUp(); });
    }
}

// The bytes the unit was still to see or send go with the line.
void PtyUnitRunner::sb_HangUp() {
    if (m_BeforeHangUp) {
        // The callback is emptied as it is taken, so a second hang-up cannot run it again.
        std::exchange(m_BeforeHangUp, Task{})();
    }
    // Descriptors become -1, which poll ignores, so the loop still serves posted tasks after the
    // hang-up.
    for (int* fd : {&m_Fd, &m_KeepFd}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    m_Tasks.clear();
    HungUp = true;
}

void PtyUnitRunner::sb_ReadLine() {
    uint8_t buf[512];
    const ssize_t n = read(m_Fd, buf, sizeof buf);
    if (n <= 0) {
        return;
    }
    const int64_t now = fn_MonoNs();
    BytesFromPc += static_cast<uint64_t>(n);
    // The read that reaches the limit is dropped whole: with a limit of 10 and 8 bytes counted, a
    // read of 5 passes nothing on.
    if (BytesFromPc >= m_HangUpAt) {
        sb_HangUp();
        return;
    }
    for (ssize_t i = 0; i < n; ++i) {
        m_InFree = std::max(m_InFree, now) + m_CharNs;
        const uint8_t c = buf[i];
        sb_At(m_InFree, [this, c] { m_Unit->Receive(&c, 1); });
    }
}

void PtyUnitRunner::sb_Write(uint8_t c) {
    if (write(m_Fd, &c, 1) == 1) {
        ++BytesToPc;
    }
}

void PtyUnitRunner::Run() {
    // The kernel may delay a thread's sleeps by its timer slack, 50 µs by default; 1 ns keeps
    // wake-ups close to the byte moments.
    prctl(PR_SET_TIMERSLACK, 1UL);
    while (!m_Stop) {
        sb_RunDue();
        sb_ArmTimer();
        // One sleep until the line has bytes, a task is posted or the timer reaches the
        // next task's moment; a task already due (0 is never a moment) runs at once.
        pollfd fds[3] = {{m_Fd, POLLIN, 0}, {m_WakeFd, POLLIN, 0}, {m_TimerFd, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0 && errno != EINTR) {
            throw fn_SysError("poll");
        }
        if ((fds[2].revents & POLLIN) != 0) {
            uint64_t expiries = 0;
            [[maybe_unused]] ssize_t n = read(m_TimerFd, &expiries, sizeof expiries);
            // An expired timer counts as off; otherwise a new task with the same moment would look
            // armed already and poll could sleep past it.
            m_ArmedNs = 0;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            sb_ReadLine();
        }
        if ((fds[1].revents & POLLIN) != 0) {
            sb_RunPosted();
        }
    }
}
