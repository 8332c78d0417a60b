#pragma once
// A clock that only moves when told: tasks run in time order (in order of scheduling at
// equal times) and time jumps to each task's moment.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class VirtualClock {
  public:
    using Task = std::function<void()>;

    int64_t Now() const { return m_Now; }
    // Schedules a task delayUs from now and returns its id.
    uint64_t After(int64_t delayUs, Task task);
    void Cancel(uint64_t id);
    // Runs every task due within the next spanUs, then stands at the end of the span.
    void RunFor(int64_t spanUs);
    // Runs tasks until done() holds, no task is left, or the next task lies beyond
    // limitUs from now. True when done() holds.
    bool RunUntil(const std::function<bool()>& done, int64_t limitUs);
    bool Idle() const { return m_Tasks.empty(); }

  private:
    bool sb_RunNext(int64_t until);

    int64_t m_Now = 0;
    uint64_t m_NextId = 1;
    std::map<std::pair<int64_t, uint64_t>, Task> m_Tasks;
    std::map<uint64_t, int64_t> m_TimeOf;
};
