#include "shell/frmDebugOption.h"

#include "data/app/Guard.h"
#include "data/records/DspCtrlInf.h"
#include "platform/Twips.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/VbOptionArray.h"

namespace {

struct Choice {
    const char* Caption;
    const char* NameCol;
    const char* MsgCol;
};

// The third option selects the German columns and is captioned so.
constexpr std::array<Choice, 3> kChoices = {{{"日本語", "Name_Jap", "Msg_Jap"},
                                             {"英語", "Name_Eng", "Msg_Eng"},
                                             {"独語", "Name_Ger", "Msg_Ger"}}};

}  // namespace

frmDebugOption::frmDebugOption(QWidget* parent) : VbDialog(parent) {
    setObjectName("frmDebugOption");
    setWindowTitle(QString::fromUtf8("ﾃﾞﾊﾞｯｸﾞｵﾌﾟｼｮﾝ"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(3360), gfn_TwipsToPixels(1920));
    for (size_t i = 0; i < kChoices.size(); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kChoices[i].Caption), this);
        b->setObjectName(QString("Option%1").arg(i + 1));
        b->setGeometry(gfn_TwipsToPixels(720), gfn_TwipsToPixels(240 + 480 * static_cast<int>(i)),
                       gfn_TwipsToPixels(1815), gfn_TwipsToPixels(375));
        m_Buttons[i] = b;
        connect(b, &QRadioButton::clicked, this, [this, i] { Choose(static_cast<int16_t>(i)); });
    }
    gfn_OptionGroup(m_Buttons, this);
    // Load: the option of the current caption column; none for French or other.
    for (size_t i = 0; i < kChoices.size(); ++i) {
        if (g_NameCol == kChoices[i].NameCol) {
            m_Buttons[i]->setChecked(true);
        }
    }
}

void frmDebugOption::Choose(int16_t index) {
    gsb_Guard("Option_Click", [&] {
        const Choice& c = kChoices.at(static_cast<size_t>(index));
        m_Buttons[static_cast<size_t>(index)]->setChecked(true);
        g_NameCol = c.NameCol;
        g_MsgCol = c.MsgCol;
        // Qt's own texts (the buttons of the boxes) follow the messages; the options stand in
        // the order of the language indexes.
        gfn_UseQtTranslation(index);
    });
}
