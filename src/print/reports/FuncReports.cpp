// Kinds 23 and 24: the keys of the remote microphones and the control inputs, each with the
// words of its function and settings (fn_GetFuncData).
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/model/Lookups.h"
#include "data/tables/RmTable.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportFuncTexts.h"
#include "print/reports/ReportLayouts.h"

namespace {

// The name lists the function words take their names from.
constexpr int32_t kFuncNames = kPrintEvMsg | kPrintAmp | kPrintCOutPtn | kPrintIntPtn |
                               kPrintEvPtn | kPrintBasePtn | kPrintVolPtn | kPrintCOut |
                               kPrintSavPF | kPrintEmrPtn;

// The texts both reports share after their captions: the function names (28/6), then the
// key report's value lists 23/1 to 23/5, all required.
typReportBuilder FuncBuilder(const char* proc, int16_t kind) {
    typReportBuilder b;
    b.ProcName = proc;
    b.Kind = kind;
    b.Lists = {{28, 6}, {23, 1}, {23, 2}, {23, 3}, {23, 4}, {23, 5}};
    b.Mask = kFuncNames;
    return b;
}

// The function and settings words of the current row; lists 1 to 6 of the run.
std::string FuncData(const ReportRun& run, int16_t kind, const clsRecordSet& rs) {
    std::vector<int16_t> counts;
    for (size_t k = 1; k <= 6; ++k) {
        counts.push_back(run.Count(k));
    }
    return fn_GetFuncData(kind, rs, counts, run.List(1), run.List(2), run.List(3), run.List(4),
                          run.List(5));
}

}  // namespace

int16_t gfn_PrintRmSw(int32_t KZId) {
    typReportBuilder b = FuncBuilder("gfn_PrintRmSw", kReportRmSw);
    b.Table = "TempRmSw";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("No1", 3), gfn_RptTextCol("Name", 60),
                 gfn_RptTextCol("Function", 60), gfn_RptTextCol("Set", 128)};
    for (int n = 1; n <= 8; ++n) {
        b.Columns.push_back(gfn_RptTextCol("Zone" + std::to_string(n), 64));
    }
    b.Columns.push_back(gfn_RptLong("SeqNo"));
    b.Layout = gfn_LayoutRmSw;
    b.Fill = [KZId](ReportRun& run) {
        std::vector<typRm> rms;
        const int16_t rmCount = std::max<int16_t>(gfn_RmSelectRs(KZId, 0, 0, rms), 0);
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "rmsw_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,KZSlotNo,RMNo,SWNo") != kDbDone) {
            return;
        }
        for (int32_t seq = 1; !rs->IsEOF(); rs->MoveNext(), ++seq) {
            const int32_t rmNo =
                gfn_GetRMNo(rms, rmCount, rs->Fields("KZId").AsInt32(),
                            rs->Fields("KZSlotNo").AsInt32(), rs->Fields("RMNo").AsInt32());
            run.Insert(std::to_string(rmNo) + "," + gfn_BldSqlValEX(*rs, "SWNo", 0) +
                       gfn_BldSqlValEX(*rs, "Name", 0) + FuncData(run, kReportRmSw, *rs) + "," +
                       std::to_string(seq));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintCin(int32_t KZId) {
    typReportBuilder b = FuncBuilder("gfn_PrintCin", kReportCin);
    b.Table = "TempCin";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60), gfn_RptTextCol("Function", 60),
                 gfn_RptTextCol("Set", 128)};
    b.Layout = gfn_LayoutCin;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "cin_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,SFId,SFSlotNo,TermNo") != kDbDone) {
            return;
        }
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            std::string values = std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                                 FuncData(run, kReportCin, *rs);
            values.pop_back();  // the words end with a comma
            run.Insert(values);
        }
    };
    return gfn_RunReport(b);
}
