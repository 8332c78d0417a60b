#pragma once
// The seed inputs of a fuzz target, so that ordinary tests run them too.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Every file of the folder by name, in name order, with its bytes. A missing folder gives
// none.
std::vector<std::pair<std::string, std::vector<uint8_t>>> gfn_ReadCorpus(const std::string& folder);
