#pragma once
// The comparison's texts joined with the punctuation of the chosen language (data/master/
// Punct.h), read as its other words are, through the show context's captions.
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"
#include "data/master/Punct.h"

inline typCaptionRef gfn_CmpPunct(typPunct mark) {
    return {kPunctTable, mark};
}

// text and a name in the language's quotes ("Zone 3" and "Hall": Zone 3 "Hall", ゾーン 3「Hall」);
// text alone for an empty name.
std::string gfn_CmpNamed(const clsShowContext& ctx, std::string text, const std::string& name);

// text and what it adds in brackets ("No time-out" and "0": No time-out (0),
// タイムアウトなし（0）).
std::string gfn_CmpBracketed(const clsShowContext& ctx, std::string text,
                             const std::string& inside);

// The items joined by the language's list separator (Zone 1, Zone 2; ゾーン 1、ゾーン 2); the
// word for none (kPlaceNone) when there are none.
std::string gfn_CmpList(const clsShowContext& ctx, const std::vector<std::string>& items);
