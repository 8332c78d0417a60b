#include "data/app/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/app/Guard.h"
#include "data/db/AnsiText.h"
#include "data/db/PathKind.h"
#include "platform/OwnFile.h"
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

// The lines of the file open as fd; none when it cannot be read.
std::optional<IniLines> ReadLinesOf(int fd) {
    std::string bytes;
    if (!gfn_ReadWholeFile(fd, bytes)) {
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

// The lines of the file; none when it cannot be read or is no file (a link is not followed, a
// pipe is never waited on).
std::optional<IniLines> ReadLines(const std::string& path) {
    const typOwnFile file = gfn_OpenOwnFile(path, enmOwnFileUse::Read);
    if (file.Fd < 0) {
        return std::nullopt;
    }
    std::optional<IniLines> ini = ReadLinesOf(file.Fd);
    close(file.Fd);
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

// The settings file as a write finds it.
struct typIniNow {
    IniLines Ini;
    bool Exists = false;
    mode_t Mode = 0;  // the permissions it keeps
};

typIniWriteFault fn_Fault(const std::string& path, int error) {
    return typIniWriteFault{path, enmOwnFileHolds::File, error};
}

// Reads the settings file for a write into now; why it may not be replaced, if it may not.
std::optional<typIniWriteFault> fn_ReadForWrite(const std::string& path, typIniNow& now) {
    const typOwnFile file = gfn_OpenOwnFile(path, enmOwnFileUse::Read);
    if (gfn_IsNoFile(file.Holds)) {
        return typIniWriteFault{path, file.Holds, 0};
    }
    if (file.Fd < 0) {
        // A missing file is made by the write.
        return file.Holds == enmOwnFileHolds::Nothing ? std::nullopt
                                                      : std::optional(fn_Fault(path, file.Error));
    }
    struct stat st {};
    fstat(file.Fd, &st);
    // A write-protected file stays as it is, also for a user whom the system would let write it
    // anyway.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((st.st_mode & kAnyWrite) == 0 || access(path.c_str(), W_OK) != 0) {
        close(file.Fd);
        return fn_Fault(path, EACCES);
    }
    std::optional<IniLines> ini = ReadLinesOf(file.Fd);
    const int error = errno;
    close(file.Fd);
    if (!ini) {
        return fn_Fault(path, error);
    }
    now.Ini = std::move(*ini);
    now.Exists = true;
    now.Mode = st.st_mode & 07777;
    return std::nullopt;
}

// Writes bytes beside the file, as a file made new, and renames it over the file: a failed write
// leaves the old file. Why it failed, if it did.
std::optional<typIniWriteFault> fn_WriteReplacing(const std::string& path, const typIniNow& now,
                                                  const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    const typOwnFile file = gfn_OpenOwnFile(tmp, enmOwnFileUse::MakeNew);
    if (gfn_IsNoFile(file.Holds)) {
        return typIniWriteFault{tmp, file.Holds, 0};
    }
    if (file.Fd < 0) {
        return typIniWriteFault{tmp, enmOwnFileHolds::File, file.Error, true, file.LeftOver};
    }
    bool written = gfn_WriteWholeFile(file.Fd, bytes);
    int error = errno;
    // The replaced file keeps its mode.
    if (written && now.Exists && fchmod(file.Fd, now.Mode) != 0) {
        written = false;
        error = errno;
    }
    if (close(file.Fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(tmp.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(tmp.c_str());
        return fn_Fault(path, error);
    }
    return std::nullopt;
}

// A value's integer, like the profile functions: the leading digits count, anything else gives
// 0; one outside 16 bits is a failure.
int16_t fn_IntegerOf(const std::string& v) {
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
}

}  // namespace

int16_t INIGetSettingInteger(const std::string& Section, const std::string& Key,
                             const std::string& FilePath, int16_t Default) {
    return gfn_Guard("INIGetSettingInteger", static_cast<int16_t>(0), [&]() -> int16_t {
        auto raw = RawValue(Section, Key, FilePath);
        return raw ? fn_IntegerOf(*raw) : Default;
    });
}

int16_t gfn_IniInteger(const std::string& Value) {
    return gfn_Guard("INIGetSettingInteger", static_cast<int16_t>(0),
                     [&] { return fn_IntegerOf(Value); });
}

std::string INIGetSettingString(const std::string& Section, const std::string& Key,
                                const std::string& FilePath) {
    return gfn_Guard("INIGetSettingString", std::string(), [&] {
        auto raw = RawValue(Section, Key, FilePath);
        // The limit counts bytes of the ANSI code page, where a Japanese character takes two.
        return raw ? gfn_AnsiCut(*raw, kMaxValueBytes) : std::string();
    });
}

std::optional<typIniWriteFault> gfn_IniWrite(const std::string& Section, const std::string& Key,
                                             const std::string& Value,
                                             const std::string& FilePath) {
    typIniNow now;
    if (auto fault = fn_ReadForWrite(FilePath, now)) {
        return fault;
    }
    // Names and values stay on one line, so one key can never break the file.
    const std::string section = OneLine(Section);
    const std::string key = OneLine(Key);
    const std::string entry = key + "=" + OneLine(Value);
    IniLines& ini = now.Ini;
    KeyPlace place = Find(ini, section, key);
    if (place.KeyLine) {
        ini.Lines[*place.KeyLine] = entry;
    } else if (place.SectionLine) {
        ini.Lines.insert(ini.Lines.begin() + static_cast<long>(place.InsertAt), entry);
    } else {
        ini.Lines.push_back("[" + section + "]");
        ini.Lines.push_back(entry);
    }
    std::string bytes;
    for (const auto& line : ini.Lines) {
        bytes += line + ini.Eol;
    }
    return fn_WriteReplacing(FilePath, now, bytes);
}

int16_t INIWriteSetting(const std::string& Section, const std::string& Key,
                        const std::string& Value, const std::string& FilePath) {
    return gfn_Guard("INIWriteSetting", static_cast<int16_t>(0), [&]() -> int16_t {
        return gfn_IniWrite(Section, Key, Value, FilePath) ? 0 : -1;
    });
}
