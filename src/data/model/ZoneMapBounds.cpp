/*
 * Masks off, with one UPDATE per run of zone map columns, the bits of zones numbered past the row
 * count of zone_tbl.
 */
#include "data/model/ZoneMapBounds.h"

#include <string>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileRules.h"

int16_t gfn_ClearZonesBeyond() {
    return gfn_Guard("gfn_ClearZonesBeyond", int16_t{-2}, []() -> int16_t {
        const int16_t zones = g_ProjectDb.CountDB("zone_tbl");
        for (const typZoneMapRun& run : gfn_ZoneMapRuns()) {
            std::string set;
            std::string beyond;
            for (int k = 1; k <= kZoneMapFields; ++k) {
                const std::string field = "\"" + std::string(run.Prefix) + std::to_string(k) + "\"";
                const int mask = gfn_ZoneFieldMask(k, zones);
                set += (k == 1 ? "" : ", ") + field + " = " + field + " & " + std::to_string(mask);
                // Selects only rows with a bit to clear: with mask 1, a field of 9 gives 9 & 254 =
                // 8 and matches, while 1 gives 0.
                beyond += (k == 1 ? "(" : " OR (") + field + " & " + std::to_string(255 & ~mask) +
                          ") <> 0";
            }
            const std::string where = "(" + gfn_ZoneMapWhere(run) + ") AND (" + beyond + ")";
            // Runs updated before a failure stay changed until the caller rolls back.
            if (g_ProjectDb.UpdateDB(run.Table, set, where) == kDbFailure) {
                return -2;
            }
        }
        return 0;
    });
}
