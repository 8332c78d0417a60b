/*
 * Keeps the rows of four tables in maps keyed by unit or SF count, so that a download does not
 * read them again for each record. Every lookup goes through fn_Rows, which answers from the map
 * while the lookups are open and reads afresh while they are closed. The mask functions need just
 * the row count; the amplifier number is searched for in the cached rows.
 */
#include "comm/messages/MsgLookups.h"

#include <map>

#include "data/app/Guard.h"
#include "data/model/Lookups.h"
#include "data/model/SelectionMasks.h"
#include "data/model/TableReaders.h"
#include "data/tables/TableAccess.h"

namespace {

bool s_Open = false;
std::map<int32_t, typLookupRows<typCOut>> s_COuts;
std::map<int32_t, typLookupRows<typRm>> s_Rms;
std::map<int32_t, typLookupRows<typAmp>> s_Amps;       // by SF unit count
std::map<int32_t, typLookupRows<typAmp>> s_AllAmps;    // every amplifier, for the numbers
std::map<int32_t, typLookupRows<typOutZone>> s_Zones;  // by SF unit count

// The rows cached under key, read by read(rows) when the lookups are closed or have not
// read them yet in this operation.
template <class T, class Read>
const typLookupRows<T>& fn_Rows(std::map<int32_t, typLookupRows<T>>& cache, int32_t key,
                                Read&& read) {
    // Dropping the entry makes the try_emplace below insert a new one, which forces a read. A
    // reference a caller still holds to that key's rows becomes invalid here.
    if (!s_Open) {
        cache.erase(key);
    }
    auto [it, fresh] = cache.try_emplace(key);
    // A count below 1 is kept as well, so a select that found nothing is not repeated before the
    // lookups close.
    if (fresh) {
        it->second.Count = read(it->second.Rows);
    }
    return it->second;
}

}  // namespace

void gsb_OpenMsgLookups() {
    // Clears rows left by an earlier operation or a closed-state read before caching starts.
    gsb_CloseMsgLookups();
    s_Open = true;
}

void gsb_CloseMsgLookups() {
    s_Open = false;
    s_COuts.clear();
    s_Rms.clear();
    s_Amps.clear();
    s_AllAmps.clear();
    s_Zones.clear();
}

const typLookupRows<typCOut>& gfn_LookCOuts() {
    return fn_Rows(s_COuts, 0, [](auto& rows) { return gfn_CtrOutSelectRs(0, 0, 0, rows); });
}

const typLookupRows<typRm>& gfn_LookRms(int32_t KZId) {
    return fn_Rows(s_Rms, KZId, [KZId](auto& rows) { return gfn_RmSelectRs(KZId, 0, 0, rows); });
}

const typLookupRows<typAmp>& gfn_LookAmps(int16_t sfCount) {
    return fn_Rows(s_Amps, sfCount,
                   [sfCount](auto& rows) { return gfn_AmpSelectRs(1, 0, rows, sfCount); });
}

int32_t gfn_LookAmpNo(int32_t SFId, int32_t SFSlotNo) {
    return gfn_Guard("gfn_GetAmpNoEX2", int32_t{0}, [&] {
        const auto& amps =
            fn_Rows(s_AllAmps, 0, [](auto& rows) { return gfn_ReadAmp(rows, 0, 0, 100); });
        return gfn_GetAmpNoEX(amps.Rows, amps.Count, SFId, SFSlotNo, 0);
    });
}

int16_t gfn_LookMaskZone(MapBytes map, int16_t sfCount) {
    return gfn_Guard("gfn_MaskStateZone", int16_t{-2}, [&] {
        const auto& zones = fn_Rows(s_Zones, sfCount, [sfCount](auto& rows) {
            return gfn_OutZoneSelectRs(1, 0, 0, rows, sfCount);
        });
        return gfn_MaskStateRows(map, zones.Count);
    });
}

int16_t gfn_LookMaskAmp(MapBytes map, int16_t sfCount) {
    return gfn_Guard("gfn_MaskStateAmp", int16_t{-2},
                     [&] { return gfn_MaskStateRows(map, gfn_LookAmps(sfCount).Count); });
}
