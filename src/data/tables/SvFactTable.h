#pragma once
// svfact_tbl: the project's supervision-factor patterns, keyed by SvFactID (1 to 315). No
// delete.
#include <cstdint>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

// The fault-source kind of gfn_SerSelectRsEX: the columns of which one must be at least 1.
enum enmSvFactFilter : uint8_t {
    kSvFactNone = 0,
    kSvFactAmp = 1,          // Amp1 to Amp13
    kSvFactSpOpen = 2,       // Sp_Open1 to Sp_Open13
    kSvFactSpShort = 3,      // Sp_Short1 to Sp_Short13
    kSvFactSpGround = 4,     // Sp_Ground1 to Sp_Ground13
    kSvFactDs = 5,           // DS1, DS2
    kSvFactExtFaultCin = 6,  // ExtFaultCin1 to ExtFaultCin16
    kSvFactCinFault = 7,     // CinFault1 to CinFault16
    // any other code tests nothing
};

inline constexpr int32_t kSvFactDefaultRows = 315;

const clsTableDesc<typSavPF>& gfn_SvFactDesc();

// Pattern SvFactID, or every pattern for 0; ordered by SvFactID. Rows read, -1 none, -2
// failed.
int16_t gfn_SerSelectRs(int32_t SvFactID, std::vector<typSavPF>& recs);
int16_t gfn_SerUpDateRs(const typSavPF& rec);
// The pattern as its caller read it (before) and changed it (rec): only the columns that
// differ are written (gfn_UpdateChangedRow).
int16_t gfn_SerUpDateChanged(const typSavPF& before, const typSavPF& rec);
int16_t gfn_SerAddRs(const typSavPF& rec);
// The patterns that may carry a fault source: RM >= RM filter, EV = EV filter, one column of
// the kind >= 1, SF >= SF filter, SAmp >= standby-amplifier filter, for each filter that is
// not 0 (all of them when several are given); every pattern when none is. Ordered by
// SvFactID. Rows read, -1 none, -2 failed.
int16_t gfn_SerSelectRsEX(uint8_t RM, uint8_t EV, uint8_t kind, std::vector<typSavPF>& recs,
                          uint8_t SF, uint8_t SAmp);
