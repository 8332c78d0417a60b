/*
 * Puts the path, then its kind in words, into the caller's message.
 */
#include "shell/ProjectPathKind.h"

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind, int16_t msgNo) {
    gfn_DspMsg(0, msgNo, kTrue, path, gfn_PathKindWords(kind), "");
}
