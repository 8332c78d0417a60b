// Kind 22: the supervision-factor patterns, one band each: the faults of every group and the
// control output the pattern switches.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFuncTexts.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportSets.h"

namespace {

// Counts the key as well: No, Name, 77 Fact columns and Name1. It must match the columns built in
// gfn_PrintSvrcFact.
constexpr int16_t kFactFields = 80;

}  // namespace

// The key counts as one of the fields, and the last comma is dropped as nothing follows. With n =
// 4 and three fields the text is 4,' ',' '.
std::string gfn_RptUnusedRow(int32_t n, int16_t fields) {
    return fn_BldEmpty(fields, 0, n, -1, -1);
}

int16_t gfn_PrintSvrcFact() {
    typReportBuilder b;
    b.ProcName = "gfn_PrintSvrcFact";
    b.Kind = 22;
    b.Lists = {{22, 1}};
    b.Mask = kPrintCOut;
    b.Table = "TempSvrcFact";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60)};
    for (int n = 1; n <= 77; ++n) {
        // Name1 goes in ahead of Fact46 and becomes column 48, the box number the layout gives it.
        // The Fact columns from 46 on are memo fields, the earlier ones text of 64.
        if (n == 46) {
            b.Columns.push_back(gfn_RptTextCol("Name1", 60));
        }
        b.Columns.push_back({"Fact" + std::to_string(n), n >= 46 ? kFldMemo : kFldText, 64});
    }
    b.Layout = gfn_LayoutSvrcFact;
    b.Fill = [](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "svfact_tbl", "", "", "SvFactID") != kDbDone) {
            return;
        }
        // The number is the row's position in SvFactID order. Unused patterns count too and print
        // as a blank row, so the numbers of later patterns do not move.
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            const DbValue& use = rs->Fields("Use");
            if (use.IsNull() || use.AsLong() != 1) {
                run.Insert(gfn_RptUnusedRow(n, kFactFields));
                continue;
            }
            run.Insert(std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                       fn_GetFactData(*rs, run.Count(1), run.List(1)));
        }
    };
    // Every band carries the group captions.
    b.Bind = [](ReportRun& run, RptLayout& layout) {
        sb_SetCaption(layout.Section("sctDtl"), run.Count(0), run.List(0));
    };
    return gfn_RunReport(b);
}
