/*
 * Loads configuration tables into the caller's arrays, one table per function. A reader binds its
 * keys into a lambda around the table's select and passes it to gfn_ReadTable, which runs it,
 * returns the count and turns a result below 1 into 0. The lambdas capture the keys by reference,
 * which holds because they run before the reader returns. A result of 0 stands for no matching row
 * as well as for a failed read, so it cannot tell a caller which of the two happened.
 */
#include "data/model/TableReaders.h"

#include <algorithm>

#include "data/model/TableIo.h"
#include "data/tables/SvFactReach.h"
#include "data/tables/TableAccess.h"

// Of the three keys only KZId reaches an error report; the slot and RM number narrow the select
// but leave no trace in the log line.
int16_t gfn_ReadRM(std::vector<typRm>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                   int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadRM", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_RmSelectRs(KZId, KZSlotNo, RMNo, r); });
}

// A caller that wants gsb_WriteRMSW to write changed columns alone must copy these rows before
// editing them and keep both lists in the same order.
int16_t gfn_ReadRMSW(std::vector<typRmSw>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                     int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadRMSW", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_RmSwSelectRs(KZId, KZSlotNo, RMNo, 0, r, 0); });
}

int16_t gfn_ReadMusic(std::vector<typMusic>& rows, int32_t KZId, int32_t KZSlotNo, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadMusic", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_MusicSelectRs(KZId, KZSlotNo, r); });
}

int16_t gfn_ReadAmp(std::vector<typAmp>& rows, int32_t SFId, int32_t SFSlotNo, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadAmp", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_AmpSelectRs(SFId, SFSlotNo, r, 1); });
}

// Takes no key: both select keys are 0, so the rows of the whole table come back, and 0 goes into
// the report as well.
int16_t gfn_ReadSS(std::vector<typSS>& rows, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadSS", rows, 0, MsgNo,
                         [&](auto& r) { return gfn_SSSelectRs(0, 0, r); });
}

int16_t gfn_ReadOutZone(std::vector<typOutZone>& rows, int32_t SFId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadOutZone", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_OutZoneSelectRs(SFId, 0, 0, r, 1); });
}

// Inputs of SF modules are stored under KZ unit 1 (kSfTerminalKzId), so a read for KZ unit 2 does
// not return them even when the SF unit hangs on it.
int16_t gfn_ReadCIn(std::vector<typCIn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadCIn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_CtrInSelectRs(KZId, 0, 0, r, 0); });
}

int16_t gfn_ReadCout(std::vector<typCOut>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadCout", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_CtrOutSelectRs(KZId, 0, 0, r); });
}

int16_t gfn_ReadWatari(std::vector<typWatari>& rows, int32_t SFId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadWatari", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_WatariSelectRs(SFId, 0, r); });
}

int16_t gfn_ReadEVMsg(std::vector<typEVMsg>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadEVMsg", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_EvMsgSelectRs(KZId, 0, -1, r); });
}

int16_t gfn_ReadKZEQ(std::vector<typKzEq>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadKZEQ", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_KzEqSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadPri(std::vector<typPri>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadPri", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_PriSelectRs(KZId, -1, -1, -1, r); });
}

int16_t gfn_ReadIntPtn(std::vector<typIntPtn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadIntPtn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_IntPtnSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadEVPtn(std::vector<typEVPtn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadEVPtn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_EvPtnSelectRs(KZId, 0, r); });
}

// The closing true is keepRows: the select completes missing patterns after reading, so the rows
// stay as it left them even when the result is 0. A caller must not take 0 here to mean an empty
// array.
int16_t gfn_ReadBasePtn(std::vector<typBasePtn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable(
        "gfn_ReadBasePtn", rows, KZId, MsgNo,
        [&](auto& r) { return gfn_BasePtnSelectRs(KZId, 0, r, 1); }, true);
}

int16_t gfn_ReadCoutPtn(std::vector<typCoutPtn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadCoutPtn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_OutPtnSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadVolPtn(std::vector<typVolPtn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadVolPtn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_VolPtnSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadEmrPtn(std::vector<typEmrPtn>& rows, int32_t reportKey, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadEmrPtn", rows, reportKey, MsgNo,
                         [&](auto& r) { return gfn_EmPtnSelectRs(0, r, 0); });
}

int16_t gfn_ReadSavPF(std::vector<typSavPF>& rows, int32_t reportKey, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadSavPF", rows, reportKey, MsgNo,
                         [&](auto& r) { return gfn_SerSelectRs(0, r); });
}

// The rows are the matching patterns closed up, so a row's index is not its SvFactID. The flags of
// gfn_MaskExtFaultCin and gfn_MaskCinFault go by that index.
int16_t gfn_ReadSavPFInputMapped(std::vector<typSavPF>& rows, int32_t reportKey, int16_t MsgNo) {
    const auto mapped = [](const typSavPF& r) {
        const auto any = [](const auto& map) {
            return std::any_of(map.begin(), map.end(), [](uint8_t b) { return b != 0; });
        };
        // One bit in one map is enough: with ExtFaultCin all 0 and CinFault[2] = 4 the pattern is
        // taken. Use is not looked at.
        return any(r.ExtFaultCin) || any(r.CinFault);
    };
    // The guard gets the name of gfn_ReadSavPF, so it cannot tell which of the two readers ran.
    return gfn_ReadTable("gfn_ReadSavPF", rows, reportKey, MsgNo,
                         [&](auto& r) { return gfn_SerSelectReached(mapped, r); });
}

int16_t gfn_ReadEmr(std::vector<typEmr>& rows, int32_t reportKey, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadEmr", rows, reportKey, MsgNo,
                         [&](auto& r) { return gfn_EmSelectRs(r); });
}

int16_t gfn_ReadDayTimer(std::vector<typDayProgram>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadDayTimer", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_TimeDaySelectRs(KZId, 0, r); });
}

// The table is named in the call; gsb_WriteTimerEvent names the same one, and the two must stay
// alike for edits to go back where they came from.
int16_t gfn_ReadTimerEvent(std::vector<typTimerEvent>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadTimerEvent", rows, KZId, MsgNo, [&](auto& r) {
        return gfn_TimeEventSelectRs(KZId, 0, 0, r, "", "timerevent_tbl");
    });
}

int16_t gfn_ReadWeekTimer(std::vector<typWeekProgram>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadWeekTimer", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_TimeWeekSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadHolidayTimer(std::vector<typHolidayProgram>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadHolidayTimer", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_TimeHolidaySelectRs(KZId, 0, r); });
}

int16_t gfn_ReadBaseZone(std::vector<typBaseZone>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadBaseZone", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_BaseZoneSelectRs(KZId, 0, 0, r); });
}
