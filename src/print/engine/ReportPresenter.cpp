#include "print/engine/ReportPresenter.h"

#include <map>
#include <type_traits>

#include "platform/Seam.h"

namespace {
clsSeam<IReportPresenter*> s_Presenter{
    kSeamAtStart,
    {"gsb_SetReportPresenter", "gfn_ReportPresenter", "gsb_InstallProgramReportPresenter"}};
}  // namespace

// A reallocation of Reports must move its elements, not copy them, or the re-pointed
// pictures would dangle.
static_assert(std::is_nothrow_move_constructible_v<RecordingReportPresenter::Shown>);

void gsb_SetReportPresenter(IReportPresenter* presenter) {
    s_Presenter.Fill(presenter);
}

IReportPresenter* gfn_ReportPresenter() {
    return s_Presenter.Get();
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
    Shown& copy = Reports.back();
    // The copies' images point into the layout the caller owns, which ends with the call;
    // point them at the same control's picture in the copy. The copy's controls stay where
    // they are when Reports grows: moving a Shown moves the control vectors' buffers.
    std::map<const std::vector<uint8_t>*, const std::vector<uint8_t>*> moved;
    for (size_t s = 0; s < layout.Sections.size(); ++s) {
        const auto& from = layout.Sections[s].Controls;
        const auto& to = copy.Layout.Sections[s].Controls;
        for (size_t c = 0; c < from.size(); ++c) {
            moved[&from[c].Picture] = &to[c].Picture;
        }
    }
    for (auto& page : copy.Pages) {
        for (auto& item : page.Items) {
            const auto it = moved.find(item.Picture);
            item.Picture = it == moved.end() ? nullptr : it->second;
        }
    }
}
