/*
 * Owns the global display-control and serial-setting records, turns a language index into column
 * names and ISO codes, and resets both records. gsb_SetLanguage writes through the g_ references
 * of the header, so it changes g_DspCtrlInf directly. gsb_InitDspCtrlInf reads that same record
 * for the language state, so a language set earlier outlives a reset.
 */
#include "data/records/DspCtrlInf.h"

#include <utility>

#include "data/app/Guard.h"

typDspCtrlInf g_DspCtrlInf;
typCommSetting g_CommSetting;

std::string gfn_LangSuffix(int16_t langIdx) {
    switch (langIdx) {
        case kLangJap:
            return "Jap";
        case kLangGer:
            return "Ger";
        case kLangFra:
            return "Fra";
        case kLangOther:
            return "Other";
        default:
            return "Eng";
    }
}

namespace {

// The written languages other than English and their codes.
constexpr std::pair<int16_t, const char*> kLangCodes[] = {
    {kLangJap, "ja"}, {kLangGer, "de"}, {kLangFra, "fr"}};

}  // namespace

std::string gfn_LangCode(int16_t langIdx) {
    for (const auto& [lang, code] : kLangCodes) {
        if (lang == langIdx) {
            return code;
        }
    }
    return {};
}

// The comparison is exact, so "de" gives German but "DE" gives English. kLangOther does not
// survive a round trip: its code is empty, which comes back as kLangEng.
int16_t gfn_LangOfCode(const std::string& code) {
    for (const auto& [lang, known] : kLangCodes) {
        if (code == known) {
            return lang;
        }
    }
    return kLangEng;
}

void gsb_SetLanguage(int16_t langIdx) {
    const std::string suffix = gfn_LangSuffix(langIdx);
    // The index is stored as given even when the suffix falls back: 9 leaves g_LangIdx at 9 with
    // the "Eng" columns.
    g_LangIdx = langIdx;
    g_NameCol = "Name_" + suffix;
    g_MsgCol = "Msg_" + suffix;
    g_PrnCol = "Prn_" + suffix;
    g_DatCol = "Dat_" + suffix;
}

// g_MainLeft, g_MainTop, g_NewForUpload and PrgStepMode are not assigned here and keep their
// values.
void gsb_InitDspCtrlInf(typDspCtrlInf& rec) {
    gsb_Guard("gsb_InitDspCtrlInf", [&] {
        // Copied first: rec may be the global record itself.
        const typDspCtrlInf& g = g_DspCtrlInf;
        rec.g_NameSetFlag = 0;
        rec.g_LangIdx = g.g_LangIdx;
        rec.g_NameCol = g.g_NameCol;
        rec.g_MsgCol = g.g_MsgCol;
        rec.g_PrnCol = g.g_PrnCol;
        rec.g_DatCol = g.g_DatCol;
        rec.g_KzLineIdx = 0;
        rec.g_SfLineIdx = 0;
        rec.g_RmCnt.fill(0);
        rec.g_MusicCnt.fill(0);
        rec.g_EvMsgCnt.fill(0);
        rec.g_AmpCnt = 0;
        rec.g_ZoomFactor = 1.0F;
        rec.g_DgmFontSize = 9.0F;
        rec.g_NavScale = 7.5F;
        rec.g_SetMode = kModeConfig;
        rec.g_MainProgress.PrgCount = 0;
        rec.g_MainProgress.PrgTotal = 1;
        rec.g_MainProgress.PrgCaption = g.g_MainProgress.PrgCaption;
        rec.g_MainProgress.PrgOwner = 3;
        rec.g_MultiKz = 0;
        rec.g_EqCurveMode = 0;
        rec.g_MsgTitle = g.g_MsgTitle;
    });
}

void gsb_InitComm(typCommSetting& rec) {
    gsb_Guard("gsb_InitComm", [&] {
        rec.Port = 1;
        // A code, not a rate: 3 stands for 9600.
        rec.Baud_Rate = 3;
        rec.Parity = 1;
        rec.Stop_Bit = 1;
        rec.Device.clear();
    });
}
