// Kind 28: the history log, one line per log_tbl record, decoded as the log viewer shows it.
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/records/LogInf.h"
#include "data/tables/LogTable.h"
#include "log/LogDecode.h"
#include "log/LogLine.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"

namespace {

constexpr int32_t kLogNames = kPrintRm | kPrintMusic | kPrintAmp | kPrintCIn;

}  // namespace

int16_t gfn_PrintLog(int16_t fromViewer, const std::string& where) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintLog";
    b.Kind = 28;
    b.Table = "TempLog";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"),
                 gfn_RptTextCol("LogDate", 10),
                 gfn_RptTextCol("LogTime", 10),
                 gfn_RptTextCol("LogMvMode", 60),
                 gfn_RptTextCol("LogCode", 60),
                 gfn_RptTextCol("DtlCode", 100),
                 gfn_RptTextCol("AddInf", 200),
                 gfn_RptTextCol("Name", 60)};
    b.Layout = gfn_LayoutLog;
    // The viewer lends its loaded lists and clears them itself when it closes.
    if (fromViewer == 0) {
        b.LoadLists = [] {
            if (gfn_GetLogInf() != 0) {
                gsb_InitLogInf();
                gfn_DspMsg(32, 3, kTrue, "", "", "");
                return false;
            }
            return true;
        };
        b.Mask = kLogNames;
        b.ReleaseLists = [] { gsb_InitLogInf(); };
    }
    b.Fill = [&where](ReportRun& run) {
        std::vector<typLog> recs;
        if (gfn_LogSelectRs(recs, where) <= 0) {
            return;
        }
        int32_t n = 0;
        for (const typLog& rec : recs) {
            const typLogLine line = gfn_LogLineTexts(rec, ++n);
            // An empty stored date or time prints a blank, not bare separators.
            std::string values = line[0] + "," +
                                 gfn_RptTextOrBlank(rec.LogDate.empty() ? "" : line[1]) +
                                 gfn_RptTextOrBlank(rec.LogTime.empty() ? "" : line[2]);
            for (size_t i = 3; i < line.size(); ++i) {
                values += (i > 3 ? "," : "") + gfn_RptQuoted(line[i]);
            }
            run.Insert(values);
        }
    };
    return gfn_RunReport(b);
}
