// Italian, written as one word; a word ending in a vowel drops it before a
// word that begins with one, but only inside a group of three digits.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word ItalianUnits[] = {
    u"zero",        u"uno",      u"due",    u"tre",         u"quattro",  u"cinque",     u"sei",
    u"sette",       u"otto",     u"nove",   u"dieci",       u"undici",   u"dodici",     u"tredici",
    u"quattordici", u"quindici", u"sedici", u"diciassette", u"diciotto", u"diciannove", u"venti",
};

constexpr Word ItalianTens[] = {
    u"", u"", u"venti", u"trenta", u"quaranta", u"cinquanta", u"sessanta", u"settanta", u"ottanta", u"novanta",
};

constexpr Word Hundred = u"cento";
constexpr Word ThousandOne = u"mille";
constexpr Word Thousands = u"mila";
constexpr Word MillionOne = u"unmilione";
constexpr Word Millions = u"milioni";
constexpr Word MilliardOne = u"unmiliardo";
constexpr Word Milliards = u"miliardi";

// Accented letters and y do not count.
constexpr bool isVowel(char16_t c) {
    switch (c) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'A':
    case u'E':
    case u'I':
    case u'O':
    case u'U':
        return true;
    default:
        return false;
    }
}

// The text from `from` on in s is x and y follows it directly (y starts at
// `split`): drops x's last vowel when y begins with a vowel.
void ItalianElide(std::u16string& s, std::size_t from, std::size_t split) {
    if (split > from && split < s.size() && isVowel(s[split - 1]) && isVowel(s[split])) {
        s.erase(split - 1, 1);
    }
}

// 0 ... 99; nothing for 0.
void ItalianTwoDigits(int a, std::u16string& s) {
    if (a <= 0) return;
    if (a <= 20) {
        appendWord(s, ItalianUnits, a);
        return;
    }
    const std::size_t from = s.size();
    appendWord(s, ItalianTens, a / 10);
    const std::size_t split = s.size();
    if (a % 10 > 0) appendWord(s, ItalianUnits, a % 10);
    ItalianElide(s, from, split);
}

// 0 ... 999; nothing for 0.
void ItalianGroup(int a, std::u16string& s) {
    const int h = a / 100;
    const std::size_t from = s.size();
    if (h >= 2) appendWord(s, ItalianUnits, h);
    if (h >= 1) s += Hundred;
    const std::size_t split = s.size();
    ItalianTwoDigits(a % 100, s);
    ItalianElide(s, from, split);
}

// The thousands of a group count t (0 ... 999): "mille" alone for one.
void ItalianThousandsGroup(int t, std::u16string& s) {
    if (t == 1) {
        s += ThousandOne;
    } else if (t > 1) {
        ItalianGroup(t, s);
        s += Thousands;
    }
}

// 0 ... 999,999.
void ItalianThousands(int a, std::u16string& s) {
    ItalianThousandsGroup(a / 1000, s);
    const int r = a % 1000;
    if (r > 0) ItalianGroup(r, s);
}

// 0 ... 999,999,999.
void ItalianMillions(int a, std::u16string& s) {
    const int m = a / 1000000;
    const int r = a % 1000000;
    if (m == 1) {
        s += MillionOne;
    } else if (m > 1) {
        ItalianGroup(m, s);
        s += Millions;
    }
    if (r > 0) ItalianThousands(r, s);
}

// 0 ... 2,147,483,648 (the magnitude of the most negative input included).
void ItalianBillions(long long a, std::u16string& s) {
    const int g = static_cast<int>(a / 1000000000);
    const int r = static_cast<int>(a % 1000000000);
    if (g == 1) {
        s += MilliardOne;
    } else if (g > 1) {
        ItalianMillions(g, s);
        s += Milliards;
    }
    if (r > 0) ItalianMillions(r, s);
}

// The milliards and millions of a millions count b (0 ... 2147).
void ItalianBillionsAndMillions(int b, std::u16string& s) { ItalianBillions(static_cast<long long>(b) * 1000000, s); }

// The last group u as the end of a number of 20 or more: a final "tre" after
// other words carries its accent ("ventitré"). The groups above end in "mille",
// "mila", "milione", "milioni", "miliardo" or "miliardi", so only this one can
// end in "tre".
void ItalianLastGroup(int u, std::u16string& s) {
    ItalianGroup(u, s);
    const std::size_t k = s.size();
    if (k >= 3 && s[k - 3] == u't' && s[k - 2] == u'r' && s[k - 1] == u'e') {
        s[k - 1] = u'é';
    }
}

// Negative numbers read as their magnitude. The words of each millions count,
// thousands group and last group are worked out once.
template <class Char, class Out>
void ItalianCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    const long long a = n < 0 ? -static_cast<long long>(n) : n;
    if (a < 20) {
        s += t[LiteralsTable][a];
        return;
    }
    s += t[MillionsTable][a / 1000000];
    s += t[ThousandsTable][a / 1000 % 1000];
    s += t[UnitsTable][a % 1000];
}

PieceTables ItalianTables() {
    static const GroupPieces tables{{{2148, ItalianBillionsAndMillions},
                                     {1000, ItalianThousandsGroup},
                                     {1000, ItalianLastGroup},
                                     {20, [](int i, std::u16string& s) { appendWord(s, ItalianUnits, i); }}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(ItalianPieces, ItalianTables, ItalianCompose);

}  // namespace lirvano::detail
