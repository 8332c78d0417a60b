#include "ui/common/GridMenu.h"

#include <QAction>
#include <QMenu>
#include <array>

#include "platform/RuntimeFault.h"
#include "platform/Seam.h"
#include "platform/qt/PopupService.h"

namespace {

constexpr int16_t kSeparatorItem = 4;

// Design-time captions; the main window sets the run-time ones.
const std::array<QString, 6> kItemCaptions = {QStringLiteral("\uFF7A\uFF8B\uFF9F\uFF70"),
                                              QStringLiteral("\u5207\u308A\u53D6\u308A"),
                                              QStringLiteral("\uFF78\uFF98\uFF71"),
                                              QStringLiteral("\u8CBC\u308A\u4ED8\u3051"),
                                              QString(),
                                              QStringLiteral("\u5143\u306B\u623B\u3059")};

// Items 0 to 3 act with their own index, item 5 (Undo) with 4.
int16_t fn_ActionOf(int16_t item) {
    return item == 5 ? static_cast<int16_t>(kGridUndo) : item;
}

// The main window's grid menu, as the list dialogs pop it up.
clsSeam<clsGridMenu*> g_LoadedGridMenu{kSeamAtStart, {"gfn_LoadedGridMenu"}};

}  // namespace

clsGridMenu* gfn_LoadedGridMenu() {
    return g_LoadedGridMenu.Get();
}

clsGridMenu::clsGridMenu(QObject* parent) : QObject(parent), m_Menu(std::make_unique<QMenu>()) {
    m_Menu->setObjectName(QStringLiteral("mnuGrid"));
    for (size_t i = 0; i < kItemCaptions.size(); ++i) {
        const auto index = static_cast<int16_t>(i);
        // The separator keeps its index in the item array but has no text: a separator
        // action with a text is drawn as a line with that text beside it.
        QAction* item =
            index == kSeparatorItem ? m_Menu->addSeparator() : m_Menu->addAction(kItemCaptions[i]);
        item->setObjectName(QStringLiteral("mnuGridSub%1").arg(i));
        if (index != kSeparatorItem) {
            connect(item, &QAction::triggered, this, [this, index] { mnuGridSub_Click(index); });
        }
        m_Items.push_back(item);
    }
    gsb_SetGridMenuItems(this);
    g_LoadedGridMenu.Fill(this);
}

clsGridMenu::~clsGridMenu() {
    gsb_SetGridMenuItems(nullptr);
    g_LoadedGridMenu.Fill(nullptr);
}

void clsGridMenu::mnuGridSub_Click(int16_t index) {
    g_PopupAction = fn_ActionOf(index);
    gsb_CtrlGridMenu(g_PopupAction);
}

void clsGridMenu::SetItemEnabled(int16_t item, bool enabled) {
    static_cast<QAction*>(gfn_CtlArrayElement(m_Items, item))->setEnabled(enabled);
}

void clsGridMenu::Show(QWidget& owner) {
    gfn_PopupService().Popup(*m_Menu, owner);
}
