#pragma once
// The temporary folder of a benchmark program: named after the benchmark and the process, so
// that two programs running at once (two engineers, or two builds) never share a file.
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

inline std::filesystem::path gfn_BenchFolder(const std::string& name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The type of the file system that holds path, as statfs names it: "tmpfs", "ext4" (ext2 to
// ext4 share one number), "xfs", "btrfs", "overlay", or the number in hexadecimal.
inline std::string gfn_FileSystemName(const std::filesystem::path& path) {
    struct statfs fs {};
    if (statfs(path.c_str(), &fs) != 0) {
        return "unknown";
    }
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x01021994UL:
            return "tmpfs";
        case 0xEF53UL:
            return "ext4";
        case 0x58465342UL:
            return "xfs";
        case 0x9123683EUL:
            return "btrfs";
        case 0x794C7630UL:
            return "overlay";
        default:
            break;
    }
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(fs.f_type));
    return hex;
}

// The folder of a benchmark whose writes must reach a disk, so that the flushes of the
// program's sync cost what they cost a user: the temporary folder, unless that lies in memory
// (TMPDIR under /dev/shm), and then one under /var/tmp.
inline std::filesystem::path gfn_DiskBenchFolder(const std::string& name) {
    if (gfn_FileSystemName(std::filesystem::temp_directory_path()) != "tmpfs") {
        return gfn_BenchFolder(name);
    }
    const auto folder = std::filesystem::path("/var/tmp") / (name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}
