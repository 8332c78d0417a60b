#include "shell/QtFileDialogService.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Qt's own file dialog sizes the Size, Type and Date columns of its detail list for English
// samples and opens narrower than its columns add up to, so that those columns showed cut
// ("472···KiB", "JET···ase"). Each of them is made as wide as its heading and the widest text
// it can show in the language and the locale in use, and the dialog as wide as its sidebar
// and all four columns, within the screen; a folder whose texts are wider still widens them
// once it is read. (A dialog of the platform's has no such list and is left as it is.)
//
//   "Size"  "472.00 KiB", "1,023.99 GiB"     as the list writes sizes (the system locale)
//   "Type"  "Folder", the types of the filter's patterns, "SQLite3 database" (a project file
//           the system names by its content)
//   "Date Modified"  the last days of each month at 23:58:58 in the locale's short form
class FittedFileDialog : public QFileDialog {
  public:
    FittedFileDialog(QWidget* owner, const QString& title, const QString& dir, QStringList patterns)
        : QFileDialog(owner, title, dir), m_Patterns(std::move(patterns)) {}

  protected:
    void showEvent(QShowEvent* event) override {
        // The layout has its first geometry here and the window is not on the screen yet.
        if (!m_Fitted) {
            m_Fitted = true;
            FitColumns();
        }
        QFileDialog::showEvent(event);
    }

  private:
    enum { kName, kSize, kType, kDate, kColumns };

    QTreeView* List() const { return findChild<QTreeView*>(QStringLiteral("treeView")); }

    // The room a text takes in a cell of the list.
    static int CellWidth(const QTreeView& list, const QString& text) {
        const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list);
        return QFontMetrics(list.font()).horizontalAdvance(text) + 2 * (margin + 1) +
               QFontMetrics(list.font()).horizontalAdvance(QLatin1Char(' ')) * 2;
    }

    QStringList Samples(int column) const {
        QStringList samples;
        const QLocale locale = QLocale::system();
        switch (column) {
            case kSize:
                for (const qint64 unit : {qint64{1} << 10, qint64{1} << 20, qint64{1} << 30}) {
                    samples << locale.formattedDataSize(unit * 1023 + unit * 99 / 100);
                }
                break;
            case kType: {
                const auto* model = findChild<QFileSystemModel*>();
                const QAbstractFileIconProvider* icons =
                    model != nullptr ? model->iconProvider() : nullptr;
                if (icons != nullptr) {
                    samples << icons->type(QFileInfo(directory().absolutePath()));
                    for (const QString& pattern : m_Patterns) {
                        samples << icons->type(QFileInfo(directory(), "x" + pattern.mid(1)));
                    }
                }
                samples << QMimeDatabase().mimeTypeForName("application/vnd.sqlite3").comment();
                break;
            }
            case kDate:
                for (int month = 1; month <= 12; ++month) {
                    const QDate last = QDate(2025, month, 1).addMonths(1).addDays(-1);
                    samples << locale.toString(QDateTime(last, QTime(23, 58, 58)),
                                               QLocale::ShortFormat);
                }
                break;
            default:
                break;
        }
        return samples;
    }

    void FitColumns() {
        QTreeView* list = List();
        if (list == nullptr) {
            return;
        }
        QHeaderView* header = list->header();
        for (int column = kSize; column < kColumns; ++column) {
            int width = std::max(header->sectionSize(column), header->sectionSizeHint(column));
            for (const QString& sample : Samples(column)) {
                width = std::max(width, CellWidth(*list, sample));
            }
            header->resizeSection(column, width);
        }
        Widen();
        // What the folder holds may be wider still: its texts are known once it is read.
        if (auto* model = findChild<QFileSystemModel*>()) {
            connect(model, &QFileSystemModel::directoryLoaded, this, [this] {
                QTreeView* shown = List();
                if (shown == nullptr) {
                    return;
                }
                for (int column = kSize; column < kColumns; ++column) {
                    const int contents =
                        static_cast<const QAbstractItemView*>(shown)->sizeHintForColumn(column);
                    if (contents > shown->header()->sectionSize(column)) {
                        shown->header()->resizeSection(column, contents);
                    }
                }
                Widen();
            });
        }
    }

    // Makes the dialog as wide as its columns need, within the screen.
    void Widen() {
        QTreeView* list = List();
        int columns = 0;
        for (int column = kName; column < kColumns; ++column) {
            columns += list->header()->sectionSize(column);
        }
        // The list's frame and a vertical scroll bar, shown or not, besides the columns.
        const int room = list->viewport()->width() -
                         (list->verticalScrollBar()->isVisible()
                              ? 0
                              : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
        const int more = columns - room;
        if (more <= 0) {
            return;
        }
        int wanted = width() + more;
        if (const QScreen* shownOn = screen()) {
            wanted = std::min(wanted, shownOn->availableGeometry().width());
        }
        resize(std::max(wanted, width()), height());
    }

    QStringList m_Patterns;
    bool m_Fitted = false;
};

// The pairs of a "description|patterns|..." filter, each pattern entry split at ';' and blanks:
// "Project files|*.md2;*.mdb|Text files|*.txt" gives ("Project files", {"*.md2", "*.mdb"}) and
// ("Text files", {"*.txt"}).
std::vector<std::pair<QString, QStringList>> fn_FilterPairs(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    std::vector<std::pair<QString, QStringList>> pairs;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        pairs.emplace_back(parts[i],
                           parts[i + 1].split(QRegularExpression("[; ]"), Qt::SkipEmptyParts));
    }
    return pairs;
}

// The patterns of a filter that name an extension ("*.md2", "*.mdb"), each once.
QStringList fn_Patterns(const std::string& filter) {
    QStringList patterns;
    for (const auto& pair : fn_FilterPairs(filter)) {
        for (const QString& p : pair.second) {
            if (p.startsWith(QLatin1String("*.")) && !patterns.contains(p)) {
                patterns << p;
            }
        }
    }
    return patterns;
}

}  // namespace

QStringList gfn_NameFilters(const std::string& filter) {
    QStringList filters;
    for (const auto& [description, patterns] : fn_FilterPairs(filter)) {
        filters << description + " (" + patterns.join(' ') + ")";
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
    FittedFileDialog dialog(m_Owner, QString::fromStdString(request.Title),
                            QString::fromStdString(request.InitDir), fn_Patterns(request.Filter));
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
