#pragma once
// A run-time failure with the number and description that the failure report shows.
// Every procedure that can fail throws this (or any std::exception) and a guard at the
// procedure's edge turns it into the common failure report.
#include <stdexcept>
#include <string>

enum enmFaultNo : int {
    kFaultOverflow = 6,
    kFaultOutOfMemory = 7,
    kFaultSubscript = 9,
    kFaultTypeMismatch = 13,
    kFaultInternal = 51,
    kFaultFileNotFound = 53,
    kFaultFileIo = 57,
    kFaultInvalidNull = 94,
    kFaultNoCurrentRecord = 3021,
    kFaultItemNotFound = 3265,
};

class RuntimeFault : public std::runtime_error {
  public:
    RuntimeFault(int number, const std::string& description)
        : std::runtime_error(description), m_Number(number) {}
    int Number() const { return m_Number; }

  private:
    int m_Number;
};
