#pragma once
// The connection check dialog (frmCnctChk) without its widgets: the RM, SF, standby-amplifier,
// amplifier and speaker-line grids with their teal rows, Start through message 100/2003 and
// the supervision initialisation, End, and the running layout in between.
#include <array>
#include <functional>
#include <string>

#include "checks/CheckDialog.h"
#include "checks/CheckGrid.h"

class CnctChkModel : public CheckDialog {
  public:
    // Grids in caption order.
    enum enmGrid { kRM = 0, kSF = 1, kSAmp = 2, kAmp = 3, kSP = 4 };
    static constexpr int32_t kWidth = 11910;
    static constexpr int32_t kHeight = 7950;

    CnctChkModel();

    // Form_Load: captions from g_Caption, the speaker-line memory cleared, the grids built
    // with their teal rows.
    void Load();
    // cmdStart_Click and cmdEnd_Click.
    void Start();
    void Stop() override;
    void Running() override;
    void End() override;
    void SetCell(const std::string& grid, int k, int row, int col,
                 const std::string& text) override;

    static const typCheckGridDesc& GridDesc(int grid);

    // Shows the supervision initialisation modally with g_SvIniByCnctChk 1 (set by the form).
    std::function<void()> RunSvIni;

    std::string Title, ExplText, StartText, CancelText, EndText;
    std::array<std::string, 5> FrameTexts;
    std::array<CheckGrid, 5> Grids;
    typCheckButton cmdStart, cmdCancel;
    typCheckButton cmdEnd{true, false};

  private:
    void sb_SetCaption();
    void sb_InitGrids();
};
