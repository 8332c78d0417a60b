#pragma once
// Printer lists for tests: none installed, or two with the second as the default; the
// second has a driver name far longer than its label.
#include "platform/qt/AppPrinter.h"

class NoPrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return {}; }
    QString Default() const override { return {}; }
    bool Details(const QString&, typPrinterDetails&) const override { return false; }
};

class SomePrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return {"Office", "Hall"}; }
    QString Default() const override { return "Hall"; }
    bool Details(const QString& name, typPrinterDetails& details) const override {
        if (name == "Office") {
            details = {"Office Laser 5", "usb://office", "Second floor"};
            return true;
        }
        if (name == "Hall") {
            details = {QString("Hall Colour Printer Driver ").repeated(6), "ipp://hall:631",
                       "Next to the stage"};
            return true;
        }
        return false;
    }
};
