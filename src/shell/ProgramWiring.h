#pragma once
// What the program installs before its main window is made: the message presenter (the Qt
// boxes, or the recorder that the test hook names), the report presenter, the diagram host
// and the list of the machine's serial devices. The main window's constructor installs the rest
// (the unit link, the file dialog, the status bar and its progress sink, the BGM upkeep, the
// commands of every dialog). main.cpp starts the program through this class, and so does the test
// of the program's wiring: the test sees exactly what the program installs.
//
//     ProgramWiring wiring;          // presenters and diagram host in place
//     frmMain window;                // the window's own ports and commands
//     window.Load();
//
// The destructor takes back what the constructor installed; the window goes first.
#include <memory>

#include "diagram/view/DgmHost.h"
#include "platform/qt/QtMessagePresenter.h"
#include "platform/qt/QtSerialDevices.h"

class ProgramWiring {
  public:
    ProgramWiring();
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    DgmHost& Diagram() { return m_Diagram; }

  private:
    QtMessagePresenter m_Boxes;
    std::unique_ptr<IMessagePresenter> m_Recorder;
    DgmHost m_Diagram;
    QtSerialDevices m_SerialDevices;
};
