// Upper Sorbian, in the transliteration drawn by the Orvik05x script font.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// \u00AD draws as the letter for "sh" in the script font; it is part of the word.
constexpr Word SorbianUnits[] = {
    u"",         u"jedyn",        u"dwaj",      u"t¿i",       u"\u00ADtyri",
    u"pjeç",     u"\u00ADësç",    u"sydom",     u"wosom",     u"dïewjeç",
    u"dïesaç",   u"jëdnaçe",      u"dwanaçe",   u"t¿inaçe",   u"\u00ADtyrnaçe",
    u"pjatnaçe", u"\u00ADësnaçe", u"sydomnaçe", u"wosomnaçe", u"dïewjatnaçe",
};

// Index 1 is never read: ten and the teens come from SorbianUnits.
constexpr Word SorbianTens[] = {
    u"",           u"dïesaç",          u"dwaceçi",     u"t¿iceçi",     u"\u00ADtyrceçi",
    u"pjeçdïesat", u"\u00ADësçdïesat", u"sydomdïesat", u"wosomdïesat", u"dïewjeçdïesat",
};

constexpr Word SorbianHundreds[] = {
    u"",         u"sto",           u"dwësçë",    u"t¿ista",    u"\u00ADtyrista",
    u"pjeçstow", u"\u00ADësçstow", u"sydomstow", u"wosomstow", u"dïewjeçstow",
};

constexpr Word Joint = u"a";  // unit and ten; hundreds and remainder
constexpr Word Blank = u" ";
constexpr Word Thousand = u" tysac ";
constexpr Word One = u"jedyn";
constexpr Word MillionOne = u" million ";
constexpr Word MillionFew = u" milliona ";
constexpr Word MillionMany = u" millionow ";
constexpr Word Zero = u"nul";

void SorbianThousands(std::int32_t t, std::u16string& s);
void SorbianMillions(std::int32_t c, std::u16string& s);

// Appends the words of n >= 0; 0 appends nothing. Below a hundred a number is
// one word, the unit before the ten.
void SorbianSpell(std::int32_t n, std::u16string& s) {
    if (n == 0) return;
    if (n < 20) {
        appendWord(s, SorbianUnits, n);
    } else if (n < 100) {
        if (n % 10 != 0) {
            appendWord(s, SorbianUnits, n % 10);
            s += Joint;
        }
        appendWord(s, SorbianTens, n / 10);
    } else if (n < 1000) {
        appendWord(s, SorbianHundreds, n / 100);
        s += Blank;
        const std::int32_t r = n % 100;
        if (r != 0) {
            s += Joint;
            s += Blank;
            SorbianSpell(r, s);
            s += Blank;
        }
    } else if (n < 1000000) {
        SorbianThousands(n / 1000, s);
        SorbianSpell(n % 1000, s);
    } else {
        SorbianMillions(n / 1000000, s);
        SorbianSpell(n % 1000000, s);
    }
}

void SorbianThousands(std::int32_t t, std::u16string& s) {
    if (t == 0) return;
    SorbianSpell(t, s);
    s += Thousand;
}

void SorbianMillions(std::int32_t c, std::u16string& s) {
    if (c == 0) return;
    if (c == 1) {
        s += One;
        s += MillionOne;
    } else {
        SorbianSpell(c, s);
        s += (c <= 4) ? MillionFew : MillionMany;
    }
}

PieceTables SorbianTables() {
    static const GroupPieces tables{
        {{2148, SorbianMillions}, {1000, SorbianThousands}, {1000, SorbianSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules SorbianRules{GroupRules::ZeroUpToZero, true};

}  // namespace

LIRVANO_GROUP_PIECES(SorbianPieces, SorbianTables, SorbianRules);

}  // namespace lirvano::detail
