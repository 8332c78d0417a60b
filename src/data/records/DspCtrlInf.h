#pragma once
#include <array>
#include <cstdint>
#include <string>

// State of the status-bar progress bar.
struct typMainProgress {
    int32_t PrgCount = 0;  // units done in the current job
    int32_t PrgTotal = 1;  // units of the whole job
    // Entries 0 to 3 are filled from the main window's captions; entry 4 stays empty.
    std::array<std::string, 5> PrgCaption;
    int16_t PrgOwner = 3;     // only advances with the same owner id take effect
    int16_t PrgStepMode = 0;  // non-zero: an advance is drawn unit by unit
};

// Language and its master-database columns, diagram display state, per-unit counts, the
// progress state and the title of every message box. The one global instance is
// g_DspCtrlInf; its fields are known throughout the program by their own g_ names.
struct typDspCtrlInf {
    int16_t g_NameSetFlag = 0;
    int16_t g_LangIdx = 1;
    std::string g_NameCol = "Name_Eng";
    std::string g_MsgCol = "Msg_Eng";
    int16_t g_KzLineIdx = 0;
    int16_t g_SfLineIdx = 0;
    std::array<int16_t, 8> g_RmCnt{};
    std::array<int16_t, 8> g_MusicCnt{};
    std::array<int16_t, 8> g_EvMsgCnt{};
    int16_t g_AmpCnt = 0;
    float g_ZoomFactor = 1.0F;
    float g_DgmFontSize = 9.0F;
    float g_NavScale = 7.5F;
    int16_t g_SetMode = 0;
    typMainProgress g_MainProgress;
    std::string g_PrnCol = "Prn_Eng";
    float g_MainLeft = 0;
    float g_MainTop = 0;
    std::string g_DatCol = "Dat_Eng";
    int16_t g_NewForUpload = 0;
    // The multi-unit switch: 0 after every reset and set by nothing, so a project keeps one
    // KZ unit (the system information dialog offers no other count).
    int16_t g_MultiKz = 0;
    int16_t g_EqCurveMode = 0;
    std::string g_MsgTitle;
};

// Language indexes.
enum enmLanguage : int16_t {
    kLangJap = 0,
    kLangEng = 1,
    kLangGer = 2,
    kLangFra = 3,
    kLangOther = 4
};

// Setting modes.
enum enmSetMode : int16_t {
    kModeConfig = 0,
    kModeSystem = 1,
    kModeOperation = 2,
    kModeStartup = 3
};

// The four serial-port codes of the settings file and its device override.
struct typCommSetting {
    int32_t Port = 1;       // 1 to 9: /dev/ttyS0 to /dev/ttyS8
    int32_t Baud_Rate = 3;  // 1 2400, 2 4800, 3 9600, 4 19200, 5 28800, 6 38400
    int32_t Parity = 1;     // 1 none, 2 odd, 3 even
    int32_t Stop_Bit = 1;   // 1 one, 2 one and a half, 3 two
    // [Comm] Device: the device opened in place of the port's (a USB adapter, a
    // pseudo-terminal); empty when the port code names the device.
    std::string Device;
};

extern typDspCtrlInf g_DspCtrlInf;
extern typCommSetting g_CommSetting;

// The fields of the global record under their own names.
inline int16_t& g_LangIdx = g_DspCtrlInf.g_LangIdx;
inline std::string& g_NameCol = g_DspCtrlInf.g_NameCol;
inline std::string& g_MsgCol = g_DspCtrlInf.g_MsgCol;
inline std::string& g_PrnCol = g_DspCtrlInf.g_PrnCol;
inline std::string& g_DatCol = g_DspCtrlInf.g_DatCol;
inline std::string& g_MsgTitle = g_DspCtrlInf.g_MsgTitle;
inline int16_t& g_SetMode = g_DspCtrlInf.g_SetMode;
inline float& g_ZoomFactor = g_DspCtrlInf.g_ZoomFactor;
inline typMainProgress& g_MainProgress = g_DspCtrlInf.g_MainProgress;

// The column suffix of a language index ("Jap", "Eng", "Ger", "Fra", "Other"); any
// other index gives "Eng".
std::string gfn_LangSuffix(int16_t langIdx);

// The ISO 639-1 code of a written language other than English ("ja", "de", "fr"); empty for
// English and for the column a translator fills.
std::string gfn_LangCode(int16_t langIdx);

// The language of an ISO 639-1 code: Japanese, German or French for their codes, English for
// any other.
int16_t gfn_LangOfCode(const std::string& code);
// Sets g_LangIdx and the four text columns for a language index.
void gsb_SetLanguage(int16_t langIdx);

// Resets a display-control record; the language state, progress captions and message title
// are taken from the global record.
void gsb_InitDspCtrlInf(typDspCtrlInf& rec);
// Resets the serial settings to port 1, 9600 baud, no parity, one stop bit, no device.
void gsb_InitComm(typCommSetting& rec);
