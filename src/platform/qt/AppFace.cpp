#include "platform/qt/AppFace.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include "platform/qt/AppFrameStyle.h"

QFont gfn_AppFace() {
    QFont face(QStringLiteral("IPAPGothic"));
    face.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
    face.setStyleHint(QFont::SansSerif);
    face.setPointSize(9);
    return face;
}

void gsb_UseAppFace(QApplication& app) {
    QApplication::setFont(gfn_AppFace());
    // The application takes the style over and deletes it with itself.
    app.setStyle(new AppFrameStyle);
}
