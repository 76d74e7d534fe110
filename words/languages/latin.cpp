// Latin, in lower case, with the words taken as they stand (no agreement).
// The thousand and million words keep their trailing blank even when nothing
// follows them.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word LatinUnits[] = {
    u"",          u"unus",    u"duo",         u"tres",         u"quattuor",
    u"quinque",   u"sex",     u"septem",      u"octo",         u"novem",
    u"decem",     u"undecim", u"duodecim",    u"tredecim",     u"quattuordecim",
    u"quindecim", u"sedecim", u"septendecim", u"duodeviginti", u"undeviginti",
};

// Index 1 is never read: ten ... nineteen come from LatinUnits.
constexpr Word LatinTens[] = {
    u"",          u"decem",       u"viginti",   u"triginta",  u"quadraginta", u"quinquaginta",
    u"sexaginta", u"septuaginta", u"octoginta", u"nonaginta",
};

constexpr Word LatinHundreds[] = {
    u"",          u"centum",   u"ducenti",     u"trecenti",   u"quadringenti",
    u"quingenti", u"sescenti", u"septingenti", u"octingenti", u"nongenti",
};

constexpr Word Zero = u"zero";
constexpr Word One = u"unus";
constexpr Word Blank = u" ";
constexpr Word ThousandOne = u"mille ";
constexpr Word Thousands = u" millia ";
constexpr Word MillionOne = u"mille millia ";
constexpr Word Millions = u" millia millia ";

// Appends the words of n >= 0 (nothing for 0).
void LatinSpell(std::int32_t n, std::u16string& s) {
    if (n == 0) return;
    if (n < 20) {
        appendWord(s, LatinUnits, n);
    } else if (n < 100) {
        appendWord(s, LatinTens, n / 10);
        if (n % 10 != 0) {
            s += Blank;
            LatinSpell(n % 10, s);
        }
    } else if (n < 1000) {
        appendWord(s, LatinHundreds, n / 100);
        if (n % 100 != 0) {
            s += Blank;
            LatinSpell(n % 100, s);
        }
    } else if (n < 1000000) {
        appendCounted<LatinSpell, ThousandOne, Thousands>(n / 1000, s);
        LatinSpell(n % 1000, s);
    } else {
        appendCounted<LatinSpell, MillionOne, Millions>(n / 1000000, s);
        LatinSpell(n % 1000000, s);
    }
}

// The thousands and millions groups with their scale word.
constexpr auto LatinThousands = appendCounted<LatinSpell, ThousandOne, Thousands>;
constexpr auto LatinMillions = appendCounted<LatinSpell, MillionOne, Millions>;

PieceTables LatinTables() {
    static const GroupPieces tables{{{2148, LatinMillions}, {1000, LatinThousands}, {1000, LatinSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules LatinRules{GroupRules::ZeroUpToZero, true};

}  // namespace

LIRVANO_GROUP_PIECES(LatinPieces, LatinTables, LatinRules);

}  // namespace lirvano::detail
