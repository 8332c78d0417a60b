// Kinds 25, 26 and 27: the day programs with their timer events, the week programs and the
// holiday programs.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFuncTexts.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"
#include "print/reports/ReportSets.h"

namespace {

// The day program of a row, a blank for none.
std::string DayProgram(const clsRecordSet& rs) {
    // The unit goes along with the program's ID because the program is looked up within its own
    // unit. Callers put this fragment last in the row and add no comma after it.
    return fn_GetDayProgramName(rs.Fields("KZId").AsInt32(), rs.Fields("DayProgramID").AsInt32());
}

}  // namespace

int16_t gfn_PrintWeekProgram(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintWeekProgram";
    b.Kind = 26;
    b.Lists = {{26, 1}};
    b.Mask = kPrintDayTimer;
    b.Table = "TempWeekProgram";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Week", 30), gfn_RptTextCol("Name", 60)};
    b.Layout = gfn_LayoutWeekProgram;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        // Both a failed query and an empty result leave the table without rows, as anything but
        // kDbDone returns here.
        if (g_ProjectDb.SelectDB(rs, "*", "weekprogram_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,Id") != kDbDone) {
            return;
        }
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            // The row number counts through all selected units, while the week text follows the
            // record's Id: Id 1 takes entry 0 of the list. If the first unit has seven records,
            // the second unit's Id 1 prints as number 8 with the same text as number 1.
            run.Insert(std::to_string(n) + "," +
                       gfn_BldSqlValEX2(static_cast<int16_t>(rs->Fields("Id").AsInt32() - 1),
                                        run.Count(1), run.List(1), 0) +
                       DayProgram(*rs));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintHolidayProgram(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintHolidayProgram";
    b.Kind = 27;
    b.Mask = kPrintDayTimer;
    b.Table = "TempHolidayProgram";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60), gfn_RptTextCol("StrDate", 60),
                 gfn_RptTextCol("EndDate", 60), gfn_RptTextCol("Name1", 60)};
    b.Layout = gfn_LayoutHolidayProgram;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "holidayprogram_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,Id") != kDbDone) {
            return;
        }
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            const DbValue& use = rs->Fields("Use");
            // A null Use counts as not in use, and it is tested first so that AsLong is not asked
            // of a null. The unused row still takes its number n and fills all five columns, so
            // later programs keep their numbers.
            if (use.IsNull() || use.AsLong() != 1) {
                run.Insert(gfn_RptUnusedRow(n, 5));
                continue;
            }
            run.Insert(std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                       gfn_BldSqlValEX3(*rs, "StrDate", 0) + gfn_BldSqlValEX3(*rs, "EndDate", 0) +
                       DayProgram(*rs));
        }
    };
    return gfn_RunReport(b);
}

namespace {

// Rows set aside for a program that has no events to list; programs with events take one row per
// event instead.
constexpr int kDayProgramRows = 32;
constexpr int16_t kDayProgramFields = 7;  // every field but SeqNo

}  // namespace

int16_t gfn_PrintDayProgram(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintDayProgram";
    b.Kind = 25;
    b.Lists = {{28, 6}};
    b.Mask = kPrintCOutPtn | kPrintIntPtn | kPrintEvPtn | kPrintBasePtn | kPrintVolPtn;
    b.Table = "TempDayProgram";
    // No is a text column because only the first row of a program carries its number and the
    // others store a blank. SeqNo, the last column, therefore keeps the order of the rows.
    b.Columns = {gfn_RptTextCol("No", 4),       gfn_RptTextCol("Name", 60),
                 gfn_RptTextCol("Id", 10),      gfn_RptTextCol("StrTime", 60),
                 gfn_RptTextCol("EndTime", 60), gfn_RptTextCol("Event", 60),
                 gfn_RptTextCol("Name1", 60),   gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutDayProgram;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "dayprogram_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,DayProgramID") != kDbDone) {
            return;
        }
        int32_t seq = 0;
        // n numbers the programs, used or not, and seq numbers the printed rows across all of
        // them. If program 1 is unused it takes SeqNo 1 to 32, and program 2 starts at 33.
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            const DbValue& use = rs->Fields("Use");
            std::unique_ptr<clsRecordSet> events;
            // The order of the tests matters: the events are queried only for a program in use, so
            // events may still be null when listed is false. It must not be touched before the
            // check below.
            const bool listed =
                !use.IsNull() && use.AsLong() == 1 &&
                g_ProjectDb.SelectDB(
                    events, "*", "timerevent_tbl", "",
                    "KZId=" + std::to_string(rs->Fields("KZId").AsInt32()) +
                        " AND DayProgramID=" + std::to_string(rs->Fields("DayProgramID").AsInt32()),
                    "KZId,DayProgramID,Id") == kDbDone;
            if (!listed) {
                // A program not in use, or without events: its number over 32 empty rows.
                for (int r = 0; r < kDayProgramRows; ++r) {
                    // Only the first of the 32 rows shows the program's number. Either form fills
                    // the seven fields before SeqNo and ends without a comma, so one is added
                    // below.
                    const std::string row = r == 0 ? gfn_RptUnusedRow(n, kDayProgramFields)
                                                   : fn_BldEmpty(kDayProgramFields, 1, 0, -1, -1);
                    run.Insert(row + "," + std::to_string(++seq));
                }
                continue;
            }
            for (; !events->IsEOF(); events->MoveNext()) {
                // The number and name go on the event whose Id is 1, which the sort by Id puts at
                // the head of the program. The other events store blanks there, so the program's
                // heading isn't repeated.
                const bool first = events->Fields("Id").AsInt32() == 1;
                // Two values come from the program or the blanks, one is the event's Id, and
                // fn_GetEventData supplies the next four, from StrTime to Name1. With SeqNo that
                // makes the eight columns, so a change to its output must go with b.Columns.
                run.Insert((first ? "'" + std::to_string(n) + "'," + gfn_BldSqlValEX(*rs, "Name", 0)
                                  : std::string("' ',' ',")) +
                           gfn_BldSqlValEX(*events, "Id", 0) +
                           fn_GetEventData(*events, run.Count(1), run.List(1)) + "," +
                           std::to_string(++seq));
            }
        }
    };
    return gfn_RunReport(b);
}
