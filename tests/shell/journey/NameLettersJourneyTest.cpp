// Names typed in the running program hold only characters the main unit can show: a letter
// the ANSI code page lacks is refused as it is typed, one message in the chosen language
// names it, and the list, the project file and the unit's code page all hold the rest.
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "../../ui/TypeKeys.h"
#include "JourneyTest.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/AnsiText.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/sf/frmSFProperty.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/UiDoubles.h"

namespace {

using ::testing::HasSubstr;

class NameLettersJourneyTest : public JourneyTest {};

struct typLetterCase {
    int16_t Language;
    const char* Typed;
    const char* Kept;     // what the list, the file and the unit hold
    const char* Message;  // the part of the message that names the letters; "" for none
};

TEST_F(NameLettersJourneyTest, ANameListKeepsAndStoresOnlyWhatTheUnitCanShow) {
    StartOnSample("UPDATE cout_tbl SET Name = 'Front door ' || TermNo;");
    const typLetterCase cases[] = {
        {kLangEng, "K\u00FCche", "Kche", "cannot show these characters: \u00FC\r"},
        {kLangGer, "Entr\u00E9e", "Entre", "nicht anzeigen: \u00E9\r"},
        {kLangFra, "\u0152uvre", "uvre", "afficher ces caract\u00E8res\u00A0: \u0152\r"},
        {kLangGer, "Stra\u00DFe", "Strae", "nicht anzeigen: \u00DF\r"},
        {kLangJap, "\u653E\u9001\u5BA4 Hall-2 \u00B1", "\u653E\u9001\u5BA4 Hall-2 \u00B1", ""},
    };
    for (const typLetterCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        gsb_SetLanguage(c.Language);
        bool seen = false;
        AnswerModal<frmCoutSet>([&](frmCoutSet& d) {
            seen = true;
            ASSERT_TRUE(gfn_MakeActive(d));
            gsb_TypeKeys(QString::fromUtf8(c.Typed));
            EXPECT_EQ(d.msgList().Model().TextMatrix(1, 1).toStdString(), c.Kept);
            d.OkButton()->click();
            QApplication::processEvents();
        });
        g_CurKzId = 1;
        gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(kKzCmdCout)->DlgId);
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        if (*c.Message == '\0') {
            EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        } else {
            EXPECT_THAT(Shown(), ::testing::ElementsAre(HasSubstr(c.Message)));
        }
        Presenter.Boxes.clear();
        const std::string stored = gfn_ProjectText(
            "SELECT group_concat(Name, '|') FROM cout_tbl WHERE Name NOT LIKE 'Front door %'");
        EXPECT_EQ(stored, c.Kept);
        // The unit's code page takes every character as it stands: no "?" stands for one.
        EXPECT_EQ(gfn_ToAnsi(stored).find('?'), std::string::npos);
    }
}

// A name read from a file with letters the unit lacks loses them when the user leaves its
// box, with the message that names them; OK stores what the box then shows.
TEST_F(NameLettersJourneyTest, LeavingANameBoxDropsTheLettersTheFileBroughtAndSaysWhich) {
    StartOnSample("UPDATE sf_tbl SET Name = 'K\u00FCche \u00C9tage' WHERE SFId = 1;");
    const bool opened = ClickInto<frmSFProperty>(SfButton(1), [this](frmSFProperty& d) {
        ASSERT_TRUE(gfn_MakeActive(d));
        VbTextBox& box = d.txtSFName();
        EXPECT_EQ(box.Text(), "K\u00FCche \u00C9tage");
        box.setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        d.OkButton()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(Shown(), std::vector<std::string>{
                               "The main unit cannot show these characters: \u00FC \u00C9\r"
                               "They are not taken into the name."});
        Presenter.Boxes.clear();
        EXPECT_EQ(box.Text(), "Kche tage");
        d.OkButton()->click();
        QApplication::processEvents();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM sf_tbl WHERE SFId = 1"), "Kche tage");
}

}  // namespace
