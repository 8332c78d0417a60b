#pragma once
// Journeys through the running program, offscreen: the real main window with the diagram
// host and every dialog registered by the window itself, on a real project file in a program
// folder of the test's own (the delivered master text database, device and RM pictures, a
// private serial device). Only the file dialog is scripted; every message box is recorded.
#include <QApplication>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../ShellTest.h"
#include "diagram/view/DgmHost.h"
#include "shell/frmMain.h"

class JourneyTest : public ShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The main window, loaded; it reopens g_ProjectPath when that names a file.
    void Start();
    // The main window started on a medium sample project of teron_demoproject, written to
    // sample.md2 of the program folder; sql, when given, runs on the file before it opens.
    void StartOnSample(const std::string& sql = "");
    // File, New through the window's menu and its new-project dialog: a project of one KZ
    // unit with sfUnits SF units, in the file name (".md2" added) of the program folder.
    std::string NewThroughFileMenu(const std::string& name, int sfUnits);
    // The diagram's KZ button of a function code (DgmState.h) on a KZ unit and slot (the
    // unit's own buttons stand under slot 1), and the SF unit's name button.
    QPushButton* KzButton(int32_t kz, int32_t slot, int32_t code) const;
    QPushButton* SfButton(int32_t sf) const;
    // Clicks button and acts on the modal dialog of type T it opens; False when none of that
    // type came up.
    template <class T>
    bool ClickInto(QPushButton* button, std::function<void(T&)> act) {
        bool seen = false;
        AnswerModal<T>([&seen, act](T& dialog) {
            seen = true;
            act(dialog);
        });
        button->click();
        QApplication::processEvents();
        return seen;
    }
    // A text of the file at path, read with its own connection (the program may have closed
    // or switched its project).
    static std::string FileText(const std::string& path, const std::string& sql);

    // One dialog's step: what rows of the file its change shows in, and those rows after it.
    struct typStored {
        std::string Dialog;
        std::string Rows;
        std::string After;
    };
    // Runs step, which changes one thing in a dialog and closes it with OK; the rows of the
    // open project that the query selects must differ afterwards. The whole project must
    // have changed by changes and by nothing else (gfn_SnapshotChanges: each cell that differs
    // as "table key column: before / after", then "table +N" for rows added): every cell of
    // every row the dialog wrote is compared, so that a column it should have changed and
    // kept fails as one it should have left and changed.
    void Step(const std::string& dialog, const std::string& rows,
              const std::vector<std::string>& changes, const std::function<void()>& step) {
        Step(dialog, {rows}, changes, step);
    }
    // Runs step, which changes several fields in a dialog and closes it with OK: each field's
    // query must select other rows afterwards, so that a field the dialog does not store
    // fails however the others fare; and the project must have changed by changes alone.
    void Step(const std::string& dialog, std::initializer_list<std::string> fields,
              const std::vector<std::string>& changes, const std::function<void()>& step);
    // Clicks an enabled option other than the checked one; its index, -1 when there is none.
    static int ClickAnother(const std::function<QAbstractButton*(int)>& option, int count);
    // File, Open of path through the window's menu: the model is read again from the file,
    // every step's rows must be as the step left them, and the opening itself changes no cell
    // of the project.
    void ReopenAndExpectEveryChange(const std::string& path);
    std::vector<typStored> Stored;

    // Made after the fixture's start, as the program makes it after its own: it registers the
    // diagram's edit commands.
    std::unique_ptr<DgmHost> Diagram;
    std::unique_ptr<frmMain> Window;
};
