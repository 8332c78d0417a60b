/*
 * Reads, writes, counts and deletes timer events and day programs through the shared table frame.
 * Each table's descriptor goes to that frame, which runs the statement and turns a failure into a
 * result code. A table name or sort text from a caller is first matched against fixed lists,
 * because it becomes part of the SQL text; the day program functions use fixed names and need no
 * such step.
 */
#include "data/tables/TimerTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"
#include "platform/RuntimeFault.h"

namespace {

constexpr int kFaultBadArgument = 5;

// The table a caller names must be one of the two that hold timer events: the name goes
// into the statement as it is, so nothing else may pass.
const std::string& fn_EventTable(const std::string& table) {
    static const std::vector<std::string> allowed{kTimerEventTable, kTempTimerEventTable};
    const int i = gfn_FindColumn(allowed, table);
    if (i < 0) {
        throw RuntimeFault(kFaultBadArgument, "Invalid procedure call or argument: " + table);
    }
    // The list's own entry is returned, not the caller's text; the reference stays valid because
    // the list is static.
    return allowed[static_cast<std::size_t>(i)];
}

// A caller's sort text: column names of the event table joined by ",", nothing else.
std::string fn_EventOrder(const std::string& order) {
    if (order.empty()) {
        return "KZId,DayProgramID,Id";
    }
    std::vector<std::string> columns;
    for (const auto& f : gfn_TimeEventDesc().Fields()) {
        columns.push_back(f.Column);
    }
    std::string checked;
    std::size_t start = 0;
    // For "KZId,Id" the first pass takes 0 to 4 and the second starts at 5, where min cuts npos to
    // the size 7; start then becomes 8 and the loop ends. The test is <= so that the empty name
    // after a trailing comma is looked up too, not dropped.
    while (start <= order.size()) {
        const std::size_t comma = std::min(order.find(',', start), order.size());
        const int i = gfn_FindColumn(columns, order.substr(start, comma - start));
        if (i < 0) {
            throw RuntimeFault(kFaultBadArgument, "Invalid procedure call or argument: " + order);
        }
        checked += (checked.empty() ? "" : ",") + columns[static_cast<std::size_t>(i)];
        start = comma + 1;
    }
    return checked;
}

}  // namespace

const clsTableDesc<typTimerEvent>& gfn_TimeEventDesc() {
    using R = typTimerEvent;
    // This one descriptor serves both event tables, so their columns must stay alike. Its fields
    // are also the sort names that fn_EventOrder accepts.
    static const clsTableDesc<R> desc(
        kTimerEventTable, Col("KZId", &R::KZId), Col("DayProgramID", &R::DayProgramID),
        Col("Id", &R::Id), Col("Function", &R::Function), Col("VolWidth", &R::VolWidth),
        Col("IntPtnID", &R::IntPtnID), Col("EVPtnID", &R::EVPtnID), Col("BasePtnID", &R::BasePtnID),
        Col("CoutPtnID", &R::CoutPtnID), Col("VolPtnID", &R::VolPtnID), Col("StrTime", &R::StrTime),
        Col("EndTime", &R::EndTime));
    return desc;
}

const clsTableDesc<typDayTimer>& gfn_TimeDayDesc() {
    using R = typDayTimer;
    static const clsTableDesc<R> desc("dayprogram_tbl", Col("KZId", &R::KZId),
                                      Col("DayProgramID", &R::DayProgramID), Col("Name", &R::Name),
                                      Col("Use", &R::Use));
    return desc;
}

int16_t gfn_TimeEventSelectRs(int32_t KZId, int32_t DayProgramID, int32_t Id,
                              std::vector<typTimerEvent>& recs, const std::string& order,
                              const std::string& table) {
    constexpr const char* kName = "gfn_TimeEventSelectRs";
    recs.clear();
    std::string checkedTable, checkedOrder;
    // The names need a guard of their own, since the frame's begins only inside gfn_SelectRows. A
    // refused name leaves recs empty.
    const bool valid = gfn_Guard(kName, false, [&] {
        checkedTable = fn_EventTable(table);
        checkedOrder = fn_EventOrder(order);
        return true;
    });
    if (!valid) {
        return kTblFailed;
    }
    // In shape A a failed query gives 0, just as no rows do; -2 remains for thrown failures and
    // for more than 32 767 rows.
    return gfn_SelectRows(
        kName, gfn_TimeEventDesc(), enmSelShape::A, recs,
        gfn_KeyCascade({{"KZId", KZId}, {"DayProgramID", DayProgramID}, {"Id", Id}}, " and "),
        checkedOrder, checkedTable);
}

int16_t gfn_TimeEventUpDateRs(const typTimerEvent& rec, const std::string& table) {
    // The outer guard is there for fn_EventTable, which runs as an argument before gfn_UpdateRow
    // enters its own guard.
    return gfn_Guard("gfn_TimeEventUpDateRs", kTblFailed, [&] {
        return gfn_UpdateRow("gfn_TimeEventUpDateRs", gfn_TimeEventDesc(), rec,
                             fn_EventTable(table));
    });
}

int16_t gfn_TimeEventAddRs(const typTimerEvent& rec, const std::string& table) {
    return gfn_Guard("gfn_TimeEventAddRs", kTblFailed, [&] {
        return gfn_AddRow("gfn_TimeEventAddRs", gfn_TimeEventDesc(), rec, fn_EventTable(table));
    });
}

int16_t gfn_TimeEventDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_TimeEventDeleteRs", kTimerEventTable, KZId);
}

int16_t gfn_TimeEventSelectRsEX(int32_t DayProgramID, int32_t Function) {
    return gfn_Guard("gfn_TimeEventSelectRsEX", kTblFailed, [&] {
        // DayProgramID 3 with Function 2 gives "DayProgramID=3 and Function<>2"; with DayProgramID
        // 0 the condition stays empty and Function is ignored.
        std::string where;
        if (DayProgramID != 0) {
            where = gfn_KeyTerm("DayProgramID", DayProgramID);
            if (Function != -1) {
                where += " and Function<>" + std::to_string(Function);
            }
        }
        std::unique_ptr<clsRecordSet> rs;
        const int16_t r = gfn_OpenRows(rs, kTimerEventTable, where, "DayProgramID");
        // No shape is applied, so -1 for no rows reaches the caller. A count above 32 767 throws
        // in gfn_RowCount and the guard makes it -2.
        return r != kDbDone ? r : gfn_RowCount(static_cast<std::size_t>(rs->RecordCount()));
    });
}

int16_t gfn_TimeDaySelectRs(int32_t KZId, int32_t DayProgramID, std::vector<typDayTimer>& recs) {
    return gfn_SelectRows("gfn_TimeDaySelectRs", gfn_TimeDayDesc(), enmSelShape::A, recs,
                          gfn_KeyCascade({{"KZId", KZId}, {"DayProgramID", DayProgramID}}, " and "),
                          "KZId,DayProgramID");
}

int16_t gfn_TimeDayUpDateRs(const typDayTimer& rec) {
    return gfn_UpdateRow("gfn_TimeDayUpDateRs", gfn_TimeDayDesc(), rec);
}

int16_t gfn_TimeDayAddRs(const typDayTimer& rec) {
    return gfn_AddRow("gfn_TimeDayAddRs", gfn_TimeDayDesc(), rec);
}

int16_t gfn_TimeDayDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_TimeDayDeleteRs", gfn_TimeDayDesc().Table(), KZId);
}
