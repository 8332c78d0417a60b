#include "shell/compare/CmpCaptions.h"

#include <utility>

#include "data/compare/CmpWords.h"
#include "data/master/Caption.h"

std::vector<std::string> gfn_CmpCaptions() {
    // The caller may be in the middle of its own caption walk: its rows are put back.
    std::vector<std::string> kept = std::move(g_Caption);
    g_Caption.clear();
    gfn_CaptionSelectRs("CmpResult");
    std::vector<std::string> rows = std::move(g_Caption);
    rows.resize(kCmpResCaptionCount);
    for (const typCaptionRef word : {gfn_CmpWord(kCmpNotThere), gfn_PlaceWord(kPlaceNone)}) {
        g_Caption.clear();
        gfn_CaptionSelectRs(word.Table);
        const auto row = static_cast<size_t>(word.Row);
        rows.push_back(row < g_Caption.size() ? g_Caption[row] : std::string());
    }
    g_Caption = std::move(kept);
    return rows;
}
