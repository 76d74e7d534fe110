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
        appendCounted<GreekSpell, ThousandOne, ThousandMany>(n / 1000, s);
        GreekSpell(n % 1000, s);
    } else {
        appendCounted<GreekSpell, MillionOne, MillionMany>(n / 1000000, s);
        GreekSpell(n % 1000000, s);
    }
}

// The thousands and millions groups with their scale word.
constexpr auto GreekThousands = appendCounted<GreekSpell, ThousandOne, ThousandMany>;
constexpr auto GreekMillions = appendCounted<GreekSpell, MillionOne, MillionMany>;

PieceTables GreekTables() {
    static const GroupPieces tables{{{2148, GreekMillions}, {1000, GreekThousands}, {1000, GreekSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules GreekRules{GroupRules::ZeroUpToZero, true};

// Standard Greek, with its accents. A group's words agree with what it
// counts: neuter for the units and the millions (ένα εκατομμύριο), feminine
// before χιλιάδες (είκοσι μία χιλιάδες, διακόσιες χιλιάδες); a thousand alone
// is χίλια. Every piece carries a blank in front, which the first piece of a
// number drops.
constexpr Word GreekNeuterUnits[] = {
    u"",        u"ένα",      u"δύο",      u"τρία",      u"τέσσερα", u"πέντε",    u"έξι",         u"επτά",
    u"οκτώ",    u"εννέα",    u"δέκα",     u"έντεκα",    u"δώδεκα",  u"δεκατρία", u"δεκατέσσερα", u"δεκαπέντε",
    u"δεκαέξι", u"δεκαεπτά", u"δεκαοκτώ", u"δεκαεννέα",
};

// Where the feminine differs; the other entries are empty.
constexpr Word GreekFeminineUnits[] = {
    u"", u"μία", u"", u"τρεις",     u"τέσσερις",     u"", u"", u"", u"", u"",
    u"", u"",    u"", u"δεκατρείς", u"δεκατέσσερις", u"", u"", u"", u"", u"",
};

constexpr Word GreekStandardTens[] = {
    u"", u"δέκα", u"είκοσι", u"τριάντα", u"σαράντα", u"πενήντα", u"εξήντα", u"εβδομήντα", u"ογδόντα", u"ενενήντα",
};

// The hundreds' stems; the neuter adds -α, the feminine -ες.
constexpr Word GreekHundredStems[] = {
    u"", u"", u"διακόσι", u"τριακόσι", u"τετρακόσι", u"πεντακόσι", u"εξακόσι", u"επτακόσι", u"οκτακόσι", u"εννιακόσι",
};

constexpr Word HundredAlone = u"εκατό";
constexpr Word HundredBefore = u"εκατόν";
constexpr Word NeuterEnding = u"α";
constexpr Word FeminineEnding = u"ες";
constexpr Word StandardThousandOne = u" χίλια";
constexpr Word StandardThousands = u" χιλιάδες";
constexpr Word StandardMillionOne = u" εκατομμύριο";
constexpr Word StandardMillions = u" εκατομμύρια";
constexpr Word BillionOne = u" δισεκατομμύριο";
constexpr Word Billions = u" δισεκατομμύρια";
constexpr Word StandardZero = u"μηδέν";

// Appends " " and the words of g (1 ... 999) in the neuter or the feminine;
// nothing for 0.
void GreekStandardGroup(std::int32_t g, bool feminine, std::u16string& s) {
    if (g <= 0) return;
    s += Blank;
    const std::int32_t h = g / 100;
    const std::int32_t r = g % 100;
    if (h == 1) {
        s += r == 0 ? HundredAlone : HundredBefore;
    } else if (h > 1) {
        appendWord(s, GreekHundredStems, h);
        s += feminine ? FeminineEnding : NeuterEnding;
    }
    if (r == 0) return;
    if (h > 0) s += Blank;
    const std::int32_t u = r < 20 ? r : r % 10;
    if (r >= 20) {
        appendWord(s, GreekStandardTens, r / 10);
        if (u != 0) s += Blank;
    }
    const Word female = word(GreekFeminineUnits, u);
    if (feminine && !female.empty()) {
        s += female;
    } else {
        appendWord(s, GreekNeuterUnits, u);
    }
}

void GreekStandardUnits(std::int32_t g, std::u16string& s) { GreekStandardGroup(g, false, s); }

void GreekStandardThousands(std::int32_t t, std::u16string& s) {
    if (t == 1) {
        s += StandardThousandOne;
    } else if (t > 1) {
        GreekStandardGroup(t, true, s);
        s += StandardThousands;
    }
}

// A count of millions or billions (1 ... 999) with its noun; nothing for 0.
void GreekStandardCounted(std::int32_t c, Word one, Word many, std::u16string& s) {
    if (c <= 0) return;
    GreekStandardGroup(c, false, s);
    s += c == 1 ? one : many;
}

// Above 999 the count of millions (unchecked numbers only) starts with its
// billions, so every int32 reads as in full.
void GreekStandardMillions(std::int32_t m, std::u16string& s) {
    GreekStandardCounted(m / 1000, BillionOne, Billions, s);
    GreekStandardCounted(m % 1000, StandardMillionOne, StandardMillions, s);
}

PieceTables GreekStandardTables() {
    static const GroupPieces tables{
        {{2148, GreekStandardMillions}, {1000, GreekStandardThousands}, {1000, GreekStandardUnits}, {StandardZero}}};
    return tablesOf(tables);
}

constexpr GroupRules GreekStandardRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(GreekPieces, GreekTables, GreekRules);
LIRVANO_GROUP_PIECES(GreekStandardPieces, GreekStandardTables, GreekStandardRules);

}  // namespace lirvano::detail
