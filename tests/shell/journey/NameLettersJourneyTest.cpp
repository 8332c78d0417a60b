// Names typed in the running program keep every letter the user typed, in every language: the
// list, the project file and the report hold the name whole. A box shown while the user types
// costs nothing of what was typed, and a name a file brought stays as it is.
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <string>
#include <vector>

#include "../../ui/RealBox.h"
#include "../../ui/TypeKeys.h"
#include "JourneyTest.h"
#include "data/db/SqlText.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/view/DgmHost.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/UiDoubles.h"

namespace {

class NameLettersJourneyTest : public JourneyTest {
  protected:
    // Opens the name list dialog of the command on KZ unit 1, types into its first row and
    // closes it with OK; during (optional) runs inside the dialog once the name is typed.
    template <class Form>
    void TypeIntoList(int16_t command, const QString& typed,
                      const std::function<void(Form&)>& during = {}) {
        bool seen = false;
        AnswerModal<Form>([&](Form& d) {
            seen = true;
            ASSERT_TRUE(gfn_MakeActive(d));
            gsb_TypeKeys(typed);
            if (during) {
                during(d);
            }
            d.OkButton()->click();
            QApplication::processEvents();
        });
        g_CurKzId = 1;
        gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(command)->DlgId);
        QApplication::processEvents();
        EXPECT_TRUE(seen);
    }
};

// Named outputs, and named inputs that have a purpose (an input without one keeps no name).
constexpr const char* kLetterNamedRows =
    "UPDATE cout_tbl SET Name = 'Front door ' || TermNo;"
    "UPDATE cin_tbl SET Name = 'Fire panel ' || TermNo, Function = 28;";

struct typLetterCase {
    int16_t Language;
    int16_t Command;  // kKzCmdCout or kKzCmdCin
    const char* Typed;
};

// Typed key by key into the list's in-place editor, in each language: the name reaches the
// list and the file whole, and no box interrupts.
TEST_F(NameLettersJourneyTest, ANameListKeepsAndStoresEveryLetterTyped) {
    StartOnSample(kLetterNamedRows);
    const typLetterCase cases[] = {
        {kLangGer, kKzCmdCout, "B\u00FCro S\u00FCd"},
        {kLangFra, kKzCmdCout, "Entr\u00E9e \u00E9t\u00E9"},
        {kLangGer, kKzCmdCin, "Stra\u00DFe"},
        {kLangJap, kKzCmdCin, "\u9AD9\u6A4B\u2661A"},
        {kLangEng, kKzCmdCout, "\u0152uvre \U00020BB7 \uFF76\uFF97\uFF75\uFF79"},
    };
    for (const typLetterCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        gsb_SetLanguage(c.Language);
        const QString typed = QString::fromUtf8(c.Typed);
        std::string listed;
        auto read = [&listed](NameListForm& d) {
            listed = d.msgList().Model().TextMatrix(1, 1).toStdString();
        };
        if (c.Command == kKzCmdCout) {
            TypeIntoList<frmCoutSet>(c.Command, typed, read);
        } else {
            TypeIntoList<frmCinSet>(c.Command, typed, read);
        }
        EXPECT_EQ(listed, c.Typed);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        const std::string table = c.Command == kKzCmdCout ? "cout_tbl" : "cin_tbl";
        EXPECT_EQ(gfn_ProjectText("SELECT count(*) FROM " + table + " WHERE Name = '" +
                                  gfn_CnvSqlQuote(c.Typed) + "'"),
                  "1");
    }
}

// A box the program shows at the limit, in the real message box over the dialog: the editor
// stays open with the name, its caret and no selection, and the next keys go on from there.
TEST_F(NameLettersJourneyTest, ABoxShownAtTheLimitKeepsTheNameAndTheEdit) {
    StartOnSample(kLetterNamedRows);
    gsb_SetLanguage(kLangGer);
    const QString full = QStringLiteral("Stra\u00DFe ") + QString(53, 'x');  // 60 wide
    int shown = 0;
    TypeIntoList<frmCinSet>(kKzCmdCin, full.left(1), [&](frmCinSet&) {
        auto* editor = qobject_cast<VbTextBox*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        const auto filter = editor->KeyPress;
        editor->KeyPress = [&, filter](int32_t& key) {
            filter(key);
            if (key == 0) {
                gsb_ShowRealBoxAndClose(*editor->window(), shown);
            }
        };
        gsb_TypeKeys(full.mid(1) + QStringLiteral("z"));
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), full);
        EXPECT_EQ(editor->cursorPosition(), full.size());
        EXPECT_FALSE(editor->hasSelectedText());
        QTest::keyClick(editor, Qt::Key_Backspace);
        gsb_TypeKeys(QStringLiteral("!"));
    });
    const QString stored = full.chopped(1) + QStringLiteral("!");
    EXPECT_EQ(gfn_ProjectText(std::string("SELECT count(*) FROM cin_tbl WHERE Name = '") +
                              gfn_CnvSqlQuote(stored.toStdString()) + "'"),
              "1");
}

// The editor F2 opens over a name list, and a name box of the diagram, take every letter too.
TEST_F(NameLettersJourneyTest, TheF2EditorAndADiagramNameBoxTakeEveryLetter) {
    StartOnSample(kLetterNamedRows);
    gsb_SetLanguage(kLangFra);
    const QString listed = QStringLiteral("Entr\u00E9e \u00E9t\u00E9 \u0152uvre");
    TypeIntoList<frmCoutSet>(kKzCmdCout, QString(), [&](frmCoutSet& d) {
        FlexGrid& grid = d.msgList();
        grid.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&grid, Qt::Key_F2);
        gsb_TypeKeys(listed);  // in place of the name F2 selected
    });
    EXPECT_EQ(gfn_ProjectText("SELECT count(*) FROM cout_tbl WHERE Name = '" +
                              gfn_CnvSqlQuote(listed.toStdString()) + "'"),
              "1");

    typMainChild& f = g_MainChild;
    int16_t zone = 1;
    while (zone <= f.txtZone.UBound() && !f.txtZone.IsLoaded(zone)) {
        ++zone;
    }
    ASSERT_LE(zone, f.txtZone.UBound());
    auto* box = qobject_cast<VbTextBox*>(Diagram->Window()->WidgetOf(f.txtZone, zone));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(gfn_MakeActive(*Window));
    box->setFocus(Qt::TabFocusReason);  // the whole name selected
    QApplication::processEvents();
    const QString named = QStringLiteral("\u9AD9\u6A4B\u2661 B\u00FCro S\u00FCd");
    gsb_TypeKeys(named);
    Diagram->Window()->Canvas()->setFocus();  // leaving the box stores its name
    QApplication::processEvents();
    EXPECT_EQ(box->text(), named);
    EXPECT_EQ(gfn_ProjectText("SELECT count(*) FROM zone_tbl WHERE Name = '" +
                              gfn_CnvSqlQuote(named.toStdString()) + "'"),
              "1");
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

// A name read from a file keeps every letter when the user enters and leaves its box, and OK
// stores it as it was.
TEST_F(NameLettersJourneyTest, ANameAFileBroughtKeepsEveryLetter) {
    StartOnSample("UPDATE sf_tbl SET Name = 'K\u00FCche \u00C9tage \u2661' WHERE SFId = 1;");
    const bool opened = ClickInto<frmSFProperty>(SfButton(1), [this](frmSFProperty& d) {
        ASSERT_TRUE(gfn_MakeActive(d));
        VbTextBox& box = d.txtSFName();
        box.setFocus();
        QApplication::processEvents();
        d.OkButton()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(box.Text(), "K\u00FCche \u00C9tage \u2661");
        d.OkButton()->click();
        QApplication::processEvents();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId = 1"),
              "K\u00FCche \u00C9tage \u2661");
}

}  // namespace
