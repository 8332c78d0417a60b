#pragma once
// Date and time fields of unit messages: digit texts of the project split into message
// bytes, and received bytes joined into digit texts.
#include <cstdint>
#include <string>

// Year high byte, year low byte, month, day, hour, minute, second.
struct typCommDateTime {
    uint8_t YearH = 0;
    uint8_t YearL = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;
};

// Fills all seven bytes from "yyyymmddhhmmss" (a shorter text gives 0 to the fields it
// lacks). A field out of range gives the common failure report; the fields not yet filled
// keep their content.
void sb_CnvDate(const std::string& text, typCommDateTime& rec);
// Fills hour, minute and second from "hhmmss" (or shorter); the date bytes are kept.
void sb_CnvTime(const std::string& text, typCommDateTime& rec);
// "yyyymmdd", each field zero-padded to its width; the empty text after the common failure
// report when the year high byte is 128 or more.
std::string fn_GetDate(uint8_t yearH, uint8_t yearL, uint8_t month, uint8_t day);
// "hhmm", followed by "ss" unless second is 255.
std::string fn_GetTime(uint8_t hour, uint8_t minute, uint8_t second);

// The number at the start of a text: blanks are skipped, an optional sign, digits and a
// decimal fraction are read up to the first character that cannot continue the number,
// and the value is rounded to a whole number, halves to even. No number gives 0.
int64_t gfn_FieldValue(const std::string& text);
