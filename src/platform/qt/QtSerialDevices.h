#pragma once
// The machine's serial devices as Qt's serial port module finds them: built-in ports that
// have hardware behind them, USB adapters (ttyUSB*, ttyACM*) and the like.
#include "platform/SerialDevices.h"

class QtSerialDevices : public ISerialDevices {
  public:
    std::vector<typSerialDevice> Devices() const override;
};
