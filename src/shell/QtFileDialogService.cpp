#include "shell/QtFileDialogService.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

QStringList gfn_NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters;
}

typFileDialogResult QtFileDialogService::ShowOpen(const typFileDialogRequest& request) {
    return Show(request, false);
}

typFileDialogResult QtFileDialogService::ShowSave(const typFileDialogRequest& request) {
    return Show(request, true);
}

typFileDialogResult QtFileDialogService::Show(const typFileDialogRequest& request, bool save) {
    QFileDialog dialog(m_Owner, QString::fromStdString(request.Title),
                       QString::fromStdString(request.InitDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(gfn_NameFilters(request.Filter));
    const QString name = QString::fromStdString(request.FileName);
    // A bare pattern only filters; a name is preselected.
    if (!name.isEmpty() && !name.contains('*')) {
        dialog.selectFile(name);
    }
    typFileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return result;
    }
    result.Cancelled = false;
    result.FileName = dialog.selectedFiles().first().toStdString();
    result.FileTitle = QFileInfo(dialog.selectedFiles().first()).fileName().toStdString();
    return result;
}
