#include "platform/qt/PopupService.h"

#include <QCursor>
#include <QMenu>

namespace {
IPopupService* g_PopupService = nullptr;
}

void QtPopupService::Popup(QMenu& menu, QWidget&) {
    menu.exec(QCursor::pos());
}

IPopupService& gfn_PopupService() {
    static QtPopupService qtService;
    return g_PopupService != nullptr ? *g_PopupService : qtService;
}

void gsb_SetPopupService(IPopupService* service) {
    g_PopupService = service;
}
