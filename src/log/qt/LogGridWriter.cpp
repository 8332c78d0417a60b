/*
 * Fills grid cells from a row's texts, converting to QString only where needed.
 */
#include "log/qt/LogGridWriter.h"

#include <QAnyStringView>
#include <QUtf8StringView>

#include "ui/common/FlexGridModel.h"

void clsLogGridWriter::Put(int32_t row, const typLogLine& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto col = static_cast<int32_t>(i);
        const std::string& text = line[i];
        if (QAnyStringView::equal(m_Grid.TextMatrix(row, col), QUtf8StringView(text))) {
            continue;
        }
        // m_Last starts empty, so an empty first text would seem already converted; the null test
        // catches that.
        if (text != m_Last[i] || m_LastText[i].isNull()) {
            m_Last[i] = text;
            m_LastText[i] = QString::fromStdString(text);
        }
        m_Grid.SetTextMatrix(row, col, m_LastText[i]);
    }
}
