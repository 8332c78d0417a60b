/*
 * Writes bit maps and slot data as runs of quoted SQL values. The set functions all end in
 * SetText, which walks the bits and writes each set one as its number in a fixed-width column;
 * fn_BldEmpty makes the matching run of blanks. The slot functions look a row's slot up in
 * g_PrintLists and return the same number of values whether or not an entry is found, so the
 * columns after them do not shift. A drop of -1 removes the final comma, for a run that ends its
 * row.
 */
#include "print/reports/ReportSets.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/SqlText.h"
#include "data/records/PrintLists.h"
#include "platform/RuntimeFault.h"
#include "print/reports/ReportNames.h"

namespace {

const std::string kBlankFragment = "' ',";

bool Bit(const uint8_t* map, size_t size, int item) {
    // Items count from 1 and the lowest bit comes first: item 10 is byte 1, bit 1. An item past
    // the end of the map reads as clear, so a short map is allowed.
    const size_t byte = static_cast<size_t>(item - 1) / 8;
    return byte < size && (map[byte] >> ((item - 1) % 8)) & 1;
}

// The one rule of every set text.
std::string SetText(const uint8_t* map, size_t size, int limit, int group, int width,
                    int16_t drop) {
    // With limit 80, group 10 and width 3 this gives 8 literals of 30 characters. If only item 12
    // is set, the second literal holds three blanks, " 12" and 24 blanks, and the others are all
    // blank. The limit must be a multiple of the group, or the last literal is never closed.
    std::string out;
    for (int i = 1; i <= limit; ++i) {
        if ((i - 1) % group == 0) {
            out += "'";
        }
        if (Bit(map, size, i)) {
            const std::string n = std::to_string(i);
            // A number wider than its column is written in full and shifts the ones after it,
            // because the padding cannot go below 0.
            out += std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(n.size()))),
                               ' ') +
                   n;
        } else {
            // A clear item still takes its full width, which keeps every number at the same place
            // in each row.
            out += std::string(static_cast<size_t>(width), ' ');
        }
        if (i % group == 0) {
            out += "',";
        }
    }
    if (drop == -1 && !out.empty()) {
        out.pop_back();
    }
    return out;
}

std::string NumberText(int32_t n) {
    return gfn_BldSqlVal(std::to_string(n), 0);
}

// The first entry of a list with the slot's unit and slot number, with its position from 1.
template <class T>
const T* SlotEntry(const typPrintList<T>& list, int32_t SFId, int32_t SFSlotNo, int32_t& pos) {
    // The signed count is limited to 0 from below and to the real size from above before it bounds
    // the loop.
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(list.Cnt, 0)), list.Rec.size());
    for (size_t i = 0; i < n; ++i) {
        if (list.Rec[i].SFId == SFId && list.Rec[i].SFSlotNo == SFSlotNo) {
            // Set only when an entry is found; the callers test the pointer before they use the
            // position.
            pos = static_cast<int32_t>(i) + 1;
            return &list.Rec[i];
        }
    }
    return nullptr;
}

}  // namespace

// Builds a run of count values. For example count 3, noKey 0, key 5, noParen 0 and drop -1 give
// (5,' ',' '). The two "no" arguments work the other way round: 0 adds the key or the brackets.
std::string fn_BldEmpty(int16_t count, int16_t noKey, int32_t key, int16_t noParen, int16_t drop) {
    return gfn_Guard("fn_BldEmpty", kBlankFragment, [&] {
        std::string out = noParen == 0 ? "(" : "";
        int n = count;
        if (noKey == 0) {
            out += std::to_string(key) + ",";
            // The key takes one of the count places, so the total number of values does not
            // change.
            --n;
        }
        for (int i = 0; i < n; ++i) {
            out += kBlankFragment;
        }
        // The comma has to go before the bracket is closed, since pop_back removes whatever
        // character is last.
        if (drop == -1 && !out.empty()) {
            out.pop_back();
        }
        if (noParen == 0) {
            out += ")";
        }
        return out;
    });
}

std::string fn_BldZoneSet(const typZoneMap& map, int16_t drop) {
    return gfn_Guard("fn_BldZoneSet", std::string(),
                     [&] { return SetText(map.data(), map.size(), 80, 10, 3, drop); });
}

std::string fn_BldAmpSet(const clsRecordSet& rs, int16_t drop) {
    return gfn_Guard("fn_BldAmpSet", std::string(), [&] {
        typAmpMap map{};
        // Thirteen fields of 8 bits could name 104 amplifiers, but the text stops at 80 and so
        // uses the first ten bytes.
        for (int i = 1; i <= 13; ++i) {
            map[static_cast<size_t>(i - 1)] =
                static_cast<uint8_t>(rs.Fields("Amp" + std::to_string(i)).AsLong());
        }
        return SetText(map.data(), map.size(), 80, 10, 3, drop);
    });
}

std::string fn_BldCoutSet(const typCoutMap& map, int16_t drop, uint8_t group) {
    return gfn_Guard("fn_BldCoutSet", std::string(), [&] {
        // The group is a divisor in SetText, and in C++ a remainder by zero is undefined and
        // raises no exception. The throw makes it a failure the guard can turn into an empty
        // string.
        if (group == 0) {
            throw RuntimeFault(kFaultOverflow, "Division by zero");
        }
        return SetText(map.data(), 16, 128, group, 4, drop);
    });
}

std::string fn_BldBitSet(const std::vector<uint8_t>& map, int16_t count, int16_t group,
                         int16_t width, int16_t drop) {
    return gfn_Guard("fn_BldBitSet", std::string(), [&] {
        // Here the group is signed, so negative values are refused along with 0.
        if (group <= 0) {
            throw RuntimeFault(kFaultOverflow, "Division by zero");
        }
        return SetText(map.data(), map.size(), count, group, width, drop);
    });
}

int16_t fn_BldCoutSetEX(const typCoutMap& map, std::vector<std::string>& out) {
    return gfn_Guard("fn_BldCoutSetEX", int16_t{0}, [&]() -> int16_t {
        // The vector only grows: a longer one keeps its size and the entries after the first 128.
        if (out.size() < 128) {
            out.resize(128);
        }
        for (int n = 1; n <= 128; ++n) {
            // Each cell is one value without a comma. A set bit shows the name at that position of
            // the whole output list, and a position with no entry gives the same blank as a clear
            // bit.
            out[static_cast<size_t>(n - 1)] = Bit(map.data(), 16, n) ? fn_GetCoutName(n) : "' '";
        }
        return 128;
    });
}

std::string fn_GetKzSlotData(const clsRecordSet& rs, const std::vector<int16_t>& sizes,
                             const std::vector<std::string>& bgm) {
    return gfn_Guard("fn_GetKzSlotData", std::string(), [&] {
        const int32_t kz = rs.Fields("KZId").AsInt32();
        const int32_t slot = rs.Fields("KZSlotNo").AsInt32();
        const int32_t module = rs.Fields("Module").AsInt32();
        // 18 is the length of the filled result as well: name 1, BGM word 1, zones 80 / 10 = 8 and
        // outputs 128 / 16 = 8. Change one side and the other must follow.
        const std::string blanks = fn_BldEmpty(18, 1, 0, -1, 0);
        // Module numbers below 2 have no music source, so the list is not searched.
        if (module < 2) {
            return blanks;
        }
        const auto& l = g_PrintLists.Music;
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(l.Cnt, 0)), l.Rec.size());
        for (size_t i = 0; i < n; ++i) {
            const typMusic& m = l.Rec[i];
            if (m.KZId != kz || m.KZSlotNo != slot) {
                continue;
            }
            // The first matching source ends the search. The BGM word shows from module 3 on;
            // module 2 has a blank in its place. Every part keeps its comma because more values
            // follow in the row.
            return gfn_BldSqlVal(m.Name, 0) +
                   (module >= 3 ? gfn_BldSqlValEX2(static_cast<int16_t>(m.BGM), sizes.at(1), bgm, 0)
                                : kBlankFragment) +
                   fn_BldZoneSet(m.Zone, 0) + fn_BldCoutSet(m.Cout, 0, 16);
        }
        return blanks;
    });
}

std::string fn_GetSfSlotData(const clsRecordSet& rs, const std::vector<int16_t>& sizes,
                             const std::vector<std::string>& eq,
                             const std::vector<std::string>& att) {
    return gfn_Guard("fn_GetSfSlotData", std::string(), [&] {
        const int32_t sf = rs.Fields("SFId").AsInt32();
        const int32_t slot = rs.Fields("SFSlotNo").AsInt32();
        const int32_t module = rs.Fields("Module").AsInt32();
        // Both branches below fill the same six columns: position, EQ, attenuation and name for an
        // amplifier, then first and last terminal position for a terminal module. Each leaves the
        // other's columns blank.
        const std::string blanks = fn_BldEmpty(6, 1, 0, -1, 0);
        int32_t pos = 0;
        switch (module) {
            case 2:
            case 10:
            case 9:
            case 11: {
                const typAmp* a = SlotEntry(g_PrintLists.Amp, sf, slot, pos);
                if (a == nullptr) {
                    return blanks;
                }
                // Modules 9 and 11 show a blank in the attenuation column, so the name stays in
                // the fourth place.
                const bool withAtt = module == 2 || module == 10;
                return NumberText(pos) +
                       gfn_BldSqlValEX2(static_cast<int16_t>(a->EQ), sizes.at(1), eq, 0) +
                       (withAtt
                            ? gfn_BldSqlValEX2(static_cast<int16_t>(a->OutAtt), sizes.at(2), att, 0)
                            : kBlankFragment) +
                       gfn_BldSqlVal(a->Name, 0) + kBlankFragment + kBlankFragment;
            }
            case 6:
            case 12:
            case 7: {
                // Module 7 is searched in the output list, 6 and 12 in the input list. Only the
                // position is needed, so the entry itself is not kept.
                const bool found = module == 7
                                       ? SlotEntry(g_PrintLists.COut, sf, slot, pos) != nullptr
                                       : SlotEntry(g_PrintLists.CIn, sf, slot, pos) != nullptr;
                if (!found) {
                    return blanks;
                }
                // The end is worked out, not looked up: a first position of 17 shows 17 and 32.
                // This counts on the slot having 16 entries in a row in the list.
                return fn_BldEmpty(4, 1, 0, -1, 0) + NumberText(pos) + NumberText(pos + 15);
            }
            default:
                return blanks;
        }
    });
}

// Marks the inputs of one SF unit that have the fault check on. The numbers shown are positions in
// the whole input list, not terminal numbers within the unit.
std::string fn_GetCinFaultCheck(const clsRecordSet& rs) {
    return gfn_Guard("fn_GetCinFaultCheck", std::string(), [&] {
        const int32_t sf = rs.Fields("SFId").AsInt32();
        std::vector<uint8_t> map(16, 0);
        const auto& l = g_PrintLists.CIn;
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(l.Cnt, 0)), l.Rec.size());
        // Positions beyond 128 have no cell in the four literals and are not shown.
        for (size_t i = 0; i < n && i < 128; ++i) {
            if (l.Rec[i].SFId == sf && l.Rec[i].CinFaultCheck == 1) {
                // Position i counts from 0 here and SetText counts from 1: i = 9 sets bit 1 of
                // byte 1 and shows as 10.
                map[i / 8] = static_cast<uint8_t>(map[i / 8] | (1u << (i % 8)));
            }
        }
        // 128 items in groups of 32 give four literals of 128 characters, each followed by a
        // comma.
        return fn_BldBitSet(map, 128, 32, 4, 0);
    });
}
