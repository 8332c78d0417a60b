#include "shell/ProjectPathKind.h"

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind) {
    gfn_DspMsg(0, kMsgNotRegularFile, kTrue, path, gfn_PathKindWords(kind), "");
}
