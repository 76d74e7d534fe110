// Greek, in the transliteration drawn by the Orvik05g script font.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word GreekUnits[] = {
    u"",     u"enaV", u"duo",   u"treiV", u"tesseriV", u"pente",  u"exi",
    u"efta", u"octw", u"ennia", u"deka",  u"endeka",   u"dwdeka",
};

// Index 1 is never read: ten and the teens come from GreekUnits.
constexpr Word GreekTens[] = {
    u"", u"deka", u"eikosi", u"trianta", u"saranta", u"penhnta", u"exhnta", u"ebdomhnta", u"ogdonta", u"enenhnta",
};

constexpr Word GreekHundreds[] = {
    u"",          u"ekaton",     u"diakosioi",  u"triakosioi",  u"tetrakosioi", u"pentakosioi",
    u"exakosioi", u"eftakosioi", u"octakosioi", u"enniakosioi",
};

constexpr Word TeenPrefix = u"deka";
constexpr Word Blank = u" ";
constexpr Word ThousandOne = u"cilioi ";
constexpr Word ThousandMany = u" ciliadeV ";
constexpr Word MillionOne = u"ekatommurio ";
constexpr Word MillionMany = u" ekatommuria ";
constexpr Word Zero = u"mhden";
constexpr Word One = u"enaV";

void GreekThousands(std::int32_t t, std::u16string& s);
void GreekMillions(std::int32_t m, std::u16string& s);

// Appends the words of n (n >= 0); nothing for 0. The blank after a thousands
// or millions word stays even when nothing follows it.
void GreekSpell(std::int32_t n, std::u16string& s) {
    if (n == 0) return;
    if (n < 13) {
        appendWord(s, GreekUnits, n);
    } else if (n < 20) {
        s += TeenPrefix;
        appendWord(s, GreekUnits, n % 10);
    } else if (n < 100) {
        appendWord(s, GreekTens, n / 10);
        if (n % 10 != 0) {
            s += Blank;
            GreekSpell(n % 10, s);
        }
    } else if (n < 1000) {
        appendWord(s, GreekHundreds, n / 100);
        if (n % 100 != 0) {
            s += Blank;
            GreekSpell(n % 100, s);
        }
    } else if (n < 1000000) {
        GreekThousands(n / 1000, s);
        GreekSpell(n % 1000, s);
    } else {
        GreekMillions(n / 1000000, s);
        GreekSpell(n % 1000000, s);
    }
}

void GreekThousands(std::int32_t t, std::u16string& s) {
    if (t == 0) return;
    if (t == 1) {
        s += ThousandOne;
    } else {
        GreekSpell(t, s);
        s += ThousandMany;
    }
}

void GreekMillions(std::int32_t m, std::u16string& s) {
    if (m == 0) return;
    if (m == 1) {
        s += MillionOne;
    } else {
        GreekSpell(m, s);
        s += MillionMany;
    }
}

PieceTables GreekTables() {
    static const GroupPieces tables{{{2148, GreekMillions}, {1000, GreekThousands}, {1000, GreekSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules GreekRules{GroupRules::ZeroUpToZero, true};

}  // namespace

LIRVANO_GROUP_PIECES(GreekPieces, GreekTables, GreekRules);

}  // namespace lirvano::detail
