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
    g_Caption.clear();
    gfn_CaptionSelectRs(gfn_CmpWord(kCmpNotThere).Table);
    const size_t word = static_cast<size_t>(gfn_CmpWord(kCmpNotThere).Row);
    rows.push_back(word < g_Caption.size() ? g_Caption[word] : std::string());
    g_Caption = std::move(kept);
    return rows;
}
