#pragma once
// What the two dialogs that size a new project share: the system information dialog of File,
// New (frmSystemInf) and its variant with editable unit counts (frmProperty). Both start
// from new-project defaults, keep the working records of the writer (SystemInfWriter.h) with
// their three change flags, and close the same way: Apply writes and rebuilds the diagram
// when the counts changed, OK writes what Apply has not, Cancel, Esc and the close box write
// nothing. The result is left in g_DlgResult: -3 nothing written, 0 written (Apply, or OK
// without changed counts), -4 written by OK with changed counts (whoever showed the dialog
// rebuilds the diagram). A failed write keeps the dialog open with the result it had.
//
// Example: a derived dialog's constructor calls Form_Load(), which loads the captions, fills
// the controls with the defaults (InitNewProjectControls) and calls its LayOut(); its option
// handlers call MarkChanged(work.CntChanged) while the busy guard is even.
#include "shell/lifecycle/SystemInfForm.h"
#include "shell/lifecycle/SystemInfWriter.h"

class SystemInfDialog : public SystemInfForm {
    Q_OBJECT
  public:
    explicit SystemInfDialog(QWidget* parent);

    const typSystemInfWork& Work() const { return m_Work; }
    int CurrentTab() const { return m_CurTab; }

    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    // The load: busy guard 1 and result -3, captions, InitNewProjectControls, LayOut, the
    // working records reset with all three flags set, and Apply enabled.
    void Form_Load();
    // The layout of the derived dialog, by g_NewForUpload.
    virtual void LayOut() = 0;
    // After the working records were reset at load.
    virtual void WorkReset() {}
    // Writes the controls through the writer: 0 when it stood.
    virtual int16_t WriteWork(const typSystemInfInput& input);
    // A tab was chosen (1-based): the options of a unit page are enabled below the unit's
    // maximum and its frame is enabled.
    virtual void tabSystemInf_Click(int tab);
    // Enables the SF-count options of a unit page below the unit's maximum, disables the rest.
    static void sb_CtrlSFCntOptEnabled(int16_t max, VbOptionArray& options);
    // Enables the frames of the page of a tab (1-based): a unit page's SF-count frame.
    virtual void sb_CtrlSFCntFraEnabled(int tab);

    void MarkChanged(bool& flag);
    bool Busy() const { return (m_Suppress & 1) != 0; }

    static constexpr int16_t kLoading = 1;
    static constexpr int16_t kSettingOptions = 3;

    typSystemInfWork m_Work;
    int16_t m_Suppress = 0;
    int m_CurTab = 1;

  private:
    void InitNewProjectControls();
    bool sb_CtrlUpdate();
    void ReadSlots();
};
