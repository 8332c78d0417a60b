/*
 * Keeps one QPrinter for the whole process and looks up printer names through a list that can be
 * replaced. List reads the seam at each call, so a newly set list counts from the next lookup.
 * Both the current name and the set-up fall back on DefaultOf.
 */
#include "platform/qt/AppPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include "data/app/Guard.h"
#include "platform/Seam.h"

namespace {

class SystemPrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return QPrinterInfo::availablePrinterNames(); }
    QString Default() const override { return QPrinterInfo::defaultPrinterName(); }
    bool Details(const QString& name, typPrinterDetails& details) const override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        // For an unknown name details keeps whatever the caller had in it.
        if (info.isNull()) {
            return false;
        }
        details = {info.makeAndModel(), info.location(), info.description()};
        return true;
    }
};

// The program lists the system's printers; tests put a list of their own here.
clsSeam<const IPrinterList*> s_List{
    kSeamAtStart,
    {"gsb_SetPrinterList", "gfn_PrinterList", "gfn_InstalledPrinterList"},
    [](const IPrinterList* const& list) { return list == nullptr; }};

// A list that was set is returned by reference, so it must outlive its use here.
const IPrinterList& List() {
    static SystemPrinters system;
    return s_List.Get() != nullptr ? *s_List.Get() : system;
}

// The system's default printer when it is installed, else the first installed one.
QString DefaultOf(const QStringList& names) {
    const QString name = List().Default();
    // A default that is not among the names is passed over: names A and B with default C give A.
    if (!name.isEmpty() && names.contains(name)) {
        return name;
    }
    return names.isEmpty() ? QString() : names.front();
}

}  // namespace

const IPrinterList& gfn_PrinterList() {
    return List();
}

QString gfn_CurrentPrinterName() {
    const QStringList names = List().Installed();
    const QString set = gfn_AppPrinter().printerName();
    // A printer set earlier that is no longer installed does not count, and the default takes its
    // place.
    return !set.isEmpty() && names.contains(set) ? set : DefaultOf(names);
}

QPrinter& gfn_AppPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

const IPrinterList* gfn_InstalledPrinterList() {
    return s_List.Get();
}

void gsb_SetPrinterList(const IPrinterList* list) {
    s_List.Fill(list);
}

int16_t gfn_SetPrinterProperties(int32_t, int32_t orientation) {
    return gfn_Guard("gfn_SetPrinterProperties", int16_t{0}, [&]() -> int16_t {
        const QStringList names = List().Installed();
        // Leaves the application's printer unchanged when nothing is installed.
        if (names.isEmpty()) {
            return 0;
        }
        QPrinter& printer = gfn_AppPrinter();
        // Chooses the default anew at each call, replacing a printer set on this object before.
        printer.setPrinterName(DefaultOf(names));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCopyCount(1);
        // Any value other than 1 gives landscape, not just 2.
        printer.setPageOrientation(orientation == 1 ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
        return -1;
    });
}
