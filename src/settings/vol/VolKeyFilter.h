#pragma once
// The key filter of the initial volume editors: a whole number of decibels from -21 to 0,
// at most two digits and one leading minus. The filter sees the box's text, its selection and
// the typed character, and tells whether the key may pass and which value the row then takes.
//
//     text "-2", caret 2, key '1'  ->  passes, value -21
//     text "-2", caret 2, key '2'  ->  refused (-22 is below -21)
//     text "",   caret 0, key '-'  ->  passes, value 0 (the box shows the lone minus)
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int32_t kInitVolMin = -21;
inline constexpr int32_t kInitVolMax = 0;

// The value a typed character gives, or nothing when the key is refused. selStart and selLen
// are the box's selection (the caret when selLen is 0), in characters.
std::optional<int32_t> gfn_VolKeyValue(const std::string& text, int32_t selStart, int32_t selLen,
                                       char ch);

// The value the text left by a deletion gives: 0 for an empty box or a lone minus. Nothing
// when the text is no value of the range (a deletion of the minus of -12 leaves 12): the
// deletion is refused as a key would be.
std::optional<int32_t> gfn_VolDeletionValue(const std::string& text);
