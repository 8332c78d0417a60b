// The list grids of the setting dialogs as a user works them in the running program, on a
// sample project: a check-mark list toggles the one row the user is on and keeps the focus,
// so the next key goes to the list again; every grid with the popup shows every row of the file
// it lists, cuts a row, which shows emptied, and undoes the cut without a message; the control
// lists show every terminal.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../ui/DoubleClick.h"
#include "JourneyTest.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/SfModules.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "settings/cio/frmCinSet.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/emergency/frmEVMsgSet.h"
#include "settings/emergency/frmEmrSet.h"
#include "settings/eq/frmEQSet.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/ptn/frmMatrix.h"
#include "settings/ptn/frmPtnSet.h"
#include "settings/rm/RmPropModel.h"
#include "settings/rm/frmRMSW.h"
#include "settings/sf/frmSFProperty.h"
#include "settings/sv/frmSvFact.h"
#include "settings/timer/frmTimerSet.h"
#include "shell/CommandRegistry.h"
#include "support/ProjectQuery.h"
#include "ui/UiDoubles.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/SettingDialog.h"

namespace {

// The pixel centre of a cell of a list: rows and the header are 255 twips (17 pixels) high.
QPoint fn_CellPoint(const FlexGrid& grid, int32_t row, int32_t col) {
    const FlexGridModel& m = grid.Model();
    int32_t left = 0;
    for (int32_t c = 0; c < col; ++c) {
        left += m.ColWidth(c);
    }
    return {(left + m.ColWidth(col) / 2) / 15, 17 * (row - m.TopRow() + 1) + 8};
}

// Each data row's check pictures, one mark a column: what the user sees ticked.
std::vector<std::string> fn_States(const FlexGrid& grid) {
    const FlexGridModel& m = grid.Model();
    std::vector<std::string> states;
    for (int32_t r = 1; r < m.Rows(); ++r) {
        std::string marks;
        for (int32_t c = 0; c < m.Cols(); ++c) {
            marks += m.PictureAt(r, c) != nullptr ? 'V' : '.';
        }
        states.push_back(marks);
    }
    return states;
}

// The texts of a row as the grid draws them, column by column.
std::vector<std::string> fn_RowTexts(FlexGrid& grid, int32_t row) {
    std::vector<std::string> texts;
    for (int32_t c = 0; c < grid.Model().Cols(); ++c) {
        texts.push_back(grid.ShownText(row, c).toStdString());
    }
    return texts;
}

// The rows (from 1) whose state differs between two readings.
std::vector<int32_t> fn_Changed(const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
    std::vector<int32_t> rows;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            rows.push_back(static_cast<int32_t>(i) + 1);
        }
    }
    return rows;
}

void fn_Key(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
    QApplication::processEvents();
}

struct typListCase;

class GridListsJourneyTest : public JourneyTest {
  protected:
    // How a case reaches its dialog: runs the act on the dialog once it is up, and ends the
    // dialog afterwards when the act left it open. False when no dialog of type T came up.
    using Opener = std::function<bool(const std::function<void(QDialog&)>& act)>;
    template <class T>
    static Opener Via(std::function<void()> open) {
        return [open](const std::function<void(QDialog&)>& act) {
            bool seen = false;
            AnswerModal<T>([&seen, act](T& d) {
                seen = true;
                // Active before the act: a window the offscreen system activates later gives
                // the focus back to the control the dialog chose at its opening, away from
                // the list the act clicked into.
                EXPECT_TRUE(gfn_MakeActive(d));
                act(d);
                if (d.isVisible()) {
                    d.done(QDialog::Rejected);
                }
            });
            open();
            QApplication::processEvents();
            return seen;
        };
    }
    // The dialog of a KZ unit 1 button, as the diagram's button opens it.
    Opener KzDialog(int32_t slot, int32_t code) {
        return Via<QDialog>([this, slot, code] { KzButton(1, slot, code)->click(); });
    }
    // A dialog of the unit that the diagram's system mode offers, through its command.
    static Opener UnitDialog(int32_t code) {
        return Via<QDialog>([code] {
            g_CurKzId = 1;
            g_CurSfId = 1;  // the EQ dialog's amplifier
            g_CurSfSlot = 1;
            gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(code)->DlgId);
        });
    }
    // The key dialog of RM 1 on KZ unit 1's slot 1, key 3, as its property window opens it.
    static Opener RmKeys() {
        return Via<frmRMSW>([] { gsb_RunRmKeyStep(); });
    }
    // The two name lists of the control input and output dialogs.
    static std::vector<typListCase> CioNameLists();
    // Every list with an in-place name editor.
    static std::vector<typListCase> EditorLists();
    // The output-zone matrix, from the Edit button of the pattern dialog's base page.
    Opener Matrix() {
        return Via<frmMatrix>([this] {
            AnswerModal<frmPtnSet>([](frmPtnSet& p) {
                p.tabPtnSet().setCurrentIndex(kPtnBase);
                p.cmdEdt().click();
                p.done(QDialog::Rejected);
            });
            g_CurKzId = 1;
            gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(kKzCmdPtn)->DlgId);
        });
    }
};

template <class T>
T& As(QDialog& d) {
    return *qobject_cast<T*>(&d);
}

// What one list needs: how its dialog is opened, and the list in it, made ready for input
// (the page shown, the item whose selection it shows chosen).
struct typListCase {
    const char* Name;
    std::function<bool(const std::function<void(QDialog&)>&)> Open;
    std::function<FlexGrid&(QDialog&)> List;
    int32_t Col = 0;  // the column the user clicks
    int32_t Row = 2;  // the row the user clicks
    // The row's texts once it is cut: the number stays, what the record held is emptied.
    std::vector<std::string> Cut = {"1", ""};
};

std::vector<typListCase> GridListsJourneyTest::CioNameLists() {
    return {{"control outputs", UnitDialog(kKzCmdCout),
             [](QDialog& d) -> FlexGrid& { return As<frmCoutSet>(d).msgList(); }},
            {"control inputs", UnitDialog(kKzCmdCin),
             [](QDialog& d) -> FlexGrid& { return As<frmCinSet>(d).msgList(); }}};
}

void fn_Press(FlexGrid& grid, int32_t row, int32_t col, Qt::MouseButton button) {
    QTest::mouseClick(grid.viewport(), button, {}, fn_CellPoint(grid, row, col));
    QApplication::processEvents();
}

TEST_F(GridListsJourneyTest, ACheckMarkListTogglesOnlyTheRowTheUserIsOn) {
    StartOnSample();
    const std::vector<typListCase> lists = {
        {"KZ unit, zones", KzDialog(3, kKzCmdSlot),
         [](QDialog& d) -> FlexGrid& { return As<frmKZProperty>(d).msgZone(); }},
        {"KZ unit, control outputs", KzDialog(3, kKzCmdSlot),
         [](QDialog& d) -> FlexGrid& { return As<frmKZProperty>(d).msgCout(); }},
        {"SF unit, control inputs", Via<frmSFProperty>([this] { SfButton(1)->click(); }),
         [](QDialog& d) -> FlexGrid& {
             auto& f = As<frmSFProperty>(d);
             f.msgSlot().Model().SetRow(6);  // an empty slot takes a control input module
             f.msgSlot_Click();
             f.cmbModule().SetListIndex(3);
             return f.msgCin();
         }},
        {"RM keys, zones", RmKeys(),
         [](QDialog& d) -> FlexGrid& {
             auto& f = As<frmRMSW>(d);
             f.optAbility(kRmSwOptZoneSelect).click();
             return f.msgZone();
         }},
        {"RM keys, control outputs", RmKeys(),
         [](QDialog& d) -> FlexGrid& {
             auto& f = As<frmRMSW>(d);
             f.optAbility(kRmSwOptZoneSelect).click();
             QTest::mouseClick(&f.tabZone(), Qt::LeftButton, {}, f.tabZone().tabRect(1).center());
             return f.msgCout();
         }},
        {"patterns, control outputs", UnitDialog(kKzCmdPtn),
         [](QDialog& d) -> FlexGrid& { return As<frmPtnSet>(d).CheckGrid(kPtnCout, 0); }},
        {"output-zone matrix", Matrix(),
         [](QDialog& d) -> FlexGrid& { return As<frmMatrix>(d).msgMatrix(); }, 2},
        {"emergency, sequence outputs", UnitDialog(kKzCmdEmr),
         [](QDialog& d) -> FlexGrid& {
             auto& f = As<frmEmrSet>(d);
             f.tabEmrSet().setCurrentIndex(2);
             return *f.Panel(frmEmrSet::kPanelCout).Grid;
         }},
        {"supervision factors, SF units", UnitDialog(kKzCmdSvFact),
         [](QDialog& d) -> FlexGrid& { return As<frmSvFact>(d).Grid(kSvGridSF); }},
    };
    for (const typListCase& list : lists) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_TRUE(grid.isVisible());
            ASSERT_GT(grid.Model().Rows(), list.Row);
            fn_Press(grid, list.Row, list.Col, Qt::LeftButton);
            const int32_t row = grid.Model().Row();
            const std::vector<std::string> before = fn_States(grid);

            fn_Key(Qt::Key_Space);
            EXPECT_EQ(fn_Changed(before, fn_States(grid)), std::vector<int32_t>{row});
            EXPECT_TRUE(grid.hasFocus());
            EXPECT_EQ(grid.Model().Row(), row);
            fn_Key(Qt::Key_Space);
            EXPECT_EQ(fn_States(grid), before) << "Space twice gives the row back";

            gsb_DoubleClick(grid.viewport(), fn_CellPoint(grid, row, list.Col));
            QApplication::processEvents();
            const std::vector<std::string> toggled = fn_States(grid);
            EXPECT_EQ(fn_Changed(before, toggled), std::vector<int32_t>{row});
            // Enter toggles nothing: it is the dialog's OK.
            fn_Key(Qt::Key_Return);
            EXPECT_EQ(fn_States(grid), toggled);
            EXPECT_FALSE(d.isVisible()) << "OK closes the dialog";
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// Names on every row of the name lists, and on the first three of the lists of things in use,
// so that a row the user works on shows what it holds.
constexpr const char* kNamedRows =
    "UPDATE cout_tbl SET Name = 'Front door ' || TermNo;"
    "UPDATE cin_tbl SET Name = 'Fire panel ' || TermNo;"
    "UPDATE rmsw_tbl SET Name = 'Call key ' || SWNo;"
    "UPDATE evmsg_tbl SET Name = 'Chime message ' || EVNo, Kind = 1;"
    "UPDATE dayprogram_tbl SET Name = 'Day program ' || DayProgramID, Use = 1"
    "  WHERE DayProgramID <= 3;"
    "UPDATE holidayprogram_tbl SET Name = 'Holiday ' || Id, Use = 1 WHERE Id <= 3;"
    "UPDATE outptn_tbl SET Name = 'Output pattern ' || CoutPtnID, Use = 1"
    "  WHERE CoutPtnID <= 3;"
    "UPDATE intptn_tbl SET Name = 'Interrupt ' || IntPtnID, Use = 1 WHERE IntPtnID <= 3;"
    "UPDATE evptn_tbl SET Name = 'EV pattern ' || EVPtnID, Use = 1 WHERE EVPtnID <= 3;"
    "UPDATE baseptn_tbl SET Name = 'Base pattern ' || BasePtnID, Use = 1"
    "  WHERE BasePtnID <= 3;"
    "UPDATE volptn_tbl SET Name = 'Volume pattern ' || VolPtnID, Use = 1"
    "  WHERE VolPtnID <= 3;"
    "UPDATE emrptn_tbl SET Name = 'Evacuation ' || EmrPtnID, Use = 1, Phase1_Cout1 = 1"
    "  WHERE EmrPtnID <= 3;"
    "UPDATE svfact_tbl SET Name = 'Fault group ' || SvFactID, Use = 1 WHERE SvFactID <= 3;";

// The last item of each list of things in use, in use and named: a list that leaves its last
// row blank shows it.
std::string fn_LastRowsNamed() {
    std::string sql;
    const std::vector<std::array<std::string, 3>> lists = {
        {"outptn_tbl", "CoutPtnID", "KZId=1"},        {"intptn_tbl", "IntPtnID", "KZId=1"},
        {"evptn_tbl", "EVPtnID", "KZId=1"},           {"baseptn_tbl", "BasePtnID", "KZId=1"},
        {"volptn_tbl", "VolPtnID", "KZId=1"},         {"dayprogram_tbl", "DayProgramID", "KZId=1"},
        {"holidayprogram_tbl", "Id", "KZId=1"},       {"svfact_tbl", "SvFactID", "1"},
        {"emrptn_tbl", "EmrPtnID", "EmrPtnID <= 50"},
    };
    for (const auto& [table, id, where] : lists) {
        sql += "UPDATE " + table + " SET Name = 'Last of " + table + "', Use = 1" +
               (table == "emrptn_tbl" ? ", Phase1_Cout1 = 1" : "") + " WHERE " + where + " AND " +
               id + " = (SELECT MAX(" + id + ") FROM " + table + " WHERE " + where + ");";
    }
    return sql;
}

// The name list of a pattern kind, its page shown.
std::function<FlexGrid&(QDialog&)> fn_PtnList(int16_t kind) {
    return [kind](QDialog& d) -> FlexGrid& {
        auto& f = As<frmPtnSet>(d);
        f.tabPtnSet().setCurrentIndex(kind);
        return f.List(kind);
    };
}

template <class T>
std::function<FlexGrid&(QDialog&)> fn_TabList(int tab, FlexGrid& (T::*list)()) {
    return [tab, list](QDialog& d) -> FlexGrid& {
        T& f = As<T>(d);
        f.tabTimerSet().setCurrentIndex(tab);
        return (f.*list)();
    };
}

std::vector<typListCase> GridListsJourneyTest::EditorLists() {
    std::vector<typListCase> lists = CioNameLists();
    lists.insert(
        lists.end(),
        {
            {"RM keys", RmKeys(), [](QDialog& d) -> FlexGrid& { return As<frmRMSW>(d).msgRMSW(); }},
            {"EV messages", UnitDialog(kKzCmdEvMsg),
             [](QDialog& d) -> FlexGrid& { return As<frmEVMsgSet>(d).Grid(1); }},
            {"control output patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnCout)},
            {"interrupt patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnInt)},
            {"EV patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnEV)},
            {"base patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnBase)},
            {"volume patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnVol)},
            {"timer, day programs", UnitDialog(kKzCmdTimer), fn_TabList(0, &frmTimerSet::msgDay)},
            {"timer, holidays", UnitDialog(kKzCmdTimer), fn_TabList(2, &frmTimerSet::msgHoliday)},
            {"supervision factors", UnitDialog(kKzCmdSvFact),
             [](QDialog& d) -> FlexGrid& { return As<frmSvFact>(d).msgSavPF(); }},
        });
    return lists;
}

TEST_F(GridListsJourneyTest, EveryGridWithThePopupCutsARowAndUndoesTheCut) {
    // The EQ dialog lists amplifiers with EQ.
    StartOnSample(std::string(kNamedRows) + fn_LastRowsNamed() + "UPDATE amp_tbl SET EQ = 1;");
    const std::vector<typListCase> grids = {
        {"KZ unit, slots",
         KzDialog(1, kKzCmdSlot),
         [](QDialog& d) -> FlexGrid& { return As<frmKZProperty>(d).msgSlot(); },
         0,
         3,
         {"3", "", ""}},
        {"SF unit, slots", Via<frmSFProperty>([this] { SfButton(1)->click(); }),
         [](QDialog& d) -> FlexGrid& { return As<frmSFProperty>(d).msgSlot(); }, 0, 1},
        {"RM keys",
         RmKeys(),
         [](QDialog& d) -> FlexGrid& { return As<frmRMSW>(d).msgRMSW(); },
         0,
         3,
         {"3", "", "None"}},
        {"control inputs",
         UnitDialog(kKzCmdCin),
         [](QDialog& d) -> FlexGrid& { return As<frmCinSet>(d).msgList(); },
         0,
         1,
         {"1", "", "None"}},
        {"control outputs", UnitDialog(kKzCmdCout),
         [](QDialog& d) -> FlexGrid& { return As<frmCoutSet>(d).msgList(); }, 0, 1},
        // The cut takes the amplifier's EQ; the list names its zone all the same.
        {"EQ",
         UnitDialog(kKzCmdEq),
         [](QDialog& d) -> FlexGrid& { return As<frmEQSet>(d).msgLst(); },
         0,
         1,
         {"1", "Zone-1"}},
        {"EV messages, first list", UnitDialog(kKzCmdEvMsg),
         [](QDialog& d) -> FlexGrid& { return As<frmEVMsgSet>(d).Grid(1); }, 0, 1},
        {"control output patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnCout), 0, 1},
        {"interrupt patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnInt), 0, 1},
        {"EV patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnEV), 0, 1},
        {"base patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnBase), 0, 1},
        {"volume patterns", UnitDialog(kKzCmdPtn), fn_PtnList(kPtnVol), 0, 1},
        {"timer, day programs", UnitDialog(kKzCmdTimer), fn_TabList(0, &frmTimerSet::msgDay), 0, 1},
        {"timer, holidays", UnitDialog(kKzCmdTimer), fn_TabList(2, &frmTimerSet::msgHoliday), 0, 1},
        {"emergency patterns", UnitDialog(kKzCmdEmr),
         [](QDialog& d) -> FlexGrid& {
             auto& f = As<frmEmrSet>(d);
             f.tabEmrSet().setCurrentIndex(1);
             return f.msgEmrPtn();
         },
         0, 1},
        {"supervision factors", UnitDialog(kKzCmdSvFact),
         [](QDialog& d) -> FlexGrid& { return As<frmSvFact>(d).msgSavPF(); }, 0, 1},
    };
    // The rows of the file that each list shows, one grid row each, numbered from 1 and in
    // order. A list of names read from the file is given by the name each row shows (none for
    // an item out of use), so that a row drawn without its text fails as a missing one does;
    // the others by their count.
    struct typFileRows {
        std::string Query;
        bool Names;
    };
    const auto used = [](const std::string& table, const std::string& id,
                         const std::string& where) -> typFileRows {
        return {"SELECT CASE WHEN Use<>0 THEN Name ELSE '' END FROM " + table + " WHERE " + where +
                    " ORDER BY " + id,
                true};
    };
    const std::map<std::string, typFileRows> rows = {
        {"KZ unit, slots", {"SELECT COUNT(*) FROM kzslot_tbl WHERE KZId=1", false}},
        {"SF unit, slots", {"SELECT COUNT(*) FROM sfslot_tbl WHERE SFId=1", false}},
        {"RM keys",
         {"SELECT Name FROM rmsw_tbl WHERE KZId=1 AND KZSlotNo=1 AND RMNo=1 ORDER BY SWNo", true}},
        {"control inputs", {"SELECT Name FROM cin_tbl WHERE KZId=1 ORDER BY TermNo", true}},
        {"control outputs", {"SELECT Name FROM cout_tbl WHERE KZId=1 ORDER BY TermNo", true}},
        {"EQ", {"SELECT COUNT(*) FROM amp_tbl WHERE StandbyFlg=0", false}},
        // A message without a kind shows no name.
        {"EV messages, first list",
         {"SELECT CASE WHEN Kind<>0 THEN Name ELSE '' END FROM evmsg_tbl "
          "WHERE KZId=1 AND EVNo<=8 ORDER BY EVNo",
          true}},
        {"control output patterns", used("outptn_tbl", "CoutPtnID", "KZId=1")},
        {"interrupt patterns", used("intptn_tbl", "IntPtnID", "KZId=1")},
        {"EV patterns", used("evptn_tbl", "EVPtnID", "KZId=1")},
        {"base patterns", used("baseptn_tbl", "BasePtnID", "KZId=1")},
        {"volume patterns", used("volptn_tbl", "VolPtnID", "KZId=1")},
        {"timer, day programs", used("dayprogram_tbl", "DayProgramID", "KZId=1")},
        {"timer, holidays", used("holidayprogram_tbl", "Id", "KZId=1")},
        // KZ unit 1's block of 50 patterns.
        {"emergency patterns", used("emrptn_tbl", "EmrPtnID", "EmrPtnID BETWEEN 1 AND 50")},
        {"supervision factors", used("svfact_tbl", "SvFactID", "1")},
    };
    ScriptedPopup popup;
    for (const typListCase& list : grids) {
        SCOPED_TRACE(list.Name);
        popup.Shown.clear();
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_TRUE(grid.isVisible());
            // Every row of the list, to the last: one for each row of the file, in order.
            ASSERT_EQ(rows.count(list.Name), 1U) << "the rows of the file the list shows";
            const typFileRows& file = rows.at(list.Name);
            std::vector<std::string> names;
            for (const auto& row : gfn_ProjectQuery(file.Query)) {
                names.push_back(row[0]);
            }
            const int64_t count =
                file.Names ? static_cast<int64_t>(names.size()) : std::stoll(names.at(0));
            EXPECT_EQ(grid.Model().Rows() - 1, count);
            std::vector<std::string> numbers;
            std::vector<std::string> expected;
            std::vector<std::string> wrong;
            for (int32_t r = 1; r < grid.Model().Rows(); ++r) {
                numbers.push_back(grid.ShownText(r, 0).toStdString());
                expected.push_back(std::to_string(r));
                const std::string shown = grid.ShownText(r, 1).toStdString();
                const auto at = static_cast<size_t>(r - 1);
                if (file.Names && (at >= names.size() || shown != names[at])) {
                    wrong.push_back("row " + std::to_string(r) + " shows \"" + shown + "\" for \"" +
                                    (at < names.size() ? names[at] : "") + "\"");
                }
            }
            EXPECT_EQ(numbers, expected);
            EXPECT_EQ(wrong, std::vector<std::string>{}) << "the name on every row, to the last";
            fn_Press(grid, list.Row, list.Col, Qt::LeftButton);
            const std::vector<std::string> before = fn_RowTexts(grid, list.Row);
            popup.Script = {1};  // Cut
            fn_Press(grid, list.Row, list.Col, Qt::RightButton);
            if (list.Cut[1].empty()) {
                ASSERT_NE(before[1], "") << "the row holds something to cut";
            }
            EXPECT_EQ(fn_RowTexts(grid, list.Row), list.Cut) << "the cut row as it is drawn";
            popup.Script = {5};  // Undo
            fn_Press(grid, list.Row, list.Col, Qt::RightButton);
            ASSERT_EQ(popup.Shown.size(), 2U);
            EXPECT_TRUE(popup.Shown[1][5]) << "the cut can be undone";
            EXPECT_EQ(fn_RowTexts(grid, list.Row), before);
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// The control lists show every terminal of the unit in the file, the last as the others: its
// number, its name and, for an input, its function.
TEST_F(GridListsJourneyTest, TheControlListsShowEveryTerminalToTheLast) {
    StartOnSample(kNamedRows);
    struct typTermList {
        const char* Table;
        const char* Names;
        Opener Open;
        std::function<FlexGrid&(QDialog&)> List;
    };
    const std::vector<typTermList> lists = {
        {"cin_tbl", "Fire panel ", UnitDialog(kKzCmdCin),
         [](QDialog& d) -> FlexGrid& { return As<frmCinSet>(d).msgList(); }},
        {"cout_tbl", "Front door ", UnitDialog(kKzCmdCout),
         [](QDialog& d) -> FlexGrid& { return As<frmCoutSet>(d).msgList(); }},
    };
    for (const typTermList& list : lists) {
        SCOPED_TRACE(list.Table);
        const int64_t terms =
            gfn_ProjectInt(std::string("SELECT COUNT(*) FROM ") + list.Table + " WHERE KZId=1");
        ASSERT_GT(terms, 1);
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_EQ(grid.Model().Rows(), terms + 1);
            std::vector<std::string> wrong;
            for (int32_t r = 1; r <= terms; ++r) {
                const std::vector<std::string> texts = fn_RowTexts(grid, r);
                bool shown = texts[0] == std::to_string(r) && texts[1] == list.Names + texts[0];
                for (size_t c = 2; c < texts.size(); ++c) {
                    shown = shown && !texts[c].empty();
                }
                if (!shown) {
                    wrong.push_back(::testing::PrintToString(texts));
                }
            }
            EXPECT_EQ(wrong, std::vector<std::string>{});
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// A name list opens on row 1, drawn selected and holding the keys: what the user types first
// renames that row, without a click before.
TEST_F(GridListsJourneyTest, ANameListOpensReadyForTyping) {
    StartOnSample(kNamedRows);
    for (const typListCase& list : CioNameLists()) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            ASSERT_TRUE(gfn_MakeActive(d));
            FlexGrid& grid = list.List(d);
            EXPECT_EQ(grid.Model().Row(), 1);
            EXPECT_TRUE(grid.hasFocus());
            for (const char c : std::string("Door")) {
                if (QWidget* focus = QApplication::focusWidget()) {
                    QTest::keyClick(focus, c);
                }
            }
            EXPECT_EQ(grid.Model().TextMatrix(1, 1).toStdString(), "Door");
            EXPECT_TRUE(As<SettingDialog>(d).ApplyButton()->isEnabled());
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// A double click as the window system delivers it to the window: the program has handled
// the first press and release before the second press comes, which the window then gives
// to the widget under the pointer.
void fn_DoubleClick(QWidget& window, QPoint at) {
    static int stamp = 1 << 24;
    stamp += 100000;  // far from any earlier press: no triple click
    QWindow* w = window.windowHandle();
    const QPointF global = w->mapToGlobal(QPointF(at));
    const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton},
        {QEvent::MouseButtonPress, Qt::LeftButton},
        {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& [type, held] : steps) {
        qt_handleMouseEvent(w, QPointF(at), global, held, Qt::LeftButton, type, {}, ++stamp);
        QApplication::processEvents();
    }
}

// The keys go to the list of the name and EV message dialogs from the start: Down moves to
// row 2. A name typed there and Cancel clicked with the mouse bring the save question; Cancel
// on it stays with the change, and the keys go to the list again, not to the buttons.
TEST_F(GridListsJourneyTest, EveryNameListTakesTheKeysOnOpenAndAfterStayingOnTheSaveQuestion) {
    StartOnSample(kNamedRows);
    std::vector<typListCase> lists = CioNameLists();
    lists.push_back({"EV messages", UnitDialog(kKzCmdEvMsg),
                     [](QDialog& d) -> FlexGrid& { return As<frmEVMsgSet>(d).Grid(1); }});
    for (const typListCase& list : lists) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            ASSERT_TRUE(gfn_MakeActive(d));
            FlexGrid& grid = list.List(d);
            EXPECT_EQ(QApplication::focusWidget(), &grid) << "the list has the keys at once";
            fn_Key(Qt::Key_Down);
            EXPECT_EQ(grid.Model().Row(), 2);

            fn_Key(Qt::Key_Q);  // renames row 2 in its editor
            auto& dialog = *qobject_cast<SettingDialog*>(&d);
            ASSERT_TRUE(dialog.ApplyButton()->isEnabled());
            Presenter.Answers = {kResultCancel};
            QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(Shown().size(), 1U);
            const std::string question = Shown()[0];
            EXPECT_NE(question.find("Do you want to save"), std::string::npos) << question;
            Presenter.Boxes.clear();
            ASSERT_TRUE(d.isVisible()) << "Cancel on the question stays";
            EXPECT_EQ(QApplication::focusWidget(), &grid) << "the list has the keys again";
            fn_Key(Qt::Key_Down);
            EXPECT_EQ(grid.Model().Row(), 3);
            Presenter.Answers = {kResultNo};
            dialog.CancelButton()->click();
            EXPECT_EQ(Shown(), std::vector<std::string>{question});
            Presenter.Boxes.clear();
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// Every list with an in-place name editor starts it alike: a key typed on the selected row
// opens the editor with that key as the name, and a double click, on the selected row or on
// another, opens it with the whole name selected (the second press of a double click on the
// selected row lands on the editor the first press opened).
TEST_F(GridListsJourneyTest, EveryNameListStartsItsEditorTheSameWay) {
    StartOnSample(kNamedRows);
    const std::vector<typListCase> lists = EditorLists();
    // The name editor that has the focus, open.
    const auto editor = []() -> VbTextBox* {
        auto* box = qobject_cast<VbTextBox*>(QApplication::focusWidget());
        return box != nullptr && box->isVisible() ? box : nullptr;
    };
    for (const typListCase& list : lists) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_TRUE(grid.isVisible());
            const auto doubleClick = [&](int32_t row) {
                fn_DoubleClick(d, grid.viewport()->mapTo(&d, fn_CellPoint(grid, row, 1)));
            };
            fn_Press(grid, 2, 1, Qt::LeftButton);
            ASSERT_EQ(grid.Model().Row(), 2);
            ASSERT_EQ(editor(), nullptr) << "the click that selects a row does not edit";

            QTest::keyClicks(&grid, "Q");
            QApplication::processEvents();
            VbTextBox* box = editor();
            ASSERT_NE(box, nullptr) << "typing on the selected row opens the editor";
            EXPECT_EQ(box->text().toStdString(), "Q");
            EXPECT_EQ(grid.Model().TextMatrix(2, 1).toStdString(), "Q");

            fn_Press(grid, 1, 1, Qt::LeftButton);  // leaves the editor, selects row 1
            ASSERT_EQ(editor(), nullptr);
            ASSERT_EQ(grid.Model().Row(), 1);
            const QString first = grid.Model().TextMatrix(1, 1);
            ASSERT_TRUE(first.contains(' ')) << first.toStdString();
            doubleClick(1);
            box = editor();
            ASSERT_NE(box, nullptr) << "a double click on the selected row opens the editor";
            EXPECT_EQ(box->text(), first);
            EXPECT_EQ(box->selectedText(), first) << "the whole name selected";

            const QString third = grid.Model().TextMatrix(3, 1);
            doubleClick(3);
            box = editor();
            ASSERT_NE(box, nullptr) << "a double click on another row opens the editor";
            EXPECT_EQ(grid.Model().Row(), 3);
            EXPECT_EQ(box->text(), third);
            EXPECT_EQ(box->selectedText(), third);
            QTest::keyClicks(box, "New");
            EXPECT_EQ(grid.Model().TextMatrix(3, 1).toStdString(), "New");
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// Every list with an in-place name editor starts it from the keys on the row it shows
// selected, from the moment the user is in the list, before any click: F2 opens the editor
// with the whole name selected, Enter takes the user back to the list (the dialog stays), and
// a letter opens it with that letter as the name.
TEST_F(GridListsJourneyTest, EveryNameListStartsItsEditorFromTheKeysOnTheRowItShows) {
    StartOnSample(kNamedRows);
    const auto editor = []() -> VbTextBox* {
        auto* box = qobject_cast<VbTextBox*>(QApplication::focusWidget());
        return box != nullptr && box->isVisible() ? box : nullptr;
    };
    for (const typListCase& list : EditorLists()) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_TRUE(grid.isVisible());
            if (QApplication::focusWidget() != &grid) {
                grid.setFocus(Qt::TabFocusReason);  // as Tab brings the user into it
            }
            const int32_t row = grid.Model().Row();
            ASSERT_GE(row, 1);
            const QString name = grid.Model().TextMatrix(row, 1);
            QTest::keyClick(&grid, Qt::Key_F2);
            VbTextBox* box = editor();
            ASSERT_NE(box, nullptr) << "F2 opens the editor";
            EXPECT_EQ(box->text(), name);
            EXPECT_EQ(box->selectedText(), name) << "the whole name selected";
            QTest::keyClick(box, Qt::Key_Return);
            ASSERT_TRUE(d.isVisible()) << "Enter in the editor does not close the dialog";
            EXPECT_EQ(QApplication::focusWidget(), &grid);
            EXPECT_EQ(editor(), nullptr);

            QTest::keyClicks(&grid, "Q");
            box = editor();
            ASSERT_NE(box, nullptr) << "a letter opens the editor";
            EXPECT_EQ(box->text().toStdString(), "Q");
            EXPECT_EQ(grid.Model().TextMatrix(row, 1).toStdString(), "Q");
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// The name editor lies over the name cell of its row and no further: in the control input
// list it leaves the purpose beside the name to be read. Its boxes (the edit box and the frame
// behind it) stand within the cell's pixels as the grid places the cell.
TEST_F(GridListsJourneyTest, EveryNameEditorCoversOnlyItsNameCell) {
    StartOnSample(kNamedRows);
    for (const typListCase& list : EditorLists()) {
        SCOPED_TRACE(list.Name);
        const bool opened = list.Open([&](QDialog& d) {
            FlexGrid& grid = list.List(d);
            ASSERT_TRUE(grid.isVisible());
            fn_Press(grid, 2, 1, Qt::LeftButton);
            QTest::keyClicks(&grid, "Q");
            QApplication::processEvents();
            auto* box = qobject_cast<VbTextBox*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr) << "typing on the selected row opens the editor";
            const FlexGridModel& m = grid.Model();
            // The name cell in the editor's parent, from the grid's place and column widths.
            const QPoint origin = grid.viewport()->mapTo(box->parentWidget(), QPoint(0, 0));
            const int left = origin.x() + m.ColWidth(0) / 15;
            const int right = origin.x() + (m.ColWidth(0) + m.ColWidth(1)) / 15;
            const int top = origin.y() + fn_CellPoint(grid, 2, 1).y() - 8;
            for (QWidget* w : box->parentWidget()->findChildren<VbTextBox*>()) {
                if (!w->isVisible() || w->parentWidget() != box->parentWidget()) {
                    continue;
                }
                const QRect r = w->geometry();
                EXPECT_GE(r.left(), left - 1) << w->objectName().toStdString();
                EXPECT_LE(r.right(), right) << w->objectName().toStdString();
                EXPECT_GE(r.top(), top - 2) << w->objectName().toStdString();
                EXPECT_LE(r.bottom(), top + 17) << w->objectName().toStdString();
            }
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
        Presenter.Boxes.clear();
    }
}

// The outputs of a module added by the SF unit's dialog and of one added by the model's own
// add are numbered in the file as soon as they are added ("Cout-17"), and the control output
// dialog shows the names the file holds: none is the bare "Cout-".
TEST_F(GridListsJourneyTest, OutputsOfAnAddedModuleAreNumberedInTheFileAndTheDialog) {
    StartOnSample();
    const bool added = Via<frmSFProperty>([this] { SfButton(1)->click(); })([](QDialog& d) {
        auto& f = As<frmSFProperty>(d);
        f.msgSlot().Model().SetRow(6);  // an empty slot
        f.msgSlot_Click();
        f.cmbModule().SetListIndex(fn_CnvData(kSfModuleCout, 1));
        f.OkButton()->click();
    });
    ASSERT_TRUE(added);
    ASSERT_EQ(fnc_CtrOutAdd(1, 7), 0);
    const std::string names = gfn_ProjectText(
        "SELECT group_concat(Name, ' ') FROM (SELECT Name FROM cout_tbl "
        "WHERE SFId=1 AND SFSlotNo IN (6, 7) ORDER BY SFSlotNo, TermNo)");
    const int64_t first = gfn_ProjectInt(
        "SELECT COUNT(*) FROM cout_tbl WHERE KZId=1 AND (SFId=0 OR SFId=1 AND SFSlotNo<6)");
    std::string numbered;
    for (int64_t n = first + 1; n <= first + 32; ++n) {
        numbered += (numbered.empty() ? "Cout-" : " Cout-") + std::to_string(n);
    }
    EXPECT_EQ(names, numbered);
    const std::vector<std::vector<std::string>> file =
        gfn_ProjectQuery("SELECT Name FROM cout_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo");
    const bool opened = UnitDialog(kKzCmdCout)([&](QDialog& d) {
        FlexGrid& grid = As<frmCoutSet>(d).msgList();
        ASSERT_EQ(grid.Model().Rows(), static_cast<int32_t>(file.size()) + 1);
        for (int32_t r = 1; r < grid.Model().Rows(); ++r) {
            EXPECT_EQ(grid.Model().TextMatrix(r, 1).toStdString(), file[r - 1][0]) << r;
        }
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cout_tbl WHERE Name='Cout-'"), 0);
    EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
}

}  // namespace
