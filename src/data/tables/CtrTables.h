#pragma once
// cout_tbl (one row per control-output terminal) and cin_tbl (one row per control-input
// terminal). A terminal is keyed by KZId, SFId, SFSlotNo (both 0 on the KZ unit) and TermNo.
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/tables/TableDesc.h"

// The rows a control terminal delete removes.
enum enmCtrDelMode : int32_t {
    kCtrDelKz = 0,      // every row of the KZ unit id
    kCtrDelSf = 1,      // every row of the SF unit id
    kCtrDelSfSlot = 2,  // every row of slot SFSlotNo of the SF unit id
    // any other value: every row of the table
};

// The order of the terminals' rows: by unit, slot and terminal.
inline constexpr const char* kCtrOrder = "KZId,SFId,SFSlotNo,TermNo";

const clsTableDesc<typCOut>& gfn_CtrOutDesc();
const clsTableDesc<typCIn>& gfn_CtrInDesc();

// By key cascade over KZId, SFId, SFSlotNo; ordered by the four keys. Rows read (0 for none).
int16_t gfn_CtrOutSelectRs(int32_t KZId, int32_t SFId, int32_t SFSlotNo,
                           std::vector<typCOut>& recs);
int16_t gfn_CtrOutUpDateRs(const typCOut& rec);
int16_t gfn_CtrOutAddRs(const typCOut& rec);
int16_t gfn_CtrOutDeleteRs(int32_t id, int32_t SFSlotNo, int32_t mode);

// As the output select; with KZId 0 and a function code, the inputs with that function.
int16_t gfn_CtrInSelectRs(int32_t KZId, int32_t SFId, int32_t SFSlotNo, std::vector<typCIn>& recs,
                          int32_t Function);
int16_t gfn_CtrInUpDateRs(const typCIn& rec);
int16_t gfn_CtrInAddRs(const typCIn& rec);
int16_t gfn_CtrInDeleteRs(int32_t id, int32_t SFSlotNo, int32_t mode);
