#pragma once
// The shapes that every builder and parser of the configuration kinds shares, written once.
//
// A builder runs once per text, by its first code (gfn_BldKind):
//   0x20 request  a kind of numbered records appends the next number g_RecIdx + 1 and plans
//                 `requests` requests; a single-record kind (requests < 0) appends nothing
//   0x21 data     the data walk (gfn_BldRows): the first call of the kind loads the rows and
//                 sets g_RecCnt; each call then appends the first row from g_RecIdx on that
//                 is in use, notes its place (RecordPlace.h) and stops; rows not in use are
//                 skipped; when none is left the kind ends with -1 and nothing is sent
//   0x22 prepare  nothing here: the prepare bytes come from the kind table (CommKinds.h)
// Example: three interrupt patterns of which only 2 is in use. The first data call loads 3
// rows, skips row 0, appends row 1 and leaves g_RecIdx at 2; the next call skips row 2 and
// returns -1, so the sequencer moves on to the EV patterns in the same turn.
//
// A parser runs once per reply (gfn_SprKind): the reply must have the kind's length in the
// operation's variant, as the kind table gives it (CommKinds.h; else 201); a record number 0 is the
// unit's "nothing here" and stores nothing; any other number must be the one asked for (else 202);
// every write must store a row (fn_Stored, else 203), so that an add whose key exists or whose unit
// is missing, or an update of a row that is not there, ends the upload rather than passing
// silently.
#include <cstdint>
#include <vector>

#include "comm/CommKinds.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/messages/RecordPlace.h"
#include "data/app/Guard.h"

// The request of a kind of `requests` numbered records (see above). Returns 0.
int16_t gfn_BldRequest(int16_t requests);

// Runs data for 0x21 and the request for 0x20 (see above); 0x22 builds nothing; any other
// first code gives -2. A run-time failure is reported under proc and gives -2.
template <class Data>
int16_t gfn_BldKind(const char* proc, int16_t requests, Data&& data) {
    return gfn_Guard(proc, int16_t{-2}, [&]() -> int16_t {
        switch (g_FCode) {
            case 0x20:
                return requests < 0 ? int16_t{0} : gfn_BldRequest(requests);
            case 0x21:
                return data();
            case 0x22:
                return 0;
            default:
                return -2;
        }
    });
}

// The data walk (see above). load(rows) reads the kind's rows and returns their count (a
// select's result); append(row) returns 0 when it appended the row, -1 when the row is not
// in use, -2 when the row cannot be sent.
template <class T, class Load, class Append>
int16_t gfn_BldRows(std::vector<T>& rows, int32_t kindFrames, Load&& load, Append&& append) {
    if (g_RecCnt == -1) {
        g_KindFrames = kindFrames;
        rows.clear();
        const int16_t count = load(rows);
        g_RecCnt = count < 1 ? int16_t{0} : count;
        if (g_RecCnt < 1) {
            rows.clear();
            return -1;
        }
    }
    int16_t result = -1;
    while (result == -1 && g_RecIdx < g_RecCnt) {
        const auto i = static_cast<size_t>(g_RecIdx++);
        if (i >= rows.size()) {
            g_RecIdx = g_RecCnt;
            break;
        }
        result = append(rows[i]);
        if (result == 0) {
            gsb_NoteRecordRow(rows[i]);
        }
    }
    if (g_RecIdx >= g_RecCnt) {
        rows.clear();
    }
    return result;
}

// Appends map elements 0 to count - 1.
template <class Map>
void gsb_SetMap(const Map& map, int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        sb_SetDataB(map[static_cast<size_t>(i)]);
    }
}
// Appends count bytes 0.
void gsb_SetZeros(int16_t count);

// Byte i of the reply's payload (text byte 2 + i).
uint8_t gfn_Pay(int i);
// Copies payload bytes from..from + count - 1 into map elements 0..count - 1.
template <class Map>
void gsb_GetMap(Map& map, int from, int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        map[static_cast<size_t>(i)] = gfn_Pay(from + i);
    }
}

// Whether any of payload bytes from..from + count - 1 is set.
bool gfn_AnyPay(int from, int16_t count);
// The EV option of the unit the operation talks to (its record in g_KzUnitTbl); 0 without one.
int32_t gfn_CommEvOption();

// The monitored amplifier of a voice-monitor reply: amplifier number p is row p of every
// amplifier of the project; its keys go to sfId and slot and the SS becomes 1. A number
// outside the rows leaves the three as they are. False with 203 when no amplifier is read.
bool gfn_TakeMonitorAmp(uint8_t p, int32_t& sfId, int32_t& slot, int32_t& ss, uint8_t& errCode);

enum class enmRecNo : uint8_t { Nothing, Match, Wrong };
// Whether the value the unit sent is one the field of the table holds (its declaration's
// allowed values, ProjectSchema.h): false with 203 when not. The reply is refused rather than
// stored, so that an upload never writes a project the program would refuse to open.
bool gfn_UnitValueFits(const char* table, const char* field, int64_t value, uint8_t& errCode);
bool gfn_UnitTextFits(const char* table, const char* field, const std::string& text,
                      uint8_t& errCode);

// The record number of a reply: Nothing for 0, Match for g_ReqRecNo, else Wrong with 202.
enmRecNo gfn_RecNo(uint8_t number, uint8_t& errCode);

// The total of rows the writes to the project file have reached so far (changed, or updated
// with the values they held already).
int64_t gfn_RowsChanged();
// Runs one write of the upload and checks that it reached a row: false with 203 when the
// writer failed or reached none.
template <class W>
bool fn_Stored(W&& write, uint8_t& errCode) {
    const int64_t before = gfn_RowsChanged();
    if (write() == -2 || gfn_RowsChanged() == before) {
        errCode = 203;
        return false;
    }
    return true;
}

// The parser frame: 201 when the reply is not as long as the text of the kind asked for
// (g_ReqSCode) in the operation's variant, else body(). A run-time failure is reported under
// proc and gives false.
template <class Body>
bool gfn_SprKind(const char* proc, uint8_t& errCode, Body&& body) {
    return gfn_Guard(proc, false, [&]() -> bool {
        const int16_t length = gfn_KindTextLen(g_ReqSCode, g_FwVariant);
        if (length < 2 || g_RcvTextLen != length ||
            g_RcvText.size() != static_cast<size_t>(length)) {
            errCode = 201;
            return false;
        }
        return body();
    });
}

// The early end of an upload kind whose unit holds no further record: the steps of the
// requests that will not be made go to the progress bar, and the next request asks for the
// kind that follows.
void gsb_EarlyEnd(int32_t stepsLeft);
