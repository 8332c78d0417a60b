// Kinds 6, 7 and 8: the control output name sheet, the EV messages and the priorities.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/model/Topology.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"

namespace {

// Three blocks of 43 lines give 129 places, so 128 outputs fit on one sheet with one place over.
// The two numbers belong together: more outputs would need more lines.
constexpr int kSheetLines = 43;
constexpr int kSheetOutputs = 128;

// Narrows the field to the 16-bit code that gfn_BldSqlValEX2 is given, so the stored number has to
// fit int16_t.
int16_t Code(const clsRecordSet& rs, const char* field) {
    return static_cast<int16_t>(rs.Fields(field).AsInt32());
}

// The highest EV number the priority list shows, from the first unit's EV option.
int32_t EvLimit() {
    // front() on an empty table is undefined; without a unit the limit is 0, which keeps out
    // messages with a positive number.
    if (g_KzUnitTbl.empty()) {
        return 0;
    }
    switch (g_KzUnitTbl.front().EVOption) {
        case 1:
            return 8;
        case 3:
            return 16;
        default:
            return 0;
    }
}

}  // namespace

// Collects the names first and inserts afterwards, because one printed line draws on three places
// of the list. The printed number is the place in the sorted order, not a number stored in
// cout_tbl.
int16_t gfn_PrintCoutName(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintCoutName";
    b.Kind = 6;
    b.Table = "TempCoutName";
    b.Columns = {gfn_RptLong("No1"),  gfn_RptTextCol("Name1", 60),
                 gfn_RptLong("No2"),  gfn_RptTextCol("Name2", 60),
                 gfn_RptLong("No3"),  gfn_RptTextCol("Name3", 60),
                 gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutCoutName;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        // Any result but kDbDone ends the fill before rs is used, and no row is inserted.
        if (g_ProjectDb.SelectDB(rs, "Name", "cout_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,SFId,SFSlotNo,TermNo") != kDbDone) {
            return;
        }
        std::vector<std::string> names;
        // Reading stops at 128 names, so every index handed out below stays within one sheet.
        for (; !rs->IsEOF() && static_cast<int>(names.size()) < kSheetOutputs; rs->MoveNext()) {
            names.push_back(rs->Fields("Name").AsTextOrEmpty());
        }
        int32_t seq = 0;
        // A line holds three indexes into names, negative where a block has nothing to show.
        // Indexes count from 0 and printed numbers from 1: index 43 prints as 44.
        for (const auto& line :
             gfn_RptSheetLines(static_cast<int32_t>(names.size()), kSheetLines)) {
            // The first block keeps its lines with a blank name; the others stay Null.
            std::string values = line[0] >= 0 ? std::to_string(line[0] + 1) + "," +
                                                    gfn_RptTextOrBlank(names[line[0]])
                                              : "NULL,' ',";
            for (size_t blk = 1; blk < 3; ++blk) {
                // The name value has to bring its own comma, since the next block or SeqNo is
                // appended directly to it.
                values += line[blk] >= 0 ? std::to_string(line[blk] + 1) + "," +
                                               gfn_BldSqlVal(names[line[blk]], 0)
                                         : "NULL,NULL,";
            }
            // SeqNo closes the row without a comma and counts the lines from 1, which gives the
            // table a column to keep them in order.
            run.Insert(values + std::to_string(++seq));
        }
    };
    return gfn_RunReport(b);
}

// EVNo only sets the order; the number printed is a running one. Messages stored as 2, 5 and 9
// print as 1, 2 and 3.
int16_t gfn_PrintEvMsg(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintEvMsg";
    b.Kind = 7;
    b.Lists = {{7, 1}};
    b.Table = "TempEvMsg";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60), gfn_RptTextCol("Kind", 50)};
    b.Layout = gfn_LayoutEvMsg;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "evmsg_tbl", "", gfn_RptFilter("KZId", KZId), "EVNo") !=
            kDbDone) {
            return;
        }
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            // Kind is a code in evmsg_tbl but text in TempEvMsg, so the code goes in together with
            // list 1 and its count.
            run.Insert(std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                       gfn_BldSqlValEX2(Code(*rs, "Kind"), run.Count(1), run.List(1), -1));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintPriority(int32_t KZId) {
    // The limit is read once before the run and captured by value, so one limit holds for the
    // whole list.
    const int32_t limit = EvLimit();
    typReportBuilder b;
    b.ProcName = "gfn_PrintPriority";
    b.Kind = 8;
    b.Lists = {{8, 1}};
    // These three kinds of names are the ones the switch in Fill looks up.
    b.Mask = kPrintRm | kPrintMusic | kPrintEvMsg;
    b.Table = "TempPriority";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptLong("Pri"), gfn_RptTextCol("Name", 60),
                 gfn_RptTextCol("PriStyle", 60)};
    b.Layout = gfn_LayoutPriority;
    b.Fill = [KZId, limit](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        // Rows of equal priority keep their stored order.
        if (g_ProjectDb.SelectDB(rs, "*", "pri_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "Pri, rowid") != kDbDone) {
            return;
        }
        int32_t n = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int32_t kz = rs->Fields("KZId").AsInt32();
            const int32_t slot = rs->Fields("KZSlotNo").AsInt32();
            std::string name;
            switch (rs->Fields("Kind").AsInt32()) {
                case 1:
                    name = fn_GetRMName(kz, slot, rs->Fields("RMNo").AsInt32());
                    break;
                case 2:
                    name = fn_GetMusicName(kz, slot);
                    break;
                case 3: {
                    const int32_t ev = rs->Fields("EVNo").AsInt32();
                    // kind starts at 0, so a lookup that leaves it untouched counts as no message
                    // and the row is dropped.
                    int32_t kind = 0;
                    name = fn_GetEvMsgName(kz, ev, kind);
                    if (ev > limit || kind == 0) {
                        // This continues the record loop, not the switch: MoveNext still runs but
                        // n stays. With limit 8, a room row, EV 12 and a music row print as
                        // numbers 1 and 2, without a gap.
                        continue;
                    }
                    break;
                }
                default:
                    continue;
            }
            // The name goes in as it came, so the lookup functions have to return a finished SQL
            // value with its comma.
            run.Insert(std::to_string(++n) + "," + rs->Fields("Pri").AsText() + "," + name +
                       gfn_BldSqlValEX2(Code(*rs, "PriStyle"), run.Count(1), run.List(1), -1));
        }
    };
    return gfn_RunReport(b);
}
