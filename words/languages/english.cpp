// English, lower case, one blank between words: "and" after a group's
// hundreds, a comma between the millions, thousands and units groups.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word EnglishUnits[] = {
    u"", u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine",
};

// Indexed by the group's last two digits; only 11 ... 19 are used.
constexpr Word EnglishTeens[] = {
    u"", u"",       u"",       u"",         u"",         u"",        u"",        u"",          u"",         u"",
    u"", u"eleven", u"twelve", u"thirteen", u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen",
};

constexpr Word EnglishTens[] = {
    u"", u"ten", u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety",
};

constexpr Word Blank = u" ";
constexpr Word Hundred = u" hundred ";
constexpr Word And = u"and ";
constexpr Word GroupSeparator = u", ";
constexpr Word Thousand = u" thousand";
constexpr Word Million = u" million";

// Appends the words of one group g (1 ... 999) with single blanks between them
// and none at either end.
void EnglishGroup(int g, std::u16string& out) {
    const int h = g / 100;
    const int r = g % 100;
    if (h > 0) {
        appendWord(out, EnglishUnits, h);
        out += Hundred;
        if (r == 0) {
            out.pop_back();  // nothing follows the hundred: drop its blank
            return;
        }
        out += And;
    }
    if (r > 10 && r < 20) {
        appendWord(out, EnglishTeens, r);
        return;
    }
    const int t = r / 10;
    const int u = r % 10;
    if (t > 0) {
        appendWord(out, EnglishTens, t);
        out += Blank;
    }
    if (u > 0) {
        appendWord(out, EnglishUnits, u);
    } else if (t > 0) {
        out.pop_back();  // a whole ten: drop the blank meant for the unit
    }
}

// A group (nothing for 0) with the word after it, kept with the comma and
// blank that join it to a group before it.
template <const Word& Suffix>
constexpr auto EnglishPiece = appendGroupPiece<EnglishGroup, GroupSeparator, Suffix>;

constexpr Word NoSuffix = u"";

PieceTables EnglishTables() {
    static const GroupPieces tables{{{1000, EnglishPiece<Million>},
                                     {1000, EnglishPiece<Thousand>},
                                     {1000, EnglishPiece<NoSuffix>},
                                     {GroupSeparator}}};
    return tablesOf(tables);
}

constexpr GroupRules EnglishRules{GroupRules::NoZero, false, true, GroupSeparator.size()};

// Standard English, as most style guides and ICU write it: no "and" and no
// commas, a hyphen inside the compound tens ("twenty-one"). Every piece
// carries a blank in front, which the first piece of a number drops.
constexpr Word EnglishCompoundTens = u"-";
constexpr Word StandardHundred = u" hundred";
constexpr Word Billion = u" billion";

// Appends " " and the words of g (1 ... 999); nothing for 0.
void EnglishStandardGroup(int g, std::u16string& out) {
    if (g <= 0) return;
    out += Blank;
    const int h = g / 100;
    const int r = g % 100;
    if (h > 0) {
        appendWord(out, EnglishUnits, h);
        out += StandardHundred;
        if (r == 0) return;
        out += Blank;
    }
    if (r > 10 && r < 20) {
        appendWord(out, EnglishTeens, r);
        return;
    }
    const int t = r / 10;
    const int u = r % 10;
    if (t > 0) appendWord(out, EnglishTens, t);
    if (t > 0 && u > 0) out += EnglishCompoundTens;
    if (u > 0) appendWord(out, EnglishUnits, u);
}

template <const Word& Suffix>
void EnglishStandardPiece(int g, std::u16string& out) {
    if (g <= 0) return;
    EnglishStandardGroup(g, out);
    out += Suffix;
}

// Above 999 the count of millions (unchecked numbers only) starts with its
// billions, so every int32 reads as in full.
void EnglishStandardMillions(int m, std::u16string& out) {
    EnglishStandardPiece<Billion>(m / 1000, out);
    EnglishStandardPiece<Million>(m % 1000, out);
}

constexpr Word EnglishZero = u"zero";

PieceTables EnglishStandardTables() {
    static const GroupPieces tables{{{2148, EnglishStandardMillions},
                                     {1000, EnglishStandardPiece<Thousand>},
                                     {1000, EnglishStandardGroup},
                                     {EnglishZero}}};
    return tablesOf(tables);
}

constexpr GroupRules EnglishStandardRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(EnglishPieces, EnglishTables, EnglishRules);
LIRVANO_GROUP_PIECES(EnglishStandardPieces, EnglishStandardTables, EnglishStandardRules);

}  // namespace lirvano::detail
