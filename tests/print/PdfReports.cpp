/*
 * Collects what a shell command prints, and passes each presented report to two presenters in turn
 * while installed as the current one.
 */
#include "PdfReports.h"

#include <cstdio>
#include <memory>

std::string gfn_CommandOutput(const std::string& command) {
    std::string out;
    // A failed popen returns the same empty string as a command that prints nothing.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        out.append(buffer, n);
    }
    return out;
}

TeeReportPresenter::TeeReportPresenter(IReportPresenter& first, IReportPresenter& second)
    : m_First(first), m_Second(second), m_Before(gfn_ReportPresenter()) {
    // The member m_Before was read before this call, so nested tees must end in reverse order.
    gsb_SetReportPresenter(this);
}

TeeReportPresenter::~TeeReportPresenter() {
    gsb_SetReportPresenter(m_Before);
}

void TeeReportPresenter::Present(const RptLayout& layout, const RptData& data,
                                 const std::vector<RptPage>& pages) {
    m_First.Present(layout, data, pages);
    m_Second.Present(layout, data, pages);
}
