#pragma once
#include <QObject>
#include <memory>

#include "ui/common/ControlCaption.h"
#include "ui/common/GridPopup.h"

class QMenu;
class QWidget;

// The grid popup menu mnuGrid that the main window owns: the item array mnuGridSub
// (Copy, Cut, Clear, Paste, separator, Undo). The main window captions the items from its
// caption table; a click stores the item's action code in g_PopupAction and records it in
// the shared state (gsb_CtrlGridMenu). While it lives it is the menu the grid routines use.
class clsGridMenu : public QObject, public IGridMenu {
    Q_OBJECT
  public:
    explicit clsGridMenu(QObject* parent = nullptr);
    ~clsGridMenu() override;

    QMenu& mnuGrid() { return *m_Menu; }
    // The items, for the caption setters.
    const typCtlArray& mnuGridSub() const { return m_Items; }
    void mnuGridSub_Click(int16_t index);

    void SetItemEnabled(int16_t item, bool enabled) override;
    // Shows the menu for a dialog through the popup service.
    void Show(QWidget& owner);

  private:
    std::unique_ptr<QMenu> m_Menu;
    typCtlArray m_Items;
};

// The grid menu the main window has loaded, or nullptr.
clsGridMenu* gfn_LoadedGridMenu();
