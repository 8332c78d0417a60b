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
    return fn_BldCoutSet(ReadMap<typCoutMap>(rs, "Cout", 16), -1, 16);
}

std::string ZoneLines(const clsRecordSet& rs) {
    return fn_BldZoneSet(ReadMap<typZoneMap>(rs, "Zone", 13), 0);
}

// Kinds 18 and 19 differ only in these values.
struct typBroadcastKind {
    const char* ProcName;
    int16_t Kind;
    int32_t Mask;
    const char* Table;
    const char* Source;
    const char* IdField;
    const char* PairField;
    const char* PairColumn;
    std::string (*PairName)(int32_t KZId, int32_t n);
    RptLayout (*Layout)();
};

std::string MusicName(int32_t KZId, int32_t slot) {
    return fn_GetMusicName(KZId, slot);
}

std::string EvName(int32_t KZId, int32_t ev) {
    int32_t kind = 0;
    return fn_GetEvMsgName(KZId, ev, kind);
}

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
    p.Pair = [&k](const clsRecordSet& rs) { return gfn_PtnPair(rs, k.PairColumn, k.PairName); };
    p.LineFields = gfn_PtnFieldRun("Zone", 8);
    for (const auto& f : gfn_PtnFieldRun("Cout", 8)) {
        p.LineFields.push_back(f);
    }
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
    // An input pattern names its source, an output pattern its amplifiers.
    auto input = [](const clsRecordSet& rs) { return rs.Fields("InOut").AsInt32() == 0; };
    p.Pair = [input](const clsRecordSet& rs) {
        return input(rs) ? std::to_string(rs.Fields("KZSlotNo").AsInt32()) + "," +
                               fn_GetMusicName(rs.Fields("KZId").AsInt32(),
                                               rs.Fields("KZSlotNo").AsInt32())
                         : std::string("' ',' ',");
    };
    p.LineFields = gfn_PtnFieldRun("Zone", 8);
    p.Lines = [input](const clsRecordSet& rs) {
        return input(rs) ? fn_BldEmpty(8, 1, 0, -1, -1) : fn_BldAmpSet(rs, -1);
    };
    p.Layout = gfn_LayoutVolPtn;
    return gfn_RunPtnBlock(p, KZId);
}

namespace {

constexpr int kBaseBlocks = 8;

// The source blocks of a base pattern: one per zone row of a BGM source, packed from block 1
// in slot order, then the blank blocks.
std::string BaseBlocks(const clsRecordSet& ptn) {
    std::unique_ptr<clsRecordSet> rs;
    const std::string kz = std::to_string(ptn.Fields("KZId").AsInt32());
    int filled = 0;
    std::string out;
    if (g_ProjectDb.SelectDB(
            rs, "*", "basezone_tbl", "",
            "KZId=" + kz + " AND BasePtnID=" + std::to_string(ptn.Fields("BasePtnID").AsInt32()),
            "KZId,BasePtnID,KZSlotNo") == kDbDone) {
        for (; !rs->IsEOF() && filled < kBaseBlocks; rs->MoveNext()) {
            const int32_t slot = rs->Fields("KZSlotNo").AsInt32();
            if (fn_GetMusicBGM(ptn.Fields("KZId").AsInt32(), slot) != 1) {
                continue;
            }
            out += std::to_string(slot) + "," +
                   fn_GetMusicName(ptn.Fields("KZId").AsInt32(), slot) + ZoneLines(*rs);
            ++filled;
        }
    }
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
        return BaseBlocks(rs) + fn_BldCoutSet(ReadMap<typCoutMap>(rs, "Cout", 16), -1, 8);
    };
    p.Layout = gfn_LayoutBasePtn;
    return gfn_RunPtnBlock(p, KZId);
}
