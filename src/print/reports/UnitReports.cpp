// Kinds 1, 3 and 5: the KZ units and SF units from the topology, the remote microphones from
// rm_tbl.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/model/Topology.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"

namespace {

// Keeps only the low 16 bits, the width in which codes go to gfn_BldSqlValEX2; 65537 would arrive
// there as 1.
int16_t UnitCode(int32_t v) {
    return static_cast<int16_t>(v);
}

}  // namespace

// Describes the report in a builder and hands it to gfn_RunReport. The rows come from the global
// unit table in memory, not from a query; KZId 0 takes every unit, another value only the unit
// that carries it.
int16_t gfn_PrintKz(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintKz";
    b.Kind = 1;
    // The fill uses list numbers 1 to 4 for RunType, RunMode, EVOption and TimerOption in turn, so
    // a change here has to be matched there.
    b.Lists = {{1, 1}, {1, 2}, {1, 3}, {1, 4}};
    b.Table = "TempKz";
    b.Columns = {gfn_RptLong("No"),
                 gfn_RptTextCol("Name", 60),
                 gfn_RptTextCol("RunType", 60),
                 gfn_RptTextCol("RunMode", 60),
                 gfn_RptTextCol("EVOption", 60),
                 gfn_RptTextCol("TimerOption", 60),
                 gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutKz;
    b.Fill = [KZId](ReportRun& run) {
        // The second bound keeps a KzCnt larger than the table from indexing past its end.
        for (int i = 0; i < g_KzStatus.KzCnt && i < static_cast<int>(g_KzUnitTbl.size()); ++i) {
            const typKz& kz = g_KzUnitTbl[static_cast<size_t>(i)];
            if (KZId != 0 && KZId != kz.KZId) {
                continue;
            }
            // The values must follow the order of Columns. RunType and RunMode come from g_System
            // and are therefore the same on each row. The last coded value passes -1 and gets its
            // comma by hand before SeqNo. SeqNo is the place in the unit table, not in the report:
            // the third unit printed alone still gets 3.
            run.Insert(gfn_BldSqlVal(std::to_string(kz.KZId), 0) + gfn_BldSqlVal(kz.Name, 0) +
                       gfn_BldSqlValEX2(UnitCode(g_System.RunType), run.Count(1), run.List(1), 0) +
                       gfn_BldSqlValEX2(UnitCode(g_System.RunMode), run.Count(2), run.List(2), 0) +
                       gfn_BldSqlValEX2(UnitCode(kz.EVOption), run.Count(3), run.List(3), 0) +
                       gfn_BldSqlValEX2(UnitCode(kz.TimerOption), run.Count(4), run.List(4), -1) +
                       "," + std::to_string(i + 1));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintSf(int32_t SFId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintSf";
    b.Kind = 3;
    // No Lists are set, since this report has no coded column to turn into text.
    b.Table = "TempSf";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60), gfn_RptTextCol("Name1", 60),
                 gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutSf;
    b.Fill = [SFId](ReportRun& run) {
        for (int i = 0; i < g_KzStatus.SfCnt && i < static_cast<int>(g_SfUnitTbl.size()); ++i) {
            const typSf& sf = g_SfUnitTbl[static_cast<size_t>(i)];
            if (SFId != 0 && SFId != sf.SFId) {
                continue;
            }
            // Name1 holds SAmpName only while SAmpUse is 1. The blank literal brings its own
            // comma, so either branch leaves the row ready for SeqNo.
            run.Insert(std::to_string(sf.SFId) + "," + gfn_RptTextOrBlank(sf.Name) +
                       (sf.SAmpUse == 1 ? gfn_RptTextOrBlank(sf.SAmpName) : "' ',") +
                       std::to_string(i + 1));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintRm(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintRm";
    b.Kind = 5;
    b.Lists = {{5, 1}, {5, 2}};
    b.Table = "TempRm";
    b.KeyField = "No";
    b.Columns = {
        gfn_RptLong("No"),          gfn_RptTextCol("Name", 60), gfn_RptTextCol("Device", 30),
        gfn_RptTextCol("Kind", 30), gfn_RptTextCol("Unit", 30), gfn_RptTextCol("Password", 4)};
    b.Layout = gfn_LayoutRm;
    b.Fill = [KZId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        // When the select does not finish, the fill ends before it touches rs and inserts no row.
        if (g_ProjectDb.SelectDB(rs, "*", "rm_tbl", "", gfn_RptFilter("KZId", KZId),
                                 "KZId,KZSlotNo,RMNo") != kDbDone) {
            return;
        }
        // No is a running number in the sort order of the select, not the stored RMNo, so it does
        // not repeat within the table even when several units are listed.
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext(), ++n) {
            run.Insert(std::to_string(n) + "," + gfn_BldSqlValEX(*rs, "Name", 0) +
                       gfn_BldSqlValEX2(UnitCode(rs->Fields("Device").AsInt32()), run.Count(1),
                                        run.List(1), 0) +
                       gfn_BldSqlValEX2(UnitCode(rs->Fields("Kind").AsInt32()), run.Count(2),
                                        run.List(2), 0) +
                       gfn_BldSqlValEX(*rs, "Unit", 0) + gfn_BldSqlValEX(*rs, "Password", -1));
        }
    };
    return gfn_RunReport(b);
}
