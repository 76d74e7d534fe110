#include "script_fonts.h"

#include "resources.h"

#include <algorithm>

namespace lirvano {

namespace {

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// `sorted` is sorted without regard to case.
bool ContainsIgnoringCase(const QStringList& sorted, const QString& name) {
    return std::binary_search(sorted.begin(), sorted.end(), name, LessIgnoringCase);
}

}  // namespace

FontServices FontServices::System() {
    FontServices s;
    s.families = platform::ScreenFonts;
    s.loadResource = platform::LoadResource;
    s.add = [](const QByteArray& data) {
        unsigned count = 0;  // not used: a failed registration goes unnoticed
        return platform::AddFontMemResourceEx(data, nullptr, &count);
    };
    s.remove = [](platform::FontHandle handle) { platform::RemoveFontMemResourceEx(handle); };
    return s;
}

ScriptFontSet::ScriptFontSet(FontServices services)
    : services_(std::move(services)),
      slots_{{{"Orvik05r", "ORVIK05R"}, {"Orvik05x", "ORVIK05X"}, {"Orvik05g", "ORVIK05G"}, {"Orvik08b", "ORVIK08B"}}} {}

bool ScriptFontSet::LoadScriptFont(const QString& name, int slot) {
    const QByteArray data = services_.loadResource(QStringLiteral("RT_RCDATA"), name);
    slots_[static_cast<std::size_t>(slot - 1)].handle = services_.add(data);
    return true;
}

void ScriptFontSet::Activate() {
    QStringList families = services_.families();
    std::sort(families.begin(), families.end(), LessIgnoringCase);
    for (int slot = 1; slot <= 4; ++slot) {
        ScriptFontSlot& s = slots_[static_cast<std::size_t>(slot - 1)];
        if (s.registered) continue;
        // The system's own copy wins; the program then neither registers nor removes it.
        if (ContainsIgnoringCase(families, QString::fromLatin1(s.familyName))) {
            s.registered = false;
        } else {
            s.registered = LoadScriptFont(QString::fromLatin1(s.resourceName).toLower(), slot);
        }
    }
}

void ScriptFontSet::Close() {
    for (const ScriptFontSlot& s : slots_)
        if (s.registered) services_.remove(s.handle);
}

ScriptFontSet& ScriptFontSlots() {
    static ScriptFontSet set;
    return set;
}

}  // namespace lirvano
