// Checks the script fonts of the window's table (script_fonts.h), as the
// program holds them and their map files in its resources, against the map
// files and the fonts their outlines were taken from.
//
// Compile definitions (string literals):
//   DEJAVU_SANS_PATH     DejaVuSans.ttf
//   DROID_FALLBACK_PATH  DroidSansFallbackFull.ttf

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include <lirvano/words.h>

#include "script_fonts.h"

#ifndef DEJAVU_SANS_PATH
#define DEJAVU_SANS_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef DROID_FALLBACK_PATH
#define DROID_FALLBACK_PATH "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
#endif

namespace lirvano {
void PrintTo(const ScriptFont& font, std::ostream* os) { *os << font.family; }
}  // namespace lirvano

namespace {

using ScriptFontCase = lirvano::ScriptFont;

// Reads a map file: a header line, then "source_hex<TAB>target_hex<TAB>languages",
// and where Qt would not draw the source, a fourth column: the code point the
// window shows in its stead, drawn as the same target. Empty lines and lines
// starting with '#' are skipped. Returns each drawn code point -> target; on a
// malformed file returns an empty map and sets *error.
std::map<char32_t, char32_t> readMap(const QString& path, std::string* error) {
    std::map<char32_t, char32_t> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path.toStdString();
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("source_hex\ttarget_hex"))) {
        *error = "missing header line in " + path.toStdString();
        return {};
    }
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool okSource = false, okTarget = false, okShown = true;
        const uint source = fields.value(0).toUInt(&okSource, 16);
        const uint target = fields.value(1).toUInt(&okTarget, 16);
        const uint shown = fields.size() == 4 ? fields[3].toUInt(&okShown, 16) : source;
        if (fields.size() < 3 || fields.size() > 4 || !okSource || !okTarget || !okShown || result.count(source) != 0 ||
            (shown != source && result.count(shown) != 0)) {
            *error = "bad line " + std::to_string(i + 1) + " in " + path.toStdString();
            return {};
        }
        result[source] = target;
        result[shown] = target;
    }
    return result;
}

// The code points every script font must cover with its own glyph.
QVector<char32_t> latin1Range() {
    QVector<char32_t> cps;
    for (char32_t cp = 0x20; cp <= 0x7E; ++cp) cps.push_back(cp);
    for (char32_t cp = 0xA0; cp <= 0xFF; ++cp) cps.push_back(cp);
    return cps;
}

quint32 glyphFor(const QRawFont& font, char32_t cp) {
    const QVector<quint32> g = font.glyphIndexesForString(QString::fromUcs4(&cp, 1));
    return g.size() == 1 ? g.first() : 0;
}

QString hex(char32_t cp) { return QStringLiteral("U+%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper(); }

// Element-by-element comparison of two glyph outlines, with a tolerance in pixels.
::testing::AssertionResult samePath(const QPainterPath& actual, const QPainterPath& expected, qreal tolerance) {
    if (actual.elementCount() != expected.elementCount())
        return ::testing::AssertionFailure()
               << "element count " << actual.elementCount() << ", expected " << expected.elementCount();
    for (int i = 0; i < actual.elementCount(); ++i) {
        const QPainterPath::Element a = actual.elementAt(i);
        const QPainterPath::Element e = expected.elementAt(i);
        if (a.type != e.type || std::fabs(a.x - e.x) > tolerance || std::fabs(a.y - e.y) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": type " << a.type << " (" << a.x << ", " << a.y
                                                 << "), expected type " << e.type << " (" << e.x << ", " << e.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Outlines are compared at a pixel size equal to the embedded font's units per
// em. QRawFont::pathForGlyph hands back FreeType's outline loaded at
// ppem = units per em, with the font's hinting applied; the embedded fonts
// carry DejaVu Sans's glyph programs unchanged, and the kanji (unhinted) are
// Droid Sans Fallback's integer coordinates multiplied by 2048/256 = 8. So
// both sides agree exactly, up to one step of FreeType's 26.6 fixed point.
constexpr qreal kTolerance = 1.0 / 64;

class ScriptFontTest : public ::testing::TestWithParam<ScriptFontCase> {
protected:
    void SetUp() override {
        const ScriptFontCase& c = GetParam();
        // The program registers its fonts from its resources, :/fonts/NAME.ttf.
        QFile resource(QString::fromLatin1(c.file));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << "no resource for " << c.family;
        fontData_ = resource.readAll();
        ASSERT_FALSE(fontData_.isEmpty()) << "empty resource for " << c.family;
        // Probe once to learn the units per em, then load at that pixel size.
        QRawFont probe(fontData_, 16, QFont::PreferNoHinting);
        ASSERT_TRUE(probe.isValid()) << "cannot load " << c.family;
        pixelSize_ = probe.unitsPerEm();
        ASSERT_GT(pixelSize_, 0);
        font_ = QRawFont(fontData_, pixelSize_, QFont::PreferNoHinting);
        ASSERT_TRUE(font_.isValid());
        dejavu_ = QRawFont(QString::fromUtf8(DEJAVU_SANS_PATH), pixelSize_, QFont::PreferNoHinting);
        ASSERT_TRUE(dejavu_.isValid()) << "cannot load " << DEJAVU_SANS_PATH;
        droid_ = QRawFont(QString::fromUtf8(DROID_FALLBACK_PATH), pixelSize_, QFont::PreferNoHinting);
        ASSERT_TRUE(droid_.isValid()) << "cannot load " << DROID_FALLBACK_PATH;

        std::string error;
        map_ = readMap(QString::fromLatin1(c.map), &error);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_FALSE(map_.empty()) << c.map << " has no rows";
    }

    // Compares the embedded glyph of `source` with the glyph of `target` in
    // the source font that has it (DejaVu Sans first, then Droid Sans Fallback).
    void expectDrawnAs(char32_t source, char32_t target) {
        SCOPED_TRACE(QStringLiteral("%1 drawn as %2").arg(hex(source), hex(target)).toStdString());
        const quint32 glyph = glyphFor(font_, source);
        ASSERT_NE(glyph, 0u) << "no glyph in the character map";
        const QRawFont* reference = &dejavu_;
        quint32 refGlyph = glyphFor(dejavu_, target);
        if (refGlyph == 0) {
            reference = &droid_;
            refGlyph = glyphFor(droid_, target);
        }
        ASSERT_NE(refGlyph, 0u) << "neither source font has the target letter";
        EXPECT_TRUE(samePath(font_.pathForGlyph(glyph), reference->pathForGlyph(refGlyph), kTolerance));

        const QVector<QPointF> adv = font_.advancesForGlyphIndexes(QVector<quint32>{glyph}, QRawFont::UseDesignMetrics);
        const QVector<QPointF> refAdv =
            reference->advancesForGlyphIndexes(QVector<quint32>{refGlyph}, QRawFont::UseDesignMetrics);
        ASSERT_EQ(adv.size(), 1);
        ASSERT_EQ(refAdv.size(), 1);
        EXPECT_NEAR(adv[0].x(), refAdv[0].x(), kTolerance) << "advance width";
    }

    qreal pixelSize_ = 0;
    QRawFont font_, dejavu_, droid_;
    std::map<char32_t, char32_t> map_;
    QByteArray fontData_;
};

TEST_P(ScriptFontTest, FamilyNameIsExact) {
    EXPECT_EQ(font_.familyName().toStdString(), std::string(GetParam().family));
    EXPECT_EQ(font_.styleName().toStdString(), std::string("Regular"));
}

TEST_P(ScriptFontTest, IsTrueTypeWithOneWindowsUnicodeCharacterMap) {
    EXPECT_EQ(fontData_.left(4), QByteArray("\x00\x01\x00\x00", 4)) << "sfnt version 1.0";
    EXPECT_FALSE(font_.fontTable("glyf").isEmpty()) << "glyf outlines";

    const QByteArray cmap = font_.fontTable("cmap");
    ASSERT_GE(cmap.size(), 12);
    auto u16 = [&cmap](int at) { return (uint(uchar(cmap[at])) << 8) | uint(uchar(cmap[at + 1])); };
    ASSERT_EQ(u16(2), 1u) << "number of cmap subtables";
    EXPECT_EQ(u16(4), 3u) << "platform";
    EXPECT_EQ(u16(6), 1u) << "encoding";
    const uint offset = (u16(8) << 16) | u16(10);
    ASSERT_LT(offset + 2, uint(cmap.size()));
    EXPECT_EQ(u16(int(offset)), 4u) << "subtable format";
}

TEST_P(ScriptFontTest, EveryMappedCodePointIsDrawnAsItsTargetLetter) {
    for (const auto& [source, target] : map_) expectDrawnAs(source, target);
}

// What the words list shows in a stored letter's stead is drawn as that letter.
TEST_P(ScriptFontTest, EveryCodePointShownInsteadIsDrawnAsTheStoredOnesLetter) {
    for (const lirvano::ShownInstead& entry : lirvano::shownInstead(GetParam())) {
        ASSERT_EQ(map_.count(entry.stored), 1u);
        expectDrawnAs(entry.shown, map_.at(entry.stored));
    }
}

TEST(ScriptFontMaps, TheSoftHyphenOfCzechAndSorbianIsShownAsTheLetterItStandsFor) {
    const lirvano::ScriptFont* font = lirvano::scriptFontOf("cs");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, lirvano::scriptFontOf("hsb"));
    const std::vector<lirvano::ShownInstead>& shown = lirvano::shownInstead(*font);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].stored, u'\u00AD');
    EXPECT_EQ(shown[0].shown, u'\u0161');
    for (const char* code : {"ru", "el", "ja"})
        EXPECT_TRUE(lirvano::shownInstead(*lirvano::scriptFontOf(code)).empty());
}

// The table names its rows by code: each names one of the library's rows, once.
TEST(ScriptFontMaps, EveryRowOfTheTableIsALanguageOfTheLibrary) {
    std::map<std::string, int> fonts;
    for (const lirvano::ScriptFont& font : lirvano::ScriptFonts) {
        std::string codes(font.codes);
        for (std::size_t at = 0; at <= codes.size();) {
            const std::size_t blank = std::min(codes.find(' ', at), codes.size());
            ++fonts[codes.substr(at, blank - at)];
            at = blank + 1;
        }
    }
    int rows = 0;
    for (const lirvano::Language& language : lirvano::languages()) {
        if (fonts.count(language.code) == 0) continue;
        ++rows;
        EXPECT_EQ(fonts[language.code], 1) << language.code;
        EXPECT_EQ(lirvano::scriptFontOf(language.code)->codes.find(language.code) != std::string_view::npos, true);
    }
    EXPECT_EQ(rows, static_cast<int>(fonts.size())) << "a code of the table names no language";
}

TEST_P(ScriptFontTest, EveryOtherLatin1CodePointIsDrawnAsItself) {
    int checked = 0;
    for (char32_t cp : latin1Range()) {
        if (map_.count(cp) != 0) continue;
        expectDrawnAs(cp, cp);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EmbeddedFonts, ScriptFontTest, ::testing::ValuesIn(lirvano::ScriptFonts),
                         [](const ::testing::TestParamInfo<ScriptFontCase>& info) {
                             return std::string(info.param.family);
                         });

}  // namespace
