#include "language_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace lirvano {

QString ordinaryFamily() {
    static const QString family = [] {
        for (const char* candidate : {OrdinaryFont.family, "DejaVu Sans"}) {
            const QString name = QString::fromLatin1(candidate);
            if (QFontDatabase::hasFamily(name)) return name;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace lirvano
