#pragma once
// Where the sequencer reaches the user. The protocol core shows nothing itself: the
// communication dialog, the check dialogs, the dialogs that receive the unit's answers and
// the deferred end of an operation are interfaces, installed by the Qt side and by tests.
//
// An operation with the dialog, step by step: gsb_CtrlComm loads the dialog (hidden; it
// holds the link timers), sends the first text and, for kinds 2 to 7, asks the dialog to
// show modally and hands over what must run once it has gone (the reload after an upload).
// Notices drive the steps; an upload or a history-log read that succeeded stores what it
// received before it ends, so that its result message never stands over rows the file does
// not hold yet. The end resets the operation at once and posts one deferred step: the result
// message, the unloading of the dialog and an error's log line, in that order. Unloading
// runs the after-dialog work.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "data/records/CnfgChkInf.h"

// The communication dialog as the sequencer uses it.
class ICommDialog {
  public:
    virtual ~ICommDialog() = default;
    // Loads the dialog without showing it.
    virtual void Load() = 0;
    // Shows the loaded dialog modally; afterUnload runs once it has been unloaded.
    virtual void ShowModal(std::function<void()> afterUnload) = 0;
    virtual void Unload() = 0;
    virtual void SetStepText(const std::string& text) = 0;
    virtual void SetDetailText(const std::string& text) = 0;
    virtual void HideCancel() = 0;
};

// The percent bar of the communication dialog.
class ICommBarView {
  public:
    virtual ~ICommBarView() = default;
    // Shows the frame of the bar with text over an empty bar.
    virtual void Start(const std::string& text) = 0;
    // Draws text with the filled part at fraction of the width.
    virtual void Draw(const std::string& text, float fraction) = 0;
    // Clears and hides the bar.
    virtual void Clear() = 0;
};

// The check dialogs' side of the checks.
class ICheckDisplay {
  public:
    virtual ~ICheckDisplay() = default;
    virtual void SetComment(const std::string& text) = 0;
    virtual void gsb_StrGenChk() = 0;
    virtual void gsb_StrSvChk() = 0;
    virtual void gsb_StrCnctChk() = 0;
    virtual void gsb_EndSvIni() = 0;
    virtual void gsb_EndGenChk() = 0;
    virtual void gsb_EndSvChk() = 0;
    virtual void gsb_EndCnfgChk() = 0;
    virtual void gsb_EndCnctChk() = 0;
    virtual void UnloadSvIni() = 0;
    // frmSvIni.lblState(index).
    virtual void SetSvIniState(int index, const std::string& text) = 0;
    // A cell of a result grid, named as the check dialogs name it ("msgRM", "msgAmp" with
    // its index k, ...).
    virtual void SetCell(const std::string& grid, int k, int row, int col,
                         const std::string& text) = 0;

    // The configuration check's grids: grid g is 0 msgRM, 1 msgKZ, 2 msgSF. The writers put
    // the code texts of a set of records into one column; the markers colour one differing
    // row; gsb_ClrResult takes the marks off the grids of a mask (1 msgRM, 2 msgKZ, 4 msgSF).
    virtual void gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col) = 0;
    virtual void gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col) = 0;
    virtual void gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col) = 0;
    virtual void gsb_ClrResult(int mask) = 0;
    virtual void gsb_SetDiffCellRm(int row) = 0;
    virtual void gsb_SetDiffCellKz(int row) = 0;
    virtual void gsb_SetDiffCellSf(int row) = 0;
    virtual void SetCnfgGridVisible(int grid, bool visible) = 0;
    // Shows lblRes(grid) and lblDiffCnt(grid) with the number of differing rows.
    virtual void ShowDiffCount(int grid, int count) = 0;
};

// The dialogs that receive the unit's answers.
class IUnitAnswerViews {
  public:
    virtual ~IUnitAnswerViews() = default;
    // Year, month, day, hour and minute of the unit clock.
    virtual void SetUnitClock(const std::array<std::string, 5>& texts) = 0;
    virtual void SetKZVersion(const std::string& text) = 0;
};

// The project around an upload: reading and drawing it again after success (the upload
// stored, before its result is shown), reopening it otherwise.
class ICommProjectHost {
  public:
    virtual ~ICommProjectHost() = default;
    virtual void ReloadAfterUpload() = 0;
    virtual void ReopenProject() = 0;
    // The end of an upload that failed or was cancelled, after the rollback.
    virtual void ReopenAfterFailedUpload() { ReopenProject(); }
    // The end of the upload told in the host's own words, in place of the operation's message
    // (result with its inserts, as the end would show it): true when the host has said it,
    // or has nothing to say; false for the operation's own message. An upload run for another
    // purpose (a comparison with the unit) speaks of that purpose, not of an upload.
    virtual bool ShowUploadEnd(uint8_t /*result*/, const std::string& /*insert*/,
                               const std::string& /*insert2*/) {
        return false;
    }
};

// Runs work after the current event has been handled.
class IDeferredCalls {
  public:
    virtual ~IDeferredCalls() = default;
    virtual void Post(std::function<void()> work) = 0;
};

struct typCommUi {
    ICommDialog* Dialog = nullptr;
    ICommBarView* Bar = nullptr;
    ICheckDisplay* Checks = nullptr;
    IUnitAnswerViews* Answers = nullptr;
    ICommProjectHost* Project = nullptr;
    IDeferredCalls* Deferred = nullptr;
};

// The installed interfaces; any may be null (nothing is shown there, and without a
// deferred executor the deferred step runs at once).
typCommUi& gfn_CommUi();
