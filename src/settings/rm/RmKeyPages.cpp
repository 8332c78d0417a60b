// The key pages of the RM property window: the main unit's page laid out for the device, the
// expansion pages made as their tabs are first added, the device pictures, the name boxes and
// the tab strip's page switching.
#include <QApplication>
#include <QFile>

#include "data/app/Guard.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFault.h"
#include "platform/Twips.h"
#include "platform/qt/VbTextBox.h"
#include "settings/rm/RmKeyLayout.h"
#include "settings/rm/frmRMProperty.h"
#include "shell/CommandRegistry.h"
#include "ui/common/KeyFilters.h"

namespace {

constexpr int32_t kKeyBoxWidth = 1095;

// The inactive-title colour is given as a palette role, so it follows the widget's palette, while
// the others are fixed RGB values. Blue has no case of its own and comes from the default branch.
QString KeyColour(enmRmKeyColour c) {
    switch (c) {
        case kRmKeyRed:
            return "rgb(255,0,0)";
        case kRmKeyCyan:
            return "rgb(0,255,255)";
        case kRmKeyInactiveTitle:
            return "palette(mid)";
        default:
            return "rgb(0,0,255)";
    }
}

// The style sheet is replaced as a whole, so a button placed again for the other device keeps
// nothing of its former colour. Positions count from the button's parent, the picture label.
void PlaceButton(QPushButton* b, const typRmKeyPlace& k) {
    gfn_PlaceTwips(b, k.BtnLeft, k.BtnTop, k.BtnWidth, k.BtnHeight);
    b->setStyleSheet("QPushButton { background-color: " + KeyColour(k.Colour) +
                     "; border: 1px solid black; } QPushButton:disabled { border-color: gray; }");
}

}  // namespace

// Makes all fifteen main-page keys and the LED labels once, whatever the device; sb_RmFmVisible
// later places them and shows or hides them. The title and picture pushed here must be the first
// in their vectors, since index 0 stands for the main unit and index u for expansion unit u.
void frmRMProperty::BuildMainPage() {
    QFrame* page = m_FraBase[1];
    m_LblImgTtl.push_back(gfn_PlaceTwips(new QLabel(page), 120, 60, 1920, 660));
    m_LblImgTtl[0]->setWordWrap(true);
    // The width is provisional: sb_RmFmVisible sets it to that of the device's picture.
    m_PicBase.push_back(gfn_PlaceTwips(new QLabel(page), 2160, 0, 6375, kRmPictureHeight));
    m_PicBase[0]->setScaledContents(true);
    for (int16_t b = 0; b < 15; ++b) {
        MakeKeyControls(m_PicBase[0], b);
    }
    for (std::size_t i = 0; i < m_LblLed.size(); ++i) {
        QLabel* led = gfn_PlaceTwips(new QLabel(m_PicBase[0]), 240, 180, kKeyBoxWidth, 270);
        led->setAutoFillBackground(true);
        led->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_LblLed[i] = led;
    }
}

// Builds button and name box b as children of the picture, which therefore owns them and gives
// them its coordinates. The handlers capture b by value, and b is the box index, not the key
// number; the model converts between the two.
void frmRMProperty::MakeKeyControls(QWidget* pic, int16_t b) {
    auto* button = new QPushButton(pic);
    button->setObjectName(QString("cmdRMSW%1").arg(b));
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, b] { cmdRMSW_Click(b); });
    button->setEnabled(gfn_Commands().Has(kCmdShell, 0, kShellRmSw));
    m_CmdRMSW[static_cast<std::size_t>(b)] = button;

    auto* box = new VbTextBox(pic);
    box->setObjectName(QString("txtSWName%1").arg(b));
    box->SetWidth(kKeyBoxWidth);
    // Expansion boxes also start at 270 here; MakeExpPage raises them to 375 afterwards.
    box->SetHeight(b == 0 ? 375 : 270);
    m_TxtSWName[static_cast<std::size_t>(b)] = box;
    BoxLook(*box, false);
    box->Change = [this, box, b] {
        box->setToolTip(box->text());
        // Text put in while m_Filling is above zero came from the model. Writing it back would
        // mark the window dirty without an edit.
        if (m_Filling == 0) {
            m_Model.SetKeyName(b, box->Text());
            Changed();
        }
    };
    box->KeyPress = [box](int32_t& key) { gsb_CtrlKeyPress(*box, key); };
    box->GotFocus = [this, box, b] {
        BoxLook(*box, true);
        // A mouse press places the caret; the click that follows selects (Click below).
        if (QApplication::mouseButtons() == Qt::NoButton) {
            // Records that this box's text is already selected, so that a later click in it places
            // the caret instead of selecting everything again.
            m_SwBoxIdx = b;
            gsb_SetSel(*box);
        }
        TakeDefault();
    };
    // The first click after arriving by mouse selects the whole name; a second click in the same
    // box finds m_SwBoxIdx equal to b and leaves the caret where it was put.
    box->Click = [this, box, b] {
        if (m_SwBoxIdx != b) {
            gsb_SetSel(*box);
            m_SwBoxIdx = b;
        }
    };
    // Enter moves to the next shown name box of the same page, or to OK after the last one. On an
    // RM-6400, Enter in box 3 goes to box 5, because box 4 has no name box.
    box->KeyDown = [this, box, b](int16_t& key, int16_t) {
        if (key != 13) {
            return;
        }
        key = 0;
        BoxLook(*box, false);
        const int16_t next = m_Model.NextBox(b);
        if (next < 0) {
            OkButton()->setFocus();
        } else {
            m_TxtSWName[static_cast<std::size_t>(next)]->setFocus();
        }
    };
    // Qt delivers this focus loss before the next widget's focus gain, so resetting m_SwBoxIdx
    // cannot wipe the index the next box sets. Moving the caret to 0 brings the start of a long
    // name back into view.
    box->LostFocus = [this, box] {
        box->SetSelStart(0);
        BoxLook(*box, false);
        m_SwBoxIdx = -1;
        RestoreDefault();
    };
}

void frmRMProperty::BoxLook(VbTextBox& box, bool focused) {
    // An unfocused box shows the arrow, so that it reads as a label over the picture.
    box.setCursor(focused ? Qt::IBeamCursor : Qt::ArrowCursor);
    box.setStyleSheet(focused ? "QLineEdit { background-color: rgb(255,255,128); }"
                              : "QLineEdit { background-color: palette(window); border: 1px "
                                "solid black; }");
}

// Appends one entry each to m_FraBase, m_LblImgTtl and m_PicBase, so pages must be made in unit
// order without gaps. Unit u then has its picture at index u and its frame at u + 1, after the
// Common and main frames.
void frmRMProperty::MakeExpPage(int16_t u) {
    auto* page = new QFrame(this);
    page->setGeometry(m_FraBase[1]->geometry());
    page->setVisible(false);
    m_FraBase.push_back(page);
    QLabel* title = gfn_PlaceTwips(new QLabel(page), 120, 60, 1920, 660);
    title->setWordWrap(true);
    title->setText(QString::fromStdString(m_UnitTabCap + std::to_string(u) + m_UnitImgCap));
    m_LblImgTtl.push_back(title);
    QLabel* pic = gfn_PlaceTwips(new QLabel(page), 2160, 0, kRmExpPictureWidth, kRmPictureHeight);
    pic->setScaledContents(true);
    m_PicBase.push_back(pic);
    LoadPicture(pic, kRmExpPicture);
    for (int16_t s = 0; s < 10; ++s) {
        // Unit 1 takes boxes 15 to 24, and unit 10 takes 105 to 114, the last indexes that
        // kRmBoxCount allows.
        const auto b = static_cast<int16_t>(10 * u + 5 + s);
        MakeKeyControls(pic, b);
        const typRmKeyPlace k = gfn_RmExpPlace(s);
        PlaceButton(m_CmdRMSW[static_cast<std::size_t>(b)], k);
        VbTextBox* box = m_TxtSWName[static_cast<std::size_t>(b)];
        box->SetLeft(k.BoxLeft);
        box->SetTop(k.BoxTop);
        box->SetHeight(375);
    }
    // Tab order: the new page's buttons, then its boxes, then OK, Cancel and Apply.
    QWidget* last = m_TxtSWName[static_cast<std::size_t>(10 * u + 4)];
    // The chain starts at box 10 * u + 4, the last of the page before: 14 for unit 1, 24 for unit
    // 2. Each call links one pair, so the order of the calls is the tab order.
    for (int16_t s = 0; s < 10; ++s) {
        QWidget* b = m_CmdRMSW[static_cast<std::size_t>(10 * u + 5 + s)];
        setTabOrder(last, b);
        last = b;
    }
    for (int16_t s = 0; s < 10; ++s) {
        QWidget* b = m_TxtSWName[static_cast<std::size_t>(10 * u + 5 + s)];
        setTabOrder(last, b);
        last = b;
    }
    // Linked again for each new page, which keeps the three dialog buttons behind the newest
    // boxes.
    setTabOrder(last, OkButton());
    setTabOrder(OkButton(), CancelButton());
    setTabOrder(CancelButton(), ApplyButton());
}

void frmRMProperty::LoadPicture(QLabel* pic, const char* file) {
    const QString path = QString::fromStdString(gfn_ProgramFile(enmProgramFiles::Shipped, file));
    QPixmap image;
    if (QFile::exists(path) && image.load(path)) {
        pic->setPixmap(image);
        return;
    }
    // The compiled-in drawing stands in, so that tabs, pages and keys stay in step; the
    // missing file is reported once per window.
    pic->setPixmap(QPixmap(QString(":/rm/") + file));
    // The substitute picture is already set at this point, so the page is complete whatever the
    // reporting does.
    if (!m_PictureReported) {
        m_PictureReported = true;
        gsb_Guard("sb_CtrlTabVisible", [&] {
            throw RuntimeFault(kFaultFileNotFound, "Invalid picture: " + path.toStdString());
        });
    }
}

// Brings the tab strip in line with the unit count, then refills names and main-page layout. Tabs
// are Common, main unit and one per expansion unit: going from 2 tabs to Unit 3 runs k from 3 to 5
// and adds units 1 to 3.
void frmRMProperty::sb_CtrlTabVisible() {
    FillScope fill(m_Filling);
    const typRm& rm = m_Model.Rm();
    LoadPicture(m_PicBase[0], gfn_RmPictureFile(rm.Device));
    const auto tabs = static_cast<int16_t>(m_TabRM->count());
    const auto wanted = static_cast<int16_t>(rm.Unit + 2);
    for (int16_t k = static_cast<int16_t>(tabs + 1); k <= wanted; ++k) {
        const auto u = static_cast<int16_t>(k - 2);
        m_TabRM->addTab(QString::fromStdString(m_UnitTabCap + std::to_string(u)));
        // Index 0 is the main unit, so a vector longer than u already holds unit u's page. A unit
        // removed and added again gets its old page back.
        if (static_cast<std::size_t>(u) >= m_PicBase.size()) {
            MakeExpPage(u);
        }
    }
    // Removing from the end keeps the indexes of the remaining tabs unchanged.
    for (int16_t k = tabs; k > wanted; --k) {
        m_TabRM->removeTab(k - 1);  // the page stays for a later return of its tab
    }
    // Comes after the loop above, so that the boxes of pages just made get their names too.
    sb_SetSWNameTxt();
    sb_RmFmVisible();
}

void frmRMProperty::sb_RmFmVisible() {
    const int32_t device = m_Model.Rm().Device;
    QLabel* pic = m_PicBase[0];
    pic->resize(gfn_TwipsToPixels(gfn_RmPictureWidth(device)), pic->height());
    const auto& keys = gfn_RmMainLayout(device);
    for (std::size_t b = 0; b < keys.size(); ++b) {
        const typRmKeyPlace& k = keys[b];
        QPushButton* button = m_CmdRMSW[b];
        // A hidden key keeps its former place; it is placed again before it is next shown.
        if (k.Shown) {
            PlaceButton(button, k);
        }
        button->setVisible(k.Shown);
        VbTextBox* box = m_TxtSWName[b];
        if (k.BoxShown) {
            box->SetLeft(k.BoxLeft);
            box->SetTop(k.BoxTop);
        }
        box->setVisible(k.BoxShown);
    }
    const auto& leds = gfn_RmLedLayout(device);
    for (std::size_t i = 0; i < leds.size(); ++i) {
        QLabel* led = m_LblLed[i];
        gfn_PlaceTwips(led, leds[i].Left, leds[i].Top, kKeyBoxWidth, 270);
        led->setVisible(leds[i].Shown);
    }
}

// The key names in their boxes, on the main page and on every expansion page made.
void frmRMProperty::sb_SetSWNameTxt() {
    FillScope fill(m_Filling);
    for (std::size_t b = 0; b < m_TxtSWName.size(); ++b) {
        // Entries of pages not yet made are null.
        if (VbTextBox* box = m_TxtSWName[b]) {
            const std::string name = m_Model.KeyName(static_cast<int16_t>(b));
            // Rewriting an equal text could disturb the caret and selection of the box being typed
            // in.
            if (box->Text() != name) {
                box->SetText(name);
            }
            box->setToolTip(box->text());
        }
    }
}

// The model may refuse the tab, so the page shown is the one it returns, not the one clicked.
void frmRMProperty::tabRM_Click(int16_t tab) {
    const int16_t shown = m_Model.SelectTab(tab);
    ShowPage(shown);
}

void frmRMProperty::ShowPage(int16_t tab) {
    {
        // Setting the index can signal a tab change again; the raised count marks it as the form's
        // own doing. The block ends the scope before the pages are switched.
        FillScope fill(m_Filling);
        m_TabRM->setCurrentIndex(tab - 1);
    }
    for (std::size_t i = 0; i < m_FraBase.size(); ++i) {
        // Frames and tabs run in step: tab 1 is frame 0, and expansion unit u is tab u + 2 and
        // frame u + 1.
        m_FraBase[i]->setVisible(static_cast<int16_t>(i) == tab - 1);
    }
    m_CmdPrint->setVisible(tab != 1);
    m_CmdPrint->setEnabled(gfn_Commands().Has(kCmdShell, 0, kShellPrintSel));
}
