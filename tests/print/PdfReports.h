#pragma once
// Reports written as PDF beside the recorder, and read back with poppler's tools.
#include <string>
#include <vector>

#include "print/engine/ReportPresenter.h"

// What a shell command prints on its standard output.
std::string gfn_CommandOutput(const std::string& command);

// Hands each report to two presenters (the PDF writer and the recorder), so that the rows
// bound stand beside the file written; installed while it lives.
class TeeReportPresenter : public IReportPresenter {
  public:
    TeeReportPresenter(IReportPresenter& first, IReportPresenter& second);
    ~TeeReportPresenter() override;
    TeeReportPresenter(const TeeReportPresenter&) = delete;
    TeeReportPresenter& operator=(const TeeReportPresenter&) = delete;
    void Present(const RptLayout& layout, const RptData& data,
                 const std::vector<RptPage>& pages) override;

  private:
    IReportPresenter& m_First;
    IReportPresenter& m_Second;
    IReportPresenter* m_Before;
};
