/*
 * Routes popups to the installed service, or to a built-in Qt one when none is set.
 */
#include "platform/qt/PopupService.h"

#include <QCursor>
#include <QMenu>

#include "platform/Seam.h"

namespace {
// The program keeps the Qt menus; tests answer the popups themselves.
clsSeam<IPopupService*> g_PopupService{kSeamAtStart,
                                       {"gsb_SetPopupService", "gfn_PopupService"},
                                       [](IPopupService* const& s) { return s == nullptr; }};
}  // namespace

void QtPopupService::Popup(QMenu& menu, QWidget&) {
    // exec blocks until the menu closes, and a chosen action is triggered before it returns.
    menu.exec(QCursor::pos());
}

IPopupService& gfn_PopupService() {
    static QtPopupService qtService;
    // Looked up at each call, so callers should not keep the reference across a change of service.
    return g_PopupService.Get() != nullptr ? *g_PopupService.Get() : qtService;
}

void gsb_SetPopupService(IPopupService* service) {
    g_PopupService.Fill(service);
}
