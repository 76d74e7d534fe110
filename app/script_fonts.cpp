#include "script_fonts.h"

#include <QFontDatabase>
#include <QtGlobal>

#include <cstring>

namespace lirvano {

const std::array<ScriptFont, 4> ScriptFonts = {{
    {"Orvik05r", ":/fonts/Orvik05r.ttf"},
    {"Orvik05x", ":/fonts/Orvik05x.ttf"},
    {"Orvik05g", ":/fonts/Orvik05g.ttf"},
    {"Orvik08b", ":/fonts/Orvik08b.ttf"},
}};

FontDatabase FontDatabase::qt() {
    FontDatabase database;
    database.families = [] { return QFontDatabase::families(); };
    database.add = [](const QString& file) { return QFontDatabase::addApplicationFont(file); };
    database.remove = [](int id) { QFontDatabase::removeApplicationFont(id); };
    return database;
}

ScriptFontRegistry::ScriptFontRegistry(FontDatabase database) : database_(std::move(database)) {}

void ScriptFontRegistry::registerMissing() {
    if (done_) return;
    done_ = true;
    const QStringList families = database_.families();
    for (std::size_t i = 0; i < ScriptFonts.size(); ++i) {
        const QString family = QString::fromLatin1(ScriptFonts[i].family);
        Slot& slot = slots_[i];
        // The system's own copy wins; the program then neither adds nor removes it.
        if (slot.registered || families.contains(family, Qt::CaseInsensitive)) continue;
        slot.id = database_.add(QString::fromLatin1(ScriptFonts[i].file));
        slot.registered = slot.id >= 0;
        slot.failed = !slot.registered;
        if (slot.failed)
            qWarning("lirvano: the script font %s could not be registered; its languages are shown in another font",
                     ScriptFonts[i].family);
    }
}

void ScriptFontRegistry::removeRegistered() {
    for (Slot& slot : slots_) {
        if (slot.registered) database_.remove(slot.id);
        slot = Slot();
    }
    done_ = false;
}

bool ScriptFontRegistry::isRegistered(const char* family) const {
    for (std::size_t i = 0; i < ScriptFonts.size(); ++i)
        if (std::strcmp(ScriptFonts[i].family, family) == 0) return slots_[i].registered;
    return false;
}

QStringList ScriptFontRegistry::failed() const {
    QStringList families;
    for (std::size_t i = 0; i < ScriptFonts.size(); ++i)
        if (slots_[i].failed) families << QString::fromLatin1(ScriptFonts[i].family);
    return families;
}

ScriptFontRegistry& scriptFonts() {
    static ScriptFontRegistry registry;
    return registry;
}

}  // namespace lirvano
