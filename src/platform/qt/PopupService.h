#pragma once
class QMenu;
class QWidget;

// Shows popup menus. The program shows them at the mouse pointer and runs the chosen item's
// action before Popup returns; tests install a double that picks an item from a script.
class IPopupService {
  public:
    virtual ~IPopupService() = default;
    virtual void Popup(QMenu& menu, QWidget& owner) = 0;
};

class QtPopupService : public IPopupService {
  public:
    void Popup(QMenu& menu, QWidget& owner) override;
};

IPopupService& gfn_PopupService();
// Installs a service; nullptr returns to QtPopupService. The caller keeps ownership.
void gsb_SetPopupService(IPopupService* service);
