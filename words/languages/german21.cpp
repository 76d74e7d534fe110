// German in the order the digits are written: the ten before the unit
// ("zwanzigeins", "zehneins"), one word per group of three digits, "tausend"
// and "million" attached to their group and one blank between groups.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word German21Units[] = {
    u"", u"eins", u"zwei", u"drei", u"vier", u"fünf", u"sechs", u"sieben", u"acht", u"neun",
};

constexpr Word German21Tens[] = {
    u"", u"zehn", u"zwanzig", u"dreißig", u"vierzig", u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig",
};

constexpr Word TeenHead = u"zehn";
constexpr Word Hundred = u"hundert";
constexpr Word Thousand = u"tausend ";
constexpr Word Million = u"million ";

// Appends the words of one group g (1 ... 999) as a single word; none of its
// pieces holds a blank, so there is nothing to trim.
void German21Group(int g, std::u16string& out) {
    const int h = g / 100;
    if (h > 0) {
        appendWord(out, German21Units, h);
        out += Hundred;
    }
    const int r = g % 100;
    if (r > 10 && r < 20) {
        out += TeenHead;
        appendWord(out, German21Units, r % 10);
        return;
    }
    const int t = (g / 10) % 10;
    const int u = g % 10;
    if (t > 0) appendWord(out, German21Tens, t);
    if (u > 0) appendWord(out, German21Units, u);
}

constexpr Word None = u"";

// A group (nothing for 0) with the word after it.
template <const Word& Suffix>
constexpr auto German21Piece = appendGroupPiece<German21Group, None, Suffix>;

// Only the units, thousands and millions groups are spelled; higher digits are
// dropped. The groups are written from the millions down, the words of each
// group value worked out once; the blank after "tausend "/"million " separates
// it from the next group, and is left out when no group follows: never
// written, so that words of exactly the buffer's size fit it. A negative
// number has no positive group and so yields the same empty text as zero.
template <class Char, class Out>
void German21Compose(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
    if (n <= 0) return;
    const auto millions = t[MillionsTable][(n / 1000000) % 1000];
    const auto thousands = t[ThousandsTable][(n / 1000) % 1000];
    const auto units = t[UnitsTable][n % 1000];
    if (!units.empty()) {
        out += millions;
        out += thousands;
        out += units;
    } else if (!thousands.empty()) {
        out += millions;
        out += thousands.substr(0, thousands.size() - 1);
    } else if (!millions.empty()) {
        out += millions.substr(0, millions.size() - 1);
    }
}

PieceTables German21Tables() {
    static const GroupPieces tables{
        {{1000, German21Piece<Million>}, {1000, German21Piece<Thousand>}, {1000, German21Piece<None>}, {}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(German21Pieces, German21Tables, German21Compose);

}  // namespace lirvano::detail
