// Dutch, in lower case without hyphens: the unit before the ten joined by
// "en" or "ën" ("tweeëntwintig"), hundred and thousand directly after their
// multiplier and followed by a blank, " miljoen " between blanks; "een" is
// the same everywhere and "miljoen" has no plural.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// 15 ... 19 are built from the unit and "tien".
constexpr Word DutchUnits[] = {
    u"",     u"een",   u"twee", u"drie", u"vier",   u"vijf",    u"zes",      u"zeven",
    u"acht", u"negen", u"tien", u"elf",  u"twaalf", u"dertien", u"veertien",
};

constexpr Word DutchTens[] = {
    u"", u"tien", u"twintig", u"dertig", u"veertig", u"vijftig", u"zestig", u"zeventig", u"tachtig", u"negentig",
};

constexpr Word And = u"en";
constexpr Word AndAfterE = u"ën";  // keeps "ee" + "en" from reading as one vowel
constexpr Word Hundred = u"honderd";
constexpr Word Thousand = u"duizend";
constexpr Word Blank = u" ";
constexpr Word OneMillionCount = u"een";  // only for a count of exactly one
constexpr Word Million = u" miljoen ";
constexpr Word Zero = u"nul";

// Drops the blank that ends the words appended since `start`, if there is one.
void dropTrailingBlank(std::u16string& out, std::size_t start) {
    if (out.size() > start && out.back() == u' ') out.pop_back();
}

void DutchThousands(std::int32_t t, std::u16string& out);
void DutchMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0).
void DutchSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 15) {
        appendWord(out, DutchUnits, n);
    } else if (n < 20) {
        appendWord(out, DutchUnits, n % 10);
        appendWord(out, DutchTens, 1);
    } else if (n < 100) {
        if (n % 10 != 0) {
            const Word unit = word(DutchUnits, n % 10);
            out += unit;
            out += (!unit.empty() && unit.back() == u'e') ? AndAfterE : And;
        }
        appendWord(out, DutchTens, n / 10);
    } else if (n < 1000) {
        DutchSpell(n / 100, out);
        out += Hundred;
        out += Blank;
        DutchSpell(n % 100, out);
    } else if (n < 1000000) {
        DutchThousands(n / 1000, out);
        DutchSpell(n % 1000, out);
    } else {
        DutchMillions(n / 1000000, out);
        DutchSpell(n % 1000000, out);
    }
}

void DutchThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    const std::size_t start = out.size();
    DutchSpell(t, out);
    dropTrailingBlank(out, start);
    out += Thousand;
    out += Blank;
}

void DutchMillions(std::int32_t m, std::u16string& out) {
    // The count may pass 999 (above 999,999,999); it is then spelled with
    // "duizend" like any other number.
    if (m <= 0) return;
    const std::size_t start = out.size();
    if (m == 1) {
        out += OneMillionCount;
    } else {
        DutchSpell(m, out);
    }
    // " miljoen " brings its own leading blank.
    dropTrailingBlank(out, start);
    out += Million;
}

PieceTables DutchTables() {
    static const GroupPieces tables{{{2148, DutchMillions}, {1000, DutchThousands}, {1000, DutchSpell}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules DutchRules{GroupRules::ZeroUpToZero};

// Standard Dutch writes everything below a million as one word, with a bare
// "honderd" and "duizend" for one hundred and one thousand ("honderdeen",
// "duizendtweehonderd"); "miljoen" stands between blanks ("een miljoen",
// "twee miljoen"), the blank after it trimmed when nothing follows.
constexpr Word StandardMillion = u" miljoen ";

// Appends the standard words of 0 <= n < 1,000,000 (nothing for 0).
void DutchStandardSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 100) {
        DutchSpell(n, out);  // no blanks below a hundred
    } else if (n < 1000) {
        if (n >= 200) DutchSpell(n / 100, out);
        out += Hundred;
        DutchSpell(n % 100, out);
    } else {
        if (n >= 2000) DutchStandardSpell(n / 1000, out);
        out += Thousand;
        DutchStandardSpell(n % 1000, out);
    }
}

void DutchStandardThousands(std::int32_t t, std::u16string& out) {
    if (t > 0) DutchStandardSpell(t * 1000, out);
}

void DutchStandardMillions(std::int32_t m, std::u16string& out) {
    // A count above 999 (past 999,999,999) is spelled with "duizend".
    if (m <= 0) return;
    DutchStandardSpell(m, out);
    out += StandardMillion;
}

PieceTables DutchStandardTables() {
    static const GroupPieces tables{
        {{2148, DutchStandardMillions}, {1000, DutchStandardThousands}, {1000, DutchStandardSpell}, {Zero}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_GROUP_PIECES(DutchPieces, DutchTables, DutchRules);
LIRVANO_GROUP_PIECES(DutchStandardPieces, DutchStandardTables, DutchRules);

}  // namespace lirvano::detail
