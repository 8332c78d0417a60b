#include "shell/FileDialogService.h"

namespace {

class NoFileDialog : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override { return {}; }
    typFileDialogResult ShowSave(const typFileDialogRequest&) override { return {}; }
};

NoFileDialog g_NoFileDialog;
IFileDialog* g_FileDialog = &g_NoFileDialog;

}  // namespace

IFileDialog& gfn_FileDialog() {
    return *g_FileDialog;
}

void gsb_SetFileDialog(IFileDialog* dialog) {
    g_FileDialog = dialog != nullptr ? dialog : &g_NoFileDialog;
}
