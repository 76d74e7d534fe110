#include "script_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QtGlobal>

#include <cstring>

namespace lirvano {

namespace {

// The shown_hex column of a map file: a header line of column names, then
// TAB-separated columns, hex code points in the first and in shown_hex.
std::vector<ShownInstead> readShownInstead(const char* mapFile) {
    std::vector<ShownInstead> entries;
    QFile file(QString::fromLatin1(mapFile));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("lirvano: cannot read the font map %s", mapFile);
        return entries;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    const qsizetype column = lines.value(0).trimmed().split('\t').indexOf("shown_hex");
    if (column < 0) return entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].trimmed().split('\t');
        if (fields.size() <= column || fields[0].startsWith('#')) continue;
        bool storedOk = false;
        bool shownOk = false;
        const uint stored = fields[0].toUInt(&storedOk, 16);
        const uint shown = fields[column].toUInt(&shownOk, 16);
        if (storedOk && shownOk && stored <= 0xFFFF && shown <= 0xFFFF)
            entries.push_back({static_cast<char16_t>(stored), static_cast<char16_t>(shown)});
    }
    return entries;
}

}  // namespace

const std::vector<ShownInstead>& shownInstead(const ScriptFont& font) {
    static std::array<std::vector<ShownInstead>, ScriptFonts.size()> entries;
    static std::array<bool, ScriptFonts.size()> read{};
    std::size_t i = 0;  // by its family: the font may be a copy of the table's entry
    while (i + 1 < ScriptFonts.size() && std::strcmp(ScriptFonts[i].family, font.family) != 0) ++i;
    if (!read[i]) {
        entries[i] = readShownInstead(font.map);
        read[i] = true;
    }
    return entries[i];
}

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
