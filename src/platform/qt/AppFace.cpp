/*
 * Builds the font and the icon from fixed values and hands both, with a frame style, to an
 * application object that must already exist.
 */
#include "platform/qt/AppFace.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStringList>

#include "platform/qt/AppFrameStyle.h"

QFont gfn_AppFace() {
    QFont face(QStringLiteral("IPAPGothic"));
    face.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
    // The hint matters only when none of the families above is found.
    face.setStyleHint(QFont::SansSerif);
    face.setPointSize(9);
    return face;
}

QIcon gfn_AppIcon() {
    QIcon icon;
    // Each size has a picture of its own: 48 loads :/icon/teron-48.png, for example.
    for (const int size : {48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icon/teron-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void gsb_UseAppFace(QApplication& app) {
    QApplication::setFont(gfn_AppFace());
    // The application takes the style over and deletes it with itself.
    app.setStyle(new AppFrameStyle);
    QApplication::setWindowIcon(gfn_AppIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}
