/*
 * Reads a text file line by line and stores the bytes of each keyed line in the unit; lines taken
 * before a bad one stay there when the load fails.
 */
#include "CheckScript.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

// White space is dropped before the digits are paired, so "01 0A" and "010A" both give the bytes
// 01 and 0A; no digits or an odd count is refused.
bool fn_Hex(const std::string& text, SimKzUnit::Bytes& out) {
    std::string digits;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                return false;
            }
            digits += c;
        }
    }
    if (digits.empty() || digits.size() % 2 != 0) {
        return false;
    }
    for (size_t i = 0; i < digits.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return true;
}

}  // namespace

bool gfn_LoadCheckScript(const std::string& path, SimKzUnit& unit, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key.empty() || key[0] == '#') {
            continue;
        }
        std::string rest;
        std::getline(words, rest);
        SimKzUnit::Bytes bytes;
        if (!fn_Hex(rest, bytes) || (key != "svini" && key != "cnfg" && key != "record")) {
            error =
                path + ":" + std::to_string(n) + ": expected svini, cnfg or record and hex bytes";
            return false;
        }
        // svini and record lines add up in file order, while a later cnfg line replaces an earlier
        // one.
        if (key == "svini") {
            unit.SvIniStates.push_back(bytes);
        } else if (key == "cnfg") {
            unit.CnfgPayload = bytes;
        } else {
            unit.CheckFrames.push_back(bytes);
        }
    }
    return true;
}
