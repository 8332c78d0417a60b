#include "data/app/IniFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "data/app/Guard.h"
#include "data/db/AnsiText.h"
#include "data/db/PathKind.h"
#include "platform/RuntimeFault.h"

namespace {

constexpr size_t kMaxValueBytes = 255;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return "";
    }
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    return strcasecmp(Trim(a).c_str(), Trim(b).c_str()) == 0;
}

struct IniLines {
    std::vector<std::string> Lines;
    std::string Eol = "\n";
};

// The lines of the file; none when it cannot be read or is no file (a pipe is never waited on).
std::optional<IniLines> ReadLines(const std::string& path) {
    enmPathKind kind = enmPathKind::Missing;
    const int fd = gfn_OpenRegularFile(path, O_RDONLY, kind);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    const bool read = gfn_ReadWholeFile(fd, bytes);
    close(fd);
    if (!read) {
        return std::nullopt;
    }
    IniLines ini;
    bool sawCr = false;
    for (size_t at = 0; at < bytes.size();) {
        const size_t eol = std::min(bytes.find('\n', at), bytes.size());
        std::string line = bytes.substr(at, eol - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            sawCr = true;
        }
        ini.Lines.push_back(line);
        at = eol + 1;
    }
    if (sawCr) {
        ini.Eol = "\r\n";
    }
    return ini;
}

// The section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
    std::string t = Trim(line);
    if (t.size() >= 2 && t.front() == '[') {
        size_t close = t.find(']');
        if (close != std::string::npos) {
            return t.substr(1, close - 1);
        }
    }
    return std::nullopt;
}

// Index of the key's line within the section, and the line after the section's last key.
struct KeyPlace {
    std::optional<size_t> SectionLine;
    std::optional<size_t> KeyLine;
    size_t InsertAt = 0;
};

KeyPlace Find(const IniLines& ini, const std::string& section, const std::string& key) {
    KeyPlace place;
    bool inSection = false;
    for (size_t i = 0; i < ini.Lines.size(); ++i) {
        const std::string& line = ini.Lines[i];
        if (auto s = SectionOf(line)) {
            if (inSection) {
                break;  // the first matching section holds the key
            }
            if (SameName(*s, section)) {
                inSection = true;
                place.SectionLine = i;
                place.InsertAt = i + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        std::string t = Trim(line);
        if (t.empty() || t.front() == ';') {
            continue;
        }
        place.InsertAt = i + 1;
        size_t eq = line.find('=');
        if (eq != std::string::npos && SameName(line.substr(0, eq), key)) {
            place.KeyLine = i;
            return place;
        }
    }
    return place;
}

std::optional<std::string> RawValue(const std::string& section, const std::string& key,
                                    const std::string& path) {
    auto ini = ReadLines(path);
    if (!ini) {
        return std::nullopt;
    }
    KeyPlace place = Find(*ini, section, key);
    if (!place.KeyLine) {
        return std::nullopt;
    }
    const std::string& line = ini->Lines[*place.KeyLine];
    std::string v = Trim(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return v;
}

std::string OneLine(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return out;
}

}  // namespace

int16_t INIGetSettingInteger(const std::string& Section, const std::string& Key,
                             const std::string& FilePath, int16_t Default) {
    return gfn_Guard("INIGetSettingInteger", static_cast<int16_t>(0), [&]() -> int16_t {
        auto raw = RawValue(Section, Key, FilePath);
        if (!raw) {
            return Default;
        }
        // Like the profile functions: the leading digits count, anything else gives 0.
        const std::string& v = *raw;
        size_t i = 0;
        bool negative = false;
        if (i < v.size() && (v[i] == '-' || v[i] == '+')) {
            negative = v[i] == '-';
            ++i;
        }
        int64_t n = 0;
        for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
            n = n * 10 + (v[i] - '0');
            if (n > 1'000'000'000'000LL) {
                break;
            }
        }
        if (negative) {
            n = -n;
        }
        if (n < -32768 || n > 32767) {
            throw RuntimeFault(kFaultOverflow, "Overflow");
        }
        return static_cast<int16_t>(n);
    });
}

std::string INIGetSettingString(const std::string& Section, const std::string& Key,
                                const std::string& FilePath) {
    return gfn_Guard("INIGetSettingString", std::string(), [&] {
        auto raw = RawValue(Section, Key, FilePath);
        // The limit counts bytes of the ANSI code page, where a Japanese character takes two.
        return raw ? gfn_AnsiCut(*raw, kMaxValueBytes) : std::string();
    });
}

int16_t INIWriteSetting(const std::string& Section, const std::string& Key,
                        const std::string& Value, const std::string& FilePath) {
    return gfn_Guard("INIWriteSetting", static_cast<int16_t>(0), [&]() -> int16_t {
        namespace fs = std::filesystem;
        std::error_code ec;
        // A pipe, folder or device under the name is neither read nor replaced.
        const enmPathKind kind = gfn_PathKind(FilePath);
        if (kind != enmPathKind::Missing && kind != enmPathKind::Regular) {
            return 0;
        }
        const bool exists = kind == enmPathKind::Regular;
        // A write-protected file stays as it is, also for a user whom the system would let
        // write it anyway.
        const fs::perms mode = fs::status(FilePath, ec).permissions();
        constexpr fs::perms kAnyWrite =
            fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if (exists &&
            ((mode & kAnyWrite) == fs::perms::none || access(FilePath.c_str(), W_OK) != 0)) {
            return 0;
        }
        IniLines ini = exists ? ReadLines(FilePath).value_or(IniLines{}) : IniLines{};
        // Names and values stay on one line, so one key can never break the file.
        const std::string section = OneLine(Section);
        const std::string key = OneLine(Key);
        const std::string entry = key + "=" + OneLine(Value);
        KeyPlace place = Find(ini, section, key);
        if (place.KeyLine) {
            ini.Lines[*place.KeyLine] = entry;
        } else if (place.SectionLine) {
            ini.Lines.insert(ini.Lines.begin() + static_cast<long>(place.InsertAt), entry);
        } else {
            ini.Lines.push_back("[" + section + "]");
            ini.Lines.push_back(entry);
        }
        // Written beside the file and renamed over it: a failed write leaves the old file.
        const std::string tmp = FilePath + ".tmp";
        {
            enmPathKind tmpKind = enmPathKind::Missing;
            const int fd = gfn_OpenRegularFile(tmp, O_WRONLY | O_CREAT | O_TRUNC, tmpKind);
            if (fd < 0) {
                return 0;
            }
            std::string bytes;
            for (const auto& line : ini.Lines) {
                bytes += line + ini.Eol;
            }
            const bool written = gfn_WriteWholeFile(fd, bytes);
            if (close(fd) != 0 || !written) {
                fs::remove(tmp, ec);
                return 0;
            }
        }
        if (exists) {
            fs::permissions(tmp, mode, ec);  // the replaced file keeps its mode
        }
        fs::rename(tmp, FilePath, ec);
        if (ec) {
            fs::remove(tmp, ec);
            return 0;
        }
        return -1;
    });
}
