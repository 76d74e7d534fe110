// German in the order the digits are written: the ten before the unit
// ("zwanzigeins", "zehneins"), one word per group of three digits, "tausend"
// and "million" attached to their group and one blank between groups.
#include "converters.h"
#include "word_table.h"

namespace lirvano {
namespace {

constexpr Word German21Units[] = {
    u"",      u"eins",   u"zwei", u"drei", u"vier",
    u"fünf",  u"sechs",  u"sieben", u"acht", u"neun",
};

constexpr Word German21Tens[] = {
    u"",        u"zehn",    u"zwanzig", u"dreißig", u"vierzig",
    u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig",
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

}  // namespace

// Only the units, thousands and millions groups are spelled; higher digits are
// dropped. The groups are written from the millions down; the blank after
// "tausend "/"million " separates it from the next group, and is dropped when
// no group follows. A negative number has no positive group and so yields the same empty text
// as zero.
void German21Words(std::int32_t n, std::u16string& out) {
    out.clear();
    if (n <= 0) return;
    const int groups[3] = {
        static_cast<int>((n / 1000000) % 1000),
        static_cast<int>((n / 1000) % 1000),
        static_cast<int>(n % 1000),
    };
    const Word suffixes[3] = {Million, Thousand, Word{}};
    for (int i = 0; i < 3; ++i) {
        if (groups[i] == 0) continue;
        German21Group(groups[i], out);
        out += suffixes[i];
    }
    if (!out.empty() && out.back() == u' ') out.pop_back();
}

}  // namespace lirvano
