#pragma once
// The supervision check dialog (frmSvChk) without its widgets: five result pages of grids,
// the two check modes, Start, End and Cancel, the clearing of old results by mode, the tab
// pages and the paging of the amplifier, standby-amplifier and control-input-fault grids.
#include <array>
#include <string>
#include <vector>

#include "checks/StopCheckDialog.h"
#include "checks/SvChkGrids.h"

class SvChkModel : public StopCheckDialog {
  public:
    static constexpr int32_t kWidth = 11910;
    static constexpr int32_t kHeight = 7950;

    SvChkModel();

    // Form_Load: captions of "SvChk" (g_Caption) and "SvChkZone80" (g_CaptionEN), the grids,
    // mode 0, page 0.
    void Load();
    // optMode_Click.
    void SelectMode(int16_t index);
    // cmdStart_Click and cmdEnd_Click. Start does nothing while a check runs: a restart is
    // not offered.
    void Start();
    void Stop() override;
    void End() override;
    void SetCell(const std::string& grid, int k, int row, int col,
                 const std::string& text) override;

    // tabSvChk_Click with the tab counted from 0, and the three scroll bars.
    void ShowPage(int page);
    void ScrollAmp(int value);
    void ScrollSAmp(int value);
    void ScrollCinFault(int value);

    typSvChkGrid* Find(const std::string& name, int k);
    int16_t Mode() const { return m_Mode; }

    std::string Title, FrameMode, StartText, CancelText, EndText;
    std::array<std::string, 5> Tabs;
    std::array<std::string, 8> FrameTexts;
    std::array<std::string, 4> ExplTexts;
    std::array<std::string, 2> ModeTexts;
    std::vector<typSvChkGrid> Grids;
    int Page = 0;
    int AmpValue = 0, SAmpValue = 0, CinFaultValue = 0;
    bool ModesEnabled = true;
    int16_t SelectedMode = 0;

  private:
    void sb_SetCaption(CheckCaptions& first, CheckCaptions& second);
    void sb_ClrResult();
    void sb_Page();

    bool m_Loading = false;
    int16_t m_Mode = 0;
};
