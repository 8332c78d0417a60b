#pragma once
// The program's own pictures, drawn in code: the logo of the splash and the version dialog,
// the title picture of the empty diagram area and the toolbar icons.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <string>

QPixmap gfn_LogoPicture(const QSize& size);
QPixmap gfn_TitlePicture(const QSize& size);
// The icon of a toolbar button, by its key ("New", "CfSet", "ZoomIn", ...).
QIcon gfn_ToolbarIcon(const std::string& key);
