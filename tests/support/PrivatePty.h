#pragma once
// A pseudo-terminal of the test's own, named as the program's serial device in the program
// folder's Teron.ini and in the settings as start-up reads them from there: a main window
// opens its port at start, and test programs running side by side then never compete for (or
// lock each other out of) a port of the machine.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "data/app/IniFile.h"
#include "data/records/DspCtrlInf.h"

class PrivatePty {
  public:
    PrivatePty() = default;
    PrivatePty(const PrivatePty&) = delete;
    PrivatePty& operator=(const PrivatePty&) = delete;
    // The device goes with the pseudo-terminal: the settings name it no more.
    ~PrivatePty() {
        if (m_Master >= 0) {
            if (g_CommSetting.Device == m_Device) {
                g_CommSetting.Device.clear();
            }
            close(m_Master);
        }
    }

    // Opens the pseudo-terminal and writes its device into the settings file iniPath and
    // g_CommSetting; False when the machine gives none.
    bool Use(const std::string& iniPath) {
        m_Master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_Master < 0 || grantpt(m_Master) != 0 || unlockpt(m_Master) != 0) {
            return false;
        }
        const char* device = ptsname(m_Master);
        if (device == nullptr) {
            return false;
        }
        m_Device = device;
        g_CommSetting.Device = m_Device;
        return INIWriteSetting("Comm", "Device", device, iniPath) != 0;
    }

  private:
    int m_Master = -1;
    std::string m_Device;
};
