// Low German, written as one lower-case word: the unit before the ten
// ("eenuntwintig"), hundred, thousand and million directly after their
// multiplier; "een" is the same everywhere and "milljeon" has no plural.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// 1 ... 17 are single words; 18 and 19 are built from 8 and 9.
constexpr Word LowGermanUnits[] = {
    u"",      u"een",   u"twee",  u"dree",  u"veer",     u"fief",      u"söss",      u"söben",     u"acht",
    u"negen", u"teihn", u"ölben", u"twölf", u"dörteihn", u"veerteihn", u"föffteihn", u"sössteihn", u"söbenteihn",
};

constexpr Word LowGermanTens[] = {
    u"", u"teihn", u"twintig", u"dörtig", u"veertig", u"föfftig", u"sösstig", u"söbentig", u"achtig", u"negentig",
};

constexpr Word And = u"un";
constexpr Word Hundred = u"hunnert";
constexpr Word Thousand = u"dusend";
constexpr Word One = u"een";
constexpr Word Million = u"milljeon";
constexpr Word Zero = u"null";

void LowGermanThousands(std::int32_t t, std::u16string& out);
void LowGermanMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0).
void LowGermanSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 18) {
        appendWord(out, LowGermanUnits, n);
    } else if (n < 20) {
        appendWord(out, LowGermanUnits, n % 10);
        appendWord(out, LowGermanTens, 1);
    } else if (n < 100) {
        if (n % 10 != 0) {
            appendWord(out, LowGermanUnits, n % 10);
            out += And;
        }
        appendWord(out, LowGermanTens, n / 10);
    } else if (n < 1000) {
        LowGermanSpell(n / 100, out);
        out += Hundred;
        LowGermanSpell(n % 100, out);
    } else if (n < 1000000) {
        LowGermanThousands(n / 1000, out);
        LowGermanSpell(n % 1000, out);
    } else {
        LowGermanMillions(n / 1000000, out);
        LowGermanSpell(n % 1000000, out);
    }
}

void LowGermanThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    LowGermanSpell(t, out);
    out += Thousand;
}

void LowGermanMillions(std::int32_t m, std::u16string& out) {
    // The count may pass 999 (above 999,999,999); it is then spelled with
    // "dusend" like any other number.
    if (m <= 0) return;
    if (m == 1) {
        out += One;
    } else {
        LowGermanSpell(m, out);
    }
    out += Million;
}

PieceTables LowGermanTables() {
    static const GroupPieces tables{
        {{2148, LowGermanMillions}, {1000, LowGermanThousands}, {1000, LowGermanSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules LowGermanRules{GroupRules::ZeroUpToZero, true};

}  // namespace

LIRVANO_GROUP_PIECES(LowGermanPieces, LowGermanTables, LowGermanRules);

}  // namespace lirvano::detail
