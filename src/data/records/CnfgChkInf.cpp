/*
 * Resets three byte-array record types through shared templates that work for each record length.
 */
#include "data/records/CnfgChkInf.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "platform/RuntimeFault.h"

namespace {

template <class Rec>
void ClearCheckRecord(Rec& rec) {
    rec.fill(kCnfgChkNoResult);
    rec[0] = 0;
}

template <class Rec>
void ClearCheckRecords(std::span<Rec> recs) {
    // A span of 5 has records 0 to 4 cleared before the fault is thrown; one of 12 keeps records 9
    // to 11 untouched.
    const std::size_t n = std::min(recs.size(), kCnfgChkRecords);
    for (std::size_t i = 0; i < n; ++i) {
        ClearCheckRecord(recs[i]);
    }
    if (n < kCnfgChkRecords) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
}

}  // namespace

void gsb_InitChkInf(typCnfgChkKz& kz, std::span<typCnfgChkSf> sf, std::span<typCnfgChkRm> rm) {
    gsb_Guard("gsb_InitChkInf", [&] {
        ClearCheckRecord(kz);
        // A short sf throws here, after kz is cleared and before rm is touched.
        ClearCheckRecords(sf);
        ClearCheckRecords(rm);
    });
}
