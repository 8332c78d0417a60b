/*
 * Turns a database row's function code and the ids beside it into SQL value text for a report row.
 * fn_GetFuncData passes the row to Setting, which switches on the code, finds pattern names
 * through PatternName and takes words from the caller's lists through Words. fn_GetEventData has a
 * smaller switch of its own, and fn_GetFactData spells out bit fields as runs of numbers. All read
 * g_PrintLists without changing it, so it must be loaded first. Each entry point runs inside
 * gfn_Guard with a fallback of as many blanks as it has values, so the caller's VALUES list keeps
 * its length.
 */
#include "print/reports/ReportFuncTexts.h"

#include <algorithm>
#include <optional>

#include "data/app/Guard.h"
#include "data/db/SqlText.h"
#include "data/records/PrintLists.h"
#include "print/reports/ReportNames.h"
#include "print/reports/ReportSets.h"

namespace {

const std::string kFuncBlankFragment = "' ',";

// A field as stored: std::nullopt for a Null, which never equals anything.
std::optional<int64_t> Stored(const clsRecordSet& rs, const char* field) {
    const DbValue& v = rs.Fields(field);
    // Null is kept apart from a stored 0 because 0 has a meaning of its own for BasePtnID and
    // EmrPtnID in Setting.
    if (v.IsNull()) {
        return std::nullopt;
    }
    return v.AsLong();
}

// The same for a field the row may lack: rmsw_tbl has no interrupt or EV pattern column, so
// a key with such a function names no pattern instead of failing the whole row.
std::optional<int64_t> StoredIfAny(const clsRecordSet& rs, const char* field) {
    // The column names are searched first, so Fields is called only for a column the row really
    // has. The comparison is exact, including case.
    for (int i = 0; i < rs.FieldCount(); ++i) {
        if (rs.FieldName(i) == field) {
            return Stored(rs, field);
        }
    }
    return std::nullopt;
}

int32_t FieldNumber(const clsRecordSet& rs, const char* field) {
    return rs.Fields(field).AsInt32();
}

// The name of the first pattern of a list whose unit and id equal the row's, or nullptr.
template <class T, class Id>
const std::string* PatternName(const typPrintList<T>& list, std::optional<int64_t> kz,
                               std::optional<int64_t> id, Id T::*idField, bool byUnit = true) {
    // This test must come before the loop, which dereferences both optionals. With byUnit false a
    // Null unit does not matter and the id alone decides.
    if (!id || (byUnit && !kz)) {
        return nullptr;
    }
    // Cnt is signed and kept apart from Rec, so a negative count is taken as 0 and the smaller of
    // the two sizes bounds the loop.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(list.Cnt, 0)), list.Rec.size());
    for (size_t i = 0; i < n; ++i) {
        const T& e = list.Rec[i];
        if ((!byUnit || e.KZId == *kz) && e.*idField == *id) {
            return &e.Name;
        }
    }
    return nullptr;
}

// A found name as a name fragment ('name', or NULL for an empty one), else the fallback.
std::string FuncNameFragment(const std::string* name,
                             const std::string& none = kFuncBlankFragment) {
    // An empty stored name and a missing one differ here: a pointer to an empty name still goes
    // through gfn_BldSqlVal, and only nullptr gives the fallback.
    return name != nullptr ? gfn_BldSqlVal(*name, 0) : none;
}

// Looks up words by list number and index in the lists given to fn_GetFuncData. It holds a
// reference to the counts and pointers to the lists, not copies, so it must not outlive that
// call's arguments.
class Words {
  public:
    Words(const std::vector<int16_t>& counts,
          const std::vector<const std::vector<std::string>*>& lists)
        : m_Counts(counts), m_Lists(lists) {}
    std::string operator()(size_t list, int32_t index) const {
        // The list number is checked by at(), which throws when it is too high; an index outside
        // the list's count is no error and comes back as its decimal number.
        return fn_SetCnvData(index, m_Counts.at(list), *m_Lists.at(list));
    }
    // The time-out part: up to 20 the number and its unit word, above 20 the word for it.
    std::string Timeout(int32_t v) const {
        // With v = 15 the result is "15" followed by entry 2 of list 2; with v = 21 the number is
        // dropped and entry 5 stands alone.
        return v <= 20 ? std::to_string(v) + (*this)(2, 2) : (*this)(2, 5);
    }
    static std::string Bracket(const std::string& s) { return "( " + s + " )"; }
    int16_t Count(size_t list) const { return m_Counts.at(list); }
    const std::vector<std::string>& List(size_t list) const { return *m_Lists.at(list); }

  private:
    const std::vector<int16_t>& m_Counts;
    std::vector<const std::vector<std::string>*> m_Lists;
};

std::string ZoneSetOfRow(const clsRecordSet& rs) {
    typZoneMap map{};
    // Field Zone1 goes to byte 0 and Zone13 to byte 12. Zone 10, for example, is bit 1 of Zone2.
    // The text made from the map covers zones 1 to 80, which are the first ten bytes.
    for (int n = 1; n <= 13; ++n) {
        map[static_cast<size_t>(n - 1)] =
            static_cast<uint8_t>(rs.Fields("Zone" + std::to_string(n)).AsLong());
    }
    // The -1 drops the final comma, since the zone values end the key row.
    return fn_BldZoneSet(map, -1);
}

// The setting fragment of a function code; zonesDone tells that the zone values came with it.
std::string Setting(int16_t kind, const clsRecordSet& rs, int32_t f, int32_t& caption,
                    int16_t count0, const Words& w, bool& zonesDone) {
    const auto& l = g_PrintLists;
    // The two kinds keep the same setting under different columns, and some codes have a setting
    // only for a key, so many cases branch on this flag.
    const bool key = kind == kReportRmSw;
    const auto kz = Stored(rs, "KZId");
    // The message lookups take a plain number, so a Null unit is searched as 0 there, while the
    // pattern lookups keep the Null and find nothing.
    const int32_t unit = kz ? static_cast<int32_t>(*kz) : 0;
    // Only fills the out parameter of fn_GetEvMsgName; the message kind has no place in this text.
    int32_t evKind = 0;
    switch (f) {
        case 1:
            return FuncNameFragment(
                PatternName(l.IntPtn, kz, StoredIfAny(rs, "IntPtnID"), &typIntPtn::IntPtnID));
        case 2:
            return FuncNameFragment(
                PatternName(l.EvPtn, kz, StoredIfAny(rs, "EVPtnID"), &typEvPtn::EVPtnID));
        case 3: {
            const auto id = Stored(rs, "BasePtnID");
            if (id && *id == 0) {
                caption = count0 - 1;  // base stop: the last caption
                return kFuncBlankFragment;
            }
            return FuncNameFragment(PatternName(l.BasePtn, kz, id, &typBasePtn::BasePtnID));
        }
        case 4:
            return FuncNameFragment(
                PatternName(l.COutPtn, kz, Stored(rs, "CoutPtnID"), &typCOutPtn::CoutPtnID));
        case 5:
            return key ? fn_GetZoneName(FieldNumber(rs, "SFId"), FieldNumber(rs, "SFSlotNo"))
                       : fn_GetZoneName(FieldNumber(rs, "Monitor_SFID"),
                                        FieldNumber(rs, "Monitor_SFSlotNo"));
        case 6:
        case 7: {
            const std::string* name =
                PatternName(l.VolPtn, kz, Stored(rs, "VolPtnID"), &typVolPtn::VolPtnID);
            if (key) {
                return FuncNameFragment(name, "NULL,");
            }
            // A control input shows more than the name: name, blank, the word for code 6 or 7,
            // then the width with its unit in brackets. Without a matching pattern the text starts
            // with the blank, so the width still shows.
            return gfn_BldSqlVal(
                (name != nullptr ? *name : std::string()) + " " + w(2, f == 6 ? 6 : 7) +
                    Words::Bracket(std::to_string(FieldNumber(rs, "VolWidth")) + w(2, 8)),
                0);
        }
        case 8:
            // The key's pattern is found by id alone, without the unit. The control input holds a
            // position in the whole output list instead, and fn_GetCoutName returns no comma, so
            // one is added here.
            return key ? FuncNameFragment(PatternName(l.SavPF, kz, Stored(rs, "SvFactID"),
                                                      &typSavPF::SvFactID, false))
                       : fn_GetCoutName(FieldNumber(rs, "CoutTermNo")) + ",";
        case 10: {
            const auto id = Stored(rs, "EmrPtnID");
            // Id 0 is a choice of its own and shows entry 0 of list 1. A Null id is not 0: it
            // falls through to the lookup, finds nothing and gives NULL.
            if (id && *id == 0) {
                return gfn_BldSqlValEX2(0, w.Count(1), w.List(1), 0);
            }
            return FuncNameFragment(PatternName(l.EmrPtn, kz, id, &typEmrPtn::EmrPtnID, false),
                                    "NULL,");
        }
        case 11: {
            if (!key) {
                return kFuncBlankFragment;
            }
            const int32_t ev = FieldNumber(rs, "EVNo_Res");
            // Event number 0 stands for no single message and shows entry 1 of list 1 instead of
            // being looked up.
            return ev == 0 ? gfn_BldSqlValEX2(1, w.Count(1), w.List(1), 0)
                           : fn_GetEvMsgName(unit, ev, evKind);
        }
        default:
            break;
    }
    // The codes below exist only for keys and read columns of the key row, so a control input must
    // leave before them.
    if (!key) {
        return kFuncBlankFragment;
    }
    switch (f) {
        case 14:
            // The setting itself is blank and the eight zone values follow at once. The flag keeps
            // fn_GetFuncData from adding eight blanks on top, which would make 18 values instead
            // of 10.
            zonesDone = true;
            return kFuncBlankFragment + ZoneSetOfRow(rs);
        case 17:
            // One value made of four label and bracket pairs: labels from list 2, the talk switch
            // word from list 3, both chime words from list 4. A time-out of 15 gives "( 15" plus
            // the unit word plus " )".
            return gfn_BldSqlVal(
                w(2, 0) + Words::Bracket(w(3, FieldNumber(rs, "TalkSwType"))) + " " + w(2, 1) +
                    Words::Bracket(w.Timeout(FieldNumber(rs, "Timeout"))) + " " + w(2, 3) +
                    Words::Bracket(w(4, FieldNumber(rs, "OnChime"))) + " " + w(2, 4) +
                    Words::Bracket(w(4, FieldNumber(rs, "OffChime"))),
                0);
        case 18:
            return fn_GetEvMsgName(unit, FieldNumber(rs, "EVNo"), evKind);
        case 19:
            return gfn_BldSqlValEX2(static_cast<int16_t>(FieldNumber(rs, "ChimeNo")), w.Count(4),
                                    w.List(4), 0);
        case 20:
            return fn_GetEvMsgName(unit, FieldNumber(rs, "EVNo_War"), evKind);
        case 21:
            return fn_GetEvMsgName(unit, FieldNumber(rs, "EVNo_Eva"), evKind);
        case 27:
            return gfn_BldSqlVal(
                w(2, 1) + Words::Bracket(w.Timeout(FieldNumber(rs, "TimeoutPass"))), 0);
        default:
            return kFuncBlankFragment;
    }
}

// The bytes of a group of fields Prefix1..PrefixN into a flag map of 17 bytes.
std::vector<uint8_t> Group(const clsRecordSet& rs, const std::string& prefix, int fields) {
    // The map has one byte more than the largest group of 16 fields used here; bytes without a
    // field stay 0 and so show no number.
    std::vector<uint8_t> map(17, 0);
    for (int k = 1; k <= fields; ++k) {
        map[static_cast<size_t>(k - 1)] =
            static_cast<uint8_t>(rs.Fields(prefix + std::to_string(k)).AsLong());
    }
    return map;
}

}  // namespace

// Joins start, end, caption and name in that order. The caption normally follows the function code
// and the name comes from the pattern list that belongs to the code; codes without such a list
// keep a blank name.
std::string fn_GetEventData(const clsRecordSet& rs, int16_t count,
                            const std::vector<std::string>& list0) {
    return gfn_Guard("fn_GetEventData", fn_BldEmpty(4, 1, 0, -1, -1), [&] {
        const auto& l = g_PrintLists;
        const std::string start = gfn_BldSqlValEX4(rs, "StrTime", 0, 0);
        std::string end = gfn_BldSqlValEX4(rs, "EndTime", 0, 0);
        const int32_t f = FieldNumber(rs, "Function");
        const auto kz = Stored(rs, "KZId");
        int32_t c = f;
        const std::string* name = nullptr;
        switch (f) {
            case 1:
                name = PatternName(l.IntPtn, kz, Stored(rs, "IntPtnID"), &typIntPtn::IntPtnID);
                break;
            case 2:
                name = PatternName(l.EvPtn, kz, Stored(rs, "EVPtnID"), &typEvPtn::EVPtnID);
                // Functions 2 and 3 show no end time, so the value read above is replaced by a
                // blank and the row still has four values.
                end = kFuncBlankFragment;
                break;
            case 3: {
                end = kFuncBlankFragment;
                const auto id = Stored(rs, "BasePtnID");
                if (id && *id == 0) {
                    // Base pattern 0 takes the last caption of the list, as in Setting: with count
                    // 28 the caption index is 27. The name stays blank.
                    c = count - 1;
                } else {
                    name = PatternName(l.BasePtn, kz, id, &typBasePtn::BasePtnID);
                }
                break;
            }
            case 4:
                name = PatternName(l.COutPtn, kz, Stored(rs, "CoutPtnID"), &typCOutPtn::CoutPtnID);
                break;
            case 6:
            case 7:
                name = PatternName(l.VolPtn, kz, Stored(rs, "VolPtnID"), &typVolPtn::VolPtnID);
                break;
            default:
                break;
        }
        // gfn_RptQuoted adds no comma, which leaves the last value bare as the builder expects.
        return start + end + "'" + fn_SetCnvData(c, count, list0) + "'," +
               gfn_RptQuoted(name != nullptr ? *name : " ");
    });
}

std::string fn_GetFuncData(int16_t kind, const clsRecordSet& rs, const std::vector<int16_t>& counts,
                           const std::vector<std::string>& list0,
                           const std::vector<std::string>& list1,
                           const std::vector<std::string>& list2,
                           const std::vector<std::string>& list3,
                           const std::vector<std::string>& list4) {
    // The values returned are a caption and a setting, and for a key eight zone values as well: 2
    // or 10 in all. The fallback below follows the same split, with the final comma dropped only
    // for the key.
    const bool key = kind == kReportRmSw;
    // A failure still gives the row's number of values: blanks in place of the words.
    const std::string blanks = key ? fn_BldEmpty(10, 1, 0, -1, -1) : fn_BldEmpty(2, 1, 0, -1, 0);
    return gfn_Guard("fn_GetFuncData", blanks, [&] {
        const Words w(counts, {&list0, &list1, &list2, &list3, &list4});
        const int32_t f = FieldNumber(rs, "Function");
        // Setting may change the caption index, as it does for base pattern 0, so it has to run
        // before the caption is built in the return line.
        int32_t caption = f;
        bool zonesDone = false;
        std::string s = Setting(kind, rs, f, caption, counts.at(0), w, zonesDone);
        // Every key function except 14 leaves the zone columns without data, and these eight
        // blanks fill them.
        if (key && !zonesDone) {
            s += fn_BldEmpty(8, 1, 0, -1, -1);
        }
        return gfn_BldSqlValEX2(static_cast<int16_t>(caption), counts.at(0), list0, 0) + s;
    });
}

std::string fn_GetFactData(const clsRecordSet& rs, int16_t count,
                           const std::vector<std::string>& list) {
    return gfn_Guard("fn_GetFactData", fn_BldEmpty(78, 1, 0, -1, -1), [&] {
        // Reads a group of numbered fields as one bit map and writes items / group literals. "Amp"
        // with 80 items in groups of 10 gives 8 values.
        auto bits = [&](const std::string& prefix, int fields, int16_t items, int16_t group,
                        int16_t width, int16_t drop = 0) {
            return fn_BldBitSet(Group(rs, prefix, fields), items, group, width, drop);
        };
        // A single byte field becomes one literal: items is also the group size, so 8 items of
        // width 2 give 16 characters. Bit 0 shows as 1.
        auto one = [&](const char* field, int16_t items, int16_t width) {
            std::vector<uint8_t> map(17, 0);
            map[0] = static_cast<uint8_t>(rs.Fields(field).AsLong());
            return fn_BldBitSet(map, items, items, width, 0);
        };
        auto flag = [&](const char* field) {
            // The index is turned round on purpose: a set flag takes entry 0 and a clear one entry
            // 1.
            return gfn_BldSqlValEX2(rs.Fields(field).AsLong() != 0 ? 0 : 1, count, list, 0);
        };
        // The parts must add up to the 78 values of the fallback: RM, EV, KZ and SF 4, Amp 8, SAmp
        // 1, the three Sp groups 24, DS 8, the output name 1, and the two input groups 16 each.
        std::string out = one("RM", 8, 2) + flag("EV") + flag("KZ") + one("SF", 8, 2) +
                          bits("Amp", 13, 80, 10, 3) + one("SAmp", 8, 2) +
                          bits("Sp_Open", 13, 80, 10, 3) + bits("Sp_Short", 13, 80, 10, 3) +
                          bits("Sp_Ground", 13, 80, 10, 3) + bits("DS", 2, 16, 2, 3);
        const int32_t term = FieldNumber(rs, "TermNo");
        // Terminal 0 means no output is chosen, so the lookup is skipped and the word of entry 1
        // shows. Otherwise all four key fields must match.
        out += term == 0 ? gfn_BldSqlValEX2(1, count, list, 0)
                         : fn_GetCoutNameEX(FieldNumber(rs, "KZId"), FieldNumber(rs, "SFId"),
                                            FieldNumber(rs, "SFSlotNo"), term);
        // CinFault ends the row, so it alone passes -1 to lose its final comma.
        out += bits("ExtFaultCin", 16, 128, 8, 4) + bits("CinFault", 16, 128, 8, 4, -1);
        return out;
    });
}
