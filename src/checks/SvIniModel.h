#pragma once
// The supervision initialisation dialog (frmSvIni) without its widgets: eight SF state rows,
// Start and Cancel, and the variant the connection check opens, which starts once by itself,
// has no buttons, is 500 twips shorter and is unloaded by the end of its operation.
#include <array>
#include <functional>
#include <string>

#include "checks/CheckDialog.h"

class SvIniModel : public CheckDialog {
  public:
    static constexpr int32_t kWidth = 5460;
    static constexpr int32_t kHeight = 4155;

    SvIniModel();

    // Form_Load: data (tick count 1, blink 0, auto start off) and controls.
    void Load();
    // Form_Activate: the connection check's variant starts itself the first time.
    void Activate();
    // cmdStart_Click.
    void Start();
    void End() override;

    // lblState(index), from the result parser.
    void SetState(int index, const std::string& text);
    // The end of an operation the connection check started unloads the dialog.
    void RequestUnload();

    std::array<std::string, 8> States;
    typCheckButton cmdStart, cmdCancel;
    // cmdOK lies under cmdStart and is never shown.
    typCheckButton cmdOK{true, false};
    int32_t Height = kHeight;
    bool AutoStarted = false;
    // Closes the form (set by the form).
    std::function<void()> OnUnload;
};
