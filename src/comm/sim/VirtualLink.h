#pragma once
// The in-process test line: the driver's port and link timers on a virtual clock, wired to
// a simulated unit. Each byte takes one character time on the line in either direction.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/CommLink.h"
#include "comm/clsCommDrv.h"
#include "comm/sim/SimUnit.h"
#include "comm/sim/VirtualClock.h"

// One character of 11 bits (start, 8 data, parity, stop) at 19200 baud, in microseconds.
inline constexpr int64_t kCharUs19200_8E1 = 11 * 1'000'000 / 19200;

class VirtualLink : public ICommPort, public ICommTimers {
  public:
    struct Write {
        int64_t TimeUs;
        std::vector<uint8_t> Bytes;
    };
    struct TimerEvent {
        int64_t TimeUs;
        int16_t TimerNo;
        char What;  // 'S' started, 'X' stopped, 'F' fired
    };

    VirtualLink(clsCommDrv& drv, VirtualClock& clock, int64_t charUs = kCharUs19200_8E1);

    SimUnit& Unit() { return m_Unit; }

    void Open(const typPortSettings& settings) override;
    void Output(const uint8_t* bytes, size_t count) override;
    size_t InBufferCount() override;
    uint8_t Input() override;
    std::string DeviceName() const override { return Device; }
    void StartTimer(int16_t timerNo, int32_t intervalMs) override;
    void StopTimer(int16_t timerNo) override;

    bool TimerRunning(int16_t timerNo) const;
    // Stops every link timer, as unloading the communication dialog does.
    void StopAllTimers();
    // Every byte the PC wrote, in order.
    std::vector<uint8_t> PcBytes() const;
    // The times at which the PC wrote the one-byte control c.
    std::vector<int64_t> PcControlTimes(uint8_t c) const;
    // Feeds bytes to the PC as if the unit had sent them, bypassing the simulated unit.
    void InjectToPc(const std::vector<uint8_t>& bytes);

    bool PortOpen = false;
    typPortSettings Opened;
    // While not empty, Open fails with this cause, as for a device that is not there.
    std::string OpenFault;
    // The device the line stands for, as the messages name it.
    std::string Device;
    std::vector<Write> PcWrites;
    std::vector<TimerEvent> TimerLog;

  private:
    void sb_ToUnit(uint8_t c);
    void sb_ToPc(uint8_t c);

    clsCommDrv& m_Drv;
    VirtualClock& m_Clock;
    int64_t m_CharUs;
    SimUnit m_Unit;
    std::vector<uint8_t> m_In;
    size_t m_InPos = 0;
    int64_t m_PcLineFree = 0;
    int64_t m_UnitLineFree = 0;
    std::array<uint64_t, kLinkTimerCount> m_TimerIds{};
};
