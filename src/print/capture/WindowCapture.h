#pragma once
// Pictures of windows. A widget is rendered into an image (QWidget::grab) rather than read
// back from the screen, so the picture shows the widget itself, borders included, whether it
// is covered by other windows, off the screen or on an offscreen platform.
#include <QImage>

class QWidget;

// The whole widget, its frame included: a widget 7500 twips wide (500 pixels at 15 twips a
// pixel) gives an image 500 pixels wide.
QImage gfn_CapturePicBox(QWidget* box);

// The area of width x height pixels at (left, top) of the whole widget (client false) or of
// its contents rectangle, inside its frame (client true). An area reaching beyond the widget
// is cut to it.
QImage fn_CaptureWnd(QWidget* window, bool client, int left, int top, int width, int height);
