#pragma once
// Stand-ins for the link driver's callers: an error sink that records each failure and
// ends the operation as the program does, and a sequencer that sends a list of texts one
// per exchange and records the unit's replies.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "comm/CommLink.h"
#include "comm/clsCommDrv.h"

class RecordingCommErrors : public ICommErrorSink {
  public:
    struct Error {
        uint8_t Code;
        uint8_t SndState;
        uint8_t RcvState;
        uint8_t RcvChar;
        int64_t TimeUs;
        // The driver's description of a port fault at that moment (with a driver).
        std::string PortFault;
    };

    // With a driver and timers, each failure ends the operation: the timer gate closes,
    // the driver is reset and the link timers stop.
    RecordingCommErrors() = default;
    RecordingCommErrors(clsCommDrv& drv, ICommTimers& timers) : m_Drv(&drv), m_Timers(&timers) {}

    void ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) override;

    std::vector<Error> Errors;
    // The time stamp of each failure; none when unset.
    std::function<int64_t()> Clock;

  private:
    clsCommDrv* m_Drv = nullptr;
    ICommTimers* m_Timers = nullptr;
};

class ScriptedSequencer : public ICommNoticeSink {
  public:
    explicit ScriptedSequencer(clsCommDrv& drv) : m_Drv(drv) {}

    // Sends the next text of ToSend; when none is left the script is done and OnDone runs.
    // False when the driver refused the text.
    bool SendNext();
    void EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length) override;

    std::deque<std::vector<uint8_t>> ToSend;
    std::vector<std::vector<uint8_t>> Frames;
    int Eots = 0;
    bool Done = false;
    std::function<void()> OnDone;

  private:
    clsCommDrv& m_Drv;
};
