#pragma once
#include <QStringList>

#include "shell/FileDialogService.h"

class QWidget;

// The open and save dialogs on QFileDialog. The filter's pairs "description|patterns" become
// the dialog's name filters; a save dialog never asks whether to overwrite. Qt's own dialog
// opens wide enough to show each column of its file list whole (QtFileDialogService.cpp).
class QtFileDialogService : public IFileDialog {
  public:
    explicit QtFileDialogService(QWidget* owner = nullptr) : m_Owner(owner) {}
    typFileDialogResult ShowOpen(const typFileDialogRequest& request) override;
    typFileDialogResult ShowSave(const typFileDialogRequest& request) override;

  private:
    typFileDialogResult Show(const typFileDialogRequest& request, bool save);
    QWidget* m_Owner;
};

// The name filters of a "description|patterns|..." filter ("Project files (*.md2 *.mdb)").
QStringList gfn_NameFilters(const std::string& filter);
