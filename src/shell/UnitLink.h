#pragma once
// What the shell asks of the unit link: starting and ending operations, the link state, and
// where the link writes the unit's answers for the options and version dialogs.
//
// The communication part of the program installs its link here. Until it does, the driver
// link below serves: it opens the serial port (operation kind 1) and offers no other
// operation, so the menu items and buttons that need one are shown disabled.
#include <array>
#include <cstdint>
#include <string>

#include "comm/CommState.h"

class ICommPort;
class ICommTimers;

// The clock text that kind 6 sends ("yyyymmddhhnnss"), under the options dialog's name.
inline std::string& g_CommTimeText = g_SendTimeText;

// The unit-clock boxes of the options dialog: year, month, day, hour and minute as texts.
class IUnitClockView {
  public:
    virtual ~IUnitClockView() = default;
    virtual void SetUnitClock(const std::array<std::string, 5>& texts) = 0;
};

// The firmware version box of the version dialog.
class IFirmwareView {
  public:
    virtual ~IFirmwareView() = default;
    virtual void SetKZVersion(const std::string& text) = 0;
};

class IUnitLink {
  public:
    virtual ~IUnitLink() = default;
    // True when the link can run operations of this kind.
    virtual bool Supports(uint8_t kind) const = 0;
    virtual void CtrlComm(uint8_t& kind, int32_t& unit) = 0;
    virtual void EndComm(uint8_t& result, std::string& insert) = 0;
    // Where answers go while a dialog is loaded; nullptr when it unloads.
    virtual void SetClockView(IUnitClockView* view) = 0;
    virtual void SetFirmwareView(IFirmwareView* view) = 0;
};

// Opens the port through the link driver g_CommDrv and nothing else.
class DriverLink : public IUnitLink {
  public:
    // The port and timers of the serial control; either may be null (no port). The driver
    // lets go of the ones they replace (clsCommDrv::Replace).
    void SetPort(ICommPort* port, ICommTimers* timers);
    ICommPort* Port() const { return m_Port; }
    bool Supports(uint8_t kind) const override { return kind == kCommInit; }
    // Kind 1 while g_CommState is 0: resets the driver, opens the port from g_CommSetting
    // and sets g_CommState to 1; when the port cannot be opened that has been reported and
    // the state stays 0. Kind 1 on an initialised link is reported as a failure.
    void CtrlComm(uint8_t& kind, int32_t& unit) override;
    void EndComm(uint8_t& result, std::string& insert) override;
    void SetClockView(IUnitClockView*) override {}
    void SetFirmwareView(IFirmwareView*) override {}

  private:
    ICommPort* m_Port = nullptr;
    ICommTimers* m_Timers = nullptr;
};

IUnitLink& gfn_UnitLink();
// Installs the link; nullptr returns to the driver link. The caller keeps ownership.
void gsb_SetUnitLink(IUnitLink* link);
DriverLink& gfn_DriverLink();

// Starts an operation of unit 1 when the link offers its kind; False when it does not.
bool gfn_StartIfOffered(uint8_t kind);
// A dialog that started an operation ends it as cancelled (result 2) when it still runs.
void gsb_CancelIfRunning(bool started, const std::string& insert);
