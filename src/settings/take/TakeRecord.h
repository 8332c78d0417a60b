#pragma once
// The record a writer makes its window's row show: the row as the window's model holds it,
// with each column a taken difference stands for (gfn_TakenColumns) set to the other side's
// value, found by its column through the table's descriptor (data/tables/TableDesc.h):
//
//     the model's pattern 4:   Phase1_Zone {0x01, 0, ...}   EVNo 3
//     taken:                   emrptn_tbl {4} Phase1_Zone   (Phase1_Zone1 to Phase1_Zone13)
//     gfn_TakenRecord(...):    Phase1_Zone as the other side has it, EVNo 3
//
// The writer then makes the model's row equal to it through the window's setters, and the
// columns nobody ticked keep what the window shows.
#include <string>

#include "data/tables/TableDesc.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeWriters.h"

template <class R>
R gfn_TakenRecord(const clsTableDesc<R>& desc, R rec, const typTakeDiffs& diffs,
                  const clsTakeSource& other) {
    for (const typSettingDiff* diff : diffs) {
        for (const std::string& column : gfn_TakenColumns(*diff)) {
            for (const typFieldBind<R>& field : desc.Fields()) {
                if (gfn_SameColumn(field.Column, column)) {
                    const int32_t value = other.Long(desc.Table().c_str(), diff->Key, column);
                    field.Load(rec, DbValue::Long(value), field.Read);
                }
            }
        }
    }
    return rec;
}
