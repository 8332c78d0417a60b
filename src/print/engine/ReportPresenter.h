#pragma once
// Where a finished report goes. The report frame lays the report out (gfn_Paginate) and
// hands the layout, its rows and its pages to the installed presenter: the modal preview in
// the program, a PDF writer or a recorder in tests. GUI-free: the Qt presenters live beside
// the renderer.
#include <string>
#include <vector>

#include "print/engine/Paginator.h"

class IReportPresenter {
  public:
    virtual ~IReportPresenter() = default;
    // Shows the report and returns when it is done with it (a preview when the user closes
    // it). Throws on a failure, which the report builder reports.
    virtual void Present(const RptLayout& layout, const RptData& data,
                         const std::vector<RptPage>& pages) = 0;
};

// The presenter reports go to; nullptr until one is installed (a report then fails).
void gsb_SetReportPresenter(IReportPresenter* presenter);
IReportPresenter* gfn_ReportPresenter();

// Keeps a copy of every report presented: its layout as bound, its rows and its pages.
class RecordingReportPresenter : public IReportPresenter {
  public:
    struct Shown {
        RptLayout Layout;
        RptData Data;
        std::vector<RptPage> Pages;
    };
    // Installs itself while it lives, restoring the one before.
    RecordingReportPresenter();
    ~RecordingReportPresenter() override;
    RecordingReportPresenter(const RecordingReportPresenter&) = delete;
    RecordingReportPresenter& operator=(const RecordingReportPresenter&) = delete;

    void Present(const RptLayout& layout, const RptData& data,
                 const std::vector<RptPage>& pages) override;

    std::vector<Shown> Reports;

  private:
    IReportPresenter* m_Before = nullptr;
};
