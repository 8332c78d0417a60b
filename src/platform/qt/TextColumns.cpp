#include "platform/qt/TextColumns.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <numeric>

namespace {

// Shares room among the columns of wanted that are not yet given a width, in proportion to
// what each wants, none below least; the last one takes what rounding leaves.
void sb_ShareLeft(const std::vector<int32_t>& wanted, const std::vector<size_t>& left, int32_t room,
                  int32_t least, std::vector<int32_t>& widths) {
    int64_t total = 0;
    for (size_t i : left) {
        total += wanted[i];
    }
    int32_t given = 0;
    for (size_t k = 0; k < left.size(); ++k) {
        const size_t i = left[k];
        int32_t w = k + 1 == left.size()
                        ? room - given
                        : static_cast<int32_t>(total > 0 ? room * int64_t{wanted[i]} / total : 0);
        w = std::max(w, least);
        widths[i] = w;
        given += w;
    }
}

}  // namespace

std::vector<int32_t> gfn_ShareWidths(const std::vector<int32_t>& wanted, int32_t room,
                                     int32_t least) {
    std::vector<int32_t> want(wanted.size());
    std::transform(wanted.begin(), wanted.end(), want.begin(),
                   [least](int32_t w) { return std::max(w, least); });
    std::vector<int32_t> widths(want.size(), least);
    std::vector<size_t> left(want.size());
    std::iota(left.begin(), left.end(), size_t{0});
    if (std::accumulate(want.begin(), want.end(), int64_t{0}) <= room) {
        sb_ShareLeft(want, left, room, least, widths);
        return widths;
    }
    // The narrowest first: a column that wants less than an equal share of what is left
    // keeps what it wants.
    std::sort(left.begin(), left.end(), [&](size_t a, size_t b) { return want[a] < want[b]; });
    int32_t rest = room;
    while (!left.empty() && want[left.front()] * static_cast<int64_t>(left.size()) <= rest) {
        widths[left.front()] = want[left.front()];
        rest -= want[left.front()];
        left.erase(left.begin());
    }
    std::sort(left.begin(), left.end());
    sb_ShareLeft(want, left, rest, least, widths);
    return widths;
}

QStringList gfn_WrapLines(const QFont& font, const QString& text, double width) {
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFontMetricsF metrics(font);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A line as wide as the width, measured as a list or a report measures it, stays whole
        // (the layout adds the fractions of its letters' advances otherwise).
        if (metrics.horizontalAdvance(paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace()) {
                part.chop(1);
            }
            lines << part;
            any = true;
        }
        layout.endLayout();
        if (!any) {
            lines << QString();
        }
    }
    return lines;
}
