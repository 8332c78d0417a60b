/*
 * Composes refusal reasons from stored message rows.
 */
#include "data/project/GateWords.h"

#include "data/app/DspMsg.h"

// The enumerator's value is itself the message number looked up.
std::string gfn_GateWords(enmGateWords words, const std::vector<std::string>& inserts) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(0, static_cast<int16_t>(words), rec);
    return gfn_ComposeMsg(rec.Text, inserts);
}
