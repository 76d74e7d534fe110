// Czech: the classic words in the transliteration drawn by the Orvik05x script
// font, and the standard words in real letters.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// \u00AD draws as the letter for "sh" in the script font; it is part of the word.
constexpr Word CzechUnits[] = {
    u"",        u"jeden",   u"dva",           u"t¿i",      u"¬ty¿i",    u"pët",        u"\u00ADest",
    u"sedm",    u"osm",     u"devët",         u"deset",    u"jedenáct", u"dvanáct",    u"t¿ináct",
    u"¬trnáct", u"patnáct", u"\u00ADestnáct", u"sedmnáct", u"osmnáct",  u"devatenáct",
};

// Index 1 is never read: ten comes from CzechUnits.
constexpr Word CzechTens[] = {
    u"",        u"deset",        u"dvacet",    u"t¿icet",   u"¬ty¿icet",
    u"padesát", u"\u00ADedesát", u"sedmdesát", u"osmdesát", u"devadesát",
};

constexpr Word Blank = u" ";
constexpr Word HundredOne = u"sto ";
constexpr Word HundredTwo = u"dvë stë ";
constexpr Word HundredFew = u" sta ";
constexpr Word HundredMany = u" set ";
constexpr Word ThousandOne = u"tisíc ";
constexpr Word ThousandFew = u" tisíce ";
constexpr Word ThousandMany = u"tisíc";  // between two blanks
constexpr Word MillionOne = u"milion ";
constexpr Word MillionFew = u" miliony ";
constexpr Word MillionMany = u" milionû ";
constexpr Word Zero = u"nula";

void CzechThousands(std::int32_t t, std::u16string& s);
void CzechMillions(std::int32_t m, std::u16string& s);

// Appends the words of n >= 0; 0 appends nothing. A ten and its unit are one
// word, so no blank stands between them.
void CzechSpell(std::int32_t n, std::u16string& s) {
    if (n == 0) return;
    if (n < 20) {
        appendWord(s, CzechUnits, n);
    } else if (n < 100) {
        appendWord(s, CzechTens, n / 10);
        if (n % 10 != 0) CzechSpell(n % 10, s);
    } else if (n < 1000) {
        const std::int32_t r = n % 100;
        if (n < 200) {
            s += HundredOne;
        } else if (n < 300) {
            s += HundredTwo;
        } else {
            CzechSpell(n / 100, s);
            s += (n < 500) ? HundredFew : HundredMany;
        }
        CzechSpell(r, s);
    } else if (n < 1000000) {
        CzechThousands(n / 1000, s);
        CzechSpell(n % 1000, s);
    } else {
        CzechMillions(n / 1000000, s);
        CzechSpell(n % 1000000, s);
    }
}

void CzechThousands(std::int32_t t, std::u16string& s) {
    if (t == 0) return;
    if (t < 2) {
        s += ThousandOne;
    } else if (t < 5) {
        CzechSpell(t, s);
        s += ThousandFew;
    } else {
        CzechSpell(t, s);
        s += Blank;
        s += ThousandMany;
        s += Blank;
    }
}

void CzechMillions(std::int32_t m, std::u16string& s) {
    if (m == 0) return;
    if (m < 2) {
        s += MillionOne;
    } else if (m < 5) {
        CzechSpell(m, s);
        s += MillionFew;
    } else {
        CzechSpell(m, s);
        s += MillionMany;
    }
}

PieceTables CzechTables() {
    static const GroupPieces tables{{{2148, CzechMillions}, {1000, CzechThousands}, {1000, CzechSpell}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules CzechRules{GroupRules::ZeroUpToZero};

// Standard words: every word on its own ("dvacet jeden"), and tisíc, a
// masculine noun, counted as one (jeden tisíc, dva tisíce, dvacet dva tisíc).
constexpr Word CzechStandardUnits[] = {
    u"",        u"jeden",   u"dva",      u"tři",      u"čtyři",    u"pět",        u"šest",
    u"sedm",    u"osm",     u"devět",    u"deset",    u"jedenáct", u"dvanáct",    u"třináct",
    u"čtrnáct", u"patnáct", u"šestnáct", u"sedmnáct", u"osmnáct",  u"devatenáct",
};

// Index 1 is never read: ten comes from CzechStandardUnits.
constexpr Word CzechStandardTens[] = {
    u"", u"deset", u"dvacet", u"třicet", u"čtyřicet", u"padesát", u"šedesát", u"sedmdesát", u"osmdesát", u"devadesát",
};

constexpr Word CzechStandardHundreds[] = {
    u"", u"sto", u"dvě stě", u"tři sta", u"čtyři sta", u"pět set", u"šest set", u"sedm set", u"osm set", u"devět set",
};

// Appends the words of one group g (0 ... 999), each followed by a blank.
void CzechStandardGroup(std::int32_t g, std::u16string& s) {
    if (g / 100 != 0) {
        appendWord(s, CzechStandardHundreds, g / 100);
        s += Blank;
    }
    const std::int32_t r = g % 100;
    if (r == 0) return;
    if (r >= 20) {
        appendWord(s, CzechStandardTens, r / 10);
        s += Blank;
        if (r % 10 == 0) return;
    }
    appendWord(s, CzechStandardUnits, r < 20 ? r : r % 10);
    s += Blank;
}

// The thousands group t (0 ... 999) with the form of "tisíc" it takes.
void CzechStandardThousands(std::int32_t t, std::u16string& s) {
    if (t == 0) return;
    CzechStandardGroup(t, s);
    s += (t >= 2 && t <= 4) ? u"tisíce " : u"tisíc ";
}

// The millions m (0 ... 2147, for the unchecked numbers past the range) with
// the form of "milión" it takes.
void CzechStandardMillions(std::int32_t m, std::u16string& s) {
    if (m == 0) return;
    CzechStandardThousands(m / 1000, s);
    CzechStandardGroup(m % 1000, s);
    s += m == 1 ? u"milión " : (m >= 2 && m <= 4) ? u"milióny " : u"miliónů ";
}

PieceTables CzechStandardTables() {
    static const GroupPieces tables{
        {{2148, CzechStandardMillions}, {1000, CzechStandardThousands}, {1000, CzechStandardGroup}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules CzechStandardRules{GroupRules::ZeroUpToZero};

}  // namespace

LIRVANO_GROUP_PIECES(CzechPieces, CzechTables, CzechRules);
LIRVANO_GROUP_PIECES(CzechStandardPieces, CzechStandardTables, CzechStandardRules);

}  // namespace lirvano::detail
