#pragma once
// The report builders: each a thin description run by the report frame
// (ReportFrame.h). A unit argument of 0 takes every unit. Result True (-1) when the report
// step was reached (shown, or message 32/2 when there was nothing to print), else False.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/clsDataBase.h"
#include "print/engine/ReportLayout.h"
#include "print/reports/ReportFrame.h"

int16_t gfn_PrintSystem();                      // kind 0
int16_t gfn_PrintKz(int32_t KZId);              // kind 1
int16_t gfn_PrintKzSlot(int32_t KZId);          // kind 2
int16_t gfn_PrintSf(int32_t SFId);              // kind 3
int16_t gfn_PrintSfSlot(int32_t SFId);          // kind 4
int16_t gfn_PrintRm(int32_t KZId);              // kind 5
int16_t gfn_PrintCoutName(int32_t KZId);        // kind 6
int16_t gfn_PrintEvMsg(int32_t KZId);           // kind 7
int16_t gfn_PrintPriority(int32_t KZId);        // kind 8
int16_t gfn_PrintInitVolM(int32_t KZId);        // kind 9
int16_t gfn_PrintInitVolA(int32_t SFId);        // kind 10
int16_t gfn_PrintEq(int32_t SFId);              // kind 11
int16_t gfn_PrintEmrSeq();                      // kind 12
int16_t gfn_PrintEmrPtn();                      // kind 13
int16_t gfn_PrintEmrPtnEX(int16_t kind);        // kinds 14 and 15
int16_t gfn_PrintEmrCout();                     // kind 16
int16_t gfn_PrintCoutPtn(int32_t KZId);         // kind 17
int16_t gfn_PrintIntPtn(int32_t KZId);          // kind 18
int16_t gfn_PrintEvPtn(int32_t KZId);           // kind 19
int16_t gfn_PrintBasePtn(int32_t KZId);         // kind 20
int16_t gfn_PrintVolPtn(int32_t KZId);          // kind 21
int16_t gfn_PrintSvrcFact();                    // kind 22
int16_t gfn_PrintRmSw(int32_t KZId);            // kind 23
int16_t gfn_PrintCin(int32_t KZId);             // kind 24
int16_t gfn_PrintDayProgram(int32_t KZId);      // kind 25
int16_t gfn_PrintWeekProgram(int32_t KZId);     // kind 26
int16_t gfn_PrintHolidayProgram(int32_t KZId);  // kind 27
// Kind 28: the log_tbl records the WHERE text selects (all when empty). From the log viewer
// (fromViewer True) it prints with the viewer's loaded lists and leaves them loaded; from the
// print dialog it loads the log texts (message 32/3 when one is missing) and the name lists
// and clears them again.
int16_t gfn_PrintLog(int16_t fromViewer, const std::string& where);

// Fills the value labels of the system sheet's page header from g_System; lists 1 to 6 are
// the six value lists of the sheet with their counts at positions 0 to 5.
void sb_SetSystemData(RptSection& section, const std::vector<int16_t>& counts,
                      const std::vector<std::string>& list1, const std::vector<std::string>& list2,
                      const std::vector<std::string>& list3, const std::vector<std::string>& list4,
                      const std::vector<std::string>& list5, const std::vector<std::string>& list6,
                      int32_t afterEmergency);

// Columns and value fragments shared by the builders.
typRptColumn gfn_RptLong(const std::string& name);
typRptColumn gfn_RptTextCol(const std::string& name, int16_t size);
// The WHERE text of a unit filter: "field = n", or empty for 0.
std::string gfn_RptFilter(const char* field, int32_t n);
// 'text' with apostrophes doubled, or the blank ' ' when empty; then a comma.
std::string gfn_RptTextOrBlank(const std::string& text);
// The lines of a sheet of three blocks side by side, `lines` lines each: item p (from 0) of
// count stands on line p % lines of block p / lines. Each line holds the item of each block,
// -1 where a block has none; there are `lines` lines as soon as one item is there, none
// without. Items beyond the third block are left out.
using typRptSheetLine = std::array<int32_t, 3>;
std::vector<typRptSheetLine> gfn_RptSheetLines(int32_t count, int32_t lines);

// The row of an entry not in use: its number n, then a blank in each of the other fields.
std::string gfn_RptUnusedRow(int32_t n, int16_t fields);

// The value list without its last comma, then the row's SeqNo.
std::string gfn_RptWithSeq(std::string values, int32_t seq);
