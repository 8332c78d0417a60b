// Kinds 9, 10 and 11: the initial volumes of the KZ units' inputs and of the amplifiers, and
// the EQ settings of the amplifiers that use the equaliser.
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/model/Topology.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"

namespace {

// gfn_PrintInitVolM reads InitVol[j - 1] for j up to this value, so each unit's InitVol must hold
// at least 11 entries.
constexpr int kInputs = 11;
constexpr int kAmpLines = 35;
// Three blocks of kAmpLines lines give 3 x 35 = 105 places, enough for this many amplifiers;
// raising one constant means checking the other.
constexpr int kAmpsPrinted = 100;

// Module codes of a slot: 1 is an RM, and the whole range 2 to 18 takes its name from the music
// list. InputName prints the blank text for any other code.
enum : int32_t { kModuleRm = 1, kModuleAudioFirst = 2, kModuleAudioLast = 18 };

// Finds the module by a linear search bounded by both the slot count and the table's real size, so
// a count larger than the table can't read past its end. No match gives 0, which lies outside both
// module ranges and so ends as a blank name.
int32_t SlotModule(int32_t KZId, int32_t slot) {
    for (int i = 0; i < g_KzStatus.KzSlotCnt && i < static_cast<int>(g_KzSlotTbl.size()); ++i) {
        const typKzSlot& s = g_KzSlotTbl[static_cast<size_t>(i)];
        if (s.KZId == KZId && s.KZSlotNo == slot) {
            return s.Module;
        }
    }
    return 0;
}

// What input j (1 to 11) of a unit carries, as a value fragment with its comma. A slot whose RM
// or music row is missing prints a blank name rather than another device's.
std::string InputName(const ReportRun& run, const typKz& kz, int j) {
    const std::string none = gfn_BldSqlValEX2(0, run.Count(3), run.List(3), 0);
    if (j <= 8) {
        const int32_t module = SlotModule(kz.KZId, j);
        if (module == kModuleRm) {
            return fn_GetRMName(kz.KZId, j, -1);
        }
        if (module >= kModuleAudioFirst && module <= kModuleAudioLast) {
            return fn_GetMusicName(kz.KZId, j);
        }
        return none;
    }
    if (j == 9 || j == 10) {
        // Inputs 9 and 10 map to entries 1 and 2 of the first list, and each needs an EVOption at
        // least as high. With EVOption 1, input 9 gets its text and input 10 the blank one.
        const int16_t entry = static_cast<int16_t>(j - 8);
        return kz.EVOption >= entry ? gfn_BldSqlValEX2(entry, run.Count(1), run.List(1), 0) : none;
    }
    return gfn_BldSqlValEX2(0, run.Count(2), run.List(2), 0);
}

// The amplifiers of one SF unit (0: all) in SFId, SFSlotNo order; False when there are none.
bool SelectAmps(std::unique_ptr<clsRecordSet>& rs, const char* fields, int32_t SFId) {
    return g_ProjectDb.SelectDB(rs, fields, "amp_tbl", "", gfn_RptFilter("SFId", SFId),
                                "SFId,SFSlotNo") == kDbDone;
}

}  // namespace

int16_t gfn_PrintInitVolM(int32_t KZId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintInitVolM";
    b.Kind = 9;
    b.Lists = {{1, 3}, {1, 5}, {1, 6}};
    b.Mask = kPrintRm | kPrintMusic;
    b.Table = "TempInitVolM";
    b.Columns = {gfn_RptLong("No"),
                 gfn_RptTextCol("Name", 60),
                 {"InitVol", kFldInteger, 0},
                 gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutInitVolM;
    b.Fill = [KZId](ReportRun& run) {
        int32_t seq = 0;
        for (int i = 0; i < g_KzStatus.KzCnt && i < static_cast<int>(g_KzUnitTbl.size()); ++i) {
            const typKz& kz = g_KzUnitTbl[static_cast<size_t>(i)];
            // KZId 0 prints every unit. The input number restarts at 1 for each unit while seq
            // runs on, so input 1 of the second printed unit has SeqNo 12.
            if (KZId != 0 && KZId != kz.KZId) {
                continue;
            }
            for (int j = 1; j <= kInputs; ++j) {
                // InputName already ends in a comma, so none is added before the volume. The
                // values must stay in the order of b.Columns.
                run.Insert(std::to_string(j) + "," + InputName(run, kz, j) + "'" +
                           std::to_string(kz.InitVol[static_cast<size_t>(j - 1)]) + "'," +
                           std::to_string(++seq));
            }
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintInitVolA(int32_t SFId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintInitVolA";
    b.Kind = 10;
    b.Table = "TempInitVolA";
    // Builds No, Name and InitVol for each block, then SeqNo: ten columns, which Fill matches with
    // three triples and the sequence number.
    for (const char* n : {"1", "2", "3"}) {
        b.Columns.push_back(gfn_RptLong(std::string("No") + n));
        b.Columns.push_back(gfn_RptTextCol(std::string("Name") + n, 60));
        b.Columns.push_back(gfn_RptLong(std::string("InitVol") + n));
    }
    b.Columns.push_back(gfn_RptLong("SeqNo"));
    b.Layout = gfn_LayoutInitVolA;
    b.Fill = [SFId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (!SelectAmps(rs, "Name,InitVol", SFId)) {
            return;
        }
        std::vector<std::string> cells;  // "p,'name',volume," per amplifier
        // Stops at kAmpsPrinted, so amplifiers after the hundredth are left out. The printed
        // number is the place in this SFId, SFSlotNo order, not a stored id.
        for (; !rs->IsEOF() && cells.size() < kAmpsPrinted; rs->MoveNext()) {
            cells.push_back(std::to_string(cells.size() + 1) + "," +
                            gfn_BldSqlValEX(*rs, "Name", 0) +
                            std::to_string(rs->Fields("InitVol").AsInt32()) + ",");
        }
        int32_t seq = 0;
        // Each line holds, per block, an index into cells, or a negative value where the block has
        // nothing on that line.
        for (const auto& line : gfn_RptSheetLines(static_cast<int32_t>(cells.size()), kAmpLines)) {
            std::string values;
            for (size_t blk = 0; blk < 3; ++blk) {
                // Both fillers supply three values with a trailing comma, just as a cell does, so
                // every row keeps ten values and SeqNo can be appended directly.
                values += line[blk] >= 0 ? cells[static_cast<size_t>(line[blk])]
                          : blk == 0     ? "' ',' ',' ',"
                                         : "NULL,NULL,NULL,";
            }
            run.Insert(values + std::to_string(++seq));
        }
    };
    return gfn_RunReport(b);
}

int16_t gfn_PrintEq(int32_t SFId) {
    typReportBuilder b;
    b.ProcName = "gfn_PrintEq";
    b.Kind = 11;
    b.Table = "TempEq";
    b.KeyField = "No";
    b.Columns = {gfn_RptLong("No"), gfn_RptTextCol("Name", 60)};
    for (int k = 1; k <= 9; ++k) {
        b.Columns.push_back(gfn_RptLong("EQBand" + std::to_string(k)));
    }
    b.Layout = gfn_LayoutEq;
    b.Fill = [SFId](ReportRun& run) {
        std::unique_ptr<clsRecordSet> rs;
        if (!SelectAmps(rs, "*", SFId)) {
            return;
        }
        int32_t n = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            // Skipped before n is raised, so the printed numbers have no gaps: EQ values 1, 0, 1
            // give rows 1 and 2, the second being the third amplifier.
            if (rs->Fields("EQ").AsInt32() != 1) {
                continue;
            }
            std::string values = std::to_string(++n) + "," + gfn_BldSqlValEX(*rs, "Name", 0);
            for (int k = 1; k <= 9; ++k) {
                // The name fragment brings its own comma, so one is added only between bands; the
                // row must not end in a comma.
                values += (k > 1 ? "," : "") +
                          std::to_string(rs->Fields("EQBand" + std::to_string(k)).AsInt32());
            }
            run.Insert(values);
        }
    };
    return gfn_RunReport(b);
}
