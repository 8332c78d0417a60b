#include "shell/ProjectPathKind.h"

#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"

namespace {

const char* fn_KindWords(enmPathKind kind) {
    switch (kind) {
        case enmPathKind::Folder:
            return "a folder";
        case enmPathKind::Device:
            return "a device";
        case enmPathKind::Pipe:
            return "a pipe";
        case enmPathKind::Socket:
            return "a socket";
        default:
            return "a special file";
    }
}

}  // namespace

enmPathKind gfn_PathKind(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
        case fs::file_type::regular:
            return enmPathKind::Regular;
        case fs::file_type::directory:
            return enmPathKind::Folder;
        case fs::file_type::block:
        case fs::file_type::character:
            return enmPathKind::Device;
        case fs::file_type::fifo:
            return enmPathKind::Pipe;
        case fs::file_type::socket:
            return enmPathKind::Socket;
        case fs::file_type::none:
        case fs::file_type::not_found:
            return enmPathKind::Missing;
        default:
            return enmPathKind::Special;
    }
}

void gsb_DspNotRegularFile(const std::string& path, enmPathKind kind) {
    gfn_DspMsg(0, kMsgNotRegularFile, kTrue, path, fn_KindWords(kind), "");
}
