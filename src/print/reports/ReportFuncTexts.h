#pragma once
// What a timer event, a remote-microphone key, a control input and a supervision-factor
// pattern do, in words: runs of value fragments (ReportNames.h) that a builder splices into the
// VALUES list of its row. Names come from the name lists g_PrintLists, words from the
// PrintInf lists the builder passes in. A code or index outside its list shows as its number;
// an id that matches nothing gives the blank (or NULL where a key function says so).
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/clsRecordSet.h"

// Report kinds whose rows fn_GetFuncData describes.
enum : int16_t { kReportRmSw = 23, kReportCin = 24 };

// A timer event row of timerevent_tbl: start time, end time, function caption (list0, indexed
// by the function code) and pattern name; no comma after the last. After a failure: four
// blank values.
std::string fn_GetEventData(const clsRecordSet& rs, int16_t count,
                            const std::vector<std::string>& list0);

// A key row of rmsw_tbl (kind 23): function caption, setting and eight zone values, no comma
// after the last. A control input row of cin_tbl (kind 24): function caption and setting,
// each followed by a comma. counts[k] is the count of list k. After a failure the same number
// of blank values, so that the builder's row keeps its shape.
std::string fn_GetFuncData(int16_t kind, const clsRecordSet& rs, const std::vector<int16_t>& counts,
                           const std::vector<std::string>& list0,
                           const std::vector<std::string>& list1,
                           const std::vector<std::string>& list2,
                           const std::vector<std::string>& list3,
                           const std::vector<std::string>& list4);

// The 78 values of a supervision-factor pattern row of svfact_tbl after its name; no comma
// after the last. list: entry 0 the word of a set flag, entry 1 of a clear flag and of no
// control output. After a failure: 78 blank values.
std::string fn_GetFactData(const clsRecordSet& rs, int16_t count,
                           const std::vector<std::string>& list);
