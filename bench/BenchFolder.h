#pragma once
// The temporary folder of a benchmark program: named after the benchmark and the process, so
// that two programs running at once (two engineers, or two builds) never share a file.
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path gfn_BenchFolder(const std::string& name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}
