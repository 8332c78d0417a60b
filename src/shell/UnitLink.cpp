/*
 * Holds the one link through which the shell starts and ends unit operations, with a driver link
 * as the default that can only open the serial port. Callers get whichever link is installed from
 * gfn_UnitLink, and installing nullptr brings the default back. g_CommState ties the calls
 * together: CtrlComm needs it at 0 and sets it to 1 once the port is open, and the cancel helper
 * reads it to see whether to end an operation.
 */
#include "shell/UnitLink.h"

#include "comm/clsCommDrv.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"
#include "platform/Seam.h"

void DriverLink::SetPort(ICommPort* port, ICommTimers* timers) {
    // Replace needs the old pair, so it runs before the members are overwritten.
    g_CommDrv.Replace(m_Port, m_Timers, port, timers);
    m_Port = port;
    m_Timers = timers;
}

void DriverLink::CtrlComm(uint8_t& kind, int32_t& /*unit*/) {
    gsb_Guard("gsb_CtrlComm", [&] {
        if (kind != kCommInit) {
            throw RuntimeFault(kFaultInternal, "This unit operation is not available.");
        }
        if (g_CommState != 0) {
            throw RuntimeFault(kFaultPortOpen, "The serial link is initialised already.");
        }
        g_CommDrv.Attach(m_Port, m_Timers, nullptr, nullptr);
        g_CommDrv.InitData(kind);
        // InitMSComm reports a port that cannot be opened itself.
        if (g_CommDrv.InitMSComm() == kTrue) {
            g_CommState = 1;
        }
    });
}

void DriverLink::EndComm(uint8_t& /*result*/, std::string& /*insert*/) {
    g_CommDrv.InitData(0);
    // A state of 0 stays 0, so a port that was never opened does not become marked as initialised.
    if (g_CommState != 0) {
        g_CommState = 1;
    }
}

namespace {
// The main window gives the driver link its serial port.
clsSeam<DriverLink> g_Driver{kSeamAtStart,
                             {"DriverLink::SetPort", "gfn_DriverLink"},
                             [](const DriverLink& d) { return d.Port() != nullptr; }};
// The main window installs the sequencer's link.
clsSeam<IUnitLink*> g_Link{kSeamAtStart,
                           {"gsb_SetUnitLink", "gfn_UnitLink"},
                           &g_Driver.Edit(),
                           [](IUnitLink* const& link) { return link != &g_Driver.Get(); }};

}  // namespace

IUnitLink& gfn_UnitLink() {
    return *g_Link.Get();
}

void gsb_SetUnitLink(IUnitLink* link) {
    g_Link.Fill(link != nullptr ? link : &g_Driver.Edit());
}

DriverLink& gfn_DriverLink() {
    return g_Driver.Edit();
}

bool gfn_StartIfOffered(uint8_t kind) {
    if (!gfn_UnitLink().Supports(kind)) {
        return false;
    }
    int32_t unit = 1;
    gfn_UnitLink().CtrlComm(kind, unit);
    // True says the kind was offered, not that it succeeded: a port that fails to open still gives
    // true.
    return true;
}

void gsb_CancelIfRunning(bool started, const std::string& insert) {
    if (started && g_CommState != 1) {
        uint8_t result = 2;
        std::string text = insert;
        gfn_UnitLink().EndComm(result, text);
    }
}
