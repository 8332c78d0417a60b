#pragma once
// emr_tbl (the single emergency sequence row, Id 1) and emrptn_tbl (the 150 emergency
// patterns). Both belong to the whole project; neither has a delete.
#include <cstdint>
#include <vector>

#include "data/records/SettingRecords.h"
#include "data/tables/TableDesc.h"

// How gfn_EmPtnSelectRs reads.
enum enmEmPtnSelMode : int16_t {
    kEmPtnOne = 0,  // the one pattern; any other value: the block of 50 from the number on
};
inline constexpr int32_t kEmPtnBlock = 50;

const clsTableDesc<typEmr>& gfn_EmDesc();
const clsTableDesc<typEmrPtn>& gfn_EmPtnDesc();

// The row Id 1. Rows read (0 for none).
int16_t gfn_EmSelectRs(std::vector<typEmr>& recs);
int16_t gfn_EmUpDateRs(const typEmr& rec);
int16_t gfn_EmAddRs(const typEmr& rec);

// Every pattern for number 0; else pattern EmrPtnID (mode 0) or the 50 patterns from it on.
// Ordered by EmrPtnID. Rows read (0 for none).
int16_t gfn_EmPtnSelectRs(int32_t EmrPtnID, std::vector<typEmrPtn>& recs, int16_t mode);
int16_t gfn_EmPtnUpDateRs(const typEmrPtn& rec);
int16_t gfn_EmPtnAddRs(const typEmrPtn& rec);
