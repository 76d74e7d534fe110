#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "range_bound.h"

namespace lirvano {
namespace {

TEST(RangeBound, ReadsTheUsualIntegerSyntaxAndNothingElse) {
    struct Case {
        std::u16string text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {u"42", 42},
        {u" 42", 42},
        {u"   007", 7},
        {u"+42", 42},
        {u"-3", -3},
        {u"$2A", 42},
        {u"x2a", 42},
        {u"X2a", 42},
        {u"0x2A", 42},
        {u"0X2A", 42},
        {u"-$2A", -42},
        {u"$FFFFFFFF", -1},  // a 32-bit pattern
        {u"$80000000", -2147483647 - 1},
        {u"$000000002A", 42},  // leading zeros are not significant
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"0", 0},
        {u"42 ", std::nullopt},  // nothing may follow the digits
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"-", std::nullopt},
        {u"abc", std::nullopt},
        {u"0x", std::nullopt},  // a prefix without digits
        {u"$", std::nullopt},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"$100000000", std::nullopt},  // nine significant digits
        {u"1.5", std::nullopt},
        {u"1 000", std::nullopt},
        {u"\t42", std::nullopt},  // only blanks are skipped
        {u"４２", std::nullopt},  // full-width digits are not digits here
        {u"+-1", std::nullopt},
        {u"0x-1", std::nullopt},
        {u"$g", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRangeBound(c.text), c.value) << '"' << QString::fromStdU16String(c.text).toStdString() << '"';
}

// A range box's text as the run reads it: a number, else the words of one in
// the chosen language, else 0, which no range accepts.
TEST(RangeBound, ReadsABoxAsItsNumberItsWordsOrZero) {
    struct Case {
        const char* code;
        const char* text;
        std::int32_t value;
        bool inWords;
    };
    const Case cases[] = {
        {"ru", " 42", 42, false},
        {"ru", "$2A", 42, false},
        {"ru", "-3", -3, false},
        {"ru", "42 ", 0, false},
        {"ru", "", 0, false},
        {"ru", "abc", 0, false},
        {"ru", "2147483648", 0, false},
        {"ru", "сто", 100, true},
        {"ru", "Двадцать Один", 21, true},
        {"en", " Twenty-One ", 21, true},  // blanks around words are no fault
        {"en", "сто", 0, false},           // words of another language
        {"en", "twenty twenty", 0, false},
        {"ja", "一億", 100000000, true},
    };
    QLineEdit box;
    for (const Case& c : cases) {
        box.setText(QString::fromUtf8(c.text));
        const RangeBound bound = readRangeBound(box, *findLanguage(c.code));
        EXPECT_EQ(bound.value, c.value) << c.code << " \"" << c.text << '"';
        EXPECT_EQ(bound.inWords, c.inWords) << c.code << " \"" << c.text << '"';
    }
}

}  // namespace
}  // namespace lirvano
