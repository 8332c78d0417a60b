#pragma once
// Runs the simulated unit on a terminal device in real time. It either makes a
// pseudo-terminal pair, working on the master side and offering the other side's path to
// the program, or works on a given device. A pseudo-terminal has no line rate of its own,
// so the runner paces both directions: each byte takes one character time of the chosen
// rate before the unit sees it or the program can read it. The runner sleeps in one poll()
// until bytes arrive, a task is posted or the next byte's moment comes; that moment is an
// absolute deadline on a timer, so a late wake-up never shifts the bytes after it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "comm/sim/SimUnit.h"

class PtyUnitRunner {
  public:
    // Makes a pseudo-terminal pair. bitsPerChar 11 is 8 data bits, parity and one stop
    // bit with the start bit; baud 0 turns pacing off.
    explicit PtyUnitRunner(int32_t baud = 19200, int32_t bitsPerChar = 11);
    // Works on an existing device, opened raw.
    PtyUnitRunner(const std::string& device, int32_t baud, int32_t bitsPerChar);
    ~PtyUnitRunner();
    PtyUnitRunner(const PtyUnitRunner&) = delete;
    PtyUnitRunner& operator=(const PtyUnitRunner&) = delete;

    // The device the program opens (the other side of the pair, or the given device).
    const std::string& DevicePath() const { return m_DevicePath; }
    // The unit; set it up before Run, or through Post while it runs.
    SimUnit& Unit() { return *m_Unit; }

    // Serves the line until Stop. Runs on the calling thread.
    void Run();
    // Safe from any thread and from a signal handler.
    void Stop();
    // Runs task on the runner's thread.
    void Post(std::function<void()> task);
    // For the unit's own turns, on the runner's thread: a task delayUs from now, and now.
    void After(int64_t delayUs, std::function<void()> task) {
        sb_At(m_Now + delayUs * 1000, std::move(task));
    }
    // Microseconds since the runner was made: the unit's clock runs from its start.
    int64_t NowUs() const { return (m_Now - m_StartNs) / 1000; }
    // Closes the line from the unit's side, as a device that is pulled or switched off, once
    // the runner has read at least bytes bytes of the program's (0: at once). The program's
    // side then hangs up, and a pseudo-terminal's device path is gone. first, when given, runs
    // on the runner's thread just before the line closes: a test removes there the stable name
    // it gave the device, as a pulled adapter's name goes, so that the name never leads to the
    // next pseudo-terminal that takes the freed number. Safe from any thread.
    void HangUpAfter(uint64_t bytes, std::function<void()> first = {});

    // True once the line is closed from the unit's side (after HangUpAfter's first ran).
    std::atomic<bool> HungUp{false};
    std::atomic<uint64_t> BytesFromPc{0};
    std::atomic<uint64_t> BytesToPc{0};
    // How late the paced steps ran after their moments: count, sum and largest, in ns.
    std::atomic<uint64_t> StepsRun{0};
    std::atomic<int64_t> StepsLateNs{0};
    std::atomic<int64_t> StepLateMaxNs{0};

  private:
    using Task = std::function<void()>;
    void sb_Init(int32_t baud, int32_t bitsPerChar);
    void sb_At(int64_t timeNs, Task task);
    void sb_RunDue();
    void sb_ArmTimer();
    void sb_ReadLine();
    void sb_RunPosted();
    void sb_Write(uint8_t c);
    void sb_HangUp();

    int m_Fd = -1;
    int m_KeepFd = -1;  // the pair's other side, held so the line never hangs up
    int m_WakeFd = -1;
    int m_TimerFd = -1;
    int64_t m_ArmedNs = 0;  // the deadline the timer is set to; 0 when it is off
    std::string m_DevicePath;
    int64_t m_CharNs = 0;
    int64_t m_StartNs = 0;
    int64_t m_Now = 0;  // the moment of the task running, or of the last read
    int64_t m_InFree = 0;
    int64_t m_OutFree = 0;
    uint64_t m_Seq = 0;
    std::map<std::pair<int64_t, uint64_t>, Task> m_Tasks;
    std::unique_ptr<SimUnit> m_Unit;
    std::mutex m_PostLock;
    std::vector<Task> m_Posted;
    std::atomic<bool> m_Stop{false};
    Task m_BeforeHangUp;  // set before m_HangUpAt, which publishes it to the runner's thread
    std::atomic<uint64_t> m_HangUpAt{UINT64_MAX};
};
