#pragma once
// The system information variant with editable counts: the form of the properties dialogs
// over a new project, with the number of KZ units (1 to 4, offered only with the multi-unit
// switch), the KZ type and the SF units of every KZ unit (SfCountRules.h). It expects what
// the system information dialog expects: the project named by g_NewFilePath open and just
// made by gfn_Newm_mdb. No command shows it.
//
// Its first write after the project was made adds KZ unit 1 and SF unit 1 and, at that
// moment of the same write, takes the standard file TeronStrd.mdb in the state folder, a
// read-only copy of the project with those two units; g_FirstUnitsAdded then is True. A
// later showing over the same project starts from the units the file holds and replaces
// them, so the file always holds exactly the counts last written. Results as
// SystemInfDialog.h says.
#include <string>

#include "shell/lifecycle/SfCountRules.h"
#include "shell/lifecycle/SystemInfDialog.h"

class frmProperty : public SystemInfDialog {
    Q_OBJECT
  public:
    explicit frmProperty(QWidget* parent = nullptr);

    void optKZCnt_Click(int16_t index);
    void optKZType_Click(int16_t index);
    void optSFCnt_Click(int page, int16_t index);

  private:
    void LayOut() override;
    void WorkReset() override;
    int16_t WriteWork(const typSystemInfInput& input) override;
    void tabSystemInf_Click(int tab) override;
    // The system page's KZ-count and KZ-type frames as well.
    void sb_CtrlSFCntFraEnabled(int tab) override;
    void sb_CtrlTabVisible(int16_t index);
    // The SF-count options as the counts say.
    void ShowCounts();
    int16_t StageStandardFile();
    void EndStandardFile(bool written);

    typSfCntOptions m_Options{};
    std::string m_Staged;
};

// The path of the standard file in the state folder (platform/ProgramFolder.h).
std::string gfn_StandardFilePath();
