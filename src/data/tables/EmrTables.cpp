/*
 * Reads and writes the emergency sequence row and the emergency patterns, which belong to the
 * project and so carry no unit number. The sequence is read under a fixed id, whereas patterns can
 * be read singly, as a block of consecutive numbers or all together. Each function passes its
 * description to a shared row helper, and only the pattern select works out a condition of its
 * own.
 */
#include "data/tables/EmrTables.h"

#include <limits>

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"
#include "platform/RuntimeFault.h"

const clsTableDesc<typEmr>& gfn_EmDesc() {
    using R = typEmr;
    static const clsTableDesc<R> desc(
        "emr_tbl", Col("Id", &R::Id), Col("Phase1_Name", &R::Phase1_Name),
        Col("Phase1_EVNo", &R::Phase1_EVNo), Col("Phase1_Continue", &R::Phase1_Continue),
        Col("Phase2_Name", &R::Phase2_Name), Col("Phase2_EVNo", &R::Phase2_EVNo),
        Col("Phase2_Continue", &R::Phase2_Continue), Col("Phase3_Name", &R::Phase3_Name),
        Col("Phase3_EVNo", &R::Phase3_EVNo), Col("Phase3_Continue", &R::Phase3_Continue),
        Run("Cout", &R::Cout, 1, 16), Col("AfterFM", &R::AfterFM));
    return desc;
}

const clsTableDesc<typEmrPtn>& gfn_EmPtnDesc() {
    using R = typEmrPtn;
    static const clsTableDesc<R> desc(
        "emrptn_tbl", Col("EmrPtnID", &R::EmrPtnID), Col("Name", &R::Name).ViaRsData(),
        Col("Use", &R::Use), Col("EVNo", &R::EVNo), Run("Phase1_Zone", &R::Phase1_Zone, 1, 13),
        Run("Phase2_Zone", &R::Phase2_Zone, 1, 13), Run("Phase3_Zone", &R::Phase3_Zone, 1, 13),
        Run("Phase1_Cout", &R::Phase1_Cout, 1, 16), Run("Phase2_Cout", &R::Phase2_Cout, 1, 16));
    return desc;
}

int16_t gfn_EmSelectRs(std::vector<typEmr>& recs) {
    // The id is fixed here, so a row added under another Id would never be returned by this
    // select.
    return gfn_SelectRows("gfn_EmSelectRs", gfn_EmDesc(), enmSelShape::A, recs,
                          gfn_KeyTerm("Id", 1), "");
}

int16_t gfn_EmUpDateRs(const typEmr& rec) {
    return gfn_UpdateRow("gfn_EmUpDateRs", gfn_EmDesc(), rec);
}

int16_t gfn_EmAddRs(const typEmr& rec) {
    return gfn_AddRow("gfn_EmAddRs", gfn_EmDesc(), rec);
}

int16_t gfn_EmPtnSelectRs(int32_t EmrPtnID, std::vector<typEmrPtn>& recs, int16_t mode) {
    // Defining the lambda runs nothing; the condition is built, and the overflow fault can be
    // thrown, only when gfn_SelectRows calls it. The references it captures last for the whole
    // call.
    auto where = [&] {
        // Number 0 is tested before the mode, so it reads every pattern in either mode.
        if (EmrPtnID == 0) {
            return std::string();
        }
        if (mode == kEmPtnOne) {
            return gfn_KeyTerm("EmrPtnID", EmrPtnID);
        }
        // Tested before adding because signed overflow is undefined. The largest start that passes
        // is 2147483597, whose upper bound is exactly 2147483647; 2147483598 throws.
        if (EmrPtnID > std::numeric_limits<int32_t>::max() - kEmPtnBlock) {
            throw RuntimeFault(kFaultOverflow, "Overflow");
        }
        // The upper bound is exclusive: number 51 gives EmrPtnID>=51 and EmrPtnID<101, that is
        // patterns 51 to 100.
        return "EmrPtnID>=" + std::to_string(EmrPtnID) + " and EmrPtnID<" +
               std::to_string(EmrPtnID + kEmPtnBlock);
    };
    return gfn_SelectRows("gfn_EmPtnSelectRs", gfn_EmPtnDesc(), enmSelShape::A, recs, where,
                          "EmrPtnID");
}

int16_t gfn_EmPtnUpDateRs(const typEmrPtn& rec) {
    return gfn_UpdateRow("gfn_EmPtnUpDateRs", gfn_EmPtnDesc(), rec);
}

int16_t gfn_EmPtnAddRs(const typEmrPtn& rec) {
    return gfn_AddRow("gfn_EmPtnAddRs", gfn_EmPtnDesc(), rec);
}
