/*
 * Answers counts and first positions by linear scans of the caller's row vectors or of the global
 * lists g_RmMng, g_SfMng, g_ZoneMng and g_AmpMng. The counting functions give CountInto a
 * predicate and a step, while the zone and amplifier positions share FirstOfKz. The scans run in
 * gfn_Guard under the public function's name with 0 as the fallback, so a result of 0 can also
 * mean that a scan failed.
 */
#include "data/model/Counts.h"

#include "data/app/Guard.h"
#include "data/model/Checked.h"

namespace {

// Visits rows 0, step, 2 x step, ... below n and lists the indexes of those that pred accepts.
// The list is emptied first and grows one hit at a time, so after a failure it holds the hits
// found so far; the count is given only when the scan ends.
template <class Row, class Pred>
int16_t CountInto(const char* procName, const std::vector<Row>& rows, int16_t n, int32_t step,
                  std::vector<int16_t>& idx, Pred pred) {
    idx.clear();
    return gfn_Guard(procName, int16_t{0}, [&] {
        const int32_t count = gfn_ScanCount(n);
        int16_t hits = 0;
        // j is 32 bits wide, so adding a step of 16 near the top of the int16_t range cannot wrap
        // and the loop still ends.
        for (int32_t j = 0; j < count; j += step) {
            if (pred(gfn_At(rows, j))) {
                idx.push_back(static_cast<int16_t>(j));
                hits = gfn_Int16(hits + 1);
            }
        }
        return hits;
    });
}

// With n = 40 the scan looks at rows 0, 16 and 32, so a last block that is only partly filled
// still counts as a module.
constexpr int32_t kTermsPerModule = 16;

// The index of the first entry of a diagram list whose KZ unit (third key) is KZId; 0 for
// KZ unit 1, whose items always start at position 0, and when no entry matches.
int32_t FirstOfKz(const char* procName, const typSfMng& list, int32_t KZId) {
    return gfn_Guard(procName, int32_t{0}, [&]() -> int32_t {
        if (KZId == 1) {
            return 0;
        }
        const int32_t count = gfn_ScanCount(list.Cnt);
        for (int32_t i = 0; i < count; ++i) {
            if (gfn_At(list.Dtl, i).Key3 == KZId) {
                return i;
            }
        }
        // The caller cannot tell this 0 from a match at the first entry.
        return 0;
    });
}

}  // namespace

// Both SFId and flag are compared literally here; the wildcards 0 and -1 work only in
// gfn_GetAmpCntEX.
int16_t gfn_GetAmpCnt(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t flag,
                      std::vector<int16_t>& idx) {
    return CountInto("gfn_GetAmpCnt", rows, n, 1, idx,
                     [&](const typAmp& r) { return r.SFId == SFId && r.StandbyFlg == flag; });
}

int16_t gfn_GetCinCnt(const std::vector<typCIn>& rows, int16_t n, int32_t SFId,
                      std::vector<int16_t>& idx) {
    return CountInto("gfn_GetCinCnt", rows, n, kTermsPerModule, idx,
                     [&](const typCIn& r) { return r.SFId == SFId; });
}

int16_t gfn_GetCoutCnt(const std::vector<typCOut>& rows, int16_t n, int32_t SFId,
                       std::vector<int16_t>& idx) {
    return CountInto("gfn_GetCoutCnt", rows, n, kTermsPerModule, idx,
                     [&](const typCOut& r) { return r.SFId == SFId; });
}

int16_t gfn_GetWatariCnt(const std::vector<typWatari>& rows, int16_t n, int32_t SFId,
                         std::vector<int16_t>& idx) {
    return CountInto("gfn_GetWatariCnt", rows, n, 1, idx,
                     [&](const typWatari& r) { return r.SFId == SFId; });
}

int16_t gfn_GetZoneCnt(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                       std::vector<int16_t>& idx) {
    return CountInto("gfn_GetZoneCnt", rows, n, 1, idx,
                     [&](const typOutZone& r) { return r.SFId == SFId; });
}

int16_t gfn_GetAmpCntEX(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t flag) {
    std::vector<int16_t> unused;
    return CountInto("gfn_GetAmpCntEX", rows, n, 1, unused, [&](const typAmp& r) {
        // Flag -1 is no wildcard in this branch: with SFId 0 it matches only rows whose StandbyFlg
        // is itself -1.
        if (SFId == 0) {
            return r.StandbyFlg == flag;
        }
        return r.SFId == SFId && (flag == -1 || r.StandbyFlg == flag);
    });
}

int16_t gfn_GetRMAttrEX2(int32_t Device, int32_t Kind) {
    return (Device == 1 || (Device == 0 && Kind == 1)) ? 1 : 0;
}

// Wider than gfn_GetRMAttrEX2: Device 0 with Kind 2 gives 1 here but 0 there, so the two are not
// interchangeable.
int32_t gfn_RmEmrBtn(int32_t Device, int32_t Kind) {
    return Device == 1 || Kind != 0 ? 1 : 0;
}

int16_t gfn_GetRMAttr(const typRm& rm) {
    return gfn_GetRMAttrEX2(rm.Device, rm.Kind);
}

int16_t gfn_GetRMAttrEX(const typKzDtl& entry) {
    return gfn_GetRMAttrEX2(entry.Key4, entry.Key5);
}

int16_t gfn_GetEmrRMCntEX(const std::vector<typRm>& rows, int16_t n) {
    std::vector<int16_t> unused;
    return CountInto("gfn_GetEmrRMCntEX", rows, n, 1, unused,
                     [](const typRm& r) { return gfn_GetRMAttr(r) == 1; });
}

int16_t gfn_GetEmrRMCnt(int32_t KZId) {
    std::vector<int16_t> unused;
    // The test is written out because it differs from gfn_GetRMAttrEX: an entry with Key4 2 and
    // Key5 0 is counted here, yet has attribute 0 there.
    return CountInto(
        "gfn_GetEmrRMCnt", g_RmMng.Dtl, g_RmMng.Cnt, 1, unused,
        [&](const typKzDtl& d) { return d.Key1 == KZId && (d.Key4 != 0 || d.Key5 == 1); });
}

int32_t gfn_GetRelationSFID(int32_t KZId) {
    return gfn_Guard("gfn_GetRelationSFID", int32_t{0}, [&]() -> int32_t {
        const int32_t count = gfn_ScanCount(g_SfMng.Cnt);
        for (int32_t i = 0; i < count; ++i) {
            // In this list Key3 holds the KZ unit and Key1 the SF unit; list order decides which
            // SF unit is first.
            if (gfn_At(g_SfMng.Dtl, i).Key3 == KZId) {
                return g_SfMng.Dtl[i].Key1;
            }
        }
        return 0;
    });
}

// If the Key3 values of the list run 1, 1, 2, 2, KZ unit 2 gets 2, the number of entries ahead of
// its own.
int32_t gfn_GetZoneAdj(int32_t KZId) {
    return FirstOfKz("gfn_GetZoneAdj", g_ZoneMng, KZId);
}

int32_t gfn_GetAmpAdj(int32_t KZId) {
    return FirstOfKz("gfn_GetAmpAdj", g_AmpMng, KZId);
}

int32_t gfn_GetCoutAdj(int32_t /*KZId*/) {
    return 0;
}
