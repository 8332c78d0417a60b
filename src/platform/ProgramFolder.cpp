#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string gfn_ProgramFolder() {
    if (const char* home = std::getenv("TERON_HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::filesystem::current_path().string();
    }
    return exe.parent_path().string();
}

std::string gfn_ProgramFile(const std::string& fileName) {
    return (std::filesystem::path(gfn_ProgramFolder()) / fileName).string();
}
