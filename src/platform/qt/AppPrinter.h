#pragma once
// The application's one printer. Reports print from their preview through it; the printer
// set-up changes only this object, never the system printer's own defaults, so nothing of
// it outlives the program.
#include <QPrinter>
#include <QStringList>
#include <cstdint>

QPrinter& gfn_AppPrinter();

// What the system says of one printer: its driver (make and model), port (location) and
// comment (description).
struct typPrinterDetails {
    QString Driver;
    QString Port;
    QString Comment;
};

// The installed printers, behind an interface so that tests can pretend none or some.
class IPrinterList {
  public:
    virtual ~IPrinterList() = default;
    virtual QStringList Installed() const = 0;
    // The system's default printer, or empty.
    virtual QString Default() const = 0;
    // The details of an installed printer; false when there is no printer of that name.
    virtual bool Details(const QString& name, typPrinterDetails& details) const = 0;
};

// The list in use: the system's, or the one a test set.
const IPrinterList& gfn_PrinterList();

// The printer reports go to: the application printer's once it is set up, else the
// system's default; empty when none is installed.
QString gfn_CurrentPrinterName();

// nullptr restores the system's list.
void gsb_SetPrinterList(const IPrinterList* list);
// The list installed in place of the system's printers, nullptr when none is.
const IPrinterList* gfn_InstalledPrinterList();

// Sets A4, one copy and the orientation (1 portrait, 2 landscape) on the application's
// printer, which it points at the default printer (or the first installed one). True (-1)
// when a printer is installed, False (0) when there is none. The window handle is unused.
int16_t gfn_SetPrinterProperties(int32_t hwnd, int32_t orientation);
