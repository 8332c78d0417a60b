// Filling and painting a list of 5,000 rows and eight columns: the program's grid, laid out
// and repainted from change flags by the framework routines, next to a QTableWidget holding
// the same texts and the same text colours.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <vector>

#include "BenchApp.h"
#include "RatioReporter.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/GridRows.h"

namespace {

constexpr int kRows = 5000;
constexpr int kCols = 8;
// One width for each of the kCols columns, so a change to either needs the other.
const std::vector<int32_t> kWidths{350, 2000, 900, 900, 900, 900, 900, 900};

// Both benchmarks take their texts from here with rows counted from 1, which keeps the two lists
// alike: row 12 gives "Zone-12" in column 1 and "123" in column 3.
QString fn_Cell(int row, int col) {
    return col == 1 ? QStringLiteral("Zone-%1").arg(row) : QString::number(row * 10 + col);
}

// Every seventh record changed, in runs of two.
typChgFlags fn_Flags() {
    typChgFlags flags(kRows, 0);
    for (int i = 0; i < kRows; i += 7) {
        flags[static_cast<size_t>(i)] = -1;
        // With 5,000 rows the last run starts at index 4998 and just fits; with 4,999 rows its
        // second flag would fall past the end.
        if (i + 1 < kRows) {
            flags[static_cast<size_t>(i + 1)] = -1;
        }
    }
    return flags;
}

// Paints into an image in memory, so the widget need not be shown on a screen.
void fn_Paint(QWidget& widget, QImage& canvas) {
    QPainter painter(&canvas);
    widget.render(&painter);
}

void BM_FlexGridFillAndPaint(benchmark::State& state) {
    gfn_BenchApp();
    const typChgFlags flags = fn_Flags();
    // Made once outside the loop, so its allocation is not timed, while building and destroying
    // the grid is.
    QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        FlexGrid grid(nullptr, 2, kCols);
        FlexGridModel& m = grid.Model();
        m.SetFillStyle(FlexGridModel::kFillRepeat);
        m.Move(0, 0, 6000, 540);
        gsb_SetFlexGrid(m, kRows, kWidths, 1, 17);
        // Data rows start at 1, and column 0 gets no text in this loop.
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c < kCols; ++c) {
                m.SetTextMatrix(r, c, fn_Cell(r, c));
            }
        }
        gfn_ChgAllRowState(m, flags, 0, 1, 1);
        fn_Paint(grid, canvas);
    }
}

void BM_TableWidgetFillAndPaint(benchmark::State& state) {
    gfn_BenchApp();
    const typChgFlags flags = fn_Flags();
    QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QTableWidget table(kRows, kCols);
        table.resize(400, 400);
        for (int r = 1; r <= kRows; ++r) {
            // Flags count from 0 and rows from 1: rows 1, 2, 8 and 9 come out blue, rows 3 to 7
            // black.
            const QColor fore =
                flags[static_cast<size_t>(r - 1)] != 0 ? QColor(0, 0, 255) : QColor(Qt::black);
            for (int c = 0; c < kCols; ++c) {
                auto* item = new QTableWidgetItem(c == 0 ? QString::number(r) : fn_Cell(r, c));
                item->setForeground(fore);
                // The table takes ownership of the item and deletes it when it is destroyed at the
                // end of each pass.
                table.setItem(r - 1, c, item);
            }
        }
        table.selectRow(0);
        fn_Paint(table, canvas);
    }
}

BENCHMARK(BM_FlexGridFillAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableWidgetFillAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    // The benchmark names here must match the registered functions, so rename them together.
    return gfn_RunWithRatio(argc, argv, "list grid, 5000 x 8, filled and painted",
                            "BM_FlexGridFillAndPaint", "QTableWidget",
                            "BM_TableWidgetFillAndPaint");
}
