/*
 * Keeps the message boxes shown during a test together with a flag for each that tells whether the
 * test has looked at it. Boxes and flags are two vectors with the same indexes, filled together by
 * Add. Reads by index, successful searches and successful comparisons go through Read, which sets
 * the flag; failed ones leave it alone, so Unseen can still return the box. BoxTexts is a window
 * of positions on the list, and BoxParts compares a piece of each text in such a window. The
 * matchers at the end apply the same rule: a box is marked only when it matches.
 */
#include "support/BoxList.h"

#include <memory>
#include <ostream>
#include <stdexcept>

// The index counts from m_First: with m_First at 2, index 0 is the third box stored.
const ShownBox& BoxList::operator[](size_t i) const {
    if (i >= size()) {
        throw std::out_of_range("no message box " + std::to_string(i) + " of " +
                                std::to_string(size()));
    }
    return Read(m_First + i);
}

const ShownBox& BoxList::Read(size_t at) const {
    // at() checks the position for both vectors, as they have the same length, so it has to come
    // before the unchecked access below.
    m_Seen.at(at) = true;
    return m_Boxes[at];
}

// The end is fixed here, so boxes added later are not in the view. The view refers back to the
// list and must not outlive it.
BoxTexts BoxList::Texts() const {
    return {*this, m_First, m_Boxes.size()};
}

// An expected box starts out as seen, so Unseen never returns it.
void BoxList::Add(ShownBox box, bool expected) {
    m_Boxes.push_back(std::move(box));
    m_Seen.push_back(expected);
}

std::vector<ShownBox> BoxList::Unseen() const {
    std::vector<ShownBox> unseen;
    // Starts at 0, not at m_First, so boxes that indexing no longer reaches are still returned.
    for (size_t i = 0; i < m_Boxes.size(); ++i) {
        if (!m_Seen[i]) {
            unseen.push_back(m_Boxes[i]);
        }
    }
    return unseen;
}

void PrintTo(const BoxText& box, std::ostream* os) {
    *os << testing::PrintToString(box.Unread());
}

const std::string& BoxTexts::operator[](size_t i) const {
    if (i >= size()) {
        throw std::out_of_range("no message box " + std::to_string(i) + " of " +
                                std::to_string(size()));
    }
    return m_List->Read(m_First + i).Text;
}

std::vector<std::string> BoxTexts::Matching(
    const testing::Matcher<const std::string&>& which) const {
    std::vector<std::string> texts;
    for (size_t at = m_First; at < m_End; ++at) {
        // Looks at the stored text directly, so boxes that do not match stay unmarked.
        if (which.Matches(m_List->m_Boxes[at].Text)) {
            texts.push_back(m_List->Read(at).Text);
        }
    }
    return texts;
}

// Marks just the box it returns, seen before or not; an empty string means that none matched.
std::string BoxTexts::FirstMatching(const testing::Matcher<const std::string&>& which) const {
    for (size_t at = m_First; at < m_End; ++at) {
        if (which.Matches(m_List->m_Boxes[at].Text)) {
            return m_List->Read(at).Text;
        }
    }
    return "";
}

// Repeated calls step through the matches: with boxes A1, B, A2 and a matcher for a leading A,
// they give A1, then A2, then an empty string.
std::string BoxTexts::NextUnseen(const testing::Matcher<const std::string&>& which) const {
    for (size_t at = m_First; at < m_End; ++at) {
        if (!m_List->m_Seen[at] && which.Matches(m_List->m_Boxes[at].Text)) {
            return m_List->Read(at).Text;
        }
    }
    return "";
}

// Shortens this view only. The list keeps the box and its flag, so an unread one is still returned
// by Unseen.
void BoxTexts::pop_back() {
    if (empty()) {
        throw std::out_of_range("no message box to leave out");
    }
    --m_End;
}

// The number and order of the texts must agree as well. The boxes are marked only after the whole
// comparison has succeeded.
bool BoxTexts::Equals(const std::vector<std::string>& texts) const {
    if (texts != Unmarked()) {
        return false;
    }
    for (size_t at = m_First; at < m_End; ++at) {
        m_List->Read(at);
    }
    return true;
}

std::vector<std::string> BoxTexts::Unmarked() const {
    std::vector<std::string> texts;
    for (size_t at = m_First; at < m_End; ++at) {
        texts.push_back(m_List->m_Boxes[at].Text);
    }
    return texts;
}

void PrintTo(const BoxTexts& shown, std::ostream* os) {
    *os << testing::PrintToString(shown.Unmarked());
}

BoxParts BoxTexts::Parts(std::function<std::string(const std::string&)> part) const {
    return {*this, std::move(part)};
}

bool BoxParts::Equals(const std::vector<std::string>& parts) const {
    // Comparing the texts with themselves marks every box of the view.
    return parts == Unmarked() && m_Texts.Equals(m_Texts.Unmarked());
}

std::vector<std::string> BoxParts::Unmarked() const {
    std::vector<std::string> parts;
    for (const std::string& text : m_Texts.Unmarked()) {
        // Runs again on each call, so the function should give the same part for the same text.
        parts.push_back(m_Part(text));
    }
    return parts;
}

void PrintTo(const BoxParts& shown, std::ostream* os) {
    *os << testing::PrintToString(shown.Unmarked());
}

namespace {

// Runs the matcher it wraps, and marks the box when that matches.
template <class Inner>
class MarkOnMatch : public testing::MatcherInterface<const BoxText&> {
  public:
    explicit MarkOnMatch(Inner inner) : m_Inner(std::move(inner)) {}
    bool MatchAndExplain(const BoxText& box,
                         testing::MatchResultListener* listener) const override {
        const bool matched = fn_Match(box, listener);
        if (matched) {
            box.MarkLookedAt();
        }
        return matched;
    }
    void DescribeTo(std::ostream* os) const override { fn_Inner().DescribeTo(os); }
    void DescribeNegationTo(std::ostream* os) const override { fn_Inner().DescribeNegationTo(os); }

  private:
    // A string matcher is held by value and gets the text; a matcher interface is held by pointer
    // and gets the box. The branch not taken would not compile for the other type, hence if
    // constexpr.
    bool fn_Match(const BoxText& box, testing::MatchResultListener* listener) const {
        if constexpr (std::is_same_v<Inner, testing::Matcher<const std::string&>>) {
            return m_Inner.MatchAndExplain(box.Unread(), listener);
        } else {
            return m_Inner->MatchAndExplain(box.Quiet(), listener);
        }
    }
    const auto& fn_Inner() const {
        if constexpr (std::is_same_v<Inner, testing::Matcher<const std::string&>>) {
            return m_Inner;
        } else {
            return *m_Inner;
        }
    }

    Inner m_Inner;
};

using OnInterface = std::unique_ptr<const testing::MatcherInterface<const BoxText&>>;

}  // namespace

// Takes ownership of impl, which is deleted along with the wrapper.
testing::Matcher<const BoxText&>::Matcher(const MatcherInterface<const BoxText&>* impl)
    : MatcherBase(new MarkOnMatch<OnInterface>(OnInterface(impl))) {}

testing::Matcher<const BoxText&>::Matcher(const Matcher<const std::string&>& onText)
    : MatcherBase(new MarkOnMatch<Matcher<const std::string&>>(onText)) {}
