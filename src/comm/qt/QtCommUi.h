#pragma once
// The Qt side of the sequencer's interfaces: the communication dialog, its bar, deferred
// calls on the event loop, and the unit link the shell starts operations through.
#include <memory>

#include "comm/CommUi.h"
#include "comm/qt/frmCommDlg.h"
#include "shell/UnitLink.h"

class QtCommUi : public ICommDialog,
                 public ICommBarView,
                 public IDeferredCalls,
                 public IUnitAnswerViews {
  public:
    void Load() override;
    void ShowModal(std::function<void()> afterUnload) override;
    void Unload() override;
    void SetStepText(const std::string& text) override;
    void SetDetailText(const std::string& text) override;
    void HideCancel() override;
    void Start(const std::string& text) override;
    void Draw(const std::string& text, float fraction) override;
    void Clear() override;
    void Post(std::function<void()> work) override;
    void SetUnitClock(const std::array<std::string, 5>& texts) override;
    void SetKZVersion(const std::string& text) override;

    frmCommDlg* Dialog() const { return m_Dlg.get(); }

  private:
    std::unique_ptr<frmCommDlg> m_Dlg;
    std::function<void()> m_After;
};

// The unit link over the sequencer: opens the port (kind 1) and runs the clock set, the
// log read, the firmware version, the clock read and the five checks; the other kinds stay off
// until their dialogs and data kinds are part of the program.
class SequencerLink : public IUnitLink {
  public:
    SequencerLink();
    ~SequencerLink() override;
    // The port and timers the next initialisation attaches; the driver lets go of the ones
    // they replace (clsCommDrv::Replace).
    void SetPort(ICommPort* port, ICommTimers* timers);
    // The project host of the upload (CommUi.h); the caller keeps ownership.
    void SetProjectHost(ICommProjectHost* host);
    bool Supports(uint8_t kind) const override;
    void CtrlComm(uint8_t& kind, int32_t& unit) override;
    void EndComm(uint8_t& result, std::string& insert) override;
    // The options and version dialogs take the unit's answers while they are open.
    void SetClockView(IUnitClockView* view) override;
    void SetFirmwareView(IFirmwareView* view) override;
    QtCommUi& Ui() { return m_Ui; }
    IUnitClockView* ClockView() const;
    IFirmwareView* FirmwareView() const;

  private:
    QtCommUi m_Ui;
};
