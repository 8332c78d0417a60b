/*
 * Puts finished pages on paper, into PDF files or through a print preview, both by way of
 * PaintPages, which scales twips to the device's dots. Both devices are set to cover the full
 * sheet, because the item positions already include the margins. gsb_InstallProgramReportPresenter
 * picks one of the two presenters by the environment and registers it.
 */
#include "print/engine/QtReportPresenters.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdlib>
#include <memory>

#include "platform/RuntimeFault.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/MousePointer.h"
#include "print/engine/ReportRenderer.h"

namespace {

// Matches gfn_A4Paper, which also takes everything but 1 as landscape; if the two differed, pages
// laid out for one format would be painted on the other.
QPageLayout::Orientation Orientation(const RptLayout& layout) {
    return layout.Orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Paints the pages on a paged device whose full page is the paper, scaled to twips.
void PaintPages(QPagedPaintDevice& device, int resolution, const std::vector<RptPage>& pages) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw RuntimeFault(kFaultFileIo, "The report cannot be drawn.");
    }
    // An inch has 1440 twips: at 600 dots per inch the scale is 0.4167, and 1440 twips become 600
    // dots.
    const double scale = resolution / 1440.0;
    // One renderer keeps its fonts and pictures from page to page.
    RptPageRenderer renderer(painter);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        renderer.Render(pages[i]);
        painter.restore();
    }
    painter.end();
}

}  // namespace

void gsb_WriteReportPdf(const std::string& path, const RptLayout& layout,
                        const std::vector<RptPage>& pages) {
    QPdfWriter writer(QString::fromStdString(path));
    // At this resolution a dot is a twip; the same figure must go to PaintPages.
    writer.setResolution(1440);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), Orientation(layout), QMarginsF(0, 0, 0, 0)));
    writer.setTitle(QString::fromStdString(layout.Title));
    PaintPages(writer, 1440, pages);
}

void PdfReportPresenter::Present(const RptLayout& layout, const RptData&,
                                 const std::vector<RptPage>& pages) {
    // The number counts this presenter's files, whatever their names: layouts A and then B give
    // A-1.pdf and B-2.pdf.
    std::string path =
        m_Folder + "/" + layout.Name + "-" + std::to_string(Written.size() + 1) + ".pdf";
    gsb_WriteReportPdf(path, layout, pages);
    Written.push_back(path);
}

void PreviewReportPresenter::Present(const RptLayout& layout, const RptData&,
                                     const std::vector<RptPage>& pages) {
    QPrinter& printer = gfn_AppPrinter();
    printer.setFullPage(true);
    printer.setPageOrientation(Orientation(layout));
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromStdString(layout.Title));
    // The slot can run several times, for the preview and for printing. It holds pages by
    // reference, which stays valid because exec returns only when the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* p) { PaintPages(*p, p->resolution(), pages); });
    // The report is built: the user works in the preview with the default pointer.
    gsb_SetHourglass(false);
    dialog.exec();
}

void gsb_InstallProgramReportPresenter() {
    // Static, since the registration gets a bare pointer.
    static PreviewReportPresenter preview;
    static std::unique_ptr<PdfReportPresenter> pdf;
    const char* dir = std::getenv("TERON_REPORT_PDF_DIR");
    if (dir != nullptr && *dir != '\0') {
        pdf = std::make_unique<PdfReportPresenter>(dir);
        gsb_SetReportPresenter(pdf.get());
    } else {
        gsb_SetReportPresenter(&preview);
    }
}
