#pragma once
// Texts the setting windows compose from stored numbers rather than take from one caption row,
// composed here once so that the comparison of two projects shows a value in the words its
// window shows. The words themselves (a time unit, a prefix) are the window's captions, handed
// in by the caller in the chosen language.
#include <cstdint>
#include <string>

// A phase duration of the emergency sequence as its list shows it: the number immediately
// followed by the time unit ("5min"), or the entry without a time limit for 0.
std::string gfn_EmrDurationText(int32_t duration, const std::string& unit,
                                const std::string& noLimit);

// The name of DC supply k (1 or 2) of SF unit sf in the supervision-factor window: the prefix,
// the unit's number, "-" and k ("DS2-1").
std::string gfn_DsName(const std::string& prefix, int32_t sf, int32_t k);
