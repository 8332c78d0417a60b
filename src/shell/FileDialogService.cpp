/*
 * Passes open and save requests through a fixed proxy to the dialog installed at that moment, and
 * stores the chosen name on the way back. Callers hold the proxy, so their reference stays usable
 * when the service is replaced.
 */
#include "shell/FileDialogService.h"

#include "platform/Seam.h"

namespace {

class NoFileDialog : public IFileDialog {
  public:
    // The default result has Cancelled set, so with no service installed callers follow their
    // cancel path.
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override { return {}; }
    typFileDialogResult ShowSave(const typFileDialogRequest&) override { return {}; }
};

NoFileDialog g_NoFileDialog;
clsSeam<IFileDialog*> g_FileDialog{
    kSeamAtStart,
    {"gsb_SetFileDialog", "gfn_FileDialog", "gfn_InstalledFileDialog"},
    &g_NoFileDialog,
    [](IFileDialog* const& dialog) { return dialog != &g_NoFileDialog; }};
std::string g_LastName;

// Hands every request to the installed service and keeps the name chosen, as the common
// dialog's FileName property keeps it between two showings.
class RememberingDialog : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest& request) override {
        return Keep(g_FileDialog.Get()->ShowOpen(request));
    }
    typFileDialogResult ShowSave(const typFileDialogRequest& request) override {
        return Keep(g_FileDialog.Get()->ShowSave(request));
    }

  private:
    // Open and save share one remembered name, so a later save replaces what an open left.
    static typFileDialogResult Keep(typFileDialogResult result) {
        if (!result.Cancelled) {
            g_LastName = result.FileName;
        }
        return result;
    }
};

RememberingDialog g_Remembering;

}  // namespace

IFileDialog& gfn_FileDialog() {
    return g_Remembering;
}

// The reference is to the live string: copy it if the old name must survive another dialog.
const std::string& gfn_FileDialogLastName() {
    return g_LastName;
}

IFileDialog* gfn_InstalledFileDialog() {
    return g_FileDialog.Get() == &g_NoFileDialog ? nullptr : g_FileDialog.Get();
}

void gsb_SetFileDialog(IFileDialog* dialog) {
    g_FileDialog.Fill(dialog != nullptr ? dialog : &g_NoFileDialog);
}
