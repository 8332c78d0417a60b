// Kinds 2 and 4: the slots of the KZ units, one row per slot, and of the SF units, one row
// per unit with its ten slots.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportSets.h"

namespace {

// gfn_LayoutSfSlot draws the same number of slots with its own literal 10, so the two must change
// together.
constexpr int kReportSfSlots = 10;

// Runs body on every row of a select; no rows or a failed select run it on none.
template <class Body>
void EachRow(const std::string& table, const std::string& where, const std::string& order,
             Body body) {
    std::unique_ptr<clsRecordSet> rs;
    if (g_ProjectDb.SelectDB(rs, "*", table, "", where, order) != kDbDone) {
        return;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        body(*rs);
    }
}

// Turns the module number into its text from list 1. Callers append the next value without a
// separator, so the result has to bring its own comma.
std::string Module(const clsRecordSet& rs, const ReportRun& run) {
    return gfn_BldSqlValEX2(static_cast<int16_t>(rs.Fields("Module").AsInt32()), run.Count(1),
                            run.List(1), 0);
}

}  // namespace

// One row per slot, read by a select on the units with a second select inside it. The row has 22
// values in column order: unit, slot number and module, the 18 of fn_GetKzSlotData, and the
// sequence number.
int16_t gfn_PrintKzSlot(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintKzSlot";
    b.Kind = 2;
    b.Lists = {{2, 1}, {2, 2}};
    b.Mask = kPrintMusic;
    b.Table = "TempKzSlot";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("No1", 3), gfn_RptTextCol("Name2", 60),
                 gfn_RptTextCol("Name3", 60), gfn_RptTextCol("BGM", 60)};
    for (const char* set : {"Zone", "Cout"}) {
        for (int i = 1; i <= 8; ++i) {
            b.Columns.push_back(gfn_RptTextCol(set + std::to_string(i), 64));
        }
    }
    b.Columns.push_back(gfn_RptLong("SeqNo"));
    b.Layout = gfn_LayoutKzSlot;
    b.Fill = [KZId](ReportRun& run) {
        const std::vector<int16_t> sizes{run.Count(1), run.Count(2)};
        // Counts on across units, so SeqNo keeps the print order of the whole report: if the first
        // unit has eight slots, the second starts at 9.
        int32_t seq = 0;
        EachRow("kz_tbl", gfn_RptFilter("KZId", KZId), "KZId", [&](const clsRecordSet& kz) {
            const std::string id = kz.Fields("KZId").AsText();
            EachRow("kzslot_tbl", "KZId = " + id, "KZId , KZSlotNo", [&](const clsRecordSet& s) {
                const int64_t slot = s.Fields("KZSlotNo").AsLong();
                // The unit number is written at slots 1 and 5 and left blank elsewhere, so a unit
                // with eight slots shows it twice.
                run.Insert(gfn_RptWithSeq((slot == 1 || slot == 5 ? id + "," : "' ',") +
                                              gfn_BldSqlValEX(s, "KZSlotNo", 0) + Module(s, run) +
                                              fn_GetKzSlotData(s, sizes, run.List(2)),
                                          ++seq));
            });
        });
    };
    return gfn_RunReport(b);
}

// One row per unit with 86 values: the unit number, ten slots of eight values, four fault-check
// literals and the sequence number. The text grows piece by piece, so a piece with a value too few
// or too many shifts what follows.
int16_t gfn_PrintSfSlot(int32_t SFId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintSfSlot";
    b.Kind = 4;
    b.Lists = {{4, 1}, {4, 2}, {4, 3}};
    b.Mask = kPrintAmp | kPrintCIn | kPrintCOut;
    b.Table = "TempSfSlot";
    b.Columns = {gfn_RptLong("No")};
    // The eight columns of a slot stay together, with the slot index 0 to 9 as suffix, because
    // Fill appends its values slot by slot.
    for (int s = 0; s < kReportSfSlots; ++s) {
        const std::string d = std::to_string(s);
        for (auto col : {gfn_RptTextCol("No1" + d, 3), gfn_RptTextCol("Name2" + d, 60),
                         gfn_RptTextCol("No2" + d, 3), gfn_RptTextCol("EQ" + d, 20),
                         gfn_RptTextCol("OutAtt" + d, 20), gfn_RptTextCol("Name3" + d, 60),
                         gfn_RptTextCol("No3" + d, 3), gfn_RptTextCol("No4" + d, 3)}) {
            b.Columns.push_back(col);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        b.Columns.push_back(gfn_RptTextCol("CinFault" + std::to_string(i), 128));
    }
    b.Columns.push_back(gfn_RptLong("SeqNo"));
    b.Layout = gfn_LayoutSfSlot;
    b.Fill = [SFId](ReportRun& run) {
        const std::vector<int16_t> sizes{run.Count(1), run.Count(2), run.Count(3)};
        int32_t seq = 0;
        EachRow("sf_tbl", gfn_RptFilter("SFId", SFId), "SFId", [&](const clsRecordSet& sf) {
            const std::string id = sf.Fields("SFId").AsText();
            std::string values = id + ",";
            // Counts rows past the tenth too, so the padding loop below then has nothing to do.
            // Places are filled in order of SFSlotNo, not by its value: slots 1, 2 and 4 take the
            // first three places.
            int slots = 0;
            EachRow("sfslot_tbl", "SFId = " + id, "SFId , SFSlotNo", [&](const clsRecordSet& s) {
                // A unit row has room for ten slots; rows past them are not shown.
                if (++slots <= kReportSfSlots) {
                    values += gfn_BldSqlValEX(s, "SFSlotNo", 0) + Module(s, run) +
                              fn_GetSfSlotData(s, sizes, run.List(2), run.List(3));
                }
            });
            // A unit with fewer slot rows still prints: its missing slots stay blank.
            for (int s = slots; s < kReportSfSlots; ++s) {
                // Eight blanks without key or parentheses. The last comma is kept because more
                // values follow. A unit with three slot rows gets 7 * 8 = 56 blanks.
                values += fn_BldEmpty(8, 1, 0, -1, 0);
            }
            // Both branches supply the four CinFault values; a unit without slot rows gets blanks.
            values += slots > 0 ? fn_GetCinFaultCheck(sf) : fn_BldEmpty(4, 1, 0, -1, 0);
            run.Insert(gfn_RptWithSeq(values, ++seq));
        });
    };
    b.Bind = [](ReportRun& run, RptLayout& layout) {
        // The label of the fault-check lines stands in the detail band, so the captions of list 0
        // are applied to that section.
        sb_SetCaption(layout.Section("sctDtl"), run.Count(0), run.List(0));
    };
    return gfn_RunReport(b);
}
