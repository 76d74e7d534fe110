// Digit syllables: the decimal digits of the number one by one, each as a
// fixed two-letter syllable, written together as one word.
#include "converters.h"
#include "word_table.h"

namespace lirvano {
namespace {

// Indexed by the decimal digit.
constexpr Word DigitSyllables[] = {
    u"ze", u"un", u"to", u"ti", u"ka", u"si", u"sa", u"et", u"po", u"ni",
};

}  // namespace

// A minus sign has no syllable; negative numbers read as zero.
void DigitSyllableWords(std::int32_t n, std::u16string& out) {
    out.clear();
    if (n <= 0) {
        appendWord(out, DigitSyllables, 0);
        return;
    }
    // Digits come out least significant first; a 32-bit value has at most ten.
    std::int32_t digits[10];
    int count = 0;
    while (n > 0) {
        digits[count++] = n % 10;
        n /= 10;
    }
    while (count > 0) appendWord(out, DigitSyllables, digits[--count]);
}

}  // namespace lirvano
