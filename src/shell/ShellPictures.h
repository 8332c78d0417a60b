#pragma once
// The program's own pictures, drawn in code: the logo of the splash and the version dialog,
// the title picture of the empty diagram area and the toolbar icons.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>

QPixmap gfn_LogoPicture(const QSize& size);
// The title picture: the logo above title, the program's name in the chosen language (the
// main window's title).
QPixmap gfn_TitlePicture(const QSize& size, const QString& title);
// The icon of a toolbar button, by its key ("New", "CfSet", "ZoomIn", ...).
QIcon gfn_ToolbarIcon(const std::string& key);
