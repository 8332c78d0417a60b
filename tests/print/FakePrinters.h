#pragma once
// Printer lists for tests: none installed, or two with the second as the default.
#include "platform/qt/AppPrinter.h"

class NoPrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return {}; }
    QString Default() const override { return {}; }
};

class SomePrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return {"Office", "Hall"}; }
    QString Default() const override { return "Hall"; }
};
