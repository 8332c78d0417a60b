#include "log/LogDecode.h"

#include <algorithm>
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

const std::string kNoName = "***";
const std::string kBlank = " ";
// Standby amplifiers are numbered 50 + SFId; 0x26 accepts those of SF units 1 to 8.
constexpr int kSAmpBase = 50;
constexpr int kSAmpLast = kSAmpBase + 8;
// In 0x26 this b1 marks a zone above 50 whose number is in b4.
constexpr int kZoneInB4 = 127;

// The lists by their use.
enum enmLogList : int16_t {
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

std::string fn_Label(int16_t pos, int32_t number) {
    return gfn_SetLogInf(pos, kListLabel) + std::to_string(number);
}

std::string fn_Hex(uint8_t code) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(code));
    return std::string(buf) + "H";
}

// The name of row n (from 1) of a name list, or "***".
template <class T>
std::string fn_NthName(const typPrintList<T>& list, int32_t n) {
    const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
    if (n < 1 || n > cnt) {
        return kNoName;
    }
    return list.Rec[static_cast<size_t>(n - 1)].Name;
}

// The first SF unit of the topology with this SFId; nullptr when none.
const typSf* fn_FindSf(int32_t SFId) {
    const size_t cnt = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(g_KzStatus.SfCnt, 0)),
                                        g_SfUnitTbl.size());
    for (size_t i = 0; i < cnt; ++i) {
        if (g_SfUnitTbl[i].SFId == SFId) {
            return &g_SfUnitTbl[i];
        }
    }
    return nullptr;
}

// The recipe of one detail code: its parts (part 0 first) and its name text.
struct typDecoded {
    std::vector<std::string> Parts;
    std::string Name = kBlank;
};

void sb_Decode0x1(const std::array<uint8_t, 9>& b, typDecoded& d) {
    auto& p = d.Parts;
    switch (b[0]) {
        case 0x11:
            p = {fn_Label(kLabelRm, b[1]), gfn_SetLogInf(b[2], kListFunction),
                 gfn_GetLogFuncNo(b[3], b[4]), gfn_SetLogInf(b[5], kListTarget)};
            d.Name = gfn_GetLogRMName(1, b[1]);
            break;
        case 0x12:
            p = {fn_Label(kLabelMusic, b[1]), gfn_SetLogInf(b[2], kListTarget)};
            d.Name = gfn_GetLogMusicName(1, b[1]);
            break;
        case 0x13:
            p = {fn_Label(kLabelCin, b[1]), gfn_SetLogInf(b[2], kListFunction),
                 gfn_GetLogFuncNo(b[3], b[4]), gfn_SetLogInf(b[5], kListTarget)};
            if (b[2] == 10) {
                p.push_back(gfn_SetLogInf(b[6], kListCinValue));
            }
            d.Name = gfn_GetLogCinName(b[1]);
            break;
        case 0x14:
            p = {gfn_SetLogInf(b[1], kListFunction), gfn_GetLogFuncNo(b[2], b[3]),
                 gfn_SetLogInf(b[4], kListTarget)};
            break;
        case 0x15:
            p = {gfn_SetLogInf(b[1], kList15)};
            break;
        case 0x16:
            p = {gfn_SetLogInf(b[1], kListMode)};
            break;
        case 0x17:
            p = {gfn_SetLogInf(b[1], kList17a), gfn_SetLogInf(b[2], kList17b)};
            break;
        default:  // 0x18
            p = {fn_Label(b[1], b[2]), gfn_SetLogInf(b[3], kList18)};
            if (b[1] == 0) {
                d.Name = gfn_GetLogRMName(1, b[2]);
            } else if (b[1] == 1) {
                d.Name = gfn_GetLogSFName(b[2]);
            }
            break;
    }
}

// 0x26: a zone (1 to 50, or above 50 with b1 127 and the zone in b4), a standby amplifier,
// or neither.
void sb_Decode0x26(const std::array<uint8_t, 9>& b, typDecoded& d) {
    std::string first = kBlank;
    if (b[1] >= 1 && b[1] <= 50) {
        first = fn_Label(kLabelZone, b[1]);
        d.Name = gfn_GetLogZoneName(b[1]);
    } else if (b[1] == kZoneInB4 && b[4] >= 51 && b[4] <= 80) {
        first = fn_Label(kLabelZone, b[4]);
        d.Name = gfn_GetLogZoneName(b[4]);
    } else if (b[1] > kSAmpBase && b[1] <= kSAmpLast) {
        first = fn_Label(kLabelSAmp, b[1] - kSAmpBase);
        d.Name = gfn_GetLogSAmpName(b[1], kSAmpBase);
    }
    d.Parts = {first, gfn_SetLogInf(b[2], kList26), gfn_SetLogInf(b[3], kListState)};
}

void sb_Decode0x2(const std::array<uint8_t, 9>& b, typDecoded& d) {
    auto& p = d.Parts;
    switch (b[0]) {
        case 0x21:
            p = {fn_Label(kLabel21, b[1]), gfn_SetLogInf(b[2], kList21),
                 gfn_SetLogInf(b[3], kListState)};
            break;
        case 0x22:
            p = {fn_Label(kLabelRm, b[1]), gfn_SetLogInf(b[2], kList22),
                 gfn_SetLogInf(b[3], kListState)};
            d.Name = gfn_GetLogRMName(1, b[1]);
            break;
        case 0x23:
            p = {fn_Label(kLabelSf, b[1]), gfn_SetLogInf(b[2], kList23)};
            if (b[2] == 0 || b[2] == 1) {
                p.push_back(fn_Label(b[2] == 0 ? kLabelItemA : kLabelItemB, b[3]));
            }
            if (b[2] <= 2) {
                p.push_back(gfn_SetLogInf(b[4], kListState));
            }
            d.Name = gfn_GetLogSFName(b[1]);
            break;
        case 0x25:
            p = {fn_Label(kLabelItemA, b[1]), gfn_SetLogInf(b[2], kListState)};
            d.Name = gfn_GetLogKZName(1);
            break;
        case 0x26:
            sb_Decode0x26(b, d);
            break;
        case 0x27:
            p = {fn_Label(kLabelZone27, b[1]), gfn_SetLogInf(b[2], kList27),
                 gfn_SetLogInf(b[3], kListState)};
            d.Name = gfn_GetLogZoneName(b[1]);
            break;
        case 0x28:
            p = {fn_Label(kLabelDs, b[1]), gfn_SetLogInf(b[2], kList28),
                 gfn_SetLogInf(b[3], kListState)};
            d.Name = gfn_GetLogDSName(b[1]);
            break;
        case 0x29:
            // b2 - 50 is signed: a number below 50 shows negative.
            p = {fn_Label(kLabelZone, b[1]), fn_Label(kLabelSAmp, b[2] - kSAmpBase)};
            d.Name = gfn_GetLogZoneName(b[1]) + "," + gfn_GetLogSAmpName(b[2], kSAmpBase);
            break;
        case 0x2A:
            p = {fn_Label(kLabelSf, b[1]), fn_Label(kLabelItemB, b[2]),
                 gfn_SetLogInf(b[3], kListState)};
            d.Name = gfn_GetLogSFName(b[1]);
            break;
        case 0x2B:
            p = {fn_Label(kLabelCin, b[1]), gfn_SetLogInf(b[2], kListState)};
            d.Name = gfn_GetLogCinName(b[1]);
            break;
        default:  // 0x2C
            p = {fn_Label(kLabelCin, b[1]), gfn_SetLogInf(b[2], kList27),
                 gfn_SetLogInf(b[3], kListState)};
            d.Name = gfn_GetLogCinName(b[1]);
            break;
    }
}

// The parts joined by single blanks up to the first empty one.
std::string fn_JoinParts(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t j = 0; j < parts.size(); ++j) {
        text += parts[j];
        if (j + 1 >= parts.size() || parts[j + 1].empty()) {
            break;
        }
        text += ' ';
    }
    return text;
}

bool fn_InRange(uint8_t code, uint8_t first, uint8_t last) {
    return code >= first && code <= last;
}

}  // namespace

int16_t gfn_GetLogInf() {
    return gfn_Guard("gfn_GetLogInf", int16_t{-2}, [] {
        gsb_InitLogInf();
        for (int16_t k = 0; k < static_cast<int16_t>(g_LogInf.Lst.size()); ++k) {
            std::vector<std::string> texts;
            const int16_t n = gfn_GetPrintInf(28, static_cast<int16_t>(k + 1), texts);
            if (n < 0) {
                g_LogInf.Cnt[static_cast<size_t>(k)] = n;
                return int16_t{-2};
            }
            texts.resize(static_cast<size_t>(n));
            g_LogInf.Lst[static_cast<size_t>(k)] = std::move(texts);
            g_LogInf.Cnt[static_cast<size_t>(k)] = n;
        }
        return int16_t{0};
    });
}

std::string gfn_SetLogInf(int32_t value, int16_t list) {
    return gfn_Guard("gfn_SetLogInf", std::to_string(value), [&] {
        const auto k = static_cast<size_t>(list);
        return fn_SetCnvData(value, g_LogInf.Cnt.at(k), g_LogInf.Lst.at(k));
    });
}

std::string gfn_SprAddInf(const std::array<uint8_t, 9>& data, std::array<std::string, 2>& texts) {
    std::string detail;
    gsb_Guard("gfn_SprAddInf", [&] {
        texts = {"", ""};
        const uint8_t code = data[0];
        if (fn_InRange(code, 0x11, 0x18)) {
            detail = gfn_SetLogInf(code - 0x11, kListDetail1);
        } else if (fn_InRange(code, 0x21, 0x2C) && code != 0x24) {
            detail = gfn_SetLogInf(code - 0x21, kListDetail2);
        } else {
            detail = fn_Hex(code);
            texts = {kBlank, kBlank};
            return;
        }
        typDecoded d;
        if (code <= 0x18) {
            sb_Decode0x1(data, d);
        } else {
            sb_Decode0x2(data, d);
        }
        texts[1] = d.Name;
        texts[0] = fn_JoinParts(d.Parts);
    });
    return detail;
}

std::string gfn_GetLogFuncNo(uint8_t a, uint8_t b) {
    return std::to_string(static_cast<int32_t>(a) + static_cast<int32_t>(b));
}

std::string gfn_GetLogRMName(int32_t unit, uint8_t n) {
    return gfn_Guard("gfn_GetLogRMName", kNoName, [&] {
        const auto& list = g_PrintLists.Rm;
        const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
        int32_t seen = 0;
        for (int32_t i = 0; i < cnt && n > 0; ++i) {
            if (list.Rec[static_cast<size_t>(i)].KZId == unit && ++seen == n) {
                return list.Rec[static_cast<size_t>(i)].Name;
            }
        }
        return kNoName;
    });
}

std::string gfn_GetLogMusicName(int32_t unit, uint8_t n) {
    return gfn_Guard("gfn_GetLogMusicName", kNoName, [&] {
        const auto& list = g_PrintLists.Music;
        const int32_t cnt = std::min<int32_t>(list.Cnt, static_cast<int32_t>(list.Rec.size()));
        for (int32_t i = 0; i < cnt; ++i) {
            const typMusic& m = list.Rec[static_cast<size_t>(i)];
            if (m.KZId == unit && m.KZSlotNo == n) {
                return m.Name;
            }
        }
        return kNoName;
    });
}

std::string gfn_GetLogCinName(uint8_t n) {
    return gfn_Guard("gfn_GetLogCinName", kNoName, [&] {
        const std::string name = fn_NthName(g_PrintLists.CIn, n);
        return name.empty() ? kBlank : name;
    });
}

std::string gfn_GetLogSFName(uint8_t n) {
    return gfn_Guard("gfn_GetLogSFName", kNoName, [&] {
        const typSf* sf = fn_FindSf(n);
        return sf != nullptr ? sf->Name : kNoName;
    });
}

std::string gfn_GetLogKZName(uint8_t n) {
    return gfn_Guard("gfn_GetLogKZName", kNoName, [&] {
        const size_t cnt = std::min<size_t>(
            static_cast<size_t>(std::max<int16_t>(g_KzStatus.KzCnt, 0)), g_KzUnitTbl.size());
        for (size_t i = 0; i < cnt; ++i) {
            if (g_KzUnitTbl[i].KZId == n) {
                return g_KzUnitTbl[i].Name;
            }
        }
        return kNoName;
    });
}

std::string gfn_GetLogZoneName(uint8_t n) {
    return gfn_Guard("gfn_GetLogZoneName", kNoName,
                     [&] { return fn_NthName(g_PrintLists.Amp, n); });
}

std::string gfn_GetLogDSName(uint8_t n) {
    return gfn_Guard("gfn_GetLogDSName", kNoName, [&] {
        const int32_t sf = (n + 1) / 2;
        if (fn_FindSf(sf) == nullptr) {
            return kNoName;
        }
        return fn_Label(kLabelSf, sf) + (n % 2 == 1 ? "-1" : "-2");
    });
}

std::string gfn_GetLogSAmpName(uint8_t code, int16_t base) {
    return gfn_Guard("gfn_GetLogSAmpName", kNoName, [&] {
        const typSf* sf = fn_FindSf(static_cast<int32_t>(code) - base);
        return sf != nullptr && sf->SAmpUse == 1 ? sf->SAmpName : kNoName;
    });
}
