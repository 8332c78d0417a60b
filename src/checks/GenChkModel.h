#pragma once
// The general check dialog (frmGenChk) without its widgets: three kinds, OK starts the check
// on the unit, Stop (cmdEnd) stops it; the check runs on the unit between the two.
#include <cstdint>

#include "checks/CheckDialog.h"

class GenChkModel : public CheckDialog {
  public:
    GenChkModel();

    // Form_Load: kind 0 selected; the selection made while loading is not taken.
    void Load();
    // optKind_Click.
    void SelectKind(int16_t index);
    // cmdOK_Click and cmdEnd_Click.
    void Start();
    void Stop() override;
    void Running() override;
    void End() override;

    int16_t ChosenKind() const { return m_Kind; }
    int16_t Selected = 0;
    typCheckButton cmdOK, cmdCancel;
    typCheckButton cmdEnd{true, false};

  private:
    bool m_Loading = false;
    int16_t m_Kind = 0;
};
