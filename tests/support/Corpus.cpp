/*
 * Reads each regular file of a folder whole into a pair of name and bytes, then sorts the pairs,
 * since directory iteration promises no order.
 */
#include "support/Corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<std::pair<std::string, std::vector<uint8_t>>> gfn_ReadCorpus(
    const std::string& folder) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened yields an end iterator instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
        inputs.emplace_back(entry.path().filename().string(), std::move(bytes));
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}
