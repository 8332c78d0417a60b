/*
 * Fetches a text row by its enum number and fills in its inserts; lists are joined by the same
 * route, so their separators follow the chosen language too.
 */
#include "data/app/CodeWords.h"

#include "data/app/DspMsg.h"

std::string gfn_Words(enmWords words, const std::vector<std::string>& inserts) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(kWordsForm, static_cast<int16_t>(words), rec);
    return gfn_ComposeMsg(rec.Text, inserts);
}

// Grows the list from the left, feeding the text so far back in as the first insert. For a, b, c
// the ListNext row joins a and b, then ListLast joins that result and c; two items use ListLast
// alone. No items give an empty string, and one item is returned as it is.
std::string gfn_ListWords(const std::vector<std::string>& items) {
    std::string list = items.empty() ? std::string() : items.front();
    for (size_t i = 1; i < items.size(); ++i) {
        list = gfn_Words(i + 1 == items.size() ? enmWords::ListLast : enmWords::ListNext,
                         {list, items[i]});
    }
    return list;
}
