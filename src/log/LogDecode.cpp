/*
 * Turns the nine data bytes of a log entry into a detail text, its additional information and a
 * name. gfn_GetLogInf loads the text lists into g_LogInf, which has to happen before entries are
 * decoded. gfn_AppendAddInf then chooses by byte 0: it appends the detail text and a comma, and
 * lets sb_Decode0x1 or sb_Decode0x2 add the rest through clsParts. Names come from g_PrintLists
 * and the unit tables by way of the fn_...Name lookups, which the public gfn_GetLog...Name
 * functions wrap in a guard. gfn_SprAddInf splits the joined text at the comma again.
 */
#include "log/LogDecode.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "data/app/Guard.h"
#include "data/master/MasterInfTexts.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "data/records/LogInf.h"
#include "data/records/PrintLists.h"
#include "print/reports/ReportNames.h"

namespace {

// Stands for a name that was looked up and not found, while kLogBlank stands for an entry that has
// no name. The lookups return references to both, so they must remain objects of static lifetime.
const std::string kNoName = "***";
const std::string kLogBlank = " ";
// Standby amplifiers are numbered 50 + SFId; 0x26 accepts those of SF units 1 to 8.
constexpr int kSAmpBase = 50;
// The last accepted code is 58, so the range in 0x26 is 51 to 58.
constexpr int kSAmpLast = kSAmpBase + 8;
// In 0x26 this b1 marks a zone above 50 whose number is in b4.
constexpr int kZoneInB4 = 127;

// The lists by their use.
enum enmLogList : int16_t {
    // The values are positions in g_LogInf.Lst. gfn_GetLogInf fills position k from list number k
    // + 1, so kListLabel, 4, holds list number 5; reordering the values would show texts of the
    // wrong list.
    kListMode = 0,
    kListKind = 1,
    kListDetail1 = 2,
    kListDetail2 = 3,
    kListLabel = 4,
    kListFunction = 5,
    kListTarget = 6,
    kListCinValue = 7,
    kList15 = 8,
    kList17a = 9,
    kList17b = 10,
    kList18 = 11,
    kListState = 12,
    kList22 = 13,
    kList23 = 14,
    kList26 = 15,
    kList27 = 16,
    kList28 = 17,
    kList21 = 18,
};

// The item labels (positions of list 4).
enum enmLogLabel : int16_t {
    // Code 0x18 passes its byte 1 straight in as a label position and takes 0 for a kLabelRm and 1
    // for a kLabelSf name, so these two values must stay.
    kLabelRm = 0,
    kLabelSf = 1,
    kLabelMusic = 2,
    kLabelCin = 3,
    kLabel21 = 4,
    kLabelZone = 5,
    kLabelZone27 = 6,
    kLabelDs = 7,
    kLabelItemA = 8,
    kLabelItemB = 9,
    kLabelSAmp = 10,
};

void sb_AppendNumber(std::string& out, int32_t number) {
    // The longest int32_t, -2147483648, has 11 characters, so std::to_chars cannot run out of room
    // and its error code needs no check.
    char buf[12];
    const auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
    out.append(buf, end);
}

// Label pos of list 4 immediately followed by number in decimal.
void sb_AppendLabel(std::string& out, int16_t pos, int32_t number) {
    gsb_AppendLogInf(out, pos, kListLabel);
    sb_AppendNumber(out, number);
}

// Written without a leading zero: 0x24 gives "24H" and 0x05 gives "5H".
void sb_AppendHex(std::string& out, uint8_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (code >= 0x10) {
        out += kDigits[code >> 4];
    }
    out += kDigits[code & 0x0F];
    out += 'H';
}

// The name of row n (from 1) of a name list, or "***".
template <class T>
const std::string& fn_NthName(const typPrintList<T>& list, int32_t n) {
    // Cnt and the vector's size can differ, so the smaller one limits the access. The result
    // refers into the list and is valid only until the list changes.
    const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
    if (n < 1 || n > cnt) {
        return kNoName;
    }
    return list.Rec[static_cast<size_t>(n - 1)].Name;
}

// The first SF unit of the topology with this SFId; nullptr when none.
const typSf* fn_FindSf(int32_t SFId) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size_t; the table size then limits it as well.
    const size_t cnt = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(g_KzStatus.SfCnt, 0)),
                                        g_SfUnitTbl.size());
    for (size_t i = 0; i < cnt; ++i) {
        if (g_SfUnitTbl[i].SFId == SFId) {
            return &g_SfUnitTbl[i];
        }
    }
    return nullptr;
}

// The name lookups behind the gfn_GetLog...Name functions, without a copy of the name.
const std::string& fn_RmName(int32_t unit, uint8_t n) {
    // n counts only the rows of this unit, in list order: with KZId 1, 2, 1 in the rows, unit 1
    // and n = 2 give the third row. An n of 0 skips the loop and yields "***".
    const auto& list = g_PrintLists.Rm;
    const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
    int32_t seen = 0;
    for (int32_t i = 0; i < cnt && n > 0; ++i) {
        if (list.Rec[static_cast<size_t>(i)].KZId == unit && ++seen == n) {
            return list.Rec[static_cast<size_t>(i)].Name;
        }
    }
    return kNoName;
}

const std::string& fn_MusicName(int32_t unit, uint8_t n) {
    const auto& list = g_PrintLists.Music;
    const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
    for (int32_t i = 0; i < cnt; ++i) {
        const typMusic& m = list.Rec[static_cast<size_t>(i)];
        // Unlike fn_RmName, n is compared with the stored slot number and not counted, so gaps
        // between the slots do no harm.
        if (m.KZId == unit && m.KZSlotNo == n) {
            return m.Name;
        }
    }
    return kNoName;
}

const std::string& fn_CinName(uint8_t n) {
    const std::string& name = fn_NthName(g_PrintLists.CIn, n);
    // A row that exists with an empty name shows a blank, so that it differs from a missing row,
    // which shows "***".
    return name.empty() ? kLogBlank : name;
}

const std::string& fn_SfName(uint8_t n) {
    const typSf* sf = fn_FindSf(n);
    return sf != nullptr ? sf->Name : kNoName;
}

const std::string& fn_KzName(uint8_t n) {
    const size_t cnt = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(g_KzStatus.KzCnt, 0)),
                                        g_KzUnitTbl.size());
    for (size_t i = 0; i < cnt; ++i) {
        if (g_KzUnitTbl[i].KZId == n) {
            return g_KzUnitTbl[i].Name;
        }
    }
    return kNoName;
}

const std::string& fn_ZoneName(uint8_t n) {
    return fn_NthName(g_PrintLists.Amp, n);
}

const std::string& fn_SAmpName(uint8_t code, int16_t base) {
    // Code 53 with base 50 asks for SFId 3. The name counts only when that unit's SAmpUse is 1;
    // otherwise the result is "***".
    const typSf* sf = fn_FindSf(static_cast<int32_t>(code) - base);
    return sf != nullptr && sf->SAmpUse == 1 ? sf->SAmpName : kNoName;
}

void sb_SetDsName(std::string& name, uint8_t n) {
    // Each SF unit owns two consecutive numbers: 1 and 2 become unit 1 with "-1" and "-2", 3 and 4
    // become unit 2.
    const int32_t sf = (n + 1) / 2;
    if (fn_FindSf(sf) == nullptr) {
        name = kNoName;
        return;
    }
    name.clear();
    sb_AppendLabel(name, kLabelSf, sf);
    name += n % 2 == 1 ? "-1" : "-2";
}

// The additional information as its parts come: joined by single blanks, and ended by the
// first empty part after the first.
class clsParts {
  public:
    // Only a reference is kept, so the string must outlive this object. It may already hold text,
    // since emptiness is judged from m_Mark and not from the start of the string.
    explicit clsParts(std::string& out) : m_Out(out) {}
    clsParts& Inf(int32_t value, int16_t list) {
        if (Begin()) {
            gsb_AppendLogInf(m_Out, value, list);
            End();
        }
        return *this;
    }
    clsParts& Label(int16_t pos, int32_t number) {
        if (Begin()) {
            sb_AppendLabel(m_Out, pos, number);
            End();
        }
        return *this;
    }
    clsParts& Number(int32_t number) {
        if (Begin()) {
            sb_AppendNumber(m_Out, number);
            End();
        }
        return *this;
    }
    clsParts& Text(const std::string& text) {
        if (Begin()) {
            m_Out += text;
            End();
        }
        return *this;
    }

  private:
    bool Begin() {
        if (m_Stopped) {
            return false;
        }
        // The length before the joining blank lets End() see whether the part itself added
        // anything.
        m_Mark = m_Out.size();
        if (m_Count > 0) {
            m_Out += ' ';
        }
        return true;
    }
    void End() {
        // If only the joining blank was added, it is removed and later parts are ignored: "A", "",
        // "B" gives "A". An empty first part does not stop the chain: "", "B" gives " B".
        if (m_Count > 0 && m_Out.size() == m_Mark + 1) {
            m_Out.resize(m_Mark);
            m_Stopped = true;
        }
        ++m_Count;
    }

    std::string& m_Out;
    // Length of m_Out before the current part and its joining blank.
    size_t m_Mark = 0;
    // Parts taken so far, an empty first one included; from 1 on, a blank goes before the next
    // part.
    int m_Count = 0;
    bool m_Stopped = false;
};

void sb_Decode0x1(const std::array<uint8_t, 9>& b, clsParts& p, std::string& name) {
    // The caller lets only 0x11 to 0x18 through, so default means 0x18. Codes that set no name
    // here keep the blank the caller put in.
    switch (b[0]) {
        case 0x11:
            // The two bytes are added as int, so the sum does not wrap at 256: 200 and 100 show as
            // 300.
            p.Label(kLabelRm, b[1]).Inf(b[2], kListFunction).Number(b[3] + b[4]);
            p.Inf(b[5], kListTarget);
            name = fn_RmName(1, b[1]);
            break;
        case 0x12:
            p.Label(kLabelMusic, b[1]).Inf(b[2], kListTarget);
            name = fn_MusicName(1, b[1]);
            break;
        case 0x13:
            p.Label(kLabelCin, b[1]).Inf(b[2], kListFunction).Number(b[3] + b[4]);
            p.Inf(b[5], kListTarget);
            // Byte 6 is shown only for function value 10. If an earlier part came out empty, the
            // chain has stopped and this one is dropped too.
            if (b[2] == 10) {
                p.Inf(b[6], kListCinValue);
            }
            name = fn_CinName(b[1]);
            break;
        case 0x14:
            p.Inf(b[1], kListFunction).Number(b[2] + b[3]).Inf(b[4], kListTarget);
            break;
        case 0x15:
            p.Inf(b[1], kList15);
            break;
        case 0x16:
            p.Inf(b[1], kListMode);
            break;
        case 0x17:
            p.Inf(b[1], kList17a).Inf(b[2], kList17b);
            break;
        default:  // 0x18
            // Byte 1 is the label position itself; a value above 1 still gets its label text but
            // leaves the name blank.
            p.Label(b[1], b[2]).Inf(b[3], kList18);
            if (b[1] == 0) {
                name = fn_RmName(1, b[2]);
            } else if (b[1] == 1) {
                name = fn_SfName(b[2]);
            }
            break;
    }
}

// 0x26: a zone (1 to 50, or above 50 with b1 127 and the zone in b4), a standby amplifier,
// or neither.
void sb_Decode0x26(const std::array<uint8_t, 9>& b, clsParts& p, std::string& name) {
    // The three ranges do not overlap. Examples: b1 = 7 is zone 7; b1 = 127 with b4 = 60 is zone
    // 60; b1 = 53 is standby amplifier 3, whose name comes from SFId 3.
    if (b[1] >= 1 && b[1] <= 50) {
        p.Label(kLabelZone, b[1]);
        name = fn_ZoneName(b[1]);
    } else if (b[1] == kZoneInB4 && b[4] >= 51 && b[4] <= 80) {
        p.Label(kLabelZone, b[4]);
        name = fn_ZoneName(b[4]);
    } else if (b[1] > kSAmpBase && b[1] <= kSAmpLast) {
        p.Label(kLabelSAmp, b[1] - kSAmpBase);
        name = fn_SAmpName(b[1], kSAmpBase);
    } else {
        // A blank is a part that is not empty, so it takes the label's place and the texts of
        // bytes 2 and 3 follow it.
        p.Text(kLogBlank);
    }
    p.Inf(b[2], kList26).Inf(b[3], kListState);
}

// Reached with 0x21 to 0x2C except 0x24, so default means 0x2C. Code 0x21 sets no name and keeps
// the caller's blank.
void sb_Decode0x2(const std::array<uint8_t, 9>& b, clsParts& p, std::string& name) {
    switch (b[0]) {
        case 0x21:
            p.Label(kLabel21, b[1]).Inf(b[2], kList21).Inf(b[3], kListState);
            break;
        case 0x22:
            p.Label(kLabelRm, b[1]).Inf(b[2], kList22).Inf(b[3], kListState);
            name = fn_RmName(1, b[1]);
            break;
        case 0x23:
            p.Label(kLabelSf, b[1]).Inf(b[2], kList23);
            // Byte 2 decides how much follows: 0 and 1 add an item label with the number from byte
            // 3 and then the state, 2 adds the state alone, and higher values add nothing.
            if (b[2] == 0 || b[2] == 1) {
                p.Label(b[2] == 0 ? kLabelItemA : kLabelItemB, b[3]);
            }
            if (b[2] <= 2) {
                p.Inf(b[4], kListState);
            }
            name = fn_SfName(b[1]);
            break;
        case 0x25:
            p.Label(kLabelItemA, b[1]).Inf(b[2], kListState);
            // The entry's item number is not used for the name: it is always that of the unit with
            // KZId 1.
            name = fn_KzName(1);
            break;
        case 0x26:
            sb_Decode0x26(b, p, name);
            break;
        case 0x27:
            p.Label(kLabelZone27, b[1]).Inf(b[2], kList27).Inf(b[3], kListState);
            name = fn_ZoneName(b[1]);
            break;
        case 0x28:
            p.Label(kLabelDs, b[1]).Inf(b[2], kList28).Inf(b[3], kListState);
            sb_SetDsName(name, b[1]);
            break;
        case 0x29:
            // b2 - 50 is signed: a number below 50 shows negative.
            p.Label(kLabelZone, b[1]).Label(kLabelSAmp, b[2] - kSAmpBase);
            // The assignment copies the zone name, so the appends below leave the print list
            // untouched. With neither name found the result is "***,***".
            name = fn_ZoneName(b[1]);
            name += ',';
            name += fn_SAmpName(b[2], kSAmpBase);
            break;
        case 0x2A:
            p.Label(kLabelSf, b[1]).Label(kLabelItemB, b[2]).Inf(b[3], kListState);
            name = fn_SfName(b[1]);
            break;
        case 0x2B:
            p.Label(kLabelCin, b[1]).Inf(b[2], kListState);
            name = fn_CinName(b[1]);
            break;
        default:  // 0x2C
            p.Label(kLabelCin, b[1]).Inf(b[2], kList27).Inf(b[3], kListState);
            name = fn_CinName(b[1]);
            break;
    }
}

bool fn_InRange(uint8_t code, uint8_t first, uint8_t last) {
    return code >= first && code <= last;
}

}  // namespace

// Returns 0 when every list was read and -2 as soon as one fails; the lists before the failing one
// stay loaded.
int16_t gfn_GetLogInf() {
    return gfn_Guard("gfn_GetLogInf", int16_t{-2}, [] {
        gsb_InitLogInf();
        for (int16_t k = 0; k < static_cast<int16_t>(g_LogInf.Lst.size()); ++k) {
            std::vector<std::string> texts;
            const int16_t n = gfn_GetPrintInf(28, static_cast<int16_t>(k + 1), texts);
            if (n < 0) {
                // The negative result is kept as the count, which makes gsb_AppendLogInf write
                // each value of this list as a plain number.
                g_LogInf.Cnt[static_cast<size_t>(k)] = n;
                return int16_t{-2};
            }
            // Brings the vector to exactly n entries, so that Lst and Cnt agree; missing entries
            // become empty strings.
            texts.resize(static_cast<size_t>(n));
            g_LogInf.Lst[static_cast<size_t>(k)] = std::move(texts);
            g_LogInf.Cnt[static_cast<size_t>(k)] = n;
        }
        return int16_t{0};
    });
}

std::string gfn_SetLogInf(int32_t value, int16_t list) {
    // The decimal value is the guard's substitute result. A list number outside the range,
    // negative ones included after the cast, makes at() throw.
    return gfn_Guard("gfn_SetLogInf", std::to_string(value), [&] {
        const auto k = static_cast<size_t>(list);
        return fn_SetCnvData(value, g_LogInf.Cnt.at(k), g_LogInf.Lst.at(k));
    });
}

void gsb_AppendLogInf(std::string& out, int32_t value, int16_t list) {
    const auto k = static_cast<size_t>(list);
    // The list number is tested first, so Cnt is not read with a bad index. A value outside the
    // count appears as a number: with a count of 5, value 7 gives "7" and value 3 gives the fourth
    // text.
    if (k < g_LogInf.Lst.size() && (value < 0 || value >= g_LogInf.Cnt[k])) {
        sb_AppendNumber(out, value);
    } else if (k >= g_LogInf.Lst.size() || static_cast<size_t>(value) >= g_LogInf.Lst[k].size()) {
        // A list shorter than its count, as gfn_SetLogInf has it, with its failure report.
        out += gfn_SetLogInf(value, list);
    } else {
        out += g_LogInf.Lst[k][static_cast<size_t>(value)];
    }
}

// Returns the position in out of the comma between the detail text and the additional information.
// Text already in out is kept, so the position counts from the start of out and not from the
// appended part.
size_t gfn_AppendAddInf(const std::array<uint8_t, 9>& data, std::string& out, std::string& name) {
    const size_t start = out.size();
    size_t comma = std::string::npos;
    name = kLogBlank;
    try {
        const uint8_t code = data[0];
        if (fn_InRange(code, 0x11, 0x18)) {
            // The codes map to list positions from 0: 0x11 is 0 and 0x18 is 7.
            gsb_AppendLogInf(out, code - 0x11, kListDetail1);
        } else if (fn_InRange(code, 0x21, 0x2C) && code != 0x24) {
            // The excluded 0x24 still occupies position 3, so 0x25 reads position 4 and 0x2C
            // position 11.
            gsb_AppendLogInf(out, code - 0x21, kListDetail2);
        } else {
            // A code outside both ranges is shown in hex with a blank as its information: 0x24
            // appends "24H, ". The name stays blank.
            sb_AppendHex(out, code);
            comma = out.size();
            out += ',';
            out += kLogBlank;
            return comma;
        }
        comma = out.size();
        out += ',';
        clsParts parts(out);
        // Only the two accepted ranges get this far, so a code above 0x18 is at least 0x21.
        if (code <= 0x18) {
            sb_Decode0x1(data, parts, name);
        } else {
            sb_Decode0x2(data, parts, name);
        }
    } catch (const std::exception& e) {
        // What was decoded before the failure stays; the rest is empty.
        gsb_ReportFailure("gfn_SprAddInf", e);
        // Before the comma was written, the partial detail text is dropped and a lone comma takes
        // its place; after it, the detail text stays and only the additional information is
        // removed. Either way the returned position points at a comma, as gfn_SprAddInf needs.
        if (comma == std::string::npos) {
            out.resize(start);
            comma = out.size();
            out += ',';
        } else {
            out.resize(comma + 1);
        }
        // After a failure the name is empty, not the blank of an entry without a name.
        name.clear();
    }
    return comma;
}

std::string gfn_SprAddInf(const std::array<uint8_t, 9>& data, std::array<std::string, 2>& texts) {
    std::string text;
    std::string name;
    // Splitting by the returned position and not by a search keeps a comma inside a detail text
    // from breaking it in the wrong place.
    const size_t comma = gfn_AppendAddInf(data, text, name);
    // The information must be copied out before the resize cuts it off. Code 0x24 returns "24H"
    // and puts a blank into both texts.
    texts = {text.substr(comma + 1), name};
    text.resize(comma);
    return text;
}

std::string gfn_GetLogFuncNo(uint8_t a, uint8_t b) {
    // The widening before the addition keeps sums above 255: 200 and 100 give "300".
    return std::to_string(static_cast<int32_t>(a) + static_cast<int32_t>(b));
}

std::string gfn_GetLogRMName(int32_t unit, uint8_t n) {
    // The lambda's deduced return type drops the reference, so the caller receives a copy that
    // does not depend on the print list; the other name functions work the same way.
    return gfn_Guard("gfn_GetLogRMName", kNoName, [&] { return fn_RmName(unit, n); });
}

std::string gfn_GetLogMusicName(int32_t unit, uint8_t n) {
    return gfn_Guard("gfn_GetLogMusicName", kNoName, [&] { return fn_MusicName(unit, n); });
}

std::string gfn_GetLogCinName(uint8_t n) {
    return gfn_Guard("gfn_GetLogCinName", kNoName, [&] { return fn_CinName(n); });
}

std::string gfn_GetLogSFName(uint8_t n) {
    return gfn_Guard("gfn_GetLogSFName", kNoName, [&] { return fn_SfName(n); });
}

std::string gfn_GetLogKZName(uint8_t n) {
    return gfn_Guard("gfn_GetLogKZName", kNoName, [&] { return fn_KzName(n); });
}

std::string gfn_GetLogZoneName(uint8_t n) {
    return gfn_Guard("gfn_GetLogZoneName", kNoName, [&] { return fn_ZoneName(n); });
}

// The name is composed and not read from a table: 3 gives the kLabelSf text followed by "2-1",
// provided that SF unit 2 exists.
std::string gfn_GetLogDSName(uint8_t n) {
    return gfn_Guard("gfn_GetLogDSName", kNoName, [&] {
        std::string name;
        sb_SetDsName(name, n);
        return name;
    });
}

// The base comes from the caller here, while the decoder passes kSAmpBase; the SFId looked up is
// code minus base.
std::string gfn_GetLogSAmpName(uint8_t code, int16_t base) {
    return gfn_Guard("gfn_GetLogSAmpName", kNoName, [&] { return fn_SAmpName(code, base); });
}
