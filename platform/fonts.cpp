#include "fonts.h"

#include <QFont>
#include <QFontDatabase>

namespace platform {

QStringList ScreenFonts() {
    return QFontDatabase::families();
}

FontHandle AddFontMemResourceEx(const QByteArray& data, void* /*reserved*/, unsigned* count) {
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (count != nullptr)
        *count = id < 0 ? 0u : static_cast<unsigned>(QFontDatabase::applicationFontFamilies(id).size());
    return id;
}

bool RemoveFontMemResourceEx(FontHandle handle) {
    return QFontDatabase::removeApplicationFont(handle);
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace platform
