#pragma once
// The message boxes a recorder kept, and which of them the test has looked at.
//
// A box counts as looked at only when the test reads that box: Boxes[i], front() or back()
// (its title, text or style), a loop that reaches it, or a matcher that matched it. size(),
// empty() and a count kept as a mark read no box.
//
// BoxTexts is the texts of the boxes, as the fixtures' Shown() give them: a snapshot of the
// boxes recorded so far that reads like a std::vector<std::string>.
//
//     // boxes shown: "Saved.", "Log not received."
//     EXPECT_EQ(Shown().size(), 2U);                          // looks at none
//     EXPECT_EQ(Shown().back(), "Log not received.");         // looks at the second
//     EXPECT_THAT(Shown(), Contains(HasSubstr("Saved")));     // looks at the first
//     EXPECT_THAT(Shown(), ElementsAre("Saved.", _));         // looks at both
//     EXPECT_EQ(Shown(), (std::vector<std::string>{"Saved.", "Log not received."}));  // both
//
// A matcher of the elements marks a box only when it matches it: Contains(HasSubstr("Saved"))
// leaves unseen every box before and after the one it found, so a box nobody expected still
// fails the test. A loop over Shown() reads every box it reaches, so a helper that picks some
// boxes out uses Matching() instead, which marks only those it picks.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct ShownBox {
    std::string Title;
    std::string Text;
    int Style = 0;
    bool BeepedBefore = false;
};

class BoxList;
class BoxParts;
class BoxText;
class BoxTexts;

// Walks a run of a BoxList's boxes by their place; what it hands out for a box (the box
// itself, read, or its text) is Item.
template <class Item>
class BoxIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::decay_t<Item>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Item;

    BoxIterator() = default;
    BoxIterator(const BoxList* list, size_t at) : m_List(list), m_At(at) {}
    Item operator*() const;
    BoxIterator& operator++() {
        ++m_At;
        return *this;
    }
    BoxIterator operator++(int) {
        BoxIterator before = *this;
        ++m_At;
        return before;
    }
    bool operator==(const BoxIterator& other) const { return m_At == other.m_At; }
    bool operator!=(const BoxIterator& other) const { return m_At != other.m_At; }

  private:
    const BoxList* m_List = nullptr;
    size_t m_At = 0;
};

// The boxes shown, in order, read like a vector; reading a box marks it looked at.
class BoxList {
  public:
    // Walks the boxes; each box the loop reaches counts as read.
    using const_iterator = BoxIterator<const ShownBox&>;
    using iterator = const_iterator;
    using value_type = ShownBox;

    size_t size() const { return m_Boxes.size() - m_First; }
    bool empty() const { return size() == 0; }
    const ShownBox& operator[](size_t i) const;
    const ShownBox& front() const { return (*this)[0]; }
    const ShownBox& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, m_First}; }
    const_iterator end() const { return {this, m_Boxes.size()}; }
    // Forgets the boxes; those not looked at are kept for the final check.
    void clear() { m_First = m_Boxes.size(); }

    // The texts of the boxes shown so far (since the last clear()).
    BoxTexts Texts() const;

    // Adds a box; it counts as looked at already when an expectation matched it.
    void Add(ShownBox box, bool expected);
    // The boxes never looked at, cleared ones included.
    std::vector<ShownBox> Unseen() const;

  private:
    friend class BoxText;
    friend class BoxTexts;
    friend class BoxIterator<const ShownBox&>;
    const ShownBox& Read(size_t at) const;

    // Every box recorded, cleared ones too: a view taken before a clear() stays valid.
    std::vector<ShownBox> m_Boxes;
    mutable std::vector<bool> m_Seen;
    size_t m_First = 0;
};

// One box's text in a BoxTexts view. Read as a text, it marks its box looked at; a matcher
// reads a quiet copy and marks the box only when it matches.
class BoxText {
  public:
    BoxText(const BoxList& list, size_t at, bool reads = true)
        : m_List(&list), m_At(at), m_Reads(reads) {}
    operator const std::string&() const {  // NOLINT: reads like the text it is
        if (m_Reads) {
            MarkLookedAt();
        }
        return Unread();
    }
    // The text without marking the box: for matchers and printing.
    const std::string& Unread() const { return m_List->m_Boxes[m_At].Text; }
    BoxText Quiet() const { return {*m_List, m_At, false}; }
    void MarkLookedAt() const { m_List->m_Seen[m_At] = true; }

  private:
    const BoxList* m_List;
    size_t m_At;
    bool m_Reads;
};

template <>
inline const ShownBox& BoxIterator<const ShownBox&>::operator*() const {
    return m_List->Read(m_At);
}
template <>
inline BoxText BoxIterator<BoxText>::operator*() const {
    return {*m_List, m_At};
}

void PrintTo(const BoxText& box, std::ostream* os);

// The texts of a run of boxes, read like a std::vector<std::string>.
class BoxTexts {
  public:
    using const_iterator = BoxIterator<BoxText>;
    using iterator = const_iterator;
    using value_type = BoxText;
    using size_type = size_t;
    using reference = BoxText;
    using const_reference = BoxText;

    BoxTexts(const BoxList& list, size_t first, size_t end)
        : m_List(&list), m_First(first), m_End(end) {}

    size_t size() const { return m_End - m_First; }
    bool empty() const { return m_End == m_First; }
    // Reads box i: it counts as looked at.
    const std::string& operator[](size_t i) const;
    const std::string& front() const { return (*this)[0]; }
    const std::string& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {m_List, m_First}; }
    const_iterator end() const { return {m_List, m_End}; }
    // Leaves the last box out of the view, unread.
    void pop_back();
    // The boxes from index mark on (none when mark is past the end), none of them read.
    BoxTexts Since(size_t mark) const { return {*m_List, m_First + std::min(mark, size()), m_End}; }
    // What part takes from each box's text, read only as a whole (BoxParts).
    BoxParts Parts(std::function<std::string(const std::string&)> part) const;

    // The texts of the boxes that match, in order; those boxes count as looked at, the
    // others not (for a fixture's helper that picks some boxes out).
    std::vector<std::string> Matching(const testing::Matcher<const std::string&>& which) const;
    // The first box that matches, read; "" and no box read when none does.
    std::string FirstMatching(const testing::Matcher<const std::string&>& which) const;
    // The first box not looked at yet that matches, read; "" and no box read when none
    // does. Each call reads one box more, so a box shown more often than the test asks for
    // it stays unseen and fails the test.
    std::string NextUnseen(const testing::Matcher<const std::string&>& which) const;

    // Equal when every box has the text at its place; then every box counts as looked at.
    bool Equals(const std::vector<std::string>& texts) const;
    // The texts, none of them marked: for the message of a failure.
    std::vector<std::string> Unmarked() const;

  private:
    const BoxList* m_List;
    size_t m_First;
    size_t m_End;
};

inline bool operator==(const BoxTexts& shown, const std::vector<std::string>& texts) {
    return shown.Equals(texts);
}
inline bool operator==(const std::vector<std::string>& texts, const BoxTexts& shown) {
    return shown.Equals(texts);
}
void PrintTo(const BoxTexts& shown, std::ostream* os);

// A part of each box's text (the procedure a failure report names), for a helper that
// compares what the boxes name rather than their whole texts. The parts are compared only
// as a whole list: equal to it, every box counts as looked at; otherwise none does, and
// nothing else reads a box, so a helper built on it never counts a box read that the test
// did not compare.
class BoxParts {
  public:
    BoxParts(BoxTexts texts, std::function<std::string(const std::string&)> part)
        : m_Texts(texts), m_Part(std::move(part)) {}

    size_t size() const { return m_Texts.size(); }
    bool empty() const { return m_Texts.empty(); }
    // Equal when every box's part is the one at its place; then every box counts as read.
    bool Equals(const std::vector<std::string>& parts) const;
    // The parts, none of them marked: for the message of a failure.
    std::vector<std::string> Unmarked() const;

  private:
    BoxTexts m_Texts;
    std::function<std::string(const std::string&)> m_Part;
};

inline bool operator==(const BoxParts& shown, const std::vector<std::string>& parts) {
    return shown.Equals(parts);
}
inline bool operator==(const std::vector<std::string>& parts, const BoxParts& shown) {
    return shown.Equals(parts);
}
void PrintTo(const BoxParts& shown, std::ostream* os);

// A matcher of a box's text marks the box looked at when it matches: every way gmock turns a
// matcher or a value into a Matcher<const BoxText&> ends in one of these constructors, and
// each wraps what it gets in that marking.
template <>
class testing::Matcher<const BoxText&> : public testing::internal::MatcherBase<const BoxText&> {
  public:
    Matcher() = default;
    // Old-style and polymorphic matchers, and the casts of other matchers, arrive here.
    explicit Matcher(const MatcherInterface<const BoxText&>* impl);
    // New-style matchers (Eq, _ and the like) match the text.
    template <typename M,
              typename = typename std::remove_reference<M>::type::is_gtest_matcher>
    Matcher(M&& m)  // NOLINT
        : Matcher(Matcher<const std::string&>(std::forward<M>(m))) {}
    // A text stands for Eq(text), as it does for a matcher of strings.
    Matcher(const std::string& text) : Matcher(Matcher<const std::string&>(text)) {}  // NOLINT
    Matcher(const char* text) : Matcher(Matcher<const std::string&>(text)) {}         // NOLINT

  private:
    explicit Matcher(const Matcher<const std::string&>& onText);
};
