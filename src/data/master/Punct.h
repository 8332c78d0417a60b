#pragma once
// The punctuation that texts composed in code are joined with, rows of the master table Punct
// in the chosen language, so that each language writes its own marks around the data a text
// holds. The comparison names a KZ unit, lists zones and brackets a stored value, and its
// result window counts the differences of a window, as
//
//     English    KZ unit 1 "Hall"      Zone 1, Zone 2      No time-out (0)
//                KZ Unit Properties (3)
//     Japanese   KZユニット 1「Hall」   ゾーン 1、ゾーン 2    タイムアウトなし（0）
//                KZユニットプロパティ（3）
//     French     Unité KZ 1 « Hall »   Zone 1, Zone 2      Sans temporisation (0)
//
// and the system report's battery check reads "Every month   ( Monthly on day 15 08:30 )",
// "1か月ごと（毎月15日 08:30）".
#include <cstdint>
#include <string>

enum typPunct : int16_t {
    kPunctNameOpen = 0,         // before a name (` "`)
    kPunctNameClose = 1,        // after it (`"`)
    kPunctListSep = 2,          // between the items of a list (`, `)
    kPunctBracketOpen = 3,      // before what a text adds in brackets (` (`)
    kPunctBracketClose = 4,     // after it (`)`)
    kPunctDailySchedule = 5,    // a schedule and its time (`   ( ** ** )`)
    kPunctWeeklySchedule = 6,   // a schedule, its weekday and its time (`   ( ** ** ** )`)
    kPunctMonthlySchedule = 7,  // a schedule, its day of the month and its time
};

// The master table that holds the marks.
inline constexpr const char* kPunctTable = "Punct";

// The mark in the language of g_NameCol; the empty text where the table lacks the row.
std::string gfn_Punct(typPunct mark);
