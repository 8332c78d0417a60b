/*
 * Builds the list of table cases that the schema tests run over, pairing a table's descriptor with
 * the parent rows its keys need, its add function and a select that reads the rows back. The
 * parent rows go straight into g_ProjectDb, so a fault in one table's add does not spoil the
 * set-up of another's case. Building the list only stores callables; the inserts run when a test
 * calls them, after its fixture has opened a project. Every key inserted here is 1, the value
 * gfn_FilledRecord gives to keys that name a parent row.
 */
#include "TableCases.h"

#include "TableTest.h"
#include "data/db/DbGlobals.h"
#include "data/tables/TableAccess.h"

namespace {

// ASSERT_EQ leaves only this function. After a refused insert the test is marked failed, but its
// loop goes on to the next parent and the round trip, so the first failure, which names the table,
// is the one to look at.
void fn_Insert(const std::string& table, const std::string& columns, const std::string& values) {
    ASSERT_EQ(g_ProjectDb.InsertDB(table, columns, values), kDbDone) << table;
}

// The KZ chain: a slot needs its KZ row and an RM row needs both. These objects are filled during
// static initialisation, so gfn_TableCases must not be called from another file's static
// initialiser, where they could still be empty functions.
const std::function<void()> kKz = [] { fn_Insert("kz_tbl", "KZId", "(1)"); };
const std::function<void()> kKzSlot = [] { fn_Insert("kzslot_tbl", "KZId,KZSlotNo", "(1,1)"); };
const std::function<void()> kRm = [] { fn_Insert("rm_tbl", "KZId,KZSlotNo,RMNo", "(1,1,1)"); };
// The SF chain hangs on the KZ chain through KZId=1, so kKz has to run before kSf, then kSfSlot,
// then kSs.
const std::function<void()> kSf = [] { fn_Insert("sf_tbl", "SFId,KZId", "(1,1)"); };
const std::function<void()> kSfSlot = [] { fn_Insert("sfslot_tbl", "SFId,SFSlotNo", "(1,1)"); };
const std::function<void()> kSs = [] { fn_Insert("ss_tbl", "SFId,SFSlotNo", "(1,1)"); };

// Wraps an add that takes its record as const into the R& form that gfn_TableCase stores. R is
// deduced from the pointer, so fn_Add(&gfn_KzAddRs) gives a function on typKz&. The pointer is
// captured by value and outlives the call. An add with further arguments does not fit here and
// needs a lambda of its own, as typTimerEvent has.
template <class R>
std::function<int16_t(R&)> fn_Add(int16_t (*add)(const R&)) {
    return [add](R& r) { return add(r); };
}

}  // namespace

// EveryProjectTableHasACase compares the sorted names of this list with gfn_ProjectTables, so a
// new project table needs exactly one entry here: a missing one and a duplicate both fail. The
// table name also becomes the name of the test instance. gfn_TableCase keeps a reference to the
// descriptor, so a descriptor function has to return an object that outlives the cases.
std::vector<typTableCase> gfn_TableCases() {
    using V = std::vector<std::function<void()>>;
    // The tests run the V list from front to back, so parents stand before their children:
    // typOutZone takes kKz, kSf, kSfSlot, kSs. The select arguments must let the one added row
    // through, because RoundTrip expects a result of 1 and a vector cut from three elements to
    // one.
    return {
        gfn_TableCase<typRmSw>(gfn_RmSwDesc(), V{kKz, kKzSlot, kRm}, fn_Add(&gfn_RmSwAddRs),
                               [](auto& v) { return gfn_RmSwSelectRs(0, 0, 0, 0, v, 0); }),
        gfn_TableCase<typRm>(gfn_RmDesc(), V{kKz, kKzSlot}, &gfn_RmAddRs,
                             [](auto& v) { return gfn_RmSelectRs(0, 0, 0, v); }),
        gfn_TableCase<typSystem>(gfn_SystemDesc(), V{}, fn_Add(&gfn_SystemAddRs),
                                 [](auto& v) {
                                     // This select fills a single record instead of a vector and
                                     // returns a status, so the lambda adapts both to what
                                     // RoundTrip expects.
                                     typSystem r;
                                     const int16_t n = gfn_SystemSelectRs(r);
                                     // RoundTrip hands in three elements; assign replaces them
                                     // with the one record read.
                                     v.assign(1, r);
                                     // A status of 0 becomes the row count 1, and another value is
                                     // passed on unchanged: 0 gives 1, while -2 stays -2 and fails
                                     // the round trip.
                                     return n == 0 ? int16_t{1} : n;
                                 }),
        gfn_TableCase<typKz>(gfn_KzDesc(), V{}, fn_Add(&gfn_KzAddRs),
                             [](auto& v) { return gfn_KZSelectRs(0, v); }),
        gfn_TableCase<typKzSlot>(gfn_KzSlotDesc(), V{kKz}, fn_Add(&gfn_KzSlotAddRs),
                                 [](auto& v) { return gfn_KzSlotSelectRs(0, 0, v); }),
        gfn_TableCase<typMusic>(gfn_MusicDesc(), V{kKz, kKzSlot}, fn_Add(&gfn_MusicAddRs),
                                [](auto& v) { return gfn_MusicSelectRs(0, 0, v); }),
        gfn_TableCase<typKzEq>(gfn_KzEqDesc(), V{kKz}, fn_Add(&gfn_KzEqAddRs),
                               [](auto& v) { return gfn_KzEqSelectRs(0, 0, v); }),
        gfn_TableCase<typPri>(gfn_PriDesc(), V{}, fn_Add(&gfn_PriAddRs),
                              [](auto& v) { return gfn_PriSelectRs(0, 0, 0, 0, v); }),
        gfn_TableCase<typEvMsg>(gfn_EvMsgDesc(), V{kKz}, fn_Add(&gfn_EvMsgAddRs),
                                [](auto& v) { return gfn_EvMsgSelectRs(0, 0, -1, v); }),
        gfn_TableCase<typSf>(gfn_SfDesc(), V{kKz}, fn_Add(&gfn_SFAddRs),
                             [](auto& v) { return gfn_SFSelectRs(0, v, 0); }),
        gfn_TableCase<typSfSlot>(gfn_SfSlotDesc(), V{kKz, kSf}, fn_Add(&gfn_SfSlotAddRs),
                                 [](auto& v) { return gfn_SfSlotSelectRs(0, 0, v); }),
        gfn_TableCase<typAmp>(gfn_AmpDesc(), V{kKz, kSf, kSfSlot}, fn_Add(&gfn_AmpAddRs),
                              [](auto& v) { return gfn_AmpSelectRs(0, 0, v, 0); }),
        gfn_TableCase<typOutZone>(gfn_OutZoneDesc(), V{kKz, kSf, kSfSlot, kSs},
                                  fn_Add(&gfn_OutZoneAddRs),
                                  [](auto& v) { return gfn_OutZoneSelectRs(0, 0, 0, v, 0); }),
        gfn_TableCase<typCOut>(gfn_CtrOutDesc(), V{kKz}, fn_Add(&gfn_CtrOutAddRs),
                               [](auto& v) { return gfn_CtrOutSelectRs(0, 0, 0, v); }),
        gfn_TableCase<typCIn>(gfn_CtrInDesc(), V{kKz}, fn_Add(&gfn_CtrInAddRs),
                              [](auto& v) { return gfn_CtrInSelectRs(0, 0, 0, v, 0); }),
        gfn_TableCase<typSS>(gfn_SSDesc(), V{kKz, kSf, kSfSlot}, fn_Add(&gfn_SSAddRs),
                             [](auto& v) { return gfn_SSSelectRs(0, 0, v); }),
        gfn_TableCase<typWatari>(gfn_WatariDesc(), V{kKz, kSf, kSfSlot}, fn_Add(&gfn_WatariAddRs),
                                 [](auto& v) { return gfn_WatariSelectRs(0, 0, v); }),
        gfn_TableCase<typBasePtn>(gfn_BasePtnDesc(), V{kKz}, fn_Add(&gfn_BasePtnAddRs),
                                  [](auto& v) { return gfn_BasePtnSelectRs(0, 0, v, 0); }),
        gfn_TableCase<typBaseZone>(gfn_BaseZoneDesc(), V{}, fn_Add(&gfn_BaseZoneAddRs),
                                   [](auto& v) { return gfn_BaseZoneSelectRs(0, 0, 0, v); }),
        gfn_TableCase<typCOutPtn>(gfn_OutPtnDesc(), V{kKz}, fn_Add(&gfn_OutPtnAddRs),
                                  [](auto& v) { return gfn_OutPtnSelectRs(0, 0, v); }),
        gfn_TableCase<typIntPtn>(gfn_IntPtnDesc(), V{kKz}, fn_Add(&gfn_IntPtnAddRs),
                                 [](auto& v) { return gfn_IntPtnSelectRs(0, 0, v); }),
        gfn_TableCase<typEvPtn>(gfn_EvPtnDesc(), V{kKz}, fn_Add(&gfn_EvPtnAddRs),
                                [](auto& v) { return gfn_EvPtnSelectRs(0, 0, v); }),
        gfn_TableCase<typVolPtn>(gfn_VolPtnDesc(), V{kKz}, fn_Add(&gfn_VolPtnAddRs),
                                 [](auto& v) { return gfn_VolPtnSelectRs(0, 0, v); }),
        gfn_TableCase<typTimerEvent>(
            gfn_TimeEventDesc(), V{kKz},
            [](typTimerEvent& r) { return gfn_TimeEventAddRs(r, kTimerEventTable); },
            [](auto& v) { return gfn_TimeEventSelectRs(0, 0, 0, v, "", kTimerEventTable); }),
        gfn_TableCase<typDayTimer>(gfn_TimeDayDesc(), V{kKz}, fn_Add(&gfn_TimeDayAddRs),
                                   [](auto& v) { return gfn_TimeDaySelectRs(0, 0, v); }),
        gfn_TableCase<typWeekTimer>(gfn_TimeWeekDesc(), V{kKz}, fn_Add(&gfn_TimeWeekAddRs),
                                    [](auto& v) { return gfn_TimeWeekSelectRs(0, 0, v); }),
        gfn_TableCase<typHolidayTimer>(gfn_TimeHolidayDesc(), V{kKz}, fn_Add(&gfn_TimeHolidayAddRs),
                                       [](auto& v) { return gfn_TimeHolidaySelectRs(0, 0, v); }),
        gfn_TableCase<typEmr>(gfn_EmDesc(), V{}, fn_Add(&gfn_EmAddRs),
                              [](auto& v) { return gfn_EmSelectRs(v); }),
        gfn_TableCase<typEmrPtn>(gfn_EmPtnDesc(), V{}, fn_Add(&gfn_EmPtnAddRs),
                                 [](auto& v) { return gfn_EmPtnSelectRs(0, v, 0); }),
        gfn_TableCase<typSavPF>(gfn_SvFactDesc(), V{}, fn_Add(&gfn_SerAddRs),
                                [](auto& v) { return gfn_SerSelectRs(0, v); }),
        gfn_TableCase<typLog>(gfn_LogDesc(), V{}, fn_Add(&gfn_LogAddRs),
                              [](auto& v) { return gfn_LogSelectRs(v, ""); }),
    };
}
