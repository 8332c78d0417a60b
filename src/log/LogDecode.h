#pragma once
// The history log's record decoder: the texts of the log text lists g_LogInf and the names of
// the open project for the bytes of one log_tbl record.
//
// A record's LogData holds a detail code (b0) and up to six arguments (b1 to b6). The code
// picks the detail text and a recipe of parts: list texts, item labels followed by numbers,
// and function numbers. For example the bytes 11 02 03 C8 64 01 (an RM key) give
//
//     detail  list 2 [0]
//     parts   label 0 + 2, list 5 [3], "300", list 6 [1]    joined by single blanks
//     name    the second RM of KZ unit 1
//
// where label p + x is list 4 [p] immediately followed by x in decimal. A value beyond its
// list shows as its decimal number, a code outside the decoded ranges as its hexadecimal
// form and "H", and a number without a matching device as "***". Decoding reads only memory:
// the text lists (gfn_GetLogInf), the report name lists loaded with mask 0x33 and the
// topology arrays.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Loads the 19 log text lists (PrintInf InfNo 28, InfKind 1 to 19). Stops at the first list
// that is missing or unreadable (its loader has shown why): 0, or -2 with that list and the
// later ones empty.
int16_t gfn_GetLogInf();
// The text of value in list: its row when value is below the list's count, else value in
// decimal.
std::string gfn_SetLogInf(int32_t value, int16_t list);
// The same text appended to out: a list of thousands of records makes no text per field.
void gsb_AppendLogInf(std::string& out, int32_t value, int16_t list);
// Decodes one record's data bytes: returns the detail text; texts[0] gets the additional
// information and texts[1] the name text.
std::string gfn_SprAddInf(const std::array<uint8_t, 9>& data, std::array<std::string, 2>& texts);
// The same decoding into buffers the caller keeps: appends the detail text, a comma and the
// additional information to out and returns the offset of that comma; name gets the name
// text.
size_t gfn_AppendAddInf(const std::array<uint8_t, 9>& data, std::string& out, std::string& name);
// a + b in decimal.
std::string gfn_GetLogFuncNo(uint8_t a, uint8_t b);

// The name lookups; each gives "***" when nothing matches.
// The n-th RM of the unit in the RM name list, counted from 1.
std::string gfn_GetLogRMName(int32_t unit, uint8_t n);
// The music source of the unit in input slot n.
std::string gfn_GetLogMusicName(int32_t unit, uint8_t n);
// The n-th control input of the whole list, counted from 1; an empty name gives " ".
std::string gfn_GetLogCinName(uint8_t n);
// SF unit n and KZ unit n of the topology.
std::string gfn_GetLogSFName(uint8_t n);
std::string gfn_GetLogKZName(uint8_t n);
// The n-th amplifier of the whole list, counted from 1 (zones are named by amplifiers).
std::string gfn_GetLogZoneName(uint8_t n);
// DS port n: odd n port 1, even n port 2 of SF unit (n + 1) div 2, written label 1, the unit
// number and "-1" or "-2"; only for a unit of the topology.
std::string gfn_GetLogDSName(uint8_t n);
// The standby amplifier of SF unit code - base, when that unit uses it.
std::string gfn_GetLogSAmpName(uint8_t code, int16_t base);
