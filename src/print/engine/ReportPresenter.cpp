#include "print/engine/ReportPresenter.h"

namespace {
IReportPresenter* s_Presenter = nullptr;
}

void gsb_SetReportPresenter(IReportPresenter* presenter) {
    s_Presenter = presenter;
}

IReportPresenter* gfn_ReportPresenter() {
    return s_Presenter;
}

RecordingReportPresenter::RecordingReportPresenter() : m_Before(gfn_ReportPresenter()) {
    gsb_SetReportPresenter(this);
}

RecordingReportPresenter::~RecordingReportPresenter() {
    gsb_SetReportPresenter(m_Before);
}

void RecordingReportPresenter::Present(const RptLayout& layout, const RptData& data,
                                       const std::vector<RptPage>& pages) {
    Reports.push_back(Shown{layout, data, pages});
    // The copies' images point into the layout the caller owns; point them at the copy.
    for (auto& page : Reports.back().Pages) {
        for (auto& item : page.Items) {
            item.Picture = nullptr;
        }
    }
}
