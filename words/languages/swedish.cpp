// Swedish, in lower case without hyphens: everything below a thousand is one
// word ("tjugoett", "etthundra"); thousand and million stand between blanks,
// "ett" is the same everywhere and "miljon" has no plural.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word SwedishUnits[] = {
    u"",    u"ett",  u"två",  u"tre",     u"fyra",    u"fem",    u"sex",    u"sju",     u"åtta",  u"nio",
    u"tio", u"elva", u"tolv", u"tretton", u"fjorton", u"femton", u"sexton", u"sjutton", u"arton", u"nitton",
};

constexpr Word SwedishTens[] = {
    u"", u"tio", u"tjugo", u"trettio", u"fyrtio", u"femtio", u"sextio", u"sjuttio", u"åttio", u"nittio",
};

constexpr Word SwedishHundred = u"hundra";
constexpr Word Thousand = u" tusen ";
constexpr Word Million = u" miljon ";
constexpr Word Zero = u"noll";
constexpr Word One = u"ett";

void SwedishThousands(std::int32_t t, std::u16string& out);
void SwedishMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0).
void SwedishSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 20) {
        appendWord(out, SwedishUnits, n);
    } else if (n < 100) {
        appendWord(out, SwedishTens, n / 10);
        SwedishSpell(n % 10, out);
    } else if (n < 1000) {
        SwedishSpell(n / 100, out);
        out += SwedishHundred;
        SwedishSpell(n % 100, out);
    } else if (n < 1000000) {
        SwedishThousands(n / 1000, out);
        SwedishSpell(n % 1000, out);
    } else {
        SwedishMillions(n / 1000000, out);
        SwedishSpell(n % 1000000, out);
    }
}

void SwedishThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    SwedishSpell(t, out);
    out += Thousand;
}

void SwedishMillions(std::int32_t m, std::u16string& out) {
    // The count may pass 999 (above 999,999,999); it is then spelled with
    // " tusen " like any other number, blanks and all.
    if (m <= 0) return;
    SwedishSpell(m, out);
    out += Million;
}

PieceTables SwedishTables() {
    static const GroupPieces tables{
        {{2148, SwedishMillions}, {1000, SwedishThousands}, {1000, SwedishSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules SwedishRules{GroupRules::ZeroUpToZero, true};

// Standard Swedish: each group below a thousand one word, the thousands joined
// to "tusen" ("tvåtusen", "ettusen": three t's are written as two) and the
// units after a blank ("tvåtusen ett"); the millions a noun of the common
// gender, counted so ("en miljon", "tjugoen miljoner"), between blanks. Each
// piece brings the blank in front of it; the first one is trimmed.
constexpr Word StandardThousand = u"tusen";
constexpr Word StandardOneMillion = u"en miljon";
constexpr Word StandardMillions = u" miljoner";
constexpr Word StandardBlank = u" ";
constexpr Word Ett = u"ett";
constexpr Word CommonOne = u"en";

bool endsInEtt(const std::u16string& out, std::size_t start) {
    return out.size() >= start + Ett.size() && Word(out).substr(out.size() - Ett.size()) == Ett;
}

// Appends the words of 0 <= t < 1000 (nothing for 0) and "tusen", a closing
// "ett" and "tusen" sharing a t.
void SwedishStandardThousandsWord(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    const std::size_t start = out.size();
    SwedishSpell(t, out);
    if (endsInEtt(out, start)) out.pop_back();
    out += StandardThousand;
}

void SwedishStandardThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    out += StandardBlank;
    SwedishStandardThousandsWord(t, out);
}

void SwedishStandardUnits(std::int32_t u, std::u16string& out) {
    if (u <= 0) return;
    out += StandardBlank;
    SwedishSpell(u, out);
}

void SwedishStandardMillions(std::int32_t m, std::u16string& out) {
    if (m <= 0) return;
    if (m == 1) {
        out += StandardOneMillion;
        return;
    }
    // A count above 999 (past 999,999,999) is spelled with "tusen".
    SwedishStandardThousandsWord(m / 1000, out);
    if (m >= 1000 && m % 1000 > 0) out += StandardBlank;
    const std::size_t start = out.size();
    SwedishSpell(m % 1000, out);
    if (endsInEtt(out, start)) {
        out.resize(out.size() - Ett.size());
        out += CommonOne;
    }
    out += StandardMillions;
}

PieceTables SwedishStandardTables() {
    static const GroupPieces tables{
        {{2148, SwedishStandardMillions}, {1000, SwedishStandardThousands}, {1000, SwedishStandardUnits}, {Zero, One}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_GROUP_PIECES(SwedishPieces, SwedishTables, SwedishRules);
LIRVANO_GROUP_PIECES(SwedishStandardPieces, SwedishStandardTables, SwedishRules);

}  // namespace lirvano::detail
