// Polish, in the transliteration drawn by the Orvik05x script font.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word PolishUnits[] = {
    u"",           u"jeden",      u"dwa",          u"trzy",        u"cztery",
    u"piæç",       u"szeîç",      u"siedem",       u"osiem",       u"dziewiæç",
    u"dziesiæç",   u"jedenaîcie", u"dwanaîcie",    u"trzynaîcie",  u"czternaîcie",
    u"piætnaîcie", u"szesnaîcie", u"siedemnaîcie", u"osiemnaîcie", u"dziewiætnaîcie",
};

// Index 1 is never read: ten and the teens come from PolishUnits.
constexpr Word PolishTens[] = {
    u"",
    u"dziesiæç",
    u"dwadzieîcia",
    u"trzydzieîci",
    u"czterdzieîci",
    u"piæçdziesiãt",
    u"szeîçdziesiãt",
    u"siedemdziesiãt",
    u"osiemdziesiãt",
    u"dziewiæçdziesiãt",
};

constexpr Word PolishHundreds[] = {
    u"",        u"sto",      u"dwieîcie",  u"trzysta",  u"czterysta",
    u"piæçset", u"szeîçset", u"siedemset", u"osiemset", u"dziewiæçset",
};

constexpr Word Blank = u" ";
constexpr Word ThousandOne = u"tysiãc ";
constexpr Word ThousandFew = u"tysiãce ";
constexpr Word ThousandMany = u"tysiæcy ";
constexpr Word MillionOne = u"milion ";
constexpr Word MillionFew = u"miliony ";
constexpr Word MillionMany = u"milionów ";
constexpr Word Zero = u"zero";

// Appends the words of one group g (0 ... 999), each followed by a blank.
void PolishGroup(int g, std::u16string& s) {
    if (g / 100 != 0) {
        appendWord(s, PolishHundreds, g / 100);
        s += Blank;
    }
    const int r = g % 100;
    if (r == 0) return;
    if (r / 10 >= 2) {
        appendWord(s, PolishTens, r / 10);
        s += Blank;
        if (r % 10 > 0) {
            appendWord(s, PolishUnits, r % 10);
            s += Blank;
        }
    } else {
        appendWord(s, PolishUnits, r);
        s += Blank;
    }
}

// The singular is for exactly one; otherwise the last digits decide, with
// 12 ... 14 taking the genitive plural like 5 does.
Word scaleForm(int g, Word one, Word few, Word many) {
    if (g == 1) return one;
    const int d = g % 10;
    const int e = g % 100;
    if (d >= 2 && d <= 4 && !(e >= 12 && e <= 14)) return few;
    return many;
}

// The millions group m (0 ... 999) with the form of "million" it takes.
void PolishMillions(int m, std::u16string& s) {
    if (m > 0) {
        PolishGroup(m, s);
        s += scaleForm(m, MillionOne, MillionFew, MillionMany);
    }
}

// The thousands group t (0 ... 999) with the form of "thousand" it takes.
void PolishThousands(int t, std::u16string& s) {
    if (t > 0) {
        PolishGroup(t, s);
        s += scaleForm(t, ThousandOne, ThousandFew, ThousandMany);
    }
}

PieceTables PolishTables() {
    static const GroupPieces tables{{{1000, PolishMillions}, {1000, PolishThousands}, {1000, PolishGroup}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules PolishRules{GroupRules::ZeroWhenEmpty, false, true};

}  // namespace

LIRVANO_GROUP_PIECES(PolishPieces, PolishTables, PolishRules);

}  // namespace lirvano::detail
