/*
 * Keeps pending tasks in a map ordered by due time and then by id, with m_TimeOf leading from an
 * id back to its time so that Cancel can find the entry. Both maps change together. Time moves
 * only in sb_RunNext, to the task being run, and at the end of RunFor.
 */
#include "comm/sim/VirtualClock.h"

uint64_t VirtualClock::After(int64_t delayUs, Task task) {
    const uint64_t id = m_NextId++;
    // A negative delay counts as zero, so no task can be placed in the past and pull the clock
    // back.
    const int64_t at = m_Now + (delayUs < 0 ? 0 : delayUs);
    m_Tasks.emplace(std::make_pair(at, id), std::move(task));
    m_TimeOf.emplace(id, at);
    return id;
}

// An id that has already run or been cancelled is no longer in m_TimeOf and is ignored.
void VirtualClock::Cancel(uint64_t id) {
    auto it = m_TimeOf.find(id);
    if (it == m_TimeOf.end()) {
        return;
    }
    m_Tasks.erase(std::make_pair(it->second, id));
    m_TimeOf.erase(it);
}

bool VirtualClock::sb_RunNext(int64_t until) {
    if (m_Tasks.empty() || m_Tasks.begin()->first.first > until) {
        return false;
    }
    // The task leaves both maps and the clock moves before it runs, so it may schedule or cancel
    // others freely, and its own After calls count from its due time.
    auto node = m_Tasks.extract(m_Tasks.begin());
    m_TimeOf.erase(node.key().second);
    m_Now = node.key().first;
    node.mapped()();
    return true;
}

// Tasks added while running are included if they fall within the span: in RunFor(100), a task at
// 60 that schedules another 40 later sees it run at 100.
void VirtualClock::RunFor(int64_t spanUs) {
    const int64_t until = m_Now + spanUs;
    while (sb_RunNext(until)) {
    }
    m_Now = until;
}

// done() is tested before the first task and after each one. On failure the clock stays at the
// last task run rather than moving to the limit.
bool VirtualClock::RunUntil(const std::function<bool()>& done, int64_t limitUs) {
    const int64_t until = m_Now + limitUs;
    while (!done()) {
        if (!sb_RunNext(until)) {
            return false;
        }
    }
    return true;
}
