// The helpers every converter leans on.
#include <gtest/gtest.h>

#include "test_text.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

TEST(Trim, RemovesControlAndBlankCharactersAtBothEndsOnly) {
    struct Case {
        std::u16string in, out;
    };
    const Case cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u" odin ", u"odin"},
        {u"\t\r\n\x01 a  b \x1F", u"a  b"},    // doubled blank inside stays
        {u"\u00A0x\u00A0", u"\u00A0x\u00A0"},  // a no-break space is above U+0020
        {u"\u00ADest ", u"\u00ADest"},         // a soft hyphen is a letter here
    };
    for (const Case& c : cases) {
        std::u16string s = c.in;
        trim(s);
        EXPECT_EQ(s, c.out) << test::utf8(c.in);
        EXPECT_EQ(trimmed(c.in), c.out) << test::utf8(c.in);
    }
}

TEST(WordTable, LookupOutsideTheTableYieldsTheEmptyWord) {
    constexpr Word Table[] = {u"", u"one", u"two"};
    EXPECT_EQ(word(Table, 2), u"two");
    EXPECT_TRUE(word(Table, 3).empty());
    EXPECT_TRUE(word(Table, -1).empty());
    EXPECT_TRUE(word(Table, -2147483648LL).empty());
}

TEST(Utf8, EncodesLatin1AndBmpLetters) {
    std::string s;
    appendUtf8(s, u"a\u00F3\u0441\u4E00");
    EXPECT_EQ(s, "a\xC3\xB3\xD1\x81\xE4\xB8\x80");
}

}  // namespace
}  // namespace lirvano::detail
