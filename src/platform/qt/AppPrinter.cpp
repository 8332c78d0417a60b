#include "platform/qt/AppPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include "data/app/Guard.h"
#include "platform/SeamRegistry.h"

namespace {

class SystemPrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return QPrinterInfo::availablePrinterNames(); }
    QString Default() const override { return QPrinterInfo::defaultPrinterName(); }
    bool Details(const QString& name, typPrinterDetails& details) const override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) {
            return false;
        }
        details = {info.makeAndModel(), info.location(), info.description()};
        return true;
    }
};

const IPrinterList* s_List = nullptr;

// The program lists the system's printers; tests put a list of their own here.
const SeamDecl kPrinterListSeam{
    kSeamAtStart, {"gsb_SetPrinterList", "gfn_PrinterList", "gfn_InstalledPrinterList"}, [] {
        return s_List == nullptr;
    }};

const IPrinterList& List() {
    static SystemPrinters system;
    return s_List != nullptr ? *s_List : system;
}

// The system's default printer when it is installed, else the first installed one.
QString DefaultOf(const QStringList& names) {
    const QString name = List().Default();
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
    return !set.isEmpty() && names.contains(set) ? set : DefaultOf(names);
}

QPrinter& gfn_AppPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

const IPrinterList* gfn_InstalledPrinterList() {
    return s_List;
}

void gsb_SetPrinterList(const IPrinterList* list) {
    s_List = list;
}

int16_t gfn_SetPrinterProperties(int32_t, int32_t orientation) {
    return gfn_Guard("gfn_SetPrinterProperties", int16_t{0}, [&]() -> int16_t {
        const QStringList names = List().Installed();
        if (names.isEmpty()) {
            return 0;
        }
        QPrinter& printer = gfn_AppPrinter();
        printer.setPrinterName(DefaultOf(names));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCopyCount(1);
        printer.setPageOrientation(orientation == 1 ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
        return -1;
    });
}
