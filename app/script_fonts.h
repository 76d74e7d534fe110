#pragma once
// The four script fonts the program carries, and their private registration:
// each family the system lacks is registered for this process once per run and
// removed again when the window closes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "fonts.h"

namespace lirvano {

struct ScriptFontSlot {
    const char* familyName;
    const char* resourceName;
    bool registered = false;
    platform::FontHandle handle = 0;
};

// The platform calls the registration makes; replaceable so that it can be
// watched without touching the process's real fonts.
struct FontServices {
    std::function<QStringList()> families = platform::ScreenFonts;
    std::function<QByteArray(const QString& type, const QString& name)> loadResource;
    std::function<platform::FontHandle(const QByteArray& data)> add;
    std::function<void(platform::FontHandle)> remove;

    static FontServices System();
};

class ScriptFontSet {
public:
    explicit ScriptFontSet(FontServices services = FontServices::System());

    // Registers each missing family, in slot order; slots registered earlier are left alone.
    void Activate();
    // Ends every registration this set made.
    void Close();

    // Registers the font resource `name` and keeps its handle in slot 1 ... 4.
    bool LoadScriptFont(const QString& name, int slot);

    const std::array<ScriptFontSlot, 4>& Slots() const { return slots_; }

private:
    FontServices services_;
    std::array<ScriptFontSlot, 4> slots_;
};

// The window's own set, alive for the whole run of the program.
ScriptFontSet& ScriptFontSlots();

}  // namespace lirvano
