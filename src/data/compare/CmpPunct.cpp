/*
 * Joins texts with marks that are looked up through the show context, so no quote, bracket or
 * separator is written in the code. Each function returns a new text and leaves the caller's
 * strings as they were.
 */
#include "data/compare/CmpPunct.h"

std::string gfn_CmpNamed(const clsShowContext& ctx, std::string text, const std::string& name) {
    if (name.empty()) {
        return text;
    }
    text += ctx.Caption(gfn_CmpPunct(kPunctNameOpen));
    text += name;
    text += ctx.Caption(gfn_CmpPunct(kPunctNameClose));
    return text;
}

std::string gfn_CmpBracketed(const clsShowContext& ctx, std::string text,
                             const std::string& inside) {
    text += ctx.Caption(gfn_CmpPunct(kPunctBracketOpen));
    text += inside;
    text += ctx.Caption(gfn_CmpPunct(kPunctBracketClose));
    return text;
}

std::string gfn_CmpList(const clsShowContext& ctx, const std::vector<std::string>& items) {
    if (items.empty()) {
        return ctx.Caption(gfn_PlaceWord(kPlaceNone));
    }
    const std::string separator = ctx.Caption(gfn_CmpPunct(kPunctListSep));
    std::string text = items.front();
    // Starts at the second item, so one item comes back without a separator and three items get
    // two.
    for (size_t i = 1; i < items.size(); ++i) {
        text += separator;
        text += items[i];
    }
    return text;
}
