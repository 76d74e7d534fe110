#pragma once
// The four script fonts the program carries in its Qt resources. Each family
// the system lacks is added to the application's font database once, before the
// first run that shows a script font, and removed again when the window closes.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace lirvano {

struct ScriptFont {
    const char* family;
    const char* file;  // in the program's resources
};

// In the order they are registered.
extern const std::array<ScriptFont, 4> ScriptFonts;

// What registration asks of the font database: Qt's, or a stand-in that
// watches the calls without touching the process's fonts.
struct FontDatabase {
    std::function<QStringList()> families;
    std::function<int(const QString& file)> add;  // the font's id, or -1 when it could not be added
    std::function<void(int id)> remove;

    static FontDatabase qt();
};

class ScriptFontRegistry {
public:
    explicit ScriptFontRegistry(FontDatabase database = FontDatabase::qt());

    // Adds each script family the system lacks, in order; a font that cannot be
    // added is reported on stderr and its rows are drawn in a substitute.
    // Once done, later calls do nothing until removeRegistered().
    void registerMissing();
    // Removes every font registerMissing() added.
    void removeRegistered();

    bool isRegistered(const char* family) const;
    // The families that could not be added, for the About box.
    QStringList failed() const;

private:
    struct Slot {
        int id = -1;
        bool registered = false;
        bool failed = false;
    };
    FontDatabase database_;
    std::array<Slot, 4> slots_;
    bool done_ = false;
};

// The program's registry, alive for the whole process.
ScriptFontRegistry& scriptFonts();

}  // namespace lirvano
