#pragma once
// How the windows show the system row's stored project fields: the version in three numbers
// and the creation date. The project properties window and the comparison of projects both
// compose them here, so that each reads the same.
#include <array>
#include <cstdint>
#include <string>

// "V" and the three numbers, as the version box shows a stored version.
std::string gfn_VersionText(const std::array<int32_t, 4>& version);
// The stored creation date "yyyymmdd" as "yyyy/mm/dd"; the empty text for a shorter one.
std::string gfn_MakeDateText(const std::string& makeDate);
