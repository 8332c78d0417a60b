/*
 * Plays the main unit's side of the message exchange. SimUnit hands each text of the PC to Answer,
 * which tries the scripted faults first, then the configuration kinds, then the general commands.
 * Frames the unit sends unasked wait in m_OwnTurns, and sb_TurnEnded releases one at the end of
 * each turn. Written records live in two stores: Store keeps arrival order by received code,
 * Records keeps the latest payload by old code and record number.
 */
#include "comm/sim/SimKzUnit.h"

#include <chrono>

#include "comm/sim/SimKinds.h"

namespace {

const SimKzUnit::Bytes kAck = {0x00, 0x01};

bool fn_StartsWith(const SimKzUnit::Bytes& text, const SimKzUnit::Bytes& key) {
    return text.size() >= key.size() && std::equal(key.begin(), key.end(), text.begin());
}

bool fn_IsPrepCommand(uint8_t c) {
    return c == 'C' || c == 'S' || c == 'T' || c == 'U' || c == 'V' || c == 'W';
}

}  // namespace

SimKzUnit::SimKzUnit(SimUnit& unit, SimUnit::Scheduler schedule, std::function<int64_t()> now)
    : m_Unit(unit), m_Schedule(std::move(schedule)), m_Now(std::move(now)) {
    // Both handlers capture this object, so it must stay in place for as long as the unit may call
    // them.
    m_Unit.Answer = [this](const Bytes& text) { return Answer(text); };
    m_Unit.TurnEnded = [this] { sb_TurnEnded(); };
}

SimKzUnit::Bytes SimKzUnit::Answer(const Bytes& text) {
    // The first matching entry wins, so a longer key must stand before a shorter one that it
    // begins with. A replaced text never reaches fn_Reply and changes no stored state.
    for (const auto& [key, reply] : Replace) {
        if (fn_StartsWith(text, key)) {
            return reply;
        }
    }
    return fn_Reply(text);
}

SimKzUnit::Bytes SimKzUnit::fn_Clock() const {
    using namespace std::chrono;
    const auto [y, mo, d, h, mi, s] = ClockStart;
    const sys_days day = year{y} / month{static_cast<unsigned>(mo)} / d;
    // Elapsed time is cut to whole seconds before it is added. With the default start, 90.5 s
    // after the base gives 14:31:30 on 17 May 2024: year bytes 7 and 232, weekday 5, counting from
    // Sunday as 0.
    const auto t = sys_seconds{day} + hours{h} + minutes{mi} + seconds{s} +
                   duration_cast<seconds>(microseconds{m_Now() - m_ClockBaseUs});
    const auto dp = floor<days>(t);
    const year_month_day ymd{dp};
    const hh_mm_ss hms{t - dp};
    const int yr = static_cast<int>(ymd.year());
    return {0x21,
            0x3F,
            static_cast<uint8_t>(yr / 256),
            static_cast<uint8_t>(yr % 256),
            static_cast<uint8_t>(static_cast<unsigned>(ymd.month())),
            static_cast<uint8_t>(static_cast<unsigned>(ymd.day())),
            static_cast<uint8_t>(hms.hours().count()),
            static_cast<uint8_t>(hms.minutes().count()),
            static_cast<uint8_t>(hms.seconds().count()),
            static_cast<uint8_t>(weekday{dp}.c_encoding())};
}

SimKzUnit::Bytes SimKzUnit::fn_Reply(const Bytes& text) {
    if (text.size() < 2) {
        return {0x00, 0x00};
    }
    const uint8_t f = text[0];
    const uint8_t k = text[1];
    if (f == 'P' && k == 'T') {
        return {'Q', 'T', Mode};
    }
    if ((f == 'Q' && k == 'T') || (fn_IsPrepCommand(f) && k == 0)) {
        return kAck;
    }
    // An empty reply means the code belongs to no configuration kind, and the text goes on to the
    // general branches below.
    if (UnitLayouts && (f == 0x20 || f == 0x21 || f == 0x22)) {
        if (Bytes reply = fn_KindReply(text); !reply.empty()) {
            return reply;
        }
    }
    if (f == 0x22) {
        Store.erase(k);
        // Dropping the request counter too makes the next read start again at the first record.
        m_Requests.erase(k);
        return kAck;
    }
    // The weekday in the last byte is not used, since fn_Clock derives it from the date. Moving
    // the base to now makes the clock run on from the time just set. A text of another length
    // falls through and is stored like any data text.
    if (f == 0x21 && k == 0x3F && text.size() == 10) {
        ClockStart = {text[2] * 256 + text[3], text[4], text[5], text[6], text[7], text[8]};
        m_ClockBaseUs = m_Now();
        ClockSets.push_back(text);
        return kAck;
    }
    if (f == 0x21 && k == 0x10) {
        return kAck;
    }
    if (f == 0x21) {
        Store[k].emplace_back(text.begin() + 2, text.end());
        return kAck;
    }
    if (f == 0x20 && k == 0x2F) {
        return {0x21, 0x2F, Major, Minor};
    }
    if (f == 0x20 && k == 0x3F) {
        return fn_Clock();
    }
    if (f == 0x20) {
        // Each request moves on to the next stored record. Once they are used up, the reply is
        // just the two header bytes, until a 0x22 text resets the counter.
        const size_t rec = m_Requests[k]++;
        Bytes reply = {0x21, k};
        const auto it = Store.find(k);
        if (it != Store.end() && rec < it->second.size()) {
            reply.insert(reply.end(), it->second[rec].begin(), it->second[rec].end());
        }
        return reply;
    }
    if (f == 0x40 && k == 0xFF) {
        for (const Bytes& rec : Log) {
            Bytes frame = {'A', 0xFF};
            frame.insert(frame.end(), rec.begin(), rec.end());
            m_OwnTurns.push_back(frame);
        }
        // The first record is the direct reply and the rest stay queued with the acknowledgement
        // behind them. For records R1 and R2, the reply is R1, then R2 and 00 01 follow as
        // separate turns. An empty log with nothing queued is answered with 00 01 at once.
        if (!m_OwnTurns.empty()) {
            Bytes first = m_OwnTurns.front();
            m_OwnTurns.pop_front();
            if (!SilentAfterLogRecord) {
                m_OwnTurns.push_back(kAck);
            } else {
                m_OwnTurns.clear();
            }
            return first;
        }
        return kAck;
    }
    if (f == 0xA0 && (k == 0xA3 || k == 0xB3)) {
        // The configuration is reported incomplete at the first request.
        Bytes reply = {0xA3, k};
        reply.insert(reply.end(), CnfgPayload.begin(), CnfgPayload.end());
        // The size check keeps an empty payload from having its kind code overwritten by the 255,
        // and leaves the first-time flag unspent. Only the copy in the reply changes, so the next
        // request gets CnfgPayload as set.
        if (!m_CnfgAskedOnce && reply.size() > 2) {
            m_CnfgAskedOnce = true;
            reply.back() = 255;
        }
        return reply;
    }
    if (f == 0xA0 && (k == 0xA0 || k == 0xB0)) {
        for (const Bytes& states : SvIniStates) {
            Bytes frame = {0xA3, k};
            frame.insert(frame.end(), states.begin(), states.end());
            m_OwnTurns.push_back(frame);
        }
        return kAck;
    }
    if (f == 0xA0 && (k == 0xA2 || k == 0xA4)) {
        // Assigning replaces whatever is still queued, so a newly started check does not play
        // frames of an earlier one.
        m_OwnTurns.assign(CheckFrames.begin(), CheckFrames.end());
        return kAck;
    }
    // Any other 0xA0 or 0xA1 text ends the playback by dropping the queued frames. This branch
    // must stay below the specific 0xA0 cases, which it would otherwise swallow.
    if (f == 0xA0 || f == 0xA1) {
        m_OwnTurns.clear();
        return kAck;
    }
    return {0x00, 0x00};
}

uint8_t SimKzUnit::fn_Variant() const {
    return gfn_SimVariant(Major, Minor);
}

SimKzUnit::Bytes SimKzUnit::fn_KindReply(const Bytes& text) {
    const uint8_t f = text[0];
    const uint8_t code = text[1];
    const typSimKind* kind = gfn_SimKindOf(code, fn_Variant());
    // Under variant 1, code 0x61 is found in variant 0 and refused, while 0x2F is found in no
    // variant and returns empty, so fn_Reply answers it as the version request.
    if (kind == nullptr) {
        // A configuration code of the other set is no code of this unit.
        for (uint8_t v = 0; v < 3; ++v) {
            if (gfn_SimKindOf(code, v) != nullptr) {
                return {0x00, 0x00};
            }
        }
        return {};
    }
    const Bytes payload(text.begin() + 2, text.end());
    if (f == 0x22) {
        // Records uses the old code as its key whatever code arrived, so records stay reachable
        // when the firmware version selects the other code set.
        Records.erase(kind->OldCode);
        Store.erase(code);
        return kAck;
    }
    if (f == 0x21) {
        // The expected length counts the two header bytes, so a week program of length 9 carries 7
        // payload bytes.
        if (static_cast<int16_t>(text.size()) != kind->Length[fn_Variant()]) {
            return {0x00, 0x00};
        }
        // A second write of the same record number replaces the first here, while Store below
        // keeps both.
        Records[kind->OldCode][gfn_SimKey(*kind, payload)] = payload;
        Store[code].push_back(payload);
        return kAck;
    }
    const auto& held = Records[kind->OldCode];
    const auto it = held.find(gfn_SimKey(*kind, payload));
    if (it != held.end()) {
        Bytes reply = {0x21, code};
        reply.insert(reply.end(), it->second.begin(), it->second.end());
        return reply;
    }
    return fn_Missing(*kind, code, payload);
}

SimKzUnit::Bytes SimKzUnit::fn_Missing(const typSimKind& kind, uint8_t code,
                                       const Bytes& selector) const {
    // The zero-filled reply already is the "nothing here" answer, with record number 0. The code
    // below only decides whether to turn it into a factory record.
    Bytes reply(static_cast<size_t>(kind.Length[fn_Variant()]), 0);
    reply[0] = 0x21;
    reply[1] = code;
    const auto number = [&](size_t i) -> uint8_t { return i < selector.size() ? selector[i] : 0; };
    bool factory = kind.Missing == enmSimMissing::Factory;
    if (kind.Missing == enmSimMissing::Amplifier) {
        // The unit's amplifiers are the amplifier modules (codes 1 to 3) of its SF units.
        int amps = 0;
        const auto sf = Records.find(0x3C);
        for (const auto& [no, rec] :
             sf == Records.end() ? std::map<uint32_t, Bytes>{} : sf->second) {
            // Module codes stand at payload bytes 2, 8, 14 and so on. A 62-byte payload gives ten
            // of them, and codes 1, 3 and 5 among them would count as two amplifiers.
            for (size_t j = 2; j < rec.size(); j += 6) {
                amps += rec[j] >= 1 && rec[j] <= 3 ? 1 : 0;
            }
        }
        factory = number(0) >= 1 && number(0) <= amps;
    } else if (kind.Missing == enmSimMissing::RmKey) {
        // An RM has 15 keys (5 for device 1) and 10 more per expansion unit.
        const auto rms = Records.find(0x22);
        int keys = 0;
        if (rms != Records.end()) {
            if (const auto rm = rms->second.find(number(0)); rm != rms->second.end()) {
                // With byte 2 at 1 and byte 7 at 2, this gives 15 - 10 + 20 = 25 keys. An RM that
                // was never written keeps 0 keys, so each of its keys is answered as nothing.
                keys = 15 - 10 * rm->second.at(2) + 10 * rm->second.at(7);
            }
        }
        factory = number(1) >= 1 && number(1) <= keys;
    }
    if (factory) {
        // The factory record carries the number asked for; a single record carries unit 1
        // (KZ unit) or nothing.
        if (kind.OldCode == 0x20) {
            reply[2] = 1;
        } else if (kind.Key != enmSimKey::Single) {
            // Kinds numbered by two bytes echo both: key 7 of RM 2 comes back with 2 and 7 after
            // the header.
            reply[2] = number(0);
            reply[3] = kind.Key == enmSimKey::Byte0 ? uint8_t{0} : number(1);
        }
    }
    return reply;
}

// Sends one queued frame per ended turn, so a series goes out one frame at a time. The frame is
// copied into the callback because it has already left the queue when the delay expires.
void SimKzUnit::sb_TurnEnded() {
    if (m_OwnTurns.empty()) {
        return;
    }
    Bytes next = m_OwnTurns.front();
    m_OwnTurns.pop_front();
    m_Schedule(m_Unit.AnswerDelayUs, [this, next] { m_Unit.Bid(next); });
}

// Builds the full 18-byte frame, header included, because CheckFrames are sent as they stand; Log
// payloads get their header added in fn_Reply. Bytes not set here stay 0.
SimKzUnit::Bytes gfn_SimCheckRecord(uint8_t mark, uint8_t item, uint8_t n, uint8_t sub, uint8_t b13,
                                    uint8_t b14) {
    SimKzUnit::Bytes f(18, 0);
    f[0] = 'A';
    f[1] = 0xFF;
    f[9] = mark;
    f[10] = item;
    f[11] = n;
    f[12] = sub;
    f[13] = b13;
    f[14] = b14;
    return f;
}
