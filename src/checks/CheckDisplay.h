#pragma once
// The check display the sequencer writes into: it routes each call to the open check
// dialog of the kind concerned. A dialog model registers itself while it exists (a
// supervision initialisation opened by the connection check is open beside it); the
// display is installed in the communication interfaces while any dialog is registered.
#include <array>

#include "comm/CommUi.h"

class CheckDialog;

class CheckDisplay : public ICheckDisplay {
  public:
    void Register(CheckDialog* dialog);
    void Unregister(CheckDialog* dialog);
    // The open dialog of a check kind (8 to 12), or nullptr.
    CheckDialog* Open(uint8_t kind) const;

    void SetComment(const std::string& text) override;
    void gsb_StrGenChk() override;
    void gsb_StrSvChk() override;
    void gsb_StrCnctChk() override;
    void gsb_EndSvIni() override;
    void gsb_EndGenChk() override;
    void gsb_EndSvChk() override;
    void gsb_EndCnfgChk() override;
    void gsb_EndCnctChk() override;
    void UnloadSvIni() override;
    void SetSvIniState(int index, const std::string& text) override;
    void SetCell(const std::string& grid, int k, int row, int col,
                 const std::string& text) override;
    void gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col) override;
    void gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col) override;
    void gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col) override;
    void gsb_ClrResult(int mask) override;
    void gsb_SetDiffCellRm(int row) override;
    void gsb_SetDiffCellKz(int row) override;
    void gsb_SetDiffCellSf(int row) override;
    void SetCnfgGridVisible(int grid, bool visible) override;
    void ShowDiffCount(int grid, int count) override;

  private:
    void sb_Running(uint8_t kind);
    void sb_End(uint8_t kind);
    std::array<CheckDialog*, 5> m_Open{};
};

CheckDisplay& gfn_CheckDisplay();
