/*
 * Reads and writes base patterns and their zone rows, and fills gaps in a unit's set of them.
 * Selecting patterns for one KZ unit has a side effect: once rows were found, fn_CompleteBasePtn
 * compares the stored keys with the full set and adds what is missing through the two add
 * functions, inside one transaction. Selecting zone rows only reads. Callers that need a complete
 * set of zones should therefore select the unit's patterns first.
 */
#include "data/tables/BasePtnTables.h"

#include <set>
#include <utility>

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {

// Shared by the select and the completion after it, so both guarded steps run under one name.
constexpr const char* kSelectName = "gfn_BasePtnSelectRs";

// The values of the given columns of the rows of a query, as numbers; the query's result.
int16_t fn_ReadKeys(const std::string& columns, const std::string& table, const std::string& where,
                    std::set<std::pair<int32_t, int32_t>>& keys) {
    std::unique_ptr<clsRecordSet> rs;
    const int16_t r = g_ProjectDb.SelectDB(rs, columns, table, "", where, "");
    // No rows and a failure both leave keys untouched; the caller tells them apart by the result.
    if (r != kDbDone) {
        return r;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // A query with one column stores 0 as the second number, so pattern 7 becomes the pair {7,
        // 0}.
        const int32_t second = rs->FieldCount() > 1 ? gfn_ReadLong(rs->Fields(1)) : 0;
        keys.insert({gfn_ReadLong(rs->Fields(0)), second});
    }
    return kDbDone;
}

// Adds the base patterns 1 to 20 that unit KZId lacks and the zone rows (slots 1 to 8) that
// its patterns 1 to 20 lack, all or nothing. Ids are looked up, not counted, so a unit with
// a gap keeps its rows and gets exactly the missing ones. 0 done, -2 failed.
int16_t fn_CompleteBasePtn(int32_t KZId) {
    const std::string unit = gfn_KeyTerm("KZId", KZId);
    std::set<std::pair<int32_t, int32_t>> kz, ptns, zones;
    const int16_t found = fn_ReadKeys("KZId", "kz_tbl", unit, kz);
    if (found != kDbDone) {
        return found == kDbNoRows ? int16_t{kDbDone}
                                  : kTblFailed;  // no such unit: nothing to complete
    }
    // Only a failure stops here. No rows is a valid answer that leaves the set empty, and then all
    // 20 patterns or all 160 zone rows count as missing.
    if (fn_ReadKeys("BasePtnID", gfn_BasePtnDesc().Table(), unit, ptns) == kDbFailure ||
        fn_ReadKeys("BasePtnID,KZSlotNo", gfn_BaseZoneDesc().Table(), unit, zones) == kDbFailure) {
        return kTblFailed;
    }
    std::vector<typBasePtn> newPtns;
    std::vector<typBaseZone> newZones;
    for (int32_t id = 1; id <= kBasePtnCount; ++id) {
        // The pair must have the 0 that fn_ReadKeys stores for a single column. If pattern 7 and
        // its zones are absent, this loop collects one pattern and eight zone rows.
        if (ptns.count({id, 0}) == 0) {
            // Positional initialisation relies on KZId and BasePtnID being the first two members.
            // The rest keep their defaults: no name, Use 0 and an empty output map.
            newPtns.push_back({KZId, id});
        }
        for (int32_t slot = 1; slot <= kBaseZoneSlots; ++slot) {
            if (zones.count({id, slot}) == 0) {
                newZones.push_back({KZId, id, slot});
            }
        }
    }
    // A complete unit, the usual case after the first select, returns before a transaction is
    // opened.
    if (newPtns.empty() && newZones.empty()) {
        return kDbDone;
    }
    clsTableTrans trans;
    for (const auto& ptn : newPtns) {
        // Returning before Commit abandons the rows added so far, which keeps the completion all
        // or nothing.
        if (const int16_t r = gfn_BasePtnAddRs(ptn); r != kDbDone) {
            return r;
        }
    }
    for (const auto& zone : newZones) {
        if (const int16_t r = gfn_BaseZoneAddRs(zone); r != kDbDone) {
            return r;
        }
    }
    return trans.Commit() ? int16_t{kDbDone} : kTblFailed;
}

}  // namespace

// Columns are bound to members by pointer, so Name can precede Use here although the record has
// them the other way round. Cout has 17 elements, of which the run stores the first 16.
const clsTableDesc<typBasePtn>& gfn_BasePtnDesc() {
    using R = typBasePtn;
    static const clsTableDesc<R> desc("baseptn_tbl", Col("KZId", &R::KZId),
                                      Col("BasePtnID", &R::BasePtnID), Col("Name", &R::Name),
                                      Col("Use", &R::Use), Run("Cout", &R::Cout, 1, 16));
    return desc;
}

const clsTableDesc<typBaseZone>& gfn_BaseZoneDesc() {
    using R = typBaseZone;
    static const clsTableDesc<R> desc("basezone_tbl", Col("KZId", &R::KZId),
                                      Col("BasePtnID", &R::BasePtnID),
                                      Col("KZSlotNo", &R::KZSlotNo), Run("Zone", &R::Zone, 1, 13));
    return desc;
}

int16_t gfn_BasePtnSelectRs(int32_t KZId, int32_t BasePtnID, std::vector<typBasePtn>& recs,
                            int16_t count) {
    auto where = [&] {
        if (KZId == 0) {
            return std::string();
        }
        // With BasePtnID 5 and count 3 this gives patterns 5 to 7 of the unit; with BasePtnID 0
        // the count is not used.
        return gfn_JoinTerms({gfn_KeyTerm("KZId", KZId),
                              BasePtnID != 0 ? gfn_RangeTerm("BasePtnID", BasePtnID, count) : ""});
    };
    const int16_t rows = gfn_SelectRows(kSelectName, gfn_BasePtnDesc(), enmSelShape::A, recs, where,
                                        "KZId,BasePtnID");
    // A select that finds nothing or fails ends here, as does one across all units, and nothing is
    // completed.
    if (rows < 0 || KZId == 0) {
        return rows;
    }
    // The rows were read before this step, so recs and the returned count do not include patterns
    // added now; a second select shows them. If completing fails, its result replaces the count
    // although recs is already filled.
    const int16_t completed =
        gfn_Guard(kSelectName, kTblFailed, [&] { return fn_CompleteBasePtn(KZId); });
    return completed != kDbDone ? completed : rows;
}

int16_t gfn_BasePtnUpDateRs(const typBasePtn& rec) {
    return gfn_UpdateRow("gfn_BasePtnUpDateRs", gfn_BasePtnDesc(), rec);
}

int16_t gfn_BasePtnAddRs(const typBasePtn& rec) {
    return gfn_AddRow("gfn_BasePtnAddRs", gfn_BasePtnDesc(), rec);
}

// Removes the patterns of a whole unit from baseptn_tbl; the zone rows have their own delete,
// gfn_BaseZoneDeleteRs.
int16_t gfn_BasePtnDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_BasePtnDeleteRs", gfn_BasePtnDesc().Table(), KZId);
}

// KZId 3, pattern 0 and slot 2 select slot 2 of all patterns in unit 3. With KZId 0 the slot is
// ignored and only the pattern narrows the rows.
int16_t gfn_BaseZoneSelectRs(int32_t KZId, int32_t BasePtnID, int32_t KZSlotNo,
                             std::vector<typBaseZone>& recs) {
    // The slot term does not depend on the pattern term: this is no key cascade.
    const std::string where =
        KZId != 0 ? gfn_JoinTerms({gfn_KeyTerm("KZId", KZId),
                                   BasePtnID != 0 ? gfn_KeyTerm("BasePtnID", BasePtnID) : "",
                                   KZSlotNo != 0 ? gfn_KeyTerm("KZSlotNo", KZSlotNo) : ""},
                                  " and ")
                  : gfn_KeyCascade({{"BasePtnID", BasePtnID}});
    return gfn_SelectRows("gfn_BaseZoneSelectRs", gfn_BaseZoneDesc(), enmSelShape::A, recs, where,
                          "KZId,BasePtnID,KZSlotNo");
}

int16_t gfn_BaseZoneUpDateRs(const typBaseZone& rec) {
    return gfn_UpdateRow("gfn_BaseZoneUpDateRs", gfn_BaseZoneDesc(), rec);
}

// fn_CompleteBasePtn treats a result other than kDbDone as a failure and passes it on, so success
// must keep that value.
int16_t gfn_BaseZoneAddRs(const typBaseZone& rec) {
    return gfn_AddRow("gfn_BaseZoneAddRs", gfn_BaseZoneDesc(), rec);
}

int16_t gfn_BaseZoneDeleteRs(int32_t KZId) {
    return gfn_DeleteUnitRows("gfn_BaseZoneDeleteRs", gfn_BaseZoneDesc().Table(), KZId);
}
