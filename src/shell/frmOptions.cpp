#include "shell/frmOptions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <utility>
#include <vector>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/Clock.h"
#include "platform/SerialDevices.h"
#include "platform/Twips.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/PageTurn.h"
#include "ui/common/TimePartRefusal.h"

namespace {

constexpr int16_t kKeyUp = 38;
constexpr int16_t kKeyDown = 40;

constexpr std::array<int, 5> kBoxLeft = {120, 960, 1800, 2640, 3480};
// The year box is 60 twips wider than designed so that its four digits fit; its spin button
// follows it.
constexpr std::array<int, 5> kBoxWidth = {540, 480, 480, 540, 495};
// List positions on the communication page, in the order port, baud rate, stop bits, parity.
constexpr std::array<int, 4> kListTop = {300, 800, 1800, 1300};
constexpr std::array<const char*, 4> kListNames = {"cmbPort", "cmbBaudRate", "cmbStopBit",
                                                   "cmbParityChk"};

}  // namespace

frmOptions::frmOptions(QWidget* parent, std::string deviceInUse)
    : VbDialog(parent), m_DeviceInUse(std::move(deviceInUse)) {
    setObjectName("frmOptions");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(4890), gfn_TwipsToPixels(5205));
    m_Tabs = new QTabBar(this);
    m_Tabs->setObjectName("tabOptions");
    m_Tabs->addTab("Clock");
    m_Tabs->addTab("Communication");
    m_Tabs->setGeometry(gfn_TwipsRect(120, 120, 4635, 480));
    const std::array<QRect, 2> pages = {gfn_TwipsRect(240, 600, 4335, 3855),
                                        gfn_TwipsRect(240, 600, 4215, 3735)};
    for (size_t i = 0; i < 2; ++i) {
        m_Pages[i] = new QWidget(this);
        m_Pages[i]->setObjectName(QString("picBase_%1").arg(i));
        m_Pages[i]->setGeometry(pages[i]);
        m_Pages[i]->hide();
    }
    const std::array<QRect, 3> frames = {gfn_TwipsRect(0, 240, 4320, 1095),
                                         gfn_TwipsRect(0, 1800, 4320, 1005),
                                         gfn_TwipsRect(0, 0, 4125, 2295)};
    for (size_t i = 0; i < 3; ++i) {
        m_Frames[i] = new QGroupBox(m_Pages[i < 2 ? 0 : 1]);
        m_Frames[i]->setObjectName(QString("fraOptions_%1").arg(i));
        m_Frames[i]->setGeometry(frames[i]);
    }
    for (size_t i = 0; i < m_Labels.size(); ++i) {
        QWidget* frame = m_Frames[i < 5 ? 0 : (i < 10 ? 1 : 2)];
        m_Labels[i] = new QLabel(frame);
        m_Labels[i]->setObjectName(QString("lblOptions_%1").arg(i));
        if (i < 10) {
            m_Labels[i]->setGeometry(gfn_TwipsRect(kBoxLeft[i % 5], 240, 700, 240));
        } else {
            m_Labels[i]->setGeometry(
                gfn_TwipsRect(240, 300 + 500 * static_cast<int>(i - 10), 1300, 315));
        }
    }
    for (size_t i = 0; i < 5; ++i) {
        m_Text1[i] = new QLineEdit(m_Frames[0]);
        m_Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        m_Text1[i]->setReadOnly(true);
        m_Text1[i]->setGeometry(gfn_TwipsRect(kBoxLeft[i], 480, 495, 270));

        auto* box = new VbTextBox(m_Frames[1]);
        static constexpr std::array<const char*, 5> names = {"txtYear", "txtMonth", "txtDay",
                                                             "txtHour", "txtMinute"};
        box->setObjectName(names[i]);
        box->setGeometry(gfn_TwipsRect(kBoxLeft[i], 480, kBoxWidth[i], 270));
        box->SetNumberField(true);
        m_SetBoxes[i] = box;
        for (int s = 0; s < 2; ++s) {
            auto* spin = new QToolButton(m_Frames[1]);
            spin->setArrowType(s == 0 ? Qt::UpArrow : Qt::DownArrow);
            // The arrows belong to their box, which is one Tab stop; Up and Down in the box
            // step it as they do.
            spin->setFocusPolicy(Qt::NoFocus);
            spin->setGeometry(gfn_TwipsToPixels(kBoxLeft[i] + kBoxWidth[i]),
                              gfn_TwipsToPixels(480 + 135 * s), gfn_TwipsToPixels(180),
                              gfn_TwipsToPixels(135));
            m_Spins[i][static_cast<size_t>(s)] = spin;
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        m_Lists[i] = new VbComboBox(m_Frames[2]);
        m_Lists[i]->setObjectName(kListNames[i]);
        m_Lists[i]->setGeometry(gfn_TwipsRect(1680, kListTop[i], 2295, 315));
        if (i != kListPort) {
            // Shown, not chosen: the list is locked and its field has the button face inside
            // a sunken frame, so it does not look like a list waiting for a choice. The style
            // draws a list as a raised button whatever its palette says, and a style sheet
            // colours the field only together with a border of its own.
            m_Lists[i]->SetLocked(true);
            m_Lists[i]->setStyleSheet(
                "QComboBox { background: palette(button); border: 1px inset palette(dark); "
                "padding-left: 3px; }");
        }
    }
    auto button = [this](const char* name, QRect place) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };
    m_Send = button("cmdSend", gfn_TwipsRect(3120, 3240, 1215, 375));
    m_Send->setParent(m_Pages[0]);
    m_Ok = button("cmdOK", gfn_TwipsRect(720, 4680, 1215, 375));
    m_Cancel = button("cmdCancel", gfn_TwipsRect(2070, 4680, 1215, 375));
    m_Apply = button("cmdApply", gfn_TwipsRect(3420, 4680, 1215, 375));
    SetDefaultButton(m_Ok);
    SetCancelButton(m_Cancel);

    // Events.
    connect(m_Tabs, &QTabBar::currentChanged, this, [this](int tab) {
        gsb_Guard("tabOptions_Click", [&] {
            for (size_t i = 0; i < m_Pages.size(); ++i) {
                m_Pages[i]->setVisible(static_cast<int>(i) == tab);
            }
        });
    });
    for (size_t i = 0; i < 4; ++i) {
        m_Lists[i]->Click = [this, i] {
            gsb_Guard(kListNames[i], [&] {
                if (m_State == 1) {
                    return;
                }
                m_Model.ListClick(static_cast<int16_t>(i), m_Lists[i]->ListIndex());
                Mirror();
            });
        };
    }
    for (size_t i = 0; i < 5; ++i) {
        const auto box = static_cast<int16_t>(i);
        VbTextBox* text = m_SetBoxes[i];
        text->KeyPress = [](int32_t& key) {
            if (!OptionsModel::KeyAllowed(key)) {
                key = 0;
            }
        };
        text->KeyDown = [this, box, text](int16_t& code, int16_t) {
            if (code == 13 && box < kBoxMinute) {
                m_SetBoxes[static_cast<size_t>(box + 1)]->setFocus();
            } else if (code == kKeyUp || code == kKeyDown) {
                gsb_Guard("Change", [&] { ShowBoxes(m_Model.Spin(box, code == kKeyUp ? 1 : -1)); });
                text->selectAll();
                code = 0;
            }
        };
        text->Change = [this, box, text] {
            gsb_Guard("Change", [&] {
                if (m_State == 1 || m_State == 4) {
                    return;
                }
                ShowBoxes(m_Model.BoxChanged(box, text->Text()));
            });
        };
        text->GotFocus = [this, text] {
            text->selectAll();
            TakeDefault();
        };
        text->LostFocus = [this, box, text] {
            if (box == kBoxYear && !CheckYearBox()) {
                return;
            }
            text->setCursorPosition(0);
            RestoreDefault();
        };
        for (int s = 0; s < 2; ++s) {
            connect(m_Spins[i][static_cast<size_t>(s)], &QToolButton::clicked, this,
                    [this, box, s] {
                        gsb_Guard("Change", [&] { ShowBoxes(m_Model.Spin(box, s == 0 ? 1 : -1)); });
                    });
        }
    }
    // Tab reads the clock page row by row: the unit's clock, then the date and time to send
    // (each box with its arrows one stop); the boxes were made column by column.
    std::vector<QWidget*> rows(m_Text1.begin(), m_Text1.end());
    rows.insert(rows.end(), m_SetBoxes.begin(), m_SetBoxes.end());
    for (size_t i = 1; i < rows.size(); ++i) {
        setTabOrder(rows[i - 1], rows[i]);
    }
    connect(m_Send, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    // The clock page starts in the year to send (the unit's clock above it is only shown),
    // the communication page in the port list.
    new clsPageTurn(*this, *m_Tabs, [this](int tab) -> QWidget* {
        return tab == 0 ? static_cast<QWidget*>(m_SetBoxes[kBoxYear]) : m_Lists[kListPort];
    });
    connect(m_Apply, &QPushButton::clicked, this, [this] {
        gsb_Guard("cmdApply_Click", [&] {
            m_Model.Apply();
            m_Tabs->setFocus();
            Mirror();
        });
    });
    connect(m_Ok, &QPushButton::clicked, this, [this] {
        gsb_Guard("cmdOK_Click", [&] {
            if (m_Model.ApplyEnabled()) {
                m_Model.Apply();
            }
            Unload();
        });
    });
    connect(m_Cancel, &QPushButton::clicked, this, [this] {
        gsb_Guard("cmdCancel_Click", [&] {
            // Cancel (or Esc) drops a year still being typed with everything else: the box
            // losing the focus as the dialog goes asks nothing.
            m_Cancelling = true;
            m_Cancelling = Unload();
        });
    });
    Form_Load();
}

frmOptions::~frmOptions() {
    gfn_UnitLink().SetClockView(nullptr);
}

QToolButton* frmOptions::SpinButton(int16_t box, int step) const {
    return m_Spins[static_cast<size_t>(box)][step > 0 ? 0 : 1];
}

void frmOptions::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        m_State = 1;
        gfn_CaptionSelectRs("Options");
        gfn_CaptionSelectRsEN("OptionsEN");
        sb_SetCaption();
        m_Model.Load(gfn_Clock().Now(), gfn_SerialDevices().Devices(), m_DeviceInUse);
        sb_SetPortEntries();
        sb_InitControl();
        m_State = 0;
    });
    m_State = 0;
    // The unit's clock is asked for once the dialog stands; the answer fills Text1 later.
    gfn_UnitLink().SetClockView(this);
    m_ReadStarted = gfn_StartIfOffered(kCommReadClock);
}

void frmOptions::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t index = 0;
        gsb_SetCaptionEX(this, index);
        gsb_SetTabStripCaption(*m_Tabs, index, 2);
        gsb_SetCaption(typCtlArray(m_Frames.begin(), m_Frames.end()), index, 3);
        gsb_SetCaption(typCtlArray(m_Labels.begin(), m_Labels.end()), index, 14);
        gsb_SetCaptionEX(m_Send, index);
        gsb_SetCmdBtnCaption(*this, index, 3);
        gsb_SetCmbBoxCaption(*m_Lists[kListPort], index, 2);
        gsb_SetCmbBoxCaption(*m_Lists[kListBaud], index, 6);
        gsb_SetCmbBoxCaption(*m_Lists[kListStop], index, 3);
        gsb_SetCmbBoxCaption(*m_Lists[kListParity], index, 3);
        int16_t indexEN = 0;
        gsb_SetCmbBoxCaptionEN(*m_Lists[kListPort], indexEN, 7, 0);
    });
}

void frmOptions::sb_SetPortEntries() {
    gsb_Guard("sb_SetPortEntries", [&] {
        VbComboBox& list = *m_Lists[kListPort];
        const std::vector<typPortEntry>& entries = m_Model.PortEntries();
        for (size_t i = static_cast<size_t>(list.count()); i < entries.size(); ++i) {
            const typPortEntry& e = entries[i];
            list.addItem(QString::fromStdString(
                e.Description.empty() ? e.Path : e.Path + " (" + e.Description + ")"));
        }
        // "OptionsEN": ports 3 to 9, then the mark of the device in use.
        constexpr size_t kInUseRow = 7;
        const std::string mark = kInUseRow < g_CaptionEN.size() ? g_CaptionEN[kInUseRow] : "";
        const QString marked = " " + QString::fromStdString(mark);
        for (size_t i = 0; i < entries.size() && static_cast<int>(i) < list.count(); ++i) {
            if (entries[i].InUse && !mark.empty()) {
                const auto index = static_cast<int>(i);
                list.setItemText(index, list.itemText(index) + marked);
            }
        }
        // A long device path gives way in its middle in the closed list, never its file name,
        // which tells the devices of a folder apart, nor the mark behind it.
        list.CutPathsInMiddle();
        if (!mark.empty()) {
            list.KeepEnd(marked);
        }
        // A device's name is longer than a port's: the open list is as wide as its entries.
        list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + gfn_TwipsToPixels(300));
    });
}

void frmOptions::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        ShowBoxes(m_Model.Boxes());
        for (size_t i = 0; i < 5; ++i) {
            m_Text1[i]->setText(i == 0 ? "----" : "--");
        }
        for (int16_t list : {kListPort, kListBaud, kListStop, kListParity}) {
            m_Lists[static_cast<size_t>(list)]->SetListIndex(m_Model.ListIndex(list));
        }
        m_Pages[0]->show();
        m_SetBoxes[kBoxYear]->setFocus();  // the unit's clock above it is only shown
        Mirror();
    });
}

void frmOptions::ShowBoxes(const std::array<std::string, 5>& texts) {
    const int16_t state = m_State;
    if (m_State == 0) {
        m_State = 4;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        if (m_SetBoxes[i]->Text() != texts[i]) {
            m_SetBoxes[i]->SetText(texts[i]);
        }
    }
    m_State = state;
    Mirror();
}

void frmOptions::Mirror() {
    m_Apply->setEnabled(m_Model.ApplyEnabled());
    // Sending the clock waits for the link's operation.
    m_Send->setEnabled(m_Model.SendEnabled() && gfn_UnitLink().Supports(kCommSetClock));
}

bool frmOptions::CheckYearBox() {
    // The focus that leaves for Cancel, pressed with the mouse, goes before the click that
    // drops the year anyway; the one that leaves for Send goes before the click that refuses
    // the year itself.
    if (m_CheckingYear || m_Cancelling || QApplication::focusWidget() == m_Cancel ||
        QApplication::focusWidget() == m_Send) {
        return true;
    }
    const typTimePartFault fault = m_Model.CheckBoxes(kBoxYear, kBoxYear);
    if (!fault.Found()) {
        return true;
    }
    // The message box takes the focus from the box; its check must not run again meanwhile.
    m_CheckingYear = true;
    RefuseBox(fault);
    m_CheckingYear = false;
    return false;
}

void frmOptions::RefuseBox(const typTimePartFault& fault) {
    gsb_RefuseTimePart(fault, *m_SetBoxes[static_cast<size_t>(fault.Part)]);
}

void frmOptions::cmdSend_Click() {
    gsb_Guard("cmdSend_Click", [&] {
        // Nothing goes to the unit but the date and time the boxes show: a box that holds
        // none is named with its range, and keeps its text for the user to mend.
        if (const typTimePartFault fault = m_Model.CheckBoxes(); fault.Found()) {
            RefuseBox(fault);
            return;
        }
        g_CommTimeText = m_Model.TakeSendText();
        uint8_t kind = kCommSetClock;
        int32_t unit = 1;
        gfn_UnitLink().CtrlComm(kind, unit);
        Mirror();
    });
}

bool frmOptions::SaveChanges() {
    m_Model.Apply();
    Mirror();
    return true;
}

void frmOptions::Form_Unload() {
    gfn_UnitLink().SetClockView(nullptr);
    gsb_CancelIfRunning(m_ReadStarted, "14");
}

void frmOptions::SetUnitClock(const std::array<std::string, 5>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        m_Text1[i]->setText(QString::fromStdString(texts[i]));
    }
}
