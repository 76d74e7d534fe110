// Folding for reading (folding.h): the lean fold, which takes two-byte
// characters and the blanks between them in a loop of its own, makes the
// same bytes and the same refusals as the full fold, on texts that mix them
// with everything that leaves that loop.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "folding.h"

namespace lirvano::detail {
namespace {

void expectLeanFoldsAlike(const std::string& text) {
    FoldedText full, lean;
    std::size_t fullAt = 0, leanAt = 0;
    const FoldStatus fullStatus = fold(text, full, fullAt);
    const FoldStatus leanStatus = foldLean(text, lean, leanAt, false);
    ASSERT_EQ(leanStatus, fullStatus) << '"' << text << '"';
    if (fullStatus == FoldStatus::Ok) {
        EXPECT_EQ(lean.view(), full.view()) << '"' << text << '"';
    } else {
        EXPECT_EQ(leanAt, fullAt) << '"' << text << '"';
    }
}

TEST(LeanFold, MakesTheFullFoldsBytes) {
    for (const char* text : {
             "ΔΏΔΕΚΑ ΕΚΑΤΟΜΜΎΡΙΑ χίλιάδες",     // capitals, accents, an accent too many
             "двадцать  один",                  // runs of two-byte letters, two blanks
             "Ω",                               // shorter than the loop takes
             "ωω ω",                            // ends inside it
             "εικοσι\xC2\xA0ενας\xC2\xADτρια",  // a no-break space and a soft hyphen among them
             "αβ\xCC\x81γ",                     // an accent typed on its own
             "straße ÉTÉ",                      // Latin letters of two bytes, one folding to two
             "ει\xC0\x80κοσι",                  // an overlong lead: not UTF-8, at that byte
             "ει\xCE",                          // cut inside a letter
             "ει\xCE κοσι",                     // a lead byte with no continuation
             "αβ万γδ",                          // a character of three bytes in the run
             "αβγδ-εζ,ηθ\tικ",                  // other joiners
         })
        expectLeanFoldsAlike(text);

    // Random texts over the same kinds of bytes, some longer than the fold
    // holds, so that the room runs out inside the loop and after it.
    const std::string_view parts[] = {"α", "Ω", "ά",        "Ж",        "й",        " ",  "  ",       "-",   "a",
                                      "Z", "ß", "\xC2\xA0", "\xC2\xAD", "\xCC\x81", "万", "\xC0\x80", "\xCE"};
    std::mt19937 generator(20261218);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(parts) - 1);
    std::uniform_int_distribution<int> length(1, 700);
    for (int i = 0; i < 3000; ++i) {
        // One text in three may hold the last two parts, which are not UTF-8.
        const std::size_t kinds = i % 3 == 0 ? std::size(parts) : std::size(parts) - 2;
        std::string text;
        const int count = length(generator);
        for (int k = 0; k < count; ++k) text += parts[pick(generator) % kinds];
        expectLeanFoldsAlike(text);
    }
}

}  // namespace
}  // namespace lirvano::detail
