#pragma once
// Display state of the diagram: the diagram names of the display-control record's fields,
// the scroll bounds and the zoom constants.
#include <array>
#include <cstdint>

#include "data/records/DspCtrlInf.h"
#include "shell/ShellGlobals.h"

// The diagram's names for fields of g_DspCtrlInf.
inline float& g_DiagramFontSize = g_DspCtrlInf.g_DgmFontSize;
inline std::array<int16_t, 8>& g_KzRmCnt = g_DspCtrlInf.g_RmCnt;
inline std::array<int16_t, 8>& g_KzMusicCnt = g_DspCtrlInf.g_MusicCnt;
inline std::array<int16_t, 8>& g_KzEvMsgCnt = g_DspCtrlInf.g_EvMsgCnt;
inline int16_t& g_LineKzIdx = g_DspCtrlInf.g_KzLineIdx;
inline int16_t& g_LineKzPanel = g_DspCtrlInf.g_KzLineIdx;
inline int16_t& g_LineSfIdx = g_DspCtrlInf.g_SfLineIdx;
inline int16_t& g_LineSfPanel = g_DspCtrlInf.g_SfLineIdx;
inline float& g_NaviScale = g_DspCtrlInf.g_NavScale;
inline int16_t& g_NameFillState = g_DspCtrlInf.g_NameSetFlag;
inline int16_t& g_NewForUpload = g_DspCtrlInf.g_NewForUpload;

// Scroll bounds in canvas twips (g_ScrollExtH lives with the main window's state).
extern int32_t g_ScrollMinH;
extern int32_t g_ScrollMinV;
extern int32_t g_ScrollExtV;

// Working array of the panel layout: the Top of each KZ unit's first SF panel.
using typKzTop = std::array<int32_t, 8>;

// Function codes of the KZ command buttons.
enum enmKzCmdFunc : int32_t {
    kKzCmdName = 0,
    kKzCmdSlot = 1,
    kKzCmdSv = 2,
    kKzCmdEvMsg = 3,
    kKzCmdPri = 4,
    kKzCmdEq = 5,
    kKzCmdEmr = 6,
    kKzCmdPtn = 7,
    kKzCmdSvFact = 8,
    kKzCmdCin = 9,
    kKzCmdCout = 10,
    kKzCmdInitVol = 11,
    kKzCmdTimer = 12,
};

// z x value to the nearest whole twip, halves to even.
int32_t gfn_Zoomed(double zoom, double value);
