// Danish, in lower case without hyphens: the unit before the ten joined by
// "og" ("enogtyve"), hundred and thousand directly after their multiplier and
// followed by a blank, "million" with no plural and no blank after it.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word DanishUnits[] = {
    u"",   u"en",     u"to",   u"tre",     u"fire",    u"fem",    u"seks",    u"syv",    u"otte",  u"ni",
    u"ti", u"elleve", u"tolv", u"tretten", u"fjorten", u"femten", u"seksten", u"sytten", u"atten", u"nitten",
};

constexpr Word DanishTens[] = {
    u"", u"ti", u"tyve", u"tredive", u"fyrre", u"halvtreds", u"tres", u"halvfjerds", u"firs", u"halvfems",
};

constexpr Word And = u"og";
constexpr Word HundredOne = u"hundred";    // after the digit 1
constexpr Word HundredMany = u"hundrede";  // after 2 ... 9
constexpr Word Thousand = u"tusind";
constexpr Word Blank = u" ";
constexpr Word OneMillionCount = u"en";  // only for a count of exactly one
constexpr Word Million = u"million";
constexpr Word Zero = u"nul";

void DanishThousands(std::int32_t t, std::u16string& out);
void DanishMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0).
void DanishSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 20) {
        appendWord(out, DanishUnits, n);
    } else if (n < 100) {
        if (n % 10 != 0) {
            appendWord(out, DanishUnits, n % 10);
            out += And;
        }
        appendWord(out, DanishTens, n / 10);
    } else if (n < 1000) {
        const std::int32_t h = n / 100;
        DanishSpell(h, out);
        out += (h == 1) ? HundredOne : HundredMany;
        out += Blank;
        DanishSpell(n % 100, out);
    } else if (n < 1000000) {
        DanishThousands(n / 1000, out);
        DanishSpell(n % 1000, out);
    } else {
        DanishMillions(n / 1000000, out);
        DanishSpell(n % 1000000, out);
    }
}

void DanishThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    const std::size_t start = out.size();
    DanishSpell(t, out);
    // "tusind" joins its multiplier directly, so the blank a closing
    // "hundred(e)" left goes; a blank further inside stays.
    if (out.size() > start && out.back() == u' ') out.pop_back();
    out += Thousand;
    out += Blank;
}

void DanishMillions(std::int32_t m, std::u16string& out) {
    // The count may pass 999 (above 999,999,999); it is then spelled with
    // "tusind" like any other number. Its trailing blank is kept.
    if (m <= 0) return;
    if (m == 1) {
        out += OneMillionCount;
    } else {
        DanishSpell(m, out);
    }
    out += Million;
}

PieceTables DanishTables() {
    static const GroupPieces tables{{{2148, DanishMillions}, {1000, DanishThousands}, {1000, DanishSpell}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules DanishRules{GroupRules::ZeroUpToZero};

// Standard Danish: a bare "hundrede" and "tusind" for one hundred and one
// thousand, "og" after "hundrede" ("tohundrede og tre"), "tusind" and
// "million(er)" as words of their own. A number counts in the neuter ("et",
// "hundrede og et tusind"); the count of millions, a common noun, in the
// common gender ("en million", "hundrede og en millioner"). After the
// thousands a units group below a hundred takes "og" ("to tusind og et");
// after the millions it does not ("en million et").
constexpr Word StandardHundred = u"hundrede";
constexpr Word StandardAnd = u" og ";
constexpr Word StandardNeuterOne = u"et";
constexpr Word StandardThousand = u"tusind";
constexpr Word StandardOneMillion = u"en million";
constexpr Word StandardMillions = u" millioner";
constexpr Word StandardBlank = u" ";
constexpr Word StandardAndAlone = u" og";

// Appends the words of 0 <= n < 1000 (nothing for 0), the closing unit one as
// `one` ("et" or "en").
void DanishStandardGroup(std::int32_t n, Word one, std::u16string& out) {
    if (n <= 0) return;
    const std::int32_t h = n / 100;
    const std::int32_t r = n % 100;
    if (h > 0) {
        if (h > 1) appendWord(out, DanishUnits, h);
        out += StandardHundred;
        if (r == 0) return;
        out += StandardAnd;
    }
    if (r == 1) {
        out += one;
    } else {
        DanishSpell(r, out);  // "enogtyve" keeps its "en" in either gender
    }
}

// Appends the neuter words of 0 <= n < 1,000,000 (nothing for 0).
void DanishStandardSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    const std::int32_t t = n / 1000;
    const std::int32_t u = n % 1000;
    if (t > 0) {
        if (t > 1) {
            DanishStandardGroup(t, StandardNeuterOne, out);
            out += StandardBlank;
        }
        out += StandardThousand;
        if (u == 0) return;
        out += u < 100 ? StandardAnd : StandardBlank;
    }
    DanishStandardGroup(u, StandardNeuterOne, out);
}

void DanishStandardMillions(std::int32_t m, std::u16string& out) {
    if (m <= 0) return;
    if (m == 1) {
        out += StandardOneMillion;
        return;
    }
    // A count above 999 (past 999,999,999) is spelled with "tusind".
    if (m >= 1000) {
        DanishStandardSpell(m / 1000 * 1000, out);
        if (m % 1000 > 0) out += StandardBlank;
    }
    DanishStandardGroup(m % 1000, word(DanishUnits, 1), out);
    out += StandardMillions;
}

// A thousands group with the blank that joins it to the millions.
void DanishStandardThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    out += StandardBlank;
    DanishStandardSpell(t * 1000, out);
}

// The units group after the millions or alone; and after the thousands,
// where below a hundred it takes "og".
void DanishStandardUnits(std::int32_t u, std::u16string& out) {
    if (u <= 0) return;
    out += StandardBlank;
    DanishStandardGroup(u, StandardNeuterOne, out);
}
void DanishStandardUnitsAfterThousands(std::int32_t u, std::u16string& out) {
    if (u <= 0) return;
    if (u < 100) out += StandardAndAlone;
    DanishStandardUnits(u, out);
}

enum DanishStandardTable {
    StandardMillionsTable,
    StandardThousandsTable,
    StandardUnitsTable,
    StandardUnitsAfterThousandsTable,
    StandardZeroTable
};

template <class Char, class Out>
void DanishStandardCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
    if (n <= 0) {
        out += t[StandardZeroTable][0];
        return;
    }
    const std::int32_t thousands = n / 1000 % 1000;
    if (n >= 1000000) out += t[StandardMillionsTable][n / 1000000];
    if (thousands > 0) {
        out += t[StandardThousandsTable][thousands];
        out += t[StandardUnitsAfterThousandsTable][n % 1000];
    } else {
        out += t[StandardUnitsTable][n % 1000];
    }
}

PieceTables DanishStandardTables() {
    static const std::array<PieceTable, 5> tables{{{2148, DanishStandardMillions},
                                                   {1000, DanishStandardThousands},
                                                   {1000, DanishStandardUnits},
                                                   {1000, DanishStandardUnitsAfterThousands},
                                                   {Zero}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_GROUP_PIECES(DanishPieces, DanishTables, DanishRules);
LIRVANO_PIECE_WORDS(DanishStandardPieces, DanishStandardTables, DanishStandardCompose);

}  // namespace lirvano::detail
