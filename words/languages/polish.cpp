// Polish: the classic words in the transliteration drawn by the Orvik05x script
// font, and the standard words in real letters.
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
constexpr Word Zero = u"zero";

// Standard words: the same shapes in real letters.
constexpr Word PolishStandardUnits[] = {
    u"",           u"jeden",      u"dwa",          u"trzy",        u"cztery",
    u"pięć",       u"sześć",      u"siedem",       u"osiem",       u"dziewięć",
    u"dziesięć",   u"jedenaście", u"dwanaście",    u"trzynaście",  u"czternaście",
    u"piętnaście", u"szesnaście", u"siedemnaście", u"osiemnaście", u"dziewiętnaście",
};

constexpr Word PolishStandardTens[] = {
    u"",
    u"dziesięć",
    u"dwadzieścia",
    u"trzydzieści",
    u"czterdzieści",
    u"pięćdziesiąt",
    u"sześćdziesiąt",
    u"siedemdziesiąt",
    u"osiemdziesiąt",
    u"dziewięćdziesiąt",
};

constexpr Word PolishStandardHundreds[] = {
    u"",        u"sto",      u"dwieście",  u"trzysta",  u"czterysta",
    u"pięćset", u"sześćset", u"siedemset", u"osiemset", u"dziewięćset",
};

// One spelling of the words: its word tables and the forms of the scale
// words (one, few, many), each followed by a blank.
struct PolishSpelling {
    const Word (&units)[20];
    const Word (&tens)[10];
    const Word (&hundreds)[10];
    Word thousands[3];
    Word millions[3];
    bool countOne;  // exactly one thousand or million is counted: "jeden tysiąc"
};

// The classic words count a single thousand or million; the standard ones
// write "tysiąc" and "milion" alone, as Polish does.
constexpr PolishSpelling PolishClassic{PolishUnits,
                                       PolishTens,
                                       PolishHundreds,
                                       {u"tysiãc ", u"tysiãce ", u"tysiæcy "},
                                       {u"milion ", u"miliony ", u"milionów "},
                                       true};
constexpr PolishSpelling PolishStandard{PolishStandardUnits,
                                        PolishStandardTens,
                                        PolishStandardHundreds,
                                        {u"tysiąc ", u"tysiące ", u"tysięcy "},
                                        {u"milion ", u"miliony ", u"milionów "},
                                        false};

// Appends the words of one group g (0 ... 999), each followed by a blank.
void PolishGroup(const PolishSpelling& w, int g, std::u16string& s) {
    if (g / 100 != 0) {
        appendWord(s, w.hundreds, g / 100);
        s += Blank;
    }
    const int r = g % 100;
    if (r == 0) return;
    if (r / 10 >= 2) {
        appendWord(s, w.tens, r / 10);
        s += Blank;
        if (r % 10 > 0) {
            appendWord(s, w.units, r % 10);
            s += Blank;
        }
    } else {
        appendWord(s, w.units, r);
        s += Blank;
    }
}

// The singular is for exactly one; otherwise the last digits decide, with
// 12 ... 14 taking the genitive plural like 5 does.
Word scaleForm(int g, const Word (&forms)[3]) {
    if (g == 1) return forms[0];
    const int d = g % 10;
    const int e = g % 100;
    if (d >= 2 && d <= 4 && !(e >= 12 && e <= 14)) return forms[1];
    return forms[2];
}

// The group g (0 ... 999) of a scale with the form of the scale word it takes.
void PolishScale(const PolishSpelling& w, const Word (&forms)[3], int g, std::u16string& s) {
    if (g > 0) {
        if (g != 1 || w.countOne) PolishGroup(w, g, s);
        s += scaleForm(g, forms);
    }
}

template <const PolishSpelling& W>
PieceTables PolishTablesOf() {
    static const GroupPieces tables{{
        {1000, [](int m, std::u16string& s) { PolishScale(W, W.millions, m, s); }},
        {1000, [](int t, std::u16string& s) { PolishScale(W, W.thousands, t, s); }},
        {1000, [](int g, std::u16string& s) { PolishGroup(W, g, s); }},
        {Zero},
    }};
    return tablesOf(tables);
}

PieceTables PolishTables() { return PolishTablesOf<PolishClassic>(); }
PieceTables PolishStandardTables() { return PolishTablesOf<PolishStandard>(); }

constexpr GroupRules PolishRules{GroupRules::ZeroWhenEmpty, false, true};
constexpr GroupRules PolishStandardRules = PolishRules;

}  // namespace

LIRVANO_GROUP_PIECES(PolishPieces, PolishTables, PolishRules);
LIRVANO_GROUP_PIECES(PolishStandardPieces, PolishStandardTables, PolishStandardRules);

}  // namespace lirvano::detail
