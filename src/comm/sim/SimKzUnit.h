#pragma once
// The simulated main unit at the level of messages: what it answers to each text of the PC.
// It keeps a mode, a firmware version and code set, a running clock, the records written
// to it by kind and record, a history log and the results of the checks, and plays them as
// a unit does: the first log record as the reply to the log request, each further one in a
// turn of its own and then 00 01; the result frames of a started check each in a turn of
// its own; the configuration result on request, first incomplete. Faults replace the reply
// to chosen texts.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "comm/sim/SimUnit.h"

class SimKzUnit {
  public:
    using Bytes = std::vector<uint8_t>;

    // Answers through unit, bidding its own turns through schedule; now gives the time in
    // microseconds for the running clock.
    SimKzUnit(SimUnit& unit, SimUnit::Scheduler schedule, std::function<int64_t()> now);

    Bytes Answer(const Bytes& text);

    // Settings.
    uint8_t Mode = 0;
    uint8_t Major = 2;
    uint8_t Minor = 80;
    // Clock at time 0: year, month, day, hour, minute, second.
    std::array<int, 6> ClockStart = {2024, 5, 17, 14, 30, 0};
    // Records by data-kind code as written, in order of arrival.
    std::map<uint8_t, std::vector<Bytes>> Store;
    // History log payloads (16 bytes each).
    std::vector<Bytes> Log;
    // Check results: supervision-initialise frames (states), configuration payload, and the
    // 'A' frames a running supervision or connection check plays.
    std::deque<Bytes> SvIniStates;
    Bytes CnfgPayload;
    std::deque<Bytes> CheckFrames;
    // Faults: the reply to a text that starts with the key. {0x00, 0x00} refuses it; any
    // other reply (other codes, length, record) goes out as given; an empty reply is
    // silence.
    std::vector<std::pair<Bytes, Bytes>> Replace;
    bool SilentAfterLogRecord = false;
    // Every text the unit acknowledged as a clock setting.
    std::vector<Bytes> ClockSets;
    // The configuration kinds as a unit keeps them (SimKinds.h): records by number, checked
    // against the layout of the unit's variant, answered on request in its own codes. Off,
    // the unit keeps any data text and answers the requests of a kind in arrival order.
    bool UnitLayouts = true;
    // The configuration records by old code and record number.
    std::map<uint8_t, std::map<uint32_t, Bytes>> Records;

  private:
    Bytes fn_Clock() const;
    Bytes fn_Reply(const Bytes& text);
    // The unit's answer to a data text or a request of a configuration kind; empty when the
    // text is of no such kind.
    Bytes fn_KindReply(const Bytes& text);
    Bytes fn_Missing(const struct typSimKind& kind, uint8_t code, const Bytes& selector) const;
    uint8_t fn_Variant() const;
    void sb_TurnEnded();

    SimUnit& m_Unit;
    SimUnit::Scheduler m_Schedule;
    std::function<int64_t()> m_Now;
    int64_t m_ClockBaseUs = 0;
    std::map<uint8_t, size_t> m_Requests;
    std::deque<Bytes> m_OwnTurns;
    bool m_CnfgAskedOnce = false;
};

// A result record of a running check as the unit sends it: 'A' 0xFF, byte 9 the check's
// mark (0x61 supervision, 0x71 connection), then item, number, sub-item and two code bytes.
SimKzUnit::Bytes gfn_SimCheckRecord(uint8_t mark, uint8_t item, uint8_t n, uint8_t sub, uint8_t b13,
                                    uint8_t b14 = 0);
