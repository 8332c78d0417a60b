#include "platform/qt/AppPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include "data/app/Guard.h"

namespace {

class SystemPrinters : public IPrinterList {
  public:
    QStringList Installed() const override { return QPrinterInfo::availablePrinterNames(); }
    QString Default() const override { return QPrinterInfo::defaultPrinterName(); }
};

const IPrinterList* s_List = nullptr;

const IPrinterList& List() {
    static SystemPrinters system;
    return s_List != nullptr ? *s_List : system;
}

}  // namespace

QPrinter& gfn_AppPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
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
        QString name = List().Default();
        if (name.isEmpty() || !names.contains(name)) {
            name = names.front();
        }
        QPrinter& printer = gfn_AppPrinter();
        printer.setPrinterName(name);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCopyCount(1);
        printer.setPageOrientation(orientation == 1 ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
        return -1;
    });
}
