#pragma once
// A project file from arbitrary bytes, opened the way a user opens it, read and edited: the
// harness of the seeded project-file test and of the libFuzzer target.
//
// The input's first byte picks how the file is made (ProjectFileInput.h): the rest of the
// input is the file itself, or it is a list of edits of a sample project (odd values, rows
// deleted and added, tables dropped or altered, triggers and views, bytes written over a
// page). The file is then opened with File, Open of a main window controller, over another
// project that is open before, with the program's own diagram host:
//
//   refused (the check; the load of its units only for a file the check did not take for
//       a current project: one gate) -> the file byte for byte as it was, the project open
//       before still open
//   opened -> every table through the table readers of every unit; then two compound edits
//       from the diagram's KZ popup, adding a KZ unit and deleting the last one; after each,
//       the file holds the whole edit (its rows and the model agree) or equals a dump of every
//       table from before it, and no transaction stays open; the file, closed, still passes
//       the check.
//
// A box about the file is fine; none may show a failure inside the program (the common
// failure report, message 0/102, or a standard library exception's text), except the report
// of a value that its field cannot hold, which is recorded with the place it came from.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

class DgmHost;

// Chooses the one file it is given, once; cancels after that.
class OneFileDialog : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest& request) override;
    typFileDialogResult ShowSave(const typFileDialogRequest& request) override {
        return ShowOpen(request);
    }
    std::string Next;
};

class ProjectFileRun {
  public:
    ProjectFileRun();
    ~ProjectFileRun();
    ProjectFileRun(const ProjectFileRun&) = delete;
    ProjectFileRun& operator=(const ProjectFileRun&) = delete;

    // Runs one input. True when it held; otherwise Finding says what broke.
    bool Feed(const uint8_t* data, size_t size);
    std::string Finding;

    // What the inputs so far came to, for the fuzzer's log.
    int Refused = 0;
    int Opened = 0;
    int EditsWritten = 0;
    int EditsRefused = 0;
    // The places where a value the field cannot hold was reported as a run-time failure
    // ("gfn_SystemSelectRs (94)"): a plain report, but one that names no file and no field.
    std::set<std::string> ValueFailures;

  private:
    void sb_Clean();
    void sb_OpenPrevious();
    bool fn_Fail(const std::string& what);
    // The texts of the boxes recorded since the last look, each after a line break.
    std::string fn_ShownTexts();
    bool fn_BoxesAllowed();
    bool fn_CheckRefused(const std::string& before);
    bool fn_CheckOpened();
    void sb_ReadEveryTable();
    // Right-clicks the last KZ unit's button and picks item of its popup; false when the
    // popup did not offer it.
    bool fn_KzPopup(int16_t item);
    // After an edit: nothing changed in model and file, or both hold the whole edit.
    bool fn_CheckEdit(const char* name, const std::string& dumpBefore,
                      const std::string& modelBefore);

    TempFolder m_Folder;
    RecordingPresenter m_Presenter;
    OneFileDialog m_Dialog;
    std::unique_ptr<DgmHost> m_Host;
    std::unique_ptr<MainController> m_Main;
    std::string m_Previous;
    std::string m_Path;
    std::string m_Sample;  // the sample project the edits start from, never opened
    int16_t m_PopupPick = -1;
    bool m_PopupOffered = false;
};
