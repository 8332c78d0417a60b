#pragma once
#include <QPoint>
#include <QTest>
#include <QWidget>

// A left double click at `at` (the widget's centre when null), ended with the release that
// QTest's double click leaves out: without it Qt holds the button down into the next test,
// whose keyboard focus then counts as a click.
inline void gsb_DoubleClick(QWidget* widget, const QPoint& at = QPoint()) {
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}
