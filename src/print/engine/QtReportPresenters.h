#pragma once
// The presenters of the program: the modal print preview on the application's printer and
// the PDF writer.
#include <string>
#include <vector>

#include "print/engine/ReportPresenter.h"

// Writes the pages to a PDF file on A4 in the layout's orientation. Throws on failure.
void gsb_WriteReportPdf(const std::string& path, const RptLayout& layout,
                        const std::vector<RptPage>& pages);

// Writes every report into a folder as <layout name>-<n>.pdf, n counting from 1.
class PdfReportPresenter : public IReportPresenter {
  public:
    explicit PdfReportPresenter(std::string folder) : m_Folder(std::move(folder)) {}
    void Present(const RptLayout& layout, const RptData& data,
                 const std::vector<RptPage>& pages) override;
    std::vector<std::string> Written;

  private:
    std::string m_Folder;
};

// The modal preview of the application's printer, titled with the layout's title. The user
// prints from it.
class PreviewReportPresenter : public IReportPresenter {
  public:
    void Present(const RptLayout& layout, const RptData& data,
                 const std::vector<RptPage>& pages) override;
};

// Installs the program's presenter: the preview, or, when the environment variable
// TERON_REPORT_PDF_DIR names a folder (tests without a screen), the PDF writer into it.
void gsb_InstallProgramReportPresenter();
