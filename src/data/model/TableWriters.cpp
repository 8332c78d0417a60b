/*
 * Writes edited rows back to their tables, one table per function. A writer supplies the flags and
 * its table's update, and gfn_WriteTable runs the loop: a row goes to the update when its flag is
 * -1, and a -2 from one row makes the whole result -2, with g_DbErrFlag set to 1. Writers given
 * the rows as read pair them with the edited rows by place and send just the differing columns. A
 * failed row neither stops nor undoes the others, so a result of -2 can leave part of the list
 * written.
 */
#include "data/model/TableWriters.h"

#include "data/model/TableIo.h"
#include "data/tables/TableAccess.h"
#include "data/tables/TableFrame.h"

namespace {

// A writer of a single row: the row as a list of one.
template <class Row, class Update>
int16_t WriteOne(const char* procName, Row& row, int16_t flag, int32_t logKey, int16_t MsgNo,
                 Update update) {
    // gfn_WriteTable works on a vector, so the row goes in as a copy. An update built by
    // gfn_UpdateFromRead would not fit here: it finds a row by its address in the caller's vector,
    // and this one is new.
    std::vector<Row> one{row};
    const int16_t result = gfn_WriteTable(
        procName, one, 1, typRowFlags{.All = flag, .Single = true}, logKey, MsgNo, update);
    // The update takes its row by reference, so whatever it changed is carried back to the caller,
    // also after a failure.
    row = one[0];
    return result;
}

// The update of a row given as its caller read it: the changed columns alone
// (gfn_UpdateChangedFoundRow), under the name of the writer of whole rows.
template <class Row>
auto ChangedOf(const char* proc, const clsTableDesc<Row>& (*desc)()) {
    // Captures the function, not the descriptor, which is fetched when a row is written; proc is
    // kept as a bare pointer and must outlive the update, as a string literal does.
    return [proc, desc](const Row& before, const Row& rec) {
        return gfn_UpdateChangedFoundRow(proc, desc(), before, rec);
    };
}

}  // namespace

// A flag other than -1, 1 included, leaves the table alone and returns 0.
int16_t gsb_WriteSystem(typSystem& row, int16_t flag, int32_t logKey, int16_t MsgNo) {
    return WriteOne("gsb_WriteSystem", row, flag, logKey, MsgNo,
                    [](typSystem& r) { return gfn_SystemUpDateAsStored(r); });
}

int16_t gsb_WriteKZ(typKz& row, int16_t flag, int32_t logKey, int16_t MsgNo) {
    return WriteOne("gsb_WriteKZ", row, flag, logKey, MsgNo,
                    [](typKz& r) { return gfn_KZUpDateRs(r); });
}

// Flag i belongs to rows[i]: with n = 3 and flags -1, 0, -1 rows 0 and 2 are updated and row 1 is
// passed over.
int16_t gsb_WriteRM(std::vector<typRm>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                    int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteRM", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typRm& r) { return gfn_RmUpDateRs(r); });
}

// With 5 flagged rows and 3 read ones, rows 0 to 2 are compared with their partners and rows 3 and
// 4 go whole. Sorting or removing rows after the copy was taken would compare a row with the wrong
// partner.
int16_t gsb_WriteRMSW(std::vector<typRmSw>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo, std::span<const typRmSw> read) {
    // The same vector must go to both calls, because a row's place in read is worked out from its
    // address in rows.
    return gfn_WriteTable("gsb_WriteRMSW", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          gfn_UpdateFromRead(rows, read, gfn_RmSwUpDateChanged, gfn_RmSwUpDateRs));
}

int16_t gsb_WriteMusic(std::vector<typMusic>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteMusic", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typMusic& r) { return gfn_MusicUpDateRs(r); });
}

int16_t gsb_WriteAmp(std::vector<typAmp>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteAmp", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typAmp& r) { return gfn_AmpUpDateRs(r); });
}

int16_t gsb_WriteOutZone(std::vector<typOutZone>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteOutZone", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typOutZone& r) { return gfn_OutZoneUpDateRs(r); });
}

// logKey goes into the error report and selects nothing; the flags and n decide which rows are
// written.
int16_t gsb_WriteCIn(std::vector<typCIn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteCIn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typCIn& r) { return gfn_CtrInUpDateRs(r); });
}

int16_t gsb_WriteCout(std::vector<typCOut>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteCout", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typCOut& r) { return gfn_CtrOutUpDateRs(r); });
}

int16_t gsb_WriteEVMsg(std::vector<typEVMsg>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteEVMsg", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typEVMsg& r) { return gfn_EvMsgUpDateRs(r); });
}

int16_t gsb_WriteKZEQ(std::vector<typKzEq>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteKZEQ", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typKzEq& r) { return gfn_KzEqUpDateRs(r); });
}

int16_t gsb_WritePri(std::vector<typPri>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    // The empty read list sends each flagged row to gfn_PriUpDateRs as a whole.
    return gsb_WritePriFromRead(rows, n, flags, logKey, MsgNo, {});
}

int16_t gsb_WritePriFromRead(std::vector<typPri>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                             int16_t MsgNo, std::span<const typPri> read) {
    return gfn_WriteTable("gsb_WritePri", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          gfn_UpdateFromRead(rows, read, gfn_PriUpDateChanged, gfn_PriUpDateRs));
}

// One flag stands for all n rows, so -1 sends unedited rows to the update too; with read given,
// their comparison finds no differing column.
int16_t gsb_WriteEmr(std::vector<typEmr>& rows, int16_t n, int16_t flag, int32_t logKey,
                     int16_t MsgNo, std::span<const typEmr> read) {
    return gfn_WriteTable(
        "gsb_WriteEmr", rows, n, typRowFlags{.All = flag, .Single = true}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_EmUpDateRs", gfn_EmDesc), gfn_EmUpDateRs));
}

// Writes a stretch of a longer list. With start = 20 and n = 13, flags 0 to 12 go with rows 20 to
// 32, and start ends at 33, ready for the next call; it moves past unflagged and failed rows as
// well. read is indexed by the place in rows, not by the flag, so row 20 is compared with read[20]
// and read must cover the list from its beginning.
int16_t gsb_WriteBaseZone(std::vector<typBaseZone>& rows, int16_t n, int16_t& start, ChgFlags flags,
                          int32_t logKey, int16_t MsgNo, std::span<const typBaseZone> read) {
    return gfn_WriteTable(
        "gsb_WriteBaseZone", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_BaseZoneUpDateRs", gfn_BaseZoneDesc),
                           gfn_BaseZoneUpDateRs),
        &start);
}

int16_t gsb_WriteCoutPtn(std::vector<typCoutPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo, std::span<const typCoutPtn> read) {
    return gfn_WriteTable(
        "gsb_WriteCoutPtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_OutPtnUpDateRs", gfn_OutPtnDesc),
                           gfn_OutPtnUpDateRs));
}

int16_t gsb_WriteIntPtn(std::vector<typIntPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typIntPtn> read) {
    return gfn_WriteTable(
        "gsb_WriteIntPtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_IntPtnUpDateRs", gfn_IntPtnDesc),
                           gfn_IntPtnUpDateRs));
}

int16_t gsb_WriteEVPtn(std::vector<typEVPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo, std::span<const typEVPtn> read) {
    return gfn_WriteTable(
        "gsb_WriteEVPtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_EvPtnUpDateRs", gfn_EvPtnDesc),
                           gfn_EvPtnUpDateRs));
}

// The count gfn_ReadBasePtn returns is taken before missing patterns are completed; used as n, it
// keeps the loop from reaching rows beyond it.
int16_t gsb_WriteBasePtn(std::vector<typBasePtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo, std::span<const typBasePtn> read) {
    return gfn_WriteTable(
        "gsb_WriteBasePtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_BasePtnUpDateRs", gfn_BasePtnDesc),
                           gfn_BasePtnUpDateRs));
}

int16_t gsb_WriteVolPtn(std::vector<typVolPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typVolPtn> read) {
    return gfn_WriteTable(
        "gsb_WriteVolPtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_VolPtnUpDateRs", gfn_VolPtnDesc),
                           gfn_VolPtnUpDateRs));
}

int16_t gsb_WriteEmrPtn(std::vector<typEmrPtn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                        int16_t MsgNo, std::span<const typEmrPtn> read) {
    return gfn_WriteTable(
        "gsb_WriteEmrPtn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        gfn_UpdateFromRead(rows, read, ChangedOf("gfn_EmPtnUpDateRs", gfn_EmPtnDesc),
                           gfn_EmPtnUpDateRs));
}

// No read rows are taken, so nothing is compared here and gfn_TimeDayUpDateRs gets each flagged
// row as it stands.
int16_t gsb_WriteDayTimer(std::vector<typDayProgram>& rows, int16_t n, ChgFlags flags,
                          int32_t logKey, int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteDayTimer", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typDayProgram& r) { return gfn_TimeDayUpDateRs(r); });
}

int16_t gsb_WriteTimerEvent(std::vector<typTimerEvent>& rows, int16_t n, ChgFlags flags,
                            int32_t logKey, int16_t MsgNo) {
    return gfn_WriteTable(
        "gsb_WriteTimerEvent", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
        [](typTimerEvent& r) { return gfn_TimeEventUpDateRs(r, "timerevent_tbl"); });
}

int16_t gsb_WriteWeekTimer(std::vector<typWeekProgram>& rows, int16_t n, ChgFlags flags,
                           int32_t logKey, int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteWeekTimer", rows, n, typRowFlags{.PerRow = flags}, logKey,
                          MsgNo, [](typWeekProgram& r) { return gfn_TimeWeekUpDateRs(r); });
}

int16_t gsb_WriteHolidayTimer(std::vector<typHolidayProgram>& rows, int16_t n, ChgFlags flags,
                              int32_t logKey, int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteHolidayTimer", rows, n, typRowFlags{.PerRow = flags}, logKey,
                          MsgNo, [](typHolidayProgram& r) { return gfn_TimeHolidayUpDateRs(r); });
}

// The flags of gfn_MaskExtFaultCin and gfn_MaskCinFault are bool, while a row is written here for
// -1: true has to become -1, since 1 would skip the row. Both kinds of flag go by place in the
// list, so they also suit the shorter list of gfn_ReadSavPFInputMapped.
int16_t gsb_WriteSavPF(std::vector<typSavPF>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo, std::span<const typSavPF> read) {
    return gfn_WriteTable("gsb_WriteSavPF", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          gfn_UpdateFromRead(rows, read, gfn_SerUpDateChanged, gfn_SerUpDateRs));
}
