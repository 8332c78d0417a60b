#include "data/app/DbErrLog.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/app/OwnLog.h"
#include "data/db/PathKind.h"
#include "platform/Clock.h"
#include "platform/OwnFile.h"
#include "platform/ProgramFolder.h"

namespace {

// A text field between double quotes. A double quote inside is doubled and a line break
// becomes a blank, so that every record stays on one readable line.
std::string CsvQuoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string TimeText(const LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour,
                  t.Minute, t.Second);
    return buf;
}

// The sequence number at the start of a record line; false when the line holds none.
bool LeadingLogNumber(const std::string& line, int64_t& n) {
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && line[i] == '-') {
        negative = true;
        ++i;
    }
    size_t digits = 0;
    n = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 12; ++i, ++digits) {
        n = n * 10 + (line[i] - '0');
    }
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    if (digits == 0 || (i < line.size() && line[i] != ',' && line[i] != '\r')) {
        return false;
    }
    if (negative) {
        n = -n;
    }
    return n >= std::numeric_limits<int32_t>::min() && n < std::numeric_limits<int32_t>::max();
}

}  // namespace

std::string gfn_DbErrLogPath() {
    return gfn_ProgramFile(enmProgramFiles::State, "Teron.log");
}

namespace {

// True when the log ends in the middle of a line.
bool EndsInsideALine(const std::string& log) {
    return !log.empty() && log.back() != '\n';
}

// The number of the last readable record of the log plus 1, or 1 when there is none.
int32_t NextSeqOf(const std::string& log) {
    int64_t last = 0;
    for (size_t at = 0; at < log.size();) {
        const size_t eol = std::min(log.find('\n', at), log.size());
        int64_t n = 0;
        if (LeadingLogNumber(log.substr(at, eol - at), n)) {
            last = n;
        }
        at = eol + 1;
    }
    return static_cast<int32_t>(last + 1);
}

}  // namespace

int32_t gfn_NextDbErrSeq(const std::string& path) {
    const typOwnFile file = gfn_OpenOwnFile(path, enmOwnFileUse::Read);
    std::string log;
    if (file.Fd >= 0) {
        gfn_ReadWholeFile(file.Fd, log);
        close(file.Fd);
    }
    return NextSeqOf(log);
}

namespace {

// Appends one record to the log: sequence number, quoted local time, quoted text, DlgNo,
// Key1 and Key2.
void sb_AppendRecord(const std::string& message, int16_t DlgNo, int32_t Key1, int32_t Key2) {
    const std::string path = gfn_DbErrLogPath();
    const int fd = gfn_OpenOwnLog(enmOwnFileRole::ErrorLog, path);
    if (fd < 0) {
        return;
    }
    std::string log;
    if (!gfn_ReadWholeFile(fd, log)) {
        const int error = errno;
        close(fd);
        gsb_TellOwnFileProblem(enmOwnFileRole::ErrorLog, path, typOwnFileFault{.Error = error});
        return;
    }
    const std::string time = TimeText(gfn_Clock().Now());
    // A record always starts on a line of its own.
    const std::string lead = EndsInsideALine(log) ? "\r\n" : "";
    const std::string record = lead + std::to_string(NextSeqOf(log)) + "," + CsvQuoted(time) + "," +
                               CsvQuoted(message) + "," + std::to_string(DlgNo) + "," +
                               std::to_string(Key1) + "," + std::to_string(Key2) + "\r\n";
    gfn_AppendOwnLog(enmOwnFileRole::ErrorLog, path, fd, record);
}

}  // namespace

void gsb_CtrlDBErr(int16_t& /*LogFlag*/, int16_t MsgNo, int16_t DlgNo, int32_t Key1, int32_t Key2) {
    gsb_Guard("gsb_CtrlDBErr", [&] {
        std::string message;
        gsb_SetMsgContent(99, MsgNo, message);
        sb_AppendRecord(message, DlgNo, Key1, Key2);
    });
}

void gsb_LogDbFailureText(const std::string& text, int16_t DlgNo) {
    gsb_Guard("gsb_CtrlDBErr", [&] { sb_AppendRecord(text, DlgNo, 0, 0); });
}
