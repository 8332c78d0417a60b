// Kinds 17, 18, 19 and 21: the control-output, interrupt, EV and volume patterns, each a
// pattern block (PatternBlock.h).
#include <memory>

#include "data/db/DbGlobals.h"
#include "data/records/SelectionMaps.h"
#include "print/reports/PatternBlock.h"
#include "print/reports/PrintNameLists.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"
#include "print/reports/ReportSets.h"

namespace {

// Column n lands in entry n - 1, so Zone1 goes to entry 0; entries past the last column keep the
// zero from Map{}. Values are cut to 8 bits, and columns must not exceed the size of the map.
template <class Map>
Map ReadMap(const clsRecordSet& rs, const char* prefix, int columns) {
    Map map{};
    for (int n = 1; n <= columns; ++n) {
        map[static_cast<size_t>(n - 1)] =
            static_cast<uint8_t>(rs.Fields(prefix + std::to_string(n)).AsLong());
    }
    return map;
}

// The eight output lines of 16 outputs, no comma after the last.
std::string CoutLines(const clsRecordSet& rs) {
    // 16 columns of 8 bits make 128 bits, as many as eight lines of 16 outputs. This fragment
    // closes the row's value list, so it must come last.
    return fn_BldCoutSet(ReadMap<typCoutMap>(rs, "Cout", 16), -1, 16);
}

// The result has to end in a comma, because callers append the next values directly behind it.
std::string ZoneLines(const clsRecordSet& rs) {
    return fn_BldZoneSet(ReadMap<typZoneMap>(rs, "Zone", 13), 0);
}

// Zone1 to ZoneN, then Cout1 to CoutM.
std::vector<std::string> ZoneAndCoutFields(int zones, int couts) {
    // The names follow the order in which the Lines functions put out their values: zone lines
    // first, then output lines. Change both together.
    std::vector<std::string> fields = gfn_PtnFieldRun("Zone", zones);
    for (auto& f : gfn_PtnFieldRun("Cout", couts)) {
        fields.push_back(std::move(f));
    }
    return fields;
}

// Kinds 18 and 19 differ only in these values.
struct typBroadcastKind {
    const char* ProcName;
    int16_t Kind;
    int32_t Mask;
    const char* Table;
    const char* Source;
    const char* IdField;
    // PairField names the report's field for the number, PairColumn the source column it is read
    // from. They differ for kind 18, where No1 takes KZSlotNo.
    const char* PairField;
    const char* PairColumn;
    std::string (*PairName)(const clsRecordSet& rs, int32_t n);
    RptLayout (*Layout)();
};

// A slot number is looked up within the row's own KZ unit, so the row is needed besides the
// number.
std::string MusicName(const clsRecordSet& rs, int32_t slot) {
    return fn_GetMusicName(rs.Fields("KZId").AsInt32(), slot);
}

std::string EvName(const clsRecordSet& rs, int32_t ev) {
    // fn_GetEvMsgName needs a variable for the kind; the value is not used here.
    int32_t kind = 0;
    return fn_GetEvMsgName(rs.Fields("KZId").AsInt32(), ev, kind);
}

// The emergency patterns belong to KZ unit 1.
std::string UnitOneEvName(const clsRecordSet&, int32_t ev) {
    int32_t kind = 0;
    return fn_GetEvMsgName(1, ev, kind);
}

// Reads Phase1_Zone1 to Phase1_Zone13 for phase 1. The comma at the end stays, since another phase
// or the outputs follow.
std::string PhaseZones(const clsRecordSet& rs, int phase) {
    const std::string prefix = "Phase" + std::to_string(phase) + "_Zone";
    return fn_BldZoneSet(ReadMap<typZoneMap>(rs, prefix.c_str(), 13), 0);
}

// drop is -1 for the last set of a row, which must not end in a comma, and 0 when another set
// follows.
std::string PhaseCouts(const clsRecordSet& rs, int phase, int16_t drop) {
    const std::string prefix = "Phase" + std::to_string(phase) + "_Cout";
    return fn_BldCoutSet(ReadMap<typCoutMap>(rs, prefix.c_str(), 16), drop, 16);
}

// The values are matched to the fields of typBroadcastKind by position, so a new field there needs
// its value at the same place in both constants.
const typBroadcastKind kInterrupt{
    "gfn_PrintIntPtn", 18,    kPrintMusic, "TempIntPtn", "intptn_tbl",
    "IntPtnID",        "No1", "KZSlotNo",  MusicName,    gfn_LayoutIntPtn};
const typBroadcastKind kEv{"gfn_PrintEvPtn", 19,     kPrintEvMsg, "TempEvPtn", "evptn_tbl",
                           "EVPtnID",        "EVNo", "EVNo",      EvName,      gfn_LayoutEvPtn};

int16_t PrintBroadcast(const typBroadcastKind& k, int32_t KZId) {
    typPtnBlock p;
    p.ProcName = k.ProcName;
    p.Kind = k.Kind;
    p.Mask = k.Mask;
    p.Table = k.Table;
    p.Source = k.Source;
    p.IdField = k.IdField;
    p.PairField = k.PairField;
    // k is captured by reference and must outlive the run; kInterrupt and kEv do, being constants
    // at namespace scope.
    p.Pair = [&k](const clsRecordSet& rs) { return gfn_PtnPair(rs, k.PairColumn, k.PairName); };
    p.LineFields = ZoneAndCoutFields(8, 8);
    p.Lines = [](const clsRecordSet& rs) { return ZoneLines(rs) + CoutLines(rs); };
    p.Layout = k.Layout;
    return gfn_RunPtnBlock(p, KZId);
}

}  // namespace

int16_t gfn_PrintCoutPtn(int32_t KZId) {
    typPtnBlock p;
    p.ProcName = "gfn_PrintCoutPtn";
    p.Kind = 17;
    p.Table = "TempCoutPtn";
    p.Source = "outptn_tbl";
    p.IdField = "CoutPtnID";
    // Eight fields, one per line of 16 outputs, although the source row has 16 Cout columns.
    p.LineFields = gfn_PtnFieldRun("Cout", 8);
    p.Lines = CoutLines;
    p.Layout = gfn_LayoutCoutPtn;
    return gfn_RunPtnBlock(p, KZId);
}

int16_t gfn_PrintIntPtn(int32_t KZId) {
    return PrintBroadcast(kInterrupt, KZId);
}

int16_t gfn_PrintEvPtn(int32_t KZId) {
    return PrintBroadcast(kEv, KZId);
}

int16_t gfn_PrintVolPtn(int32_t KZId) {
    typPtnBlock p;
    p.ProcName = "gfn_PrintVolPtn";
    p.Kind = 21;
    p.Mask = kPrintMusic;
    p.Table = "TempVolPtn";
    p.Source = "volptn_tbl";
    p.IdField = "VolPtnID";
    p.PairField = "No1";
    // An input pattern (InOut 0) names its source, an output pattern its amplifiers; a row
    // without InOut is an output pattern, as new rows are.
    auto input = [](const clsRecordSet& rs) {
        const DbValue& inOut = rs.Fields("InOut");
        return !inOut.IsNull() && inOut.AsInt32() == 0;
    };
    // Both branches must yield two values with a comma after each: slot 3 gives the number 3 and
    // its quoted name, an output pattern two blanks.
    p.Pair = [input](const clsRecordSet& rs) {
        return input(rs) ? std::to_string(rs.Fields("KZSlotNo").AsInt32()) + "," +
                               fn_GetMusicName(rs.Fields("KZId").AsInt32(),
                                               rs.Fields("KZSlotNo").AsInt32())
                         : std::string("' ',' ',");
    };
    // The fields are called Zone1 to Zone8, but in an output pattern they hold the amplifier
    // lines.
    p.LineFields = gfn_PtnFieldRun("Zone", 8);
    // An input pattern still needs eight values, so its lines are filled with blanks to keep the
    // row complete.
    p.Lines = [input](const clsRecordSet& rs) {
        return input(rs) ? fn_BldEmpty(8, 1, 0, -1, -1) : fn_BldAmpSet(rs, -1);
    };
    p.Layout = gfn_LayoutVolPtn;
    return gfn_RunPtnBlock(p, KZId);
}

namespace {

// Each block takes 10 fields: number, name and eight zone lines. BaseBlocks and the field list in
// gfn_PrintBasePtn both rely on this.
constexpr int kBaseBlocks = 8;

// The source blocks of a base pattern: one per zone row of a BGM source, packed from block 1
// in slot order, then the blank blocks.
std::string BaseBlocks(const clsRecordSet& ptn) {
    std::unique_ptr<clsRecordSet> rs;
    const std::string kz = std::to_string(ptn.Fields("KZId").AsInt32());
    int filled = 0;
    std::string out;
    // When the select fails, no block is filled and the row gets 80 blanks instead of being lost.
    if (g_ProjectDb.SelectDB(
            rs, "*", "basezone_tbl", "",
            "KZId=" + kz + " AND BasePtnID=" + std::to_string(ptn.Fields("BasePtnID").AsInt32()),
            "KZId,BasePtnID,KZSlotNo") == kDbDone) {
        for (; !rs->IsEOF() && filled < kBaseBlocks; rs->MoveNext()) {
            const int32_t slot = rs->Fields("KZSlotNo").AsInt32();
            // A slot that is no BGM source uses up no block: with slots 1 and 5 as BGM and 2 not,
            // slot 5 stands in block 2. Rows after the eighth block are left out.
            if (fn_GetMusicBGM(ptn.Fields("KZId").AsInt32(), slot) != 1) {
                continue;
            }
            out += std::to_string(slot) + "," +
                   fn_GetMusicName(ptn.Fields("KZId").AsInt32(), slot) + ZoneLines(*rs);
            ++filled;
        }
    }
    // Pads to 80 values whatever was found: three filled blocks leave 10 * (8 - 3) = 50 blanks.
    return out + fn_BldEmpty(static_cast<int16_t>(10 * (kBaseBlocks - filled)), 1, 0, -1, 0);
}

}  // namespace

int16_t gfn_PrintBasePtn(int32_t KZId) {
    typPtnBlock p;
    p.ProcName = "gfn_PrintBasePtn";
    p.Kind = 20;
    p.Mask = kPrintMusic;
    p.Table = "TempBasePtn";
    p.Source = "baseptn_tbl";
    p.IdField = "BasePtnID";
    for (int b = 1; b <= kBaseBlocks; ++b) {
        const std::string n = std::to_string(b);
        p.LineFields.push_back("No" + n);
        p.LineFields.push_back("Name" + n);
        for (const auto& f : gfn_PtnFieldRun("Zone" + n, 8)) {
            p.LineFields.push_back(f);
        }
    }
    for (const auto& f : gfn_PtnFieldRun("Cout", 16)) {
        p.LineFields.push_back(f);
    }
    p.Lines = [](const clsRecordSet& rs) {
        // With 8 outputs to a line the 128 bits need 16 lines, hence the 16 Cout fields above.
        return BaseBlocks(rs) + fn_BldCoutSet(ReadMap<typCoutMap>(rs, "Cout", 16), -1, 8);
    };
    p.Layout = gfn_LayoutBasePtn;
    return gfn_RunPtnBlock(p, KZId);
}

int16_t gfn_PrintEmrPtn() {
    typPtnBlock p;
    p.ProcName = "gfn_PrintEmrPtn";
    p.Kind = 13;
    p.Table = "TempEmrPtn";
    p.Source = "emrptn_tbl";
    p.IdField = "EmrPtnID";
    p.Range = "EmrPtnID>=1 and EmrPtnID<=50";
    // Each phase fills half of a run: Zone1 to Zone8 belong to phase 1 and Zone9 to Zone16 to
    // phase 2, and the Cout fields likewise.
    p.LineFields = ZoneAndCoutFields(16, 16);
    p.Lines = [](const clsRecordSet& rs) {
        return PhaseZones(rs, 1) + PhaseZones(rs, 2) + PhaseCouts(rs, 1, 0) + PhaseCouts(rs, 2, -1);
    };
    p.Layout = gfn_LayoutEmrPtn;
    p.DetailCaptions = true;
    return gfn_RunPtnBlock(p, 0);
}

int16_t gfn_PrintEmrPtnEX(int16_t kind) {
    typPtnBlock p;
    p.ProcName = "gfn_PrintEmrPtnEX";
    p.Kind = kind;
    p.Mask = kPrintEvMsg;
    p.Table = "TempEmrPtnEX";
    p.Source = "emrptn_tbl";
    p.IdField = "EmrPtnID";
    // Every kind other than 14 gets the range 101 to 150, so callers must pass only 14 or 15.
    p.Range = kind == 14 ? "EmrPtnID>=51 and EmrPtnID<=100" : "EmrPtnID>=101 and EmrPtnID<=150";
    p.PairField = "EVNo";
    p.Pair = [](const clsRecordSet& rs) { return gfn_PtnPair(rs, "EVNo", UnitOneEvName); };
    p.LineFields = ZoneAndCoutFields(8, 8);
    // Only the Phase1 columns are read for these patterns, which is why eight lines of each sort
    // are enough.
    p.Lines = [](const clsRecordSet& rs) { return PhaseZones(rs, 1) + PhaseCouts(rs, 1, -1); };
    p.Layout = gfn_LayoutEmrPtnEX;
    return gfn_RunPtnBlock(p, 0);
}
