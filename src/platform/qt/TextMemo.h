#pragma once
// What a text costs to lay out, kept per (text, font): a diagram redraws, scrolls and zooms
// the same captions over and over (every KZ unit's slot buttons carry the same module names,
// a zoom step back returns to the fonts and widths before it), and measuring or fitting a
// text with the font's metrics is the dearest part of placing a caption. The key holds every
// input of the result (text, font, room), so a changed name, zoom, font or width is a new key
// and can never be answered with an old result. The memo forgets everything once it holds
// kTextMemoCapacity results, so that renaming and zooming for a long time does not let it grow.
#include <QFont>
#include <QHash>
#include <QString>

constexpr qsizetype kTextMemoCapacity = 4096;

// A text, the font it is drawn in and the room it is given (0 where the room plays no part).
struct typTextKey {
    QString Text;
    QFont Font;
    int Room = 0;

    bool operator==(const typTextKey& other) const {
        return Room == other.Room && Text == other.Text && Font == other.Font;
    }
};

inline size_t qHash(const typTextKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.Text, key.Font, key.Room);
}

// Results of one layout function, by its inputs.
template <typename Value>
class TextMemo {
  public:
    // The result for key, from compute() the first time the key is asked for.
    template <typename Compute>
    Value Get(const typTextKey& key, Compute compute) {
        const auto known = m_Values.constFind(key);
        if (known != m_Values.constEnd()) {
            return *known;
        }
        if (m_Values.size() >= kTextMemoCapacity) {
            m_Values.clear();
        }
        return *m_Values.insert(key, compute());
    }

    qsizetype Size() const { return m_Values.size(); }

  private:
    QHash<typTextKey, Value> m_Values;
};
