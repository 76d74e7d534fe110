#pragma once
// The script fonts the program carries in its Qt resources, and the language
// rows whose stored words each one draws: one table, which the words list's
// fonts, the fonts' registration, the About box and the display of the stored
// letters all read. Each family the system lacks is added to the application's
// font database once, before the first run that shows a script font, and
// removed again when the window closes.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace lirvano {

// Where a font's outlines come from, for the About box's credits.
enum class GlyphSource { DejaVuSans, DroidSansFallback };

struct ScriptFont {
    const char* family;
    const char* file;  // the font, in the program's resources
    const char* map;   // its map file (resources/fonts/*.tsv), in the program's resources
    int pointSize;     // the words list's size in it
    // The language rows it draws, by lirvano::Language::code, blank-separated.
    std::string_view codes;
    GlyphSource glyphs;
};

// In the order they are registered. Japanese draws its kanji a point smaller.
inline constexpr std::array<ScriptFont, 4> ScriptFonts = {{
    {"Orvik05r", ":/fonts/Orvik05r.ttf", ":/fonts/orvik05r.tsv", 10, "ru", GlyphSource::DejaVuSans},
    {"Orvik05x", ":/fonts/Orvik05x.ttf", ":/fonts/orvik05x.tsv", 10, "pl hsb cs tr hu", GlyphSource::DejaVuSans},
    {"Orvik05g", ":/fonts/Orvik05g.ttf", ":/fonts/orvik05g.tsv", 10, "el", GlyphSource::DejaVuSans},
    {"Orvik08b", ":/fonts/Orvik08b.ttf", ":/fonts/orvik08b.tsv", 9, "ja", GlyphSource::DroidSansFallback},
}};

// Whether code is one of the blank-separated codes.
constexpr bool listsCode(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        const std::size_t blank = codes.find(' ');
        if (codes.substr(0, blank) == code) return true;
        codes = blank == std::string_view::npos ? std::string_view() : codes.substr(blank + 1);
    }
    return false;
}

// The script font of a language row, by its code ("ru", "ja", ...); null for
// a row written in ordinary letters.
constexpr const ScriptFont* scriptFontOf(std::string_view languageCode) {
    for (const ScriptFont& font : ScriptFonts)
        if (listsCode(font.codes, languageCode)) return &font;
    return nullptr;
}

// A stored code point that Qt does not draw as a glyph (the soft hyphen,
// U+00AD), and the one the font draws as the same letter, which the words list
// shows in its stead: the map file's shown_hex column.
struct ShownInstead {
    char16_t stored;
    char16_t shown;
};

// The font's shown_hex entries, read from its map file on first use.
const std::vector<ShownInstead>& shownInstead(const ScriptFont& font);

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
    std::array<Slot, ScriptFonts.size()> slots_;
    bool done_ = false;
};

// The program's registry, alive for the whole process.
ScriptFontRegistry& scriptFonts();

}  // namespace lirvano
