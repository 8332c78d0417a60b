/*
 * Builds and runs UPDATE statements that reset chosen columns for a range of keys. A bit mask
 * picks the columns, gfn_UpdDataSetList turns it into the SET text, and gsb_UpdData adds the key
 * range and passes both to g_ProjectDb. gfn_IdRuns condenses scattered ids into ranges that fit
 * the first and last arguments, so that neighbouring keys can share one statement.
 */
#include "data/model/UpdData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"

namespace {

// A column family with a number taken from the caller ("Amp" + column).
struct typNumberedBit {
    int32_t bit;
    const char* prefix;
};

// Numbers the columns from 1: prefix "Zone" with count 13 adds Zone1=0 up to Zone13=0.
void fn_AppendRun(std::vector<std::string>& terms, const char* prefix, int count) {
    for (int n = 1; n <= count; ++n) {
        terms.push_back(std::string(prefix) + std::to_string(n) + "=0");
    }
}

}  // namespace

std::string gfn_UpdDataSetList(const std::string& keyColumn, int32_t mask, int16_t keyReset,
                               uint8_t value, int16_t column) {
    // Terms are collected in a fixed order, whatever the mask. With key column Id, keyReset -1 and
    // the bits kUpdName and kUpdUse the result is "Id=0,Name=NULL,Use=0". With no bit set and no
    // key reset it is empty.
    std::vector<std::string> terms;
    if (keyReset == -1) {
        terms.push_back(keyColumn + "=0");
    }
    // The uint8_t is promoted to int here, so value 1 yields the digit "1" and not a character
    // code.
    const std::string v = std::to_string(value);
    const std::string col = std::to_string(column);
    auto has = [mask](int32_t bit) { return (mask & bit) != 0; };
    if (has(kUpdFunction))
        terms.emplace_back("Function=0");
    if (has(kUpdName))
        terms.emplace_back("Name=NULL");
    if (has(kUpdUse))
        terms.emplace_back("Use=0");
    if (has(kUpdTerminal)) {
        for (const char* c : {"TermNo", "KZId", "SFId", "SFSlotNo"}) {
            terms.push_back(std::string(c) + "=0");
        }
    }
    if (has(kUpdVolWidth))
        terms.emplace_back("VolWidth=0");
    if (has(kUpdKind))
        terms.emplace_back("Kind=0");
    if (has(kUpdPri))
        terms.emplace_back("Pri=0");
    if (has(kUpdPriStyle))
        terms.emplace_back("PriStyle=0");
    if (has(kUpdKZSlotNo))
        terms.push_back("KZSlotNo=" + v);
    if (has(kUpdEVNo))
        terms.push_back("EVNo=" + v);
    if (has(kUpdZone))
        fn_AppendRun(terms, "Zone", 13);
    if (has(kUpdCout))
        fn_AppendRun(terms, "Cout", 16);
    if (has(kUpdRM))
        terms.push_back("RM=" + v);
    // Columns whose name ends in the caller's column number: kUpdAmp with column 3 and value 1
    // gives "Amp3=1". The number is not checked against the columns the table has.
    static const typNumberedBit numbered[] = {{kUpdAmp, "Amp"},
                                              {kUpdSpOpen, "Sp_Open"},
                                              {kUpdSpShort, "Sp_Short"},
                                              {kUpdSpGround, "Sp_Ground"},
                                              {kUpdDS, "DS"}};
    for (const auto& b : numbered) {
        if (has(b.bit))
            terms.push_back(b.prefix + col + "=" + v);
    }
    if (has(kUpdSF))
        terms.push_back("SF=" + v);
    if (has(kUpdSAmp))
        terms.push_back("SAmp=" + v);
    // Resets to the first quarter hour of the day and not to an empty span; gfn_GetTimeGroup puts
    // both the start and the end in slot 0.
    if (has(kUpdTimes)) {
        terms.emplace_back("StrTime='0000'");
        terms.emplace_back("EndTime='0015'");
    }
    if (has(kUpdExtFaultCin))
        terms.push_back("ExtFaultCin" + col + "=" + v);
    if (has(kUpdCinFault))
        terms.push_back("CinFault" + col + "=" + v);
    std::string list;
    for (const auto& t : terms) {
        list += (list.empty() ? "" : ",") + t;
    }
    return list;
}

int16_t gsb_UpdData(const std::string& table, const std::string& keyColumn, int32_t first,
                    int32_t& last, int32_t mask, int16_t keyReset, uint8_t value, int16_t column,
                    int32_t KZId) {
    return gfn_Guard("gsb_UpdData", int16_t{kDbFailure}, [&]() -> int16_t {
        const std::string set = gfn_UpdDataSetList(keyColumn, mask, keyReset, value, column);
        // A last of -1 means the single key first. The replacement is written back through the
        // reference, so a caller that reuses its variable finds first in it.
        if (last == -1) {
            last = first;
        }
        std::string where = keyColumn + ">=" + std::to_string(first) + " and " + keyColumn +
                            "<=" + std::to_string(last);
        // KZId 0 means no restriction to a unit. SQL tests the condition on the values before the
        // update, so it still matches when the same statement sets the key or KZId to 0.
        if (KZId != 0) {
            where += " and KZId=" + std::to_string(KZId);
        }
        return g_ProjectDb.UpdateDB(table, set, where);
    });
}

int16_t gsb_UpdDataAt(const std::string& table, const std::string& keyColumn, int32_t key,
                      int32_t mask, int16_t keyReset, int32_t KZId, uint8_t value, int16_t column) {
    // A fresh local -1 selects just this key and absorbs the write-back.
    int32_t last = -1;
    return gsb_UpdData(table, keyColumn, key, last, mask, keyReset, value, column, KZId);
}

std::vector<typIdRun> gfn_IdRuns(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    // Duplicates must go, since a repeated id is not one more than the last and would open a
    // second run. The list is a copy, so the caller's order is kept.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<typIdRun> runs;
    for (const int32_t id : ids) {
        // {5,3,4,9,4} gives the runs 3 to 5 and 9 to 9. The sum is taken in 64 bits so that the
        // largest id does not overflow.
        const bool extends = !runs.empty() && static_cast<int64_t>(runs.back().Last) + 1 == id;
        // A run must not end at -1 after a lower start, because gsb_UpdData would read that last
        // as "first only". So -3, -2, -1 gives -3 to -2 and a separate -1 to -1.
        if (extends && id != -1) {
            runs.back().Last = id;
        } else {
            runs.push_back(typIdRun{id, id});
        }
    }
    return runs;
}
