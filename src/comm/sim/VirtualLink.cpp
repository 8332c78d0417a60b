/*
 * Stands in for the serial port and the link timers of the driver, with all delays placed on one
 * VirtualClock. Bytes from Output travel to the simulated unit, and the unit's answers travel back
 * into m_In, where each arrival raises a receive event in the driver. Nothing arrives and no timer
 * fires until the owner of the clock runs it. PcWrites and TimerLog record what the driver did and
 * when.
 */
#include "comm/sim/VirtualLink.h"

#include <algorithm>

#include "platform/RuntimeFault.h"

// The unit's writer and scheduler hold this, and the driver and clock are kept by reference, so
// the link must stay in place and both must outlive its use.
VirtualLink::VirtualLink(clsCommDrv& drv, VirtualClock& clock, int64_t charUs)
    : m_Drv(drv),
      m_Clock(clock),
      m_CharUs(charUs),
      m_Unit(
          [this](const SimUnit::Bytes& bytes) {
              for (uint8_t c : bytes) {
                  sb_ToPc(c);
              }
          },
          [this](int64_t delayUs, std::function<void()> task) {
              m_Clock.After(delayUs, std::move(task));
          }) {}

void VirtualLink::Open(const typPortSettings& settings) {
    // The fault is tested first, so a failed Open leaves Opened and PortOpen unchanged.
    if (!OpenFault.empty()) {
        throw RuntimeFault(kFaultPortOpen, OpenFault);
    }
    Opened = settings;
    PortOpen = true;
}

void VirtualLink::Output(const uint8_t* bytes, size_t count) {
    if (!PortOpen) {
        throw RuntimeFault(kFaultPortIo, OpenFault.empty() ? "Port is not open" : OpenFault);
    }
    // Records the write as one entry with the time of the call, not the time its bytes arrive.
    PcWrites.push_back({m_Clock.Now(), std::vector<uint8_t>(bytes, bytes + count)});
    for (size_t i = 0; i < count; ++i) {
        sb_ToUnit(bytes[i]);
    }
}

// A byte reaches the far end one character time after the line is free to carry it.
void VirtualLink::sb_ToUnit(uint8_t c) {
    // Bytes queue behind one another: at 572 us per character, three bytes written at time 0
    // arrive at 572, 1144 and 1716. On a line idle since then, a byte written at 10000 arrives at
    // 10572. Each direction has its own free time, so traffic one way does not delay the other.
    m_PcLineFree = std::max(m_PcLineFree, m_Clock.Now()) + m_CharUs;
    m_Clock.After(m_PcLineFree - m_Clock.Now(), [this, c] { m_Unit.Receive(&c, 1); });
}

void VirtualLink::sb_ToPc(uint8_t c) {
    m_UnitLineFree = std::max(m_UnitLineFree, m_Clock.Now()) + m_CharUs;
    m_Clock.After(m_UnitLineFree - m_Clock.Now(), [this, c] {
        // The byte must be in m_In before the event is raised, so that the driver can read it from
        // within the handler.
        m_In.push_back(c);
        gsb_EvtHdl(m_Drv, kCommEvReceive);
    });
}

// Uses the same line as the unit's answers, so injected bytes wait behind those already on their
// way.
void VirtualLink::InjectToPc(const std::vector<uint8_t>& bytes) {
    for (uint8_t c : bytes) {
        sb_ToPc(c);
    }
}

// Bytes that were read stay in m_In; only m_InPos moves, and the difference is what still waits.
size_t VirtualLink::InBufferCount() {
    return m_In.size() - m_InPos;
}

uint8_t VirtualLink::Input() {
    if (m_InPos >= m_In.size()) {
        throw RuntimeFault(kFaultPortIo, "No byte waiting");
    }
    return m_In[m_InPos++];
}

// Starting a running timer restarts it, which logs 'X' and then 'S'. timerNo is used as an index
// without a check, so it must lie between 0 and kLinkTimerCount - 1.
void VirtualLink::StartTimer(int16_t timerNo, int32_t intervalMs) {
    StopTimer(timerNo);
    TimerLog.push_back({m_Clock.Now(), timerNo, 'S'});
    const auto no = static_cast<size_t>(timerNo);
    // Milliseconds become microseconds; widening first keeps long intervals from overflowing, as
    // 3,000,000 ms would in 32 bits.
    m_TimerIds[no] = m_Clock.After(int64_t{intervalMs} * 1000, [this, timerNo, no] {
        // Cleared before the driver is told, because 0 means not running: the handler may then
        // start the same timer again without a false 'X' in the log.
        m_TimerIds[no] = 0;
        TimerLog.push_back({m_Clock.Now(), timerNo, 'F'});
        m_Drv.Err_Timeout(timerNo);
    });
}

void VirtualLink::StopTimer(int16_t timerNo) {
    const auto no = static_cast<size_t>(timerNo);
    // Clock ids begin at 1, so 0 is free to mean a stopped timer. Stopping one that is not running
    // logs nothing.
    if (m_TimerIds[no] != 0) {
        m_Clock.Cancel(m_TimerIds[no]);
        m_TimerIds[no] = 0;
        TimerLog.push_back({m_Clock.Now(), timerNo, 'X'});
    }
}

bool VirtualLink::TimerRunning(int16_t timerNo) const {
    return m_TimerIds[static_cast<size_t>(timerNo)] != 0;
}

void VirtualLink::StopAllTimers() {
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        StopTimer(n);
    }
}

std::vector<uint8_t> VirtualLink::PcBytes() const {
    std::vector<uint8_t> all;
    for (const Write& w : PcWrites) {
        all.insert(all.end(), w.Bytes.begin(), w.Bytes.end());
    }
    return all;
}

// Only writes of exactly one byte count, so a byte of the same value inside a frame is not
// mistaken for a control.
std::vector<int64_t> VirtualLink::PcControlTimes(uint8_t c) const {
    std::vector<int64_t> times;
    for (const Write& w : PcWrites) {
        if (w.Bytes.size() == 1 && w.Bytes[0] == c) {
            times.push_back(w.TimeUs);
        }
    }
    return times;
}
