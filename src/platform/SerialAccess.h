#pragma once
// Whether this user may use a serial device at all. On Linux a serial port belongs to the
// group dialout: a user outside it is refused every opening (EACCES), whatever the port's
// settings, until an administrator adds them to the group and they log in again.
#include <string>

// True when the system refuses this user the device at path for want of permission; false
// when it opens, or fails for another reason (missing, busy), which its opening reports.
// The device is opened without becoming the controlling terminal and without waiting, and is
// closed again at once.
bool gfn_SerialAccessRefused(const std::string& path);

// The login name of this process's user, as an administrator names them to adduser.
std::string gfn_LoginName();
