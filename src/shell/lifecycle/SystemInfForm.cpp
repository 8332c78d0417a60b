/*
 * Builds the controls of the system information form in code, wires their keys and focus, and
 * offers the layouts that derived dialogs choose from. A tab bar switches five sibling pages: the
 * system page and one for each of four KZ units. Edits leave through the SystemChanged and
 * KzNameChanged callbacks, which may be unset. Captions are handed out by a running index, so they
 * depend on the order of the calls. The layout methods shift controls from the places the
 * constructor gave them, so each is meant for one call on a fresh form.
 */
#include "shell/lifecycle/SystemInfForm.h"

#include <QKeyEvent>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/Twips.h"
#include "shell/TwipsRect.h"
#include "shell/lifecycle/VersionBox.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/KeyFilters.h"
#include "ui/common/NameLabel.h"

namespace {

// Tops of the four rows of the system page, in twips: the labels use all four, the date stands in
// row 0 and text box i in row i + 1.
constexpr int kRowTop[4] = {240, 600, 960, 1320};
constexpr int16_t kEnter = 13;
constexpr int16_t kDelete = 46;

// A count of 0 takes everything from first to the end. Any other count is not checked against the
// size, so first + count must stay within it: first 2 and count 3 take elements 2 to 4.
typCtlArray InfControls(const auto& widgets, size_t first = 0, size_t count = 0) {
    typCtlArray out;
    const size_t end = count == 0 ? widgets.size() : first + count;
    for (size_t i = first; i < end; ++i) {
        out.push_back(widgets[i]);
    }
    return out;
}

typCtlArray Buttons(const VbOptionArray& options) {
    typCtlArray out;
    for (int16_t i = 0; i < options.Count(); ++i) {
        out.push_back(options.Element(i));
    }
    return out;
}

// Option i stands at top + step * i, so eight options from 240 in steps of 240 put the last at
// 1920, ending at 2175 inside the SF frame's 2295. The buttons belong to parent in the Qt way; the
// array gets plain pointers to them.
std::unique_ptr<VbOptionArray> OptionColumn(QWidget* parent, const QString& name, int count,
                                            int left, int top, int step, int width) {
    std::vector<QRadioButton*> buttons;
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(parent);
        b->setObjectName(QString("%1_%2").arg(name).arg(i));
        b->setGeometry(gfn_TwipsRect(left, top + step * i, width, 255));
        buttons.push_back(b);
    }
    return std::make_unique<VbOptionArray>(std::move(buttons));
}

QLabel* InfLabel(QWidget* parent, const QString& name, QRect place) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

}  // namespace

SystemInfForm::SystemInfForm(bool leadingDotBack, QWidget* parent) : VbDialog(parent) {
    setObjectName("frmSystemInf");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(6375), gfn_TwipsToPixels(5745));
    m_Strip = new QWidget(this);
    m_Strip->setObjectName("tabSystemInf");
    m_Strip->setGeometry(gfn_TwipsRect(120, 120, 6150, 5055));
    m_Tabs = new QTabBar(m_Strip);
    m_Tabs->setGeometry(0, 0, m_Strip->width(), gfn_TwipsToPixels(300));
    for (int i = 0; i < 5; ++i) {
        m_Tabs->addTab(QString());
    }
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        // The pages are children of the form, not of the strip, so ApplyCompactLayout can hide the
        // strip and still show page 0.
        m_Pages[i] = new QWidget(this);
        m_Pages[i]->setObjectName(QString("picBase_%1").arg(i));
        m_Pages[i]->setGeometry(gfn_TwipsRect(130, 430, 6090, 4700));
        m_Pages[i]->hide();
    }
    BuildSystemPage(leadingDotBack);
    for (int page = 0; page < 4; ++page) {
        BuildUnitPage(page);
    }
    auto button = [this](const char* name, int left) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(gfn_TwipsRect(left, 5280, 1215, 375));
        b->setAutoDefault(false);
        return b;
    };
    m_Ok = button("cmdOK", 2340);
    m_Cancel = button("cmdCancel", 3690);
    m_Apply = button("cmdApply", 5040);
    SetDefaultButton(m_Ok);
    SetCancelButton(m_Cancel);
    // Connected after the tabs were added, so the change to index 0 made by the first addTab does
    // not arrive here. Every page therefore stays hidden until one is shown explicitly or the tab
    // changes.
    connect(m_Tabs, &QTabBar::currentChanged, this, [this](int tab) {
        for (size_t i = 0; i < m_Pages.size(); ++i) {
            m_Pages[i]->setVisible(static_cast<int>(i) == tab);
        }
    });
}

SystemInfForm::~SystemInfForm() = default;

void SystemInfForm::BuildSystemPage(bool leadingDotBack) {
    QWidget* page = m_Pages[0];
    for (size_t i = 0; i < 4; ++i) {
        m_LblSystem[i] = InfLabel(page, QString("lblSystem_%1").arg(i),
                                  gfn_TwipsRect(360, kRowTop[i], 1200, 180));
    }
    m_LblDate = InfLabel(page, "lblDate", gfn_TwipsRect(1800, 240, 1140, 180));
    for (size_t i = 0; i < 3; ++i) {
        m_TxtSystem[i] = new VbTextBox(page);
        m_TxtSystem[i]->setObjectName(QString("txtSystem_%1").arg(i));
        m_TxtSystem[i]->setGeometry(gfn_TwipsRect(1800, kRowTop[i + 1], 3900, 270));
    }
    m_FraKzCnt = new QGroupBox(page);
    m_FraKzCnt->setObjectName("fraKZCnt");
    m_FraKzCnt->setGeometry(gfn_TwipsRect(360, 1920, 5415, 1335));
    m_LblSystem[4] = InfLabel(m_FraKzCnt, "lblSystem_4", gfn_TwipsRect(240, 300, 2400, 180));
    m_OptKzCnt = OptionColumn(m_FraKzCnt, "optKZCnt", 4, 2880, 240, 240, 1815);
    m_FraKzType = new QGroupBox(page);
    m_FraKzType->setObjectName("fraKZType");
    m_FraKzType->setGeometry(gfn_TwipsRect(360, 3360, 5415, 1095));
    m_LblSystem[5] = InfLabel(m_FraKzType, "lblSystem_5", gfn_TwipsRect(240, 300, 2400, 180));
    m_OptKzType = OptionColumn(m_FraKzType, "optKZType", 3, 2880, 240, 240, 1815);
    // Hidden but kept: Form_LoadCaptions gives captions to all three options, and without these
    // two the caption index would no longer fit what follows.
    m_OptKzType->Element(1)->hide();
    m_OptKzType->Element(2)->hide();

    // Enter leads from box 0 to box 1 and on to the version box, which sends it back to box 0 when
    // its text passes the check.
    for (size_t i = 0; i < 2; ++i) {
        WireNameBox(m_TxtSystem[i], m_TxtSystem[i + 1]);
        m_TxtSystem[i]->Change = [this, i] {
            if (SystemChanged) {
                SystemChanged(static_cast<int>(i));
            }
        };
    }
    VbTextBox* version = m_TxtSystem[2];
    version->SetNumberField(true);
    // Builds the box's state anew at each key, since text, cursor and selection have changed since
    // the last one.
    auto state = [version, leadingDotBack] {
        return typVersionBox{version->Text(), version->SelStart(), version->SelLength(),
                             leadingDotBack};
    };
    // The key rule works on a 16-bit code and may change it; what it leaves there is passed back
    // as the key.
    version->KeyPress = [state](int32_t& key) {
        auto code = static_cast<int16_t>(key);
        sb_CtrlKeyPress(state(), code);
        key = code;
    };
    version->KeyDown = [this, state](int16_t& code, int16_t) {
        gsb_Guard("txtSystem_KeyDown", [&] {
            if (code == kDelete) {
                sb_CtrlKeyDelete(state(), code);
            } else if (code == kEnter && CheckVersionBox()) {
                m_TxtSystem[0]->SetFocus();
            }
        });
    };
    version->GotFocus = [this, version] {
        gsb_SetSel(*version);
        TakeDefault();
    };
    version->LostFocus = [this] {
        gsb_Guard("txtSystem_LostFocus", [&] { CheckVersionBox(); });
        RestoreDefault();
    };
    version->Change = [this] {
        if (SystemChanged) {
            SystemChanged(2);
        }
    };
}

// Unit page 0 lies in m_Pages[1], as m_Pages[0] is the system page. Its label is named lblCentral,
// those of pages 1 to 3 lblLocal1 to lblLocal3.
void SystemInfForm::BuildUnitPage(int page) {
    QWidget* base = m_Pages[static_cast<size_t>(page + 1)];
    const QString label = page == 0 ? QString("lblCentral") : QString("lblLocal%1").arg(page);
    const auto p = static_cast<size_t>(page);
    m_LblUnit[p][0] =
        InfLabel(base, label + "_0", gfn_TwipsRect(page == 0 ? 360 : 480, 720, 1200, 180));
    m_TxtKzName[p] = new VbTextBox(base);
    m_TxtKzName[p]->setObjectName(QString("txtKZName_%1").arg(page));
    m_TxtKzName[p]->setGeometry(gfn_TwipsRect(1800, 720, 3900, 270));
    m_FraSfCnt[p] = new QGroupBox(base);
    m_FraSfCnt[p]->setObjectName(QString("fraSFCnt_%1").arg(page));
    m_FraSfCnt[p]->setGeometry(gfn_TwipsRect(360, 1200, 5415, 2295));
    // Disabled until the unit's tab is chosen; SystemInfDialog enables it in
    // sb_CtrlSFCntFraEnabled. Until then Qt lets none of its options take the focus.
    m_FraSfCnt[p]->setEnabled(false);
    m_LblUnit[p][1] = InfLabel(m_FraSfCnt[p], label + "_1", gfn_TwipsRect(360, 360, 2400, 180));
    const QString opt = page == 0 ? QString("optSFCntC") : QString("optSFCntL%1").arg(page);
    m_OptSfCnt[p] = OptionColumn(m_FraSfCnt[p], opt, 8, 2880, 240, 240, 1815);

    VbTextBox* box = m_TxtKzName[p];
    // Has to come first: the KeyDown and LostFocus set below replace the ones WireNameBox
    // installs, while its KeyPress and GotFocus stay in force.
    WireNameBox(box, nullptr);
    box->KeyDown = [this, p](int16_t& code, int16_t) {
        if (code == kEnter) {
            VbOptionArray& options = *m_OptSfCnt[p];
            options.Element(gfn_GetOptIndex(options, options.Count()))->setFocus();
        }
    };
    box->LostFocus = [this, p, box] {
        gsb_Guard("txtKZName_LostFocus", [&] {
            const int tab = static_cast<int>(p) + 1;
            // The tab of this unit may have been removed, as SystemInfDialog does with units 2 to
            // 4 for a new project.
            if (tab < m_Tabs->count()) {
                SetUnitTab(tab, QString::fromStdString(box->Text()));
            }
        });
        // Repeated here because this handler replaces the one from WireNameBox; without it the
        // TakeDefault of GotFocus would have no counterpart.
        RestoreDefault();
    };
    box->Change = [this, p] {
        if (KzNameChanged) {
            KzNameChanged(static_cast<int>(p));
        }
    };
}

// TakeDefault on entry and RestoreDefault on exit belong together, so a handler that replaces
// either one must keep its call. A null next leaves Enter without a target.
void SystemInfForm::WireNameBox(VbTextBox* box, VbTextBox* next) {
    box->KeyPress = [box](int32_t& key) { gsb_CtrlKeyPress(*box, key); };
    box->KeyDown = [next](int16_t& code, int16_t) {
        if (code == kEnter && next != nullptr) {
            next->SetFocus();
        }
    };
    box->GotFocus = [this, box] {
        gsb_SetSel(*box);
        TakeDefault();
    };
    box->LostFocus = [this, box] { RestoreDefault(); };
}

void SystemInfForm::Form_LoadCaptions() {
    gfn_CaptionSelectRs("SystemInf");
    gfn_CaptionSelectRsEN("SystemInfZone80");
    // One index runs through all the calls down to the default texts, so adding, dropping or
    // reordering a call shifts the captions of everything after it. All five tabs must still exist
    // here, which is why SystemInfDialog loads captions before it removes any.
    int16_t index = 0;
    gsb_SetCaptionEX(this, index);
    gsb_SetTabStripCaption(*m_Tabs, index, 5);
    gsb_SetCaption(InfControls(m_LblSystem), index, 6);
    gsb_SetCaptionEX(m_FraKzCnt, index);
    gsb_SetCaptionEX(m_FraKzType, index);
    gsb_SetCaption(Buttons(*m_OptKzCnt), index, 4);
    gsb_SetCaption(Buttons(*m_OptKzType), index, 3);
    for (size_t page = 0; page < 4; ++page) {
        gsb_SetCaption(InfControls(m_LblUnit[page]), index, 2);
        gsb_SetCaption(Buttons(*m_OptSfCnt[page]), index, 5);
    }
    gsb_SetCaption(InfControls(m_FraSfCnt), index, 4);
    gsb_SetCmdBtnCaption(*this, index, 3);
    for (auto& text : m_DefTexts) {
        const auto i = static_cast<size_t>(index++);
        // A caption list that is too short gives empty default texts instead of a read past its
        // end.
        text = i < g_Caption.size() ? g_Caption[i] : std::string();
    }
    int16_t indexEN = 0;
    for (size_t page = 0; page < 4; ++page) {
        gsb_SetCaptionEN(Buttons(*m_OptSfCnt[page]), indexEN, 8, 5);
    }
}

// Leaves the system page's labels and boxes with OK and Cancel. The buttons move right by 720
// twips from where they are, so Cancel goes from 3690 to 4410 and ends at 5625, within the new
// width of 6000; a second call would push them on.
void SystemInfForm::ApplyCompactLayout(int32_t formHeight) {
    m_Strip->hide();
    m_FraKzCnt->hide();
    m_FraKzType->hide();
    m_Apply->hide();
    m_Pages[0]->show();
    m_Pages[0]->move(gfn_TwipsToPixels(-120), gfn_TwipsToPixels(-60));
    for (QPushButton* b : {m_Ok, m_Cancel}) {
        b->move(b->x() + gfn_TwipsToPixels(720), gfn_TwipsToPixels(1720));
        // The page reaches down behind the buttons' new place, so they are lifted above it.
        b->raise();
    }
    // The margin under the buttons is the one the page keeps at the form's left edge.
    const int height = formHeight == kFitButtons
                           ? m_Ok->geometry().bottom() + 1 + gfn_TwipsToPixels(120)
                           : gfn_TwipsToPixels(formHeight);
    // With kFitButtons the height is about 1720 + 375 + 120 = 2215 twips. QRect::bottom() is the
    // last row inside the button, hence the + 1 in the sum.
    setFixedSize(gfn_TwipsToPixels(6000), height);
}

bool SystemInfForm::CheckVersionBox() {
    // A check nested in the message below counts as passed, so that only the outer one reports.
    if (m_Checking) {
        return true;
    }
    VbTextBox* version = m_TxtSystem[2];
    std::string text = version->Text();
    if (fn_ChkVersion(text) == 0) {
        // fn_ChkVersion may rewrite the text it accepts; the box is set only when that happened,
        // so an unchanged version is left alone.
        if (text != version->Text()) {
            version->SetText(text);
        }
        return true;
    }
    // The message box takes the focus from the box; its check must not run again meanwhile.
    m_Checking = true;
    gfn_DspMsg(26, 0, -1, "", "", "");
    gsb_SetSel(*version);
    version->SetFocus();
    m_Checking = false;
    return false;
}

void SystemInfForm::SetUnitTab(int tab, const QString& name) {
    // The whole name is kept as tab data, and FitUnitTabs reads it from there rather than from the
    // tab's text. One new name fits all unit tabs again, since they share the width.
    m_Tabs->setTabData(tab, name);
    FitUnitTabs();
}

void SystemInfForm::FitUnitTabs() {
    // The unit tabs share what the system tab leaves of the bar.
    QStringList names;
    for (int tab = 1; tab < m_Tabs->count(); ++tab) {
        names.push_back(m_Tabs->tabData(tab).toString());
    }
    gsb_SetNameTabs(*m_Tabs, 1, names);
}

void SystemInfForm::ShowTab(int tab) {
    m_Tabs->setCurrentIndex(tab - 1);
}

// Takes framesHeight off the strip, the system page and the form, in place of the two hidden
// frames: 2000 turns the form's 5745 into 3745. The first unit page is adapted too, but pages 2 to
// 4 keep their size and layout.
void SystemInfForm::ApplyTabbedLayout(int32_t framesHeight, int32_t buttonsTop) {
    const int shrink = gfn_TwipsToPixels(framesHeight);
    m_FraKzCnt->hide();
    m_FraKzType->hide();
    m_Strip->resize(m_Strip->width(), m_Strip->height() - shrink);
    m_Pages[0]->resize(m_Pages[0]->width(), m_Pages[0]->height() - shrink);
    // Uses the height page 0 has just been given, so this has to follow its resize.
    m_Pages[1]->resize(m_Pages[1]->width(), m_Pages[0]->height());
    // The unit's name moves from 720 up to the first row at 240 and its box then ends at 510; the
    // SF frame goes from 1200 to 600 and stays clear of it.
    m_LblUnit[0][0]->move(m_LblUnit[0][0]->x(), m_LblSystem[0]->y());
    m_TxtKzName[0]->move(m_TxtKzName[0]->x(), m_LblDate->y());
    m_FraSfCnt[0]->move(m_FraSfCnt[0]->x(), m_FraSfCnt[0]->y() - gfn_TwipsToPixels(600));
    for (QPushButton* b : {m_Ok, m_Cancel, m_Apply}) {
        b->move(b->x(), gfn_TwipsToPixels(buttonsTop));
    }
    setFixedSize(width(), height() - shrink);
}

// Sets places outright, so it has to run after any layout that moves the buttons, or that layout
// would shift them again.
void SystemInfForm::PlacePropertyButtons() {
    const int32_t lefts[] = {2220, 3600, 4920};
    QPushButton* buttons[] = {m_Ok, m_Cancel, m_Apply};
    for (size_t i = 0; i < 3; ++i) {
        buttons[i]->setGeometry(gfn_TwipsRect(lefts[i], 5160, 1215, 375));
    }
}
