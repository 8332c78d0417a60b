/*
 * Keeps a control array as two parallel vectors, the records and their loaded flags, so loaded
 * indexes may have gaps between them. Element access checks the flag first and throws when it is
 * not set. Load copies element 0 as it currently stands, Unload clears the flag and trims the end,
 * and AutoSizeLabel sizes a label with the text measure that gsb_SetDgmTextMeasure installed.
 */
#include "diagram/DgmControls.h"

#include "platform/RuntimeFault.h"
#include "platform/Seam.h"

namespace {
const FixedTextMeasure g_FixedMeasure;

// The diagram window measures with the screen's fonts; the fixed measure serves tests without
// a window.
clsSeam<const IDgmTextMeasure*> g_Measure{
    kSeamAtStart,
    {"gsb_SetDgmTextMeasure", "gfn_DgmTextMeasure"},
    &g_FixedMeasure,
    [](const IDgmTextMeasure* const& m) { return m != &g_FixedMeasure; }};
}  // namespace

float FixedTextMeasure::TextWidth(const std::string& text, float fontSize, bool) const {
    return static_cast<float>(text.size()) * fontSize * 12.0F;
}

float FixedTextMeasure::TextHeight(float fontSize, bool) const {
    return fontSize * 25.0F;
}

void gsb_SetDgmTextMeasure(const IDgmTextMeasure* measure) {
    // Null puts the fixed measure back. The pointer is kept without ownership, so the measure must
    // outlive its use here.
    g_Measure.Fill(measure != nullptr ? measure : &g_FixedMeasure);
}

const IDgmTextMeasure& gfn_DgmTextMeasure() {
    return *g_Measure.Get();
}

DgmArray::DgmArray(const char* name, DgmKind kind, const DgmCtl& tmpl)
    : m_Name(name), m_Kind(kind), m_Design(tmpl), m_Ctl{tmpl}, m_Loaded{true} {}

bool DgmArray::IsLoaded(int16_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_Ctl.size() &&
           m_Loaded[static_cast<std::size_t>(index)];
}

DgmCtl& DgmArray::operator()(int16_t index) {
    if (!IsLoaded(index)) {
        throw RuntimeFault(340, "Control array element '" + std::to_string(index) +
                                    "' doesn't exist (" + m_Name + ")");
    }
    return m_Ctl[static_cast<std::size_t>(index)];
}

const DgmCtl& DgmArray::operator()(int16_t index) const {
    return const_cast<DgmArray&>(*this)(index);
}

void DgmArray::Load(int16_t index) {
    if (index <= 0) {
        throw RuntimeFault(360, std::string("Object already loaded (") + m_Name + ")");
    }
    const auto i = static_cast<std::size_t>(index);
    if (i >= m_Ctl.size()) {
        // Growing may move the records, so a reference taken from operator() before a Load must
        // not be used after it.
        m_Ctl.resize(i + 1);
        m_Loaded.resize(i + 1, false);
    }
    if (m_Loaded[i]) {
        throw RuntimeFault(360, std::string("Object already loaded (") + m_Name + ")");
    }
    m_Ctl[i] = m_Ctl[0];
    m_Ctl[i].Visible = false;
    m_Loaded[i] = true;
}

void DgmArray::Unload(int16_t index) {
    if (index <= 0 || !IsLoaded(index)) {
        return;
    }
    m_Loaded[static_cast<std::size_t>(index)] = false;
    // With 0, 1 and 3 loaded, unloading 3 also drops the gap at 2 and UBound becomes 1; element 0
    // stays.
    while (m_Ctl.size() > 1 && !m_Loaded.back()) {
        m_Ctl.pop_back();
        m_Loaded.pop_back();
    }
}

void DgmArray::Reset() {
    m_Ctl.assign(1, m_Design);
    m_Loaded.assign(1, true);
}

void DgmArray::AutoSizeLabel(int16_t index) {
    DgmCtl& c = (*this)(index);
    const IDgmTextMeasure& m = gfn_DgmTextMeasure();
    c.Width = m.TextWidth(c.Caption, c.FontSize, c.Bold);
    c.Height = m.TextHeight(c.FontSize, c.Bold);
}
