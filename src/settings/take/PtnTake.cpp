// The writer of patterns (TakeWriters.h): a KZ unit's control-output, interrupt, EV, base and
// volume patterns and the base patterns' zones, through the pattern window's model, one model
// per KZ unit as the window opens one per unit. Each pattern is set as a user sets it on its
// page: the source chosen in its list, then the rows of its check lists double-clicked where
// their marks differ, the zones of a base pattern in its output-zone matrix. The model's
// change step then gives the pattern its use and name, and its save clears the references to
// patterns that went out of use; the take reads both back.
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/model/SelectionBits.h"
#include "platform/IndexCast.h"
#include "settings/ptn/MatrixModel.h"
#include "settings/ptn/PtnSetModel.h"
#include "settings/take/TakeMaps.h"
#include "settings/take/TakeWriters.h"

namespace {

// The pattern kind of each pattern table; the base zones belong to base patterns.
struct typPtnTable {
    const char* Table;
    int16_t Kind;
};
constexpr typPtnTable kPtnTables[] = {{"outptn_tbl", kPtnCout},   {"intptn_tbl", kPtnInt},
                                      {"evptn_tbl", kPtnEV},      {"baseptn_tbl", kPtnBase},
                                      {"basezone_tbl", kPtnBase}, {"volptn_tbl", kPtnVol}};

int16_t fn_KindOf(const std::string& table) {
    for (const typPtnTable& t : kPtnTables) {
        if (table == t.Table) {
            return t.Kind;
        }
    }
    return -1;
}

const char* fn_TableOf(int16_t kind) {
    for (const typPtnTable& t : kPtnTables) {
        if (kind == t.Kind) {
            return t.Table;
        }
    }
    return "";
}

// Double-clicks each row of a check list of pattern idx whose mark is not as want has it and
// whose mark want turns to on: rows the list greys, does not offer or keeps closed stay as
// they are, and the file read back says so.
void sb_MarkRows(clsPtnSetModel& model, int16_t kind, int16_t list, int32_t idx, ConstMapBytes want,
                 bool on) {
    const typPtnSetWork& w = model.Work();
    const int16_t rows = list == kListZone ? w.Cnt[8] : list == kListCout ? w.Cnt[9] : w.Cnt[10];
    const int32_t adj = list == kListZone ? w.ZoneAdj : list == kListCout ? w.CoutAdj : w.AmpAdj;
    for (int32_t row = 1; row <= rows; ++row) {
        const int32_t bit = row + adj;
        if (gfn_MapBit(want, bit) != on || gfn_MapBit(model.CheckMap(kind, list, idx), bit) == on) {
            continue;
        }
        if (list == kListZone) {
            model.ToggleZoneRow(kind, idx, row);
        } else if (list == kListCout) {
            model.ToggleCoutRow(kind, idx, row);
        } else {
            model.ToggleAmpRow(idx, row);
        }
    }
}

void sb_MarkList(clsPtnSetModel& model, int16_t kind, int16_t list, int32_t idx,
                 ConstMapBytes want) {
    sb_MarkRows(model, kind, list, idx, want, true);
    sb_MarkRows(model, kind, list, idx, want, false);
}

// The zones of an interrupt or EV pattern: the new ones first, so that taking the old ones
// away never leaves the pattern without a zone, which would take its outputs with it. A
// pattern left without any zone has them all unmarked at once, which keeps its outputs.
void sb_MarkZones(clsPtnSetModel& model, int16_t kind, int32_t idx, ConstMapBytes want) {
    sb_MarkRows(model, kind, kListZone, idx, want, true);
    if (gfn_GetUseStateZ(want) == 0) {
        model.SetAllRows(kind, kListZone, idx, false);
    }
    sb_MarkRows(model, kind, kListZone, idx, want, false);
}

// Picks id in a source list for the shown pattern; an id the list does not offer is left.
void sb_PickSource(clsPtnSetModel& model, int16_t source, int32_t id) {
    const clsChoiceList& list = model.Source(source);
    const int32_t index = list.IndexOf(id);
    if (list.IdAt(index) == id) {
        model.PickSource(source, index);
    }
}

// An interrupt pattern's source or an EV pattern's message, then its zones and outputs.
void sb_TakeBroadcast(clsPtnSetModel& model, int16_t kind, int32_t idx, const char* table,
                      const std::vector<int64_t>& key, const clsTakeSource& other) {
    const bool ev = kind == kPtnEV;
    const int32_t source = other.Long(table, key, ev ? "EVNo" : "KZSlotNo");
    const typPtnSetWork& w = model.Work();
    const int32_t now = ev ? w.EvPtn[gfn_Index(idx)].EVNo : w.IntPtn[gfn_Index(idx)].KZSlotNo;
    if (source != now) {
        model.ShowPattern(kind, idx);
        sb_PickSource(model, ev ? kSrcEv : kSrcInt, source);
    }
    sb_MarkZones(model, kind, idx, gfn_TakeMap<typZoneMap>(other, table, key, "Zone"));
    sb_MarkList(model, kind, kListCout, idx, gfn_TakeMap<typCoutMap>(other, table, key, "Cout"));
}

// The zones of base pattern idx in its output-zone matrix: the marks it should not have
// double-clicked away, then the ones it lacks double-clicked on; a zone marked for a source
// takes its amplifier group along, as one the other side's window marked did.
void sb_TakeBaseZones(clsPtnSetModel& model, int32_t idx, const clsTakeSource& other) {
    const typPtnSetWork& w = model.Work();
    const int32_t id = w.BasePtn[gfn_Index(idx)].BasePtnID;
    std::map<int32_t, typZoneMap> want;
    for (const typBaseZone& z : w.BaseZone) {
        if (z.BasePtnID == id) {
            want[z.KZSlotNo] =
                gfn_TakeMap<typZoneMap>(other, "basezone_tbl", {w.KzId, id, z.KZSlotNo}, "Zone");
        }
    }
    typMtxRequest request = model.MatrixRequest(idx, 0, 0, "");
    clsMatrixModel matrix(request);
    for (const bool on : {false, true}) {
        for (int32_t row = 1; row <= matrix.Rows(); ++row) {
            for (int32_t q = 0; q < matrix.Sources(); ++q) {
                const auto slot = want.find(request.Sources[gfn_Index(q)].KZSlotNo);
                const bool wanted =
                    slot != want.end() && gfn_MapBit(slot->second, row + request.ZoneAdj);
                if (wanted == on && matrix.Marked(row, q) != on) {
                    matrix.sb_CtrlDblClick(row, q);
                }
            }
        }
    }
    if (matrix.Dirty()) {
        matrix.Save();
        model.TakeMatrix(idx, request);
    }
}

// A volume pattern: its target option (the output option on unit 1 only, as the window
// offers it), the source of an input, the amplifiers of an output.
void sb_TakeVolume(clsPtnSetModel& model, int32_t idx, const std::vector<int64_t>& key,
                   const clsTakeSource& other) {
    const int32_t inOut = other.Long("volptn_tbl", key, "InOut");
    const int32_t slot = other.Long("volptn_tbl", key, "KZSlotNo");
    // The pattern as the model holds it, after each edit.
    const typVolPtn& ptn = model.Work().VolPtn[gfn_Index(idx)];
    model.ShowPattern(kPtnVol, idx);
    const bool offered = inOut == 0 || (inOut == 1 && model.Work().KzId == 1);
    const bool switched = inOut != ptn.InOut && offered;
    if (switched) {
        model.SetVolTarget(idx, inOut);
    }
    // A switch to the input side shows "none" in the source list, whatever source is kept.
    if (ptn.InOut == 0 && (switched || slot != ptn.KZSlotNo)) {
        sb_PickSource(model, kSrcVol, slot);
    }
    sb_MarkList(model, kPtnVol, kListAmp, idx,
                gfn_TakeMap<typAmpMap>(other, "volptn_tbl", key, "Amp"));
}

void sb_TakePattern(clsPtnSetModel& model, int16_t kind, int32_t idx, const clsTakeSource& other) {
    const char* table = fn_TableOf(kind);
    std::vector<int64_t> key = {model.Work().KzId};
    switch (kind) {
        case kPtnCout:
            key.push_back(model.Work().CoutPtn[gfn_Index(idx)].CoutPtnID);
            sb_MarkList(model, kind, kListCout, idx,
                        gfn_TakeMap<typCoutMap>(other, table, key, "Cout"));
            break;
        case kPtnInt:
            key.push_back(model.Work().IntPtn[gfn_Index(idx)].IntPtnID);
            sb_TakeBroadcast(model, kind, idx, table, key, other);
            break;
        case kPtnEV:
            key.push_back(model.Work().EvPtn[gfn_Index(idx)].EVPtnID);
            sb_TakeBroadcast(model, kind, idx, table, key, other);
            break;
        case kPtnBase:
            // The outputs once the zones are there: the base page offers them only then.
            key.push_back(model.Work().BasePtn[gfn_Index(idx)].BasePtnID);
            sb_TakeBaseZones(model, idx, other);
            sb_MarkList(model, kind, kListCout, idx,
                        gfn_TakeMap<typCoutMap>(other, table, key, "Cout"));
            break;
        default:
            key.push_back(model.Work().VolPtn[gfn_Index(idx)].VolPtnID);
            sb_TakeVolume(model, idx, key, other);
            break;
    }
}

using typPtnRef = std::pair<int16_t, int64_t>;  // kind, pattern id

int16_t fn_TakeUnit(int32_t kzId, const std::set<typPtnRef>& patterns, const clsTakeSource& other) {
    clsPtnSetModel model;
    if (model.Load(kzId) != 0) {
        return -2;
    }
    for (const auto& [kind, id] : patterns) {
        const int32_t idx = model.PatternIdx(kind, id);
        if (idx < 0) {
            continue;
        }
        const bool used = model.UseOf(kind, idx) != 0;
        const std::string name = model.NameOf(kind, idx);
        sb_TakePattern(model, kind, idx, other);
        // Names are the project's: a pattern in use before and after gets its name typed
        // again where the edits renamed it (a volume pattern's switched target leaves it
        // nameless on the way). One taken into or out of use is named as the model names it.
        if (used && model.UseOf(kind, idx) != 0 && model.NameOf(kind, idx) != name) {
            model.SetName(kind, idx, name);
        }
    }
    return model.Save();
}

}  // namespace

int16_t gfn_TakePatterns(const typTakeDiffs& diffs, const clsTakeSource& other) {
    std::map<int32_t, std::set<typPtnRef>> units;
    for (const typSettingDiff* diff : diffs) {
        const int16_t kind = fn_KindOf(diff->Table);
        if (kind >= 0) {
            units[static_cast<int32_t>(diff->Key.at(0))].emplace(kind, diff->Key.at(1));
        }
    }
    for (const auto& [kzId, patterns] : units) {
        if (fn_TakeUnit(kzId, patterns, other) != 0) {
            return -2;
        }
    }
    return 0;
}
