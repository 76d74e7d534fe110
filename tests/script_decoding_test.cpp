// Real Unicode for the transliterated rows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "language_table.h"
#include "script_decoding.h"
#include "test_text.h"

namespace lirvano::detail {
namespace {

// Every row of a font's map file decodes to its letter, and every code point
// the map leaves out stays itself.
TEST(ScriptDecoding, FollowsTheFontMapsEntryForEntry) {
    struct Font {
        const char* mapFile;
        const Decoding& decoding;
    };
    const Font fonts[] = {{"orvik05r.tsv", Orvik05rDecoding},
                          {"orvik05x.tsv", Orvik05xDecoding},
                          {"orvik05g.tsv", Orvik05gDecoding},
                          {"orvik08b.tsv", Orvik08bDecoding}};
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.mapFile);
        std::ifstream in(std::string(LIRVANO_FONT_DIR) + "/" + font.mapFile);
        ASSERT_TRUE(in) << "cannot read the map";
        std::vector<bool> mapped(256, false);
        std::string line;
        std::getline(in, line);  // column names
        int rows = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string source, target;
            fields >> source >> target;
            const auto stored = static_cast<char16_t>(std::stoul(source, nullptr, 16));
            const auto real = static_cast<char16_t>(std::stoul(target, nullptr, 16));
            ++rows;
            const std::u16string decoded = toUnicode(&font.decoding, std::u16string(1, stored));
            EXPECT_EQ(decoded, std::u16string(1, real)) << line;
            if (stored < 256) mapped[stored] = true;
        }
        EXPECT_GT(rows, 0);
        for (char16_t c = 0; c < 256; ++c) {
            if (!mapped[c]) {
                EXPECT_EQ(font.decoding[c], c) << "U+" << std::hex << int(c) << " is not in the map";
            }
        }
    }
}

TEST(ScriptDecoding, GivesRealWordsForEveryKindOfRow) {
    struct Case {
        std::size_t row;
        std::int32_t n;
        std::u16string real;  // trimmed, as copied from the window
    };
    const Case cases[] = {
        {0, 1000, u"одна тысяча"},
        {0, 10000, u"десять тысяч"},
        {0, 1, u"один"},
        {5, 21, u"είκοσι ένας"},  // decoded, then accented
        {7, 21, u"二十一"},
        {12, 5, u"pięć"},
        {17, 4, u"čtyři"},
        {15, 6, u"šěsć"},
        {18, 6, u"altı"},
        {19, 2, u"kettő"},
        {3, 9, u"naŭ"},
        {13, 21, u"twenty one"},  // an ordinary row passes unchanged
        {2, 21, u"einundzwanzig"},
    };
    for (const Case& c : cases) {
        std::u16string real = ToUnicode(c.row, storedWords(c.row, c.n));
        trim(real);
        EXPECT_EQ(test::utf8(real), test::utf8(c.real)) << "row " << c.row << ", " << c.n;
    }
}

// Decoding is letter by letter; the row's respellings then change whole
// words only: not the blanks around them, not a word that merely holds one.
TEST(ScriptDecoding, RespellsWholeWordsAfterDecoding) {
    EXPECT_EQ(test::utf8(toUnicode(&Orvik05gDecoding, u" eikosi enaV ")), " εικοσι ενας ");
    const Respelling table[] = {{u"ab", u"áb"}, {u"c", u"ç"}, {u"abd", u"ábd"}, {u"aa", u"àa"}};
    const auto ordered = inPlainOrder(table);
    const Respellings respellings{ordered.data(), ordered.size()};
    EXPECT_EQ(test::utf8(respelled(&respellings, u" ab  c\tabc ab aa abd b")), test::utf8(u" áb  ç\tabc áb àa ábd b"));
    EXPECT_EQ(test::utf8(respelled(&respellings, u"")), "");
    EXPECT_EQ(test::utf8(respelled(nullptr, u" ab ")), " ab ");
    EXPECT_EQ(test::utf8(ToUnicode(5, u" duo ciliadeV ")), test::utf8(u" δύο χιλιάδες "));
}

TEST(ScriptDecoding, LeavesTextAboveLatin1AndUnmappedRowsAlone) {
    EXPECT_EQ(toUnicode(nullptr, u"tßcäy û"), u"tßcäy û");
    EXPECT_EQ(toUnicode(&Orvik05xDecoding, u"\u0161\u4E00"), u"\u0161\u4E00");
    EXPECT_EQ(ToUnicode(99, u"û"), u"û");  // no such row: nothing to decode with
}

}  // namespace
}  // namespace lirvano::detail
