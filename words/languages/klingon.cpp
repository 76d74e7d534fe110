// Klingon in its Latin-letter form (case and apostrophes are letters). Each
// place from ten to a hundred thousand is a digit word with its place suffix
// attached, then a blank; millions are the count's words with "'uy'" attached,
// then a blank. Places with digit zero are left out, so many numbers end in a
// blank, and a count ending in an apostrophe gives two in a row ("wa''uy'").
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// 1 ... 10; ten is a whole entry, eleven on are built with "maH".
constexpr Word KlingonUnits[] = {
    u"", u"wa'", u"cha'", u"wej", u"loS", u"vagh", u"jav", u"Soch", u"chorgh", u"Hut", u"wa'maH",
};

constexpr Word TensSuffix = u"maH";
constexpr Word HundredsSuffix = u"vatlh";
constexpr Word ThousandsSuffix = u"SaD";
constexpr Word TenThousandsSuffix = u"netlh";
constexpr Word HundredThousandsSuffix = u"bIp";
constexpr Word MillionsSuffix = u"'uy'";
constexpr Word Blank = u" ";
constexpr Word Zero = u"pagh";
constexpr Word One = u"wa'";

// Appends the digit word of `count` with `suffix` and a blank, then the words
// of the rest.
void KlingonPlace(std::int32_t count, Word suffix, std::int32_t rest, std::u16string& out);

void KlingonMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0).
void KlingonSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 11) {
        appendWord(out, KlingonUnits, n);
    } else if (n < 100) {
        appendWord(out, KlingonUnits, n / 10);
        out += TensSuffix;
        out += Blank;
        if (n % 10 != 0) appendWord(out, KlingonUnits, n % 10);
    } else if (n < 1000) {
        KlingonPlace(n / 100, HundredsSuffix, n % 100, out);
    } else if (n < 10000) {
        KlingonPlace(n / 1000, ThousandsSuffix, n % 1000, out);
    } else if (n < 100000) {
        KlingonPlace(n / 10000, TenThousandsSuffix, n % 10000, out);
    } else if (n < 1000000) {
        KlingonPlace(n / 100000, HundredThousandsSuffix, n % 100000, out);
    } else {
        KlingonMillions(n / 1000000, out);
        KlingonSpell(n % 1000000, out);
    }
}

void KlingonPlace(std::int32_t count, Word suffix, std::int32_t rest, std::u16string& out) {
    appendWord(out, KlingonUnits, count);
    out += suffix;
    out += Blank;
    KlingonSpell(rest, out);
}

void KlingonMillions(std::int32_t m, std::u16string& out) {
    // The count is spelled in full (above 999,999,999 it passes 999) and
    // "'uy'" follows it directly, whatever it ends with.
    if (m <= 0) return;
    KlingonSpell(m, out);
    out += MillionsSuffix;
    out += Blank;
}

// The places from the hundred-thousands down to the thousands of a group t
// (0 ... 999): the words of t thousand.
void KlingonThousands(std::int32_t t, std::u16string& out) { KlingonSpell(t * 1000, out); }

// Each place is written on its own, so the words of a number are those of its
// millions count, of its thousands group as thousands and of its units group,
// each worked out once.
PieceTables KlingonTables() {
    static const GroupPieces tables{
        {{2148, KlingonMillions}, {1000, KlingonThousands}, {1000, KlingonSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules KlingonRules{GroupRules::ZeroUpToZero, true};

}  // namespace

LIRVANO_GROUP_PIECES(KlingonPieces, KlingonTables, KlingonRules);

}  // namespace lirvano::detail
