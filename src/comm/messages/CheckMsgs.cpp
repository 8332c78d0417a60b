#include "comm/messages/CheckMsgs.h"

#include <span>
#include <string>

#include "comm/CommKinds.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/CommUi.h"
#include "data/app/Guard.h"
#include "data/master/MasterInfTexts.h"

std::array<std::array<uint8_t, 81>, 3> g_CnctSpFault{};
typCnfgChkKz g_CnfgChkPrjKz{};
std::array<typCnfgChkSf, kCnfgChkRecords> g_CnfgChkPrjSf{};
std::array<typCnfgChkRm, kCnfgChkRecords> g_CnfgChkPrjRm{};

namespace {

ICheckDisplay* fn_Display() {
    return gfn_CommUi().Checks;
}

void sb_Cell(const char* grid, int k, int row, int col, const std::string& text) {
    if (ICheckDisplay* d = fn_Display()) {
        d->SetCell(grid, k, row, col, text);
    }
}

bool fn_In(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

// Where an amplifier item lands: grid, index k and column; false when it is out of range.
struct typAmpCell {
    const char* Grid;
    int K;
    int Col;
};
bool fn_AmpCell(int n, int a, int sfCount, int perGrid, typAmpCell& cell) {
    const int amps = sfCount * 10;
    if (fn_In(n, 1, 50)) {
        cell = {"msgAmp", (n - 1) / perGrid, n - perGrid * ((n - 1) / perGrid)};
        return true;
    }
    if (n == 127 && amps == 80 && fn_In(a, 51, 80)) {
        cell = {"msgAmp", (a - 1) / perGrid, a - perGrid * ((a - 1) / perGrid)};
        return true;
    }
    if (fn_In(n, 51, 50 + sfCount)) {
        cell = {"msgSAmp", (n - 51) / 5, n - 50 - 5 * ((n - 51) / 5)};
        return true;
    }
    return false;
}

void sb_SvChkMode0(const std::vector<uint8_t>& t, int sf) {
    const int n = t[11], s = t[12], b = t[13];
    const std::string st13 = gfn_GetCommInf(10, t[13]);
    switch (t[10]) {
        case 0x22:
            if (fn_In(n, 1, 8) && fn_In(s, 0, 1))
                sb_Cell("msgRM", 0, s + 1, n, st13);
            break;
        case 0x23:
            if (fn_In(n, 1, sf) && s == 0 && fn_In(b, 1, 4)) {
                sb_Cell("msgSF", 0, b, n, gfn_GetCommInf(10, t[14]));
            } else if (fn_In(n, 1, sf) && s == 1 && fn_In(b, 1, 10)) {
                sb_Cell("msgSF", 0, b + 4, n, gfn_GetCommInf(10, t[14]));
            }
            break;
        case 0x25:
            if (fn_In(n, 1, 4))
                sb_Cell("msgKZ", 0, n, 1, gfn_GetCommInf(10, t[12]));
            break;
        case 0x26: {
            typAmpCell c{};
            if (s == 0 && fn_AmpCell(n, t[14], sf, 25, c))
                sb_Cell(c.Grid, c.K, 1, c.Col, st13);
            break;
        }
        default:
            break;
    }
}

void sb_SvChkMode1(const std::vector<uint8_t>& t, int sf) {
    const int n = t[11], s = t[12];
    const std::string st13 = gfn_GetCommInf(10, t[13]);
    const int lines = sf == 5 ? 50 : 80;
    typAmpCell c{};
    switch (t[10]) {
        case 0x21:
            if (fn_In(n, 1, 2) && fn_In(s, 0, 1))
                sb_Cell("msgKZ", 0, 2 * n + 3 + s, 1, st13);
            break;
        case 0x22:
            if (fn_In(n, 1, 8) && fn_In(s, 2, 4))
                sb_Cell("msgRM", 0, s + 1, n, st13);
            break;
        case 0x23:
            if (fn_In(n, 1, sf) && s == 2)
                sb_Cell("msgSF", 0, 15, n, gfn_GetCommInf(10, t[14]));
            break;
        case 0x26:
            if (fn_In(s, 1, 2) && fn_AmpCell(n, t[14], sf, 25, c)) {
                sb_Cell(c.Grid, c.K, s + 1, c.Col, st13);
            }
            break;
        case 0x27:
            if (fn_In(n, 1, lines) && fn_In(s, 1, 3)) {
                sb_Cell("msgSP", (n - 1) / 25, s, n - 25 * ((n - 1) / 25), st13);
            }
            break;
        case 0x28:
            if (fn_In(n, 1, 2 * sf) && fn_In(s, 0, 3)) {
                sb_Cell("msgDS", (n - 1) / 10, s + 1, n - 10 * ((n - 1) / 10), st13);
            }
            break;
        case 0x2C:
            if (fn_In(n, 1, 128) && fn_In(s, 1, 2)) {
                sb_Cell("msgCinFault", (n - 1) / 16, s, n - 16 * ((n - 1) / 16), st13);
            }
            break;
        default:
            break;
    }
}

void sb_CnctRow(const char* grid, int row, uint8_t status, uint8_t group, uint8_t detailNo) {
    sb_Cell(grid, 0, row, 1, gfn_GetCommInf(10, status));
    sb_Cell(grid, 0, row, 2, status == 1 ? gfn_GetCommInf(group, detailNo) : std::string());
}

void sb_CnctSpeakerLine(int n, int s, uint8_t status) {
    auto& faults = g_CnctSpFault;
    faults[static_cast<size_t>(s - 1)][static_cast<size_t>(n - 1)] =
        status == 1 ? static_cast<uint8_t>(s) : 0;
    for (int kind : {2, 1, 3}) {
        if (faults[static_cast<size_t>(kind - 1)][static_cast<size_t>(n - 1)] != 0) {
            sb_Cell("msgSP", 0, n, 1, gfn_GetCommInf(10, 1));
            sb_Cell("msgSP", 0, n, 2, gfn_GetCommInf(14, static_cast<uint8_t>(kind)));
            return;
        }
    }
    sb_Cell("msgSP", 0, n, 1, gfn_GetCommInf(10, 0));
    sb_Cell("msgSP", 0, n, 2, "");
}

bool fn_CnfgDiffers(uint8_t unit, uint8_t project) {
    return unit != 255 && unit != project;
}

// The unit reports a plain amplifier (1) and a plain input module (3) where the project
// tells the variants 10 and 11 apart.
bool fn_CnfgModuleDiffers(uint8_t unit, uint8_t project) {
    return fn_CnfgDiffers(unit, project) && !(project == 10 && unit == 1) &&
           !(project == 11 && unit == 3);
}

// Marks, grid by grid, every row whose unit code differs from the project's and shows the
// number of marked rows. Each grid is hidden while its marks change.
void sb_MarkCnfgDiffs(ICheckDisplay& d, const typCnfgChkKz& kz,
                      const std::array<typCnfgChkSf, kCnfgChkRecords>& sf,
                      const std::array<typCnfgChkRm, kCnfgChkRecords>& rm) {
    auto grid = [&d](int g, auto&& markRows) {
        d.SetCnfgGridVisible(g, false);
        d.gsb_ClrResult(1 << g);
        int count = 0;
        markRows(count);
        d.SetCnfgGridVisible(g, true);
        d.ShowDiffCount(g, count);
    };
    grid(0, [&](int& count) {
        for (size_t r = 0; r < 8; ++r) {
            for (size_t j = 0; j < 3; ++j) {
                if (fn_CnfgDiffers(rm[r][j], g_CnfgChkPrjRm[r][j])) {
                    d.gsb_SetDiffCellRm(static_cast<int>(3 * r + j + 1));
                    ++count;
                }
            }
        }
    });
    grid(1, [&](int& count) {
        for (size_t k = 1; k < 10; ++k) {
            if (fn_CnfgDiffers(kz[k], g_CnfgChkPrjKz[k])) {
                d.gsb_SetDiffCellKz(static_cast<int>(k));
                ++count;
            }
        }
    });
    grid(2, [&](int& count) {
        auto mark = [&](bool diff, size_t row) {
            if (diff) {
                d.gsb_SetDiffCellSf(static_cast<int>(row));
                ++count;
            }
        };
        for (size_t s = 0; s < 8; ++s) {
            const auto& p = g_CnfgChkPrjSf[s];
            mark(fn_CnfgDiffers(sf[s][0], p[0]), 21 * s + 1);
            for (size_t m = 0; m < 10; ++m) {
                mark(fn_CnfgModuleDiffers(sf[s][m + 1], p[m + 1]), 21 * s + 2 + 2 * m);
                mark(fn_CnfgDiffers(sf[s][m + 12], p[m + 12]), 21 * s + 3 + 2 * m);
            }
        }
    });
}

}  // namespace

int fn_ChkSfCount() {
    return g_FwVariant == 0 ? 8 : 5;
}

int16_t fn_BldSvIni() {
    return g_FCode == 0xA0 ? 0 : -2;
}

int16_t fn_BldCnfgChk() {
    return g_FCode == 0xA0 ? 0 : -2;
}

int16_t fn_BldGenChk() {
    if (g_FCode == 0xA0) {
        sb_SetDataB(g_GenChkKind);
        return 0;
    }
    return g_FCode == 0xA1 ? 0 : -2;
}

int16_t fn_BldSvChk() {
    if (g_FCode != 0xA0 && g_FCode != 0xA1) {
        return -2;
    }
    sb_SetDataB(g_SvChkMode);
    return 0;
}

int16_t fn_BldCnctChk() {
    return g_FCode == 0xA0 || g_FCode == 0xA1 ? 0 : -2;
}

bool fn_SprSvIni(uint8_t& errCode) {
    return gfn_Guard("fn_SprSvIni", false, [&] {
        const int n = fn_ChkSfCount();
        if (g_RcvTextLen != n + 2) {
            errCode = 209;
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            const uint8_t state = i < n ? g_RcvText[static_cast<size_t>(i + 2)] : 0;
            if (ICheckDisplay* d = fn_Display()) {
                d->SetSvIniState(i, gfn_GetCommInf(3, state));
            }
        }
        errCode = 1;
        g_SvIniResult = 0;
        for (int i = 0; i < n; ++i) {
            const uint8_t state = g_RcvText[static_cast<size_t>(i + 2)];
            if (state == 3) {
                g_SvIniResult = 254;
            } else if (state == 1) {
                g_SvIniResult = 254;
                errCode = 0;
                break;
            }
        }
        return true;
    });
}

bool fn_SprSvChk(uint8_t& errCode) {
    return gfn_Guard("fn_SprSvChk", false, [&] {
        if (g_RcvTextLen != 18) {
            errCode = 215;
            return false;
        }
        if (g_RcvText[9] != 0x61) {
            return true;
        }
        if (g_SvChkMode == 0) {
            sb_SvChkMode0(g_RcvText, fn_ChkSfCount());
        } else {
            sb_SvChkMode1(g_RcvText, fn_ChkSfCount());
        }
        return true;
    });
}

bool fn_SprCnctChk(uint8_t& errCode) {
    return gfn_Guard("fn_SprCnctChk", false, [&] {
        if (g_RcvTextLen != 18) {
            errCode = 222;
            return false;
        }
        const auto& t = g_RcvText;
        if (t[9] != 0x71) {
            return true;
        }
        const int sf = fn_ChkSfCount();
        const int n = t[11], s = t[12];
        switch (t[10]) {
            case 0x22:
                if (fn_In(n, 1, 8) && s == 4)
                    sb_CnctRow("msgRM", n, t[13], 11, t[12]);
                break;
            case 0x23:
                if (fn_In(n, 1, sf) && s == 2)
                    sb_CnctRow("msgSF", n, t[14], 12, t[12]);
                break;
            case 0x26:
                if (s != 0)
                    break;
                if (fn_In(n, 1, 50)) {
                    sb_CnctRow("msgAmp", n, t[13], 13, 0);
                } else if (n == 127 && sf == 8 && fn_In(t[14], 51, 80)) {
                    sb_CnctRow("msgAmp", t[14], t[13], 13, 0);
                } else if (fn_In(n, 51, 50 + sf)) {
                    sb_CnctRow("msgSAmp", n - 50, t[13], 13, 0);
                }
                break;
            case 0x2A:
                if (fn_In(n, 1, sf))
                    sb_CnctRow("msgSAmp", n, t[13], 15, 1);
                break;
            case 0x27:
                if (fn_In(n, 1, sf == 5 ? 50 : 80) && fn_In(s, 1, 3)) {
                    sb_CnctSpeakerLine(n, s, t[13]);
                }
                break;
            default:
                break;
        }
        return true;
    });
}

bool fn_SprCnfgChk(uint8_t& errCode) {
    return gfn_Guard("fn_SprCnfgChk", false, [&] {
        const int n = fn_ChkSfCount();
        if (g_RcvTextLen != 35 + 21 * n) {
            errCode = 218;
            return false;
        }
        const auto& t = g_RcvText;
        typCnfgChkKz kz{};
        std::array<typCnfgChkSf, kCnfgChkRecords> sf{};
        std::array<typCnfgChkRm, kCnfgChkRecords> rm{};
        gsb_InitChkInf(kz, sf, rm);
        kz[1] = t[2];
        for (size_t k = 0; k < 8; ++k) {
            kz[k + 2] = t[3 + k];
        }
        for (size_t s = 0; s < static_cast<size_t>(n); ++s) {
            sf[s][0] = t[11 + 21 * s];
            for (size_t m = 0; m < 10; ++m) {
                sf[s][m + 1] = t[12 + 21 * s + 2 * m];
                sf[s][m + 12] = t[13 + 21 * s + 2 * m];
            }
        }
        for (size_t r = 0; r < 8; ++r) {
            for (size_t j = 0; j < 3; ++j) {
                rm[r][j] = t[11 + 21 * static_cast<size_t>(n) + 3 * r + j];
            }
        }
        // The unit reports 3 for every input module the project tells apart as 3 to 18.
        for (size_t k = 2; k < 10; ++k) {
            if (kz[k] == 3 && g_CnfgChkPrjKz[k] >= 3 && g_CnfgChkPrjKz[k] <= 18) {
                kz[k] = g_CnfgChkPrjKz[k];
            }
        }
        if (ICheckDisplay* d = fn_Display()) {
            d->gsb_SetCnfgChkRm(std::span<const typCnfgChkRm>(rm).first(8), 3);
            d->gsb_SetCnfgChkKz(kz, 4);
            d->gsb_SetCnfgChkSf(std::span<const typCnfgChkSf>(sf).first(8), 5);
            sb_MarkCnfgDiffs(*d, kz, sf, rm);
        }
        errCode = 1;
        for (int16_t i = 2; i < g_RcvTextLen; ++i) {
            if (t[static_cast<size_t>(i)] == 255) {
                errCode = 0;
            }
        }
        return true;
    });
}
