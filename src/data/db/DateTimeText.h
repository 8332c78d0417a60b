#pragma once
#include <cstdint>
#include <string>

// Conversions between the digit texts the project stores and the texts shown and reported.
// The input is not tested: fixed pieces are cut out, so a short input gives a short result.

// The yyyy/mm/dd form of a stored yyyymmdd date, and the hh:mm(:ss) form of a stored hhmmss
// time, appended to out.
void gsb_AppendStrDate(std::string& out, const std::string& text);
void gsb_AppendStrTime(std::string& out, const std::string& text, int16_t secFlag);

// "yyyymmdd" becomes "yyyy/mm/dd" (characters 1-4, 5-6 and 7-8); anything after is dropped.
std::string gfn_CnvStrToDate(const std::string& text);

// "hhmm" becomes "hh:mm"; with the seconds flag True (-1, and only then) ":" and characters
// 5-6 follow, so "hhmmss" becomes "hh:mm:ss".
std::string gfn_CnvStrToTime(const std::string& text, int16_t secFlag);

// Today's date on the program's clock as "yyyymmdd".
std::string gfn_TodayText();

// The date and time now on the program's clock as the program shows them: "yyyy/mm/dd hh:mm".
std::string gfn_NowShown();
