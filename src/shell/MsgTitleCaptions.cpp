#include "shell/MsgTitleCaptions.h"

#include <cstddef>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"

namespace {

constexpr size_t kProgressRows = 4;
// The progress captions, the row passed over, the title and the end marker.
constexpr size_t kRowsToEnd = kProgressRows + 3;

}  // namespace

const std::string& gfn_CaptionAt(int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= g_Caption.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return g_Caption[static_cast<size_t>(index)];
}

int16_t gfn_MsgTitleCaptionsRow() {
    return static_cast<int16_t>(static_cast<int>(g_Caption.size()) - static_cast<int>(kRowsToEnd));
}

void gsb_SetMsgTitleCaptions(int16_t& index) {
    for (size_t j = 0; j < kProgressRows; ++j) {
        const std::string& text = gfn_CaptionAt(index);
        if (text.empty()) {
            break;
        }
        g_MainProgress.PrgCaption[j] = text;
        ++index;
    }
    ++index;
    g_MsgTitle = gfn_CaptionAt(index++);
}

void gsb_TakeMsgTitle() {
    // A master database without the main window's captions is named when the window loads.
    if (gfn_CaptionSelectRs("Main") != 0) {
        return;
    }
    gsb_Guard("sb_SetCaption", [] {
        int16_t index = gfn_MsgTitleCaptionsRow();
        gsb_SetMsgTitleCaptions(index);
    });
}
