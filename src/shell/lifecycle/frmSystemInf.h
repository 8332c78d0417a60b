#pragma once
// The system information dialog of a new project: its descriptive fields and the number of
// SF units (1 to 8) of its one KZ unit. g_NewForUpload 0 shows the system page and the
// central unit's page on tabs with OK, Cancel and Apply; 1 shows the system page alone with
// OK and Cancel. Results and writing as SystemInfDialog.h says.
#include "shell/lifecycle/SystemInfDialog.h"

class frmSystemInf : public SystemInfDialog {
    Q_OBJECT
  public:
    explicit frmSystemInf(QWidget* parent = nullptr);

  private:
    void LayOut() override;
    void optSFCntC_Click(int16_t index);
    // Selects option 0 (one SF unit) of a page's SF-count options.
    static void sb_InitOptControl(VbOptionArray& options);
};
