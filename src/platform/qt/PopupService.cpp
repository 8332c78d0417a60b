#include "platform/qt/PopupService.h"

#include <QCursor>
#include <QMenu>

#include "platform/SeamRegistry.h"

namespace {
IPopupService* g_PopupService = nullptr;

// The program keeps the Qt menus; tests answer the popups themselves.
const SeamDecl kPopupSeam{kSeamAtStart, {"gsb_SetPopupService", "gfn_PopupService"}, [] {
                              return g_PopupService == nullptr;
                          }};
}  // namespace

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
