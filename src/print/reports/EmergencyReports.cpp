// Kinds 12 and 16: the emergency sequence's first two phases and the control outputs the
// emergency switches, three blocks to a line.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/records/SelectionMaps.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"
#include "print/reports/ReportSets.h"

namespace {

constexpr int32_t kEmrUnit = 1;  // the emergency settings belong to KZ unit 1
constexpr int kEmrLines = 43;
// The 16 Cout fields give one byte each, and 16 x 8 bits make 128 outputs. Three blocks of 43
// lines have 129 places, so one stays empty.
constexpr int kEmrOutputs = 128;

// The EV message of unit 1 with number e, as a value fragment; a blank for none.
std::string EvFragment(int32_t e) {
    // fn_GetEvMsgName needs somewhere to put the message's kind, which is not used here. Zero or a
    // negative number skips the lookup and gives a blank with the comma the caller relies on.
    int32_t kind = 0;
    return e > 0 ? fn_GetEvMsgName(kEmrUnit, e, kind) : "' ',";
}

}  // namespace

int16_t gfn_PrintEmrSeq() {
    typReportBuilder b;
    b.ProcName = "gfn_PrintEmrSeq";
    b.Kind = 12;
    b.Lists = {{12, 1}};
    b.Mask = kPrintEvMsg;
    b.Table = "TempEmrSeq";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60), gfn_RptTextCol("Name1", 60),
                 gfn_RptTextCol("Time", 50)};
    b.Layout = gfn_LayoutEmrSeq;
    b.Fill = [](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "emr_tbl", "", "", "Id") != kDbDone) {
            return;
        }
        // Turns a stored duration code into its text by using it as an index into list 12/1. The
        // result is the last value of the row, so nothing follows it.
        auto time = [&run](const clsRecordSet& r, const char* field) {
            return gfn_BldSqlValEX2(static_cast<int16_t>(r.Fields(field).AsInt32()), run.Count(1),
                                    run.List(1), -1);
        };
        // Each record gives two rows and raises n twice: the first record prints as 1 and 2, the
        // second as 3 and 4.
        for (int32_t n = 1; !rs->IsEOF(); rs->MoveNext()) {
            run.Insert(std::to_string(n++) + "," + gfn_BldSqlValEX(*rs, "Phase1_Name", 0) +
                       EvFragment(rs->Fields("Phase1_EVNo").AsInt32()) +
                       time(*rs, "Phase1_Continue"));
            // An untimed first phase is never followed by the second.
            const bool follows = rs->Fields("Phase1_Continue").AsInt32() != 0;
            // The second phase keeps its number and name even when it can't follow; only its
            // message and time are blanked. The two blanks stand for both remaining columns, so
            // the row still has four values.
            run.Insert(std::to_string(n++) + "," + gfn_BldSqlValEX(*rs, "Phase2_Name", 0) +
                       (follows ? EvFragment(rs->Fields("Phase2_EVNo").AsInt32()) +
                                      time(*rs, "Phase2_Continue")
                                : std::string("' ',' '")));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintEmrCout() {
    typReportBuilder b;
    b.ProcName = "gfn_PrintEmrCout";
    b.Kind = 16;
    b.Mask = kPrintCOut;
    b.Table = "TempEmrCout";
    b.KeyField = "No1";
    for (const char* n : {"1", "2", "3"}) {
        b.Columns.push_back(gfn_RptLong(std::string("No") + n));
        b.Columns.push_back(gfn_RptTextCol(std::string("Name") + n, 60));
    }
    b.Layout = gfn_LayoutEmrCout;
    b.Fill = [](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (g_ProjectDb.SelectDB(rs, "*", "emr_tbl", "", "", "Id") != kDbDone) {
            return;
        }
        // The texts of the last row are the ones printed.
        std::vector<std::string> texts;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            typCoutMap map{};
            // Cout1 to Cout16 fill map entries 0 to 15, and the cast keeps only the low eight bits
            // of each field.
            for (int n = 1; n <= 16; ++n) {
                map[static_cast<size_t>(n - 1)] =
                    static_cast<uint8_t>(rs->Fields("Cout" + std::to_string(n)).AsLong());
            }
            fn_BldCoutSetEX(map, texts);
        }
        for (const auto& line : gfn_RptSheetLines(static_cast<int32_t>(texts.size()), kEmrLines)) {
            std::string values;
            for (size_t blk = 0; blk < 3; ++blk) {
                const int32_t p = line[blk];
                // Index p prints as output p + 1, so p = 0 is output 1. Unlike the amplifier
                // cells, these fragments have no trailing comma, so one is put between blocks. A
                // place without an output gives two NULLs, which keeps the row at six values.
                values += (blk > 0 ? "," : "") +
                          (p >= 0 && p < kEmrOutputs
                               ? std::to_string(p + 1) + "," + texts[static_cast<size_t>(p)]
                               : std::string("NULL,NULL"));
            }
            run.Insert(values);
        }
    };
    return gfn_RunReport(b);
}
