#pragma once
// The open and save dialogs of the main window's common dialog (dlgCommon), as a service:
// the program shows Qt file dialogs, tests answer from a script.
#include <string>

struct typFileDialogRequest {
    // Pairs of description and pattern list, "|"-separated: "Project (*.md2)|*.md2|...".
    std::string Filter;
    std::string InitDir;
    std::string FileName;  // shown at first; a bare pattern such as "*.md2" only filters
    std::string Title;     // empty: the dialog's own title
};

struct typFileDialogResult {
    bool Cancelled = true;
    std::string FileName;   // the full path chosen
    std::string FileTitle;  // the name without its folder
};

class IFileDialog {
  public:
    virtual ~IFileDialog() = default;
    virtual typFileDialogResult ShowOpen(const typFileDialogRequest& request) = 0;
    // A save dialog never asks whether to overwrite: the caller decides about existing files.
    virtual typFileDialogResult ShowSave(const typFileDialogRequest& request) = 0;
};

// The installed dialog service, behind a proxy that remembers the name last chosen.
IFileDialog& gfn_FileDialog();
// The full path last chosen in a dialog of the service (empty before the first choice); a
// cancelled dialog leaves it as it was.
const std::string& gfn_FileDialogLastName();
// Installs a dialog service; nullptr leaves none (every dialog is then cancelled). The caller
// keeps ownership.
void gsb_SetFileDialog(IFileDialog* dialog);
// The installed service, nullptr when none is.
IFileDialog* gfn_InstalledFileDialog();
