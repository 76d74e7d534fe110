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

}  // namespace

LIRVANO_GROUP_PIECES(DanishPieces, DanishTables, DanishRules);

}  // namespace lirvano::detail
