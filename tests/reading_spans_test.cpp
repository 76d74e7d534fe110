// Finding pieces by their endings and whole texts (reading_spans.h): the
// parts reading splits words as written with, against plain references.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "reading_spans.h"

namespace lirvano::detail {
namespace {

// Where the endings end in text, one place at a time; `anyLast`: their last
// byte may be any.
std::vector<std::size_t> endsByHand(const std::vector<std::string>& endings, const std::string& text,
                                    bool anyLast = false) {
    std::vector<std::size_t> ends;
    for (std::size_t end = 1; end <= text.size(); ++end)
        for (const std::string& e : endings)
            if (e.size() <= end && text.compare(end - e.size(), e.size() - anyLast, e, 0, e.size() - anyLast) == 0) {
                ends.push_back(end);
                break;
            }
    return ends;
}

// Where markEndings() marks them, which must be where the wide pass, if
// this processor has it, marks them too.
std::vector<std::size_t> endsMarked(const std::vector<std::string>& endings, const std::string& text,
                                    bool anyLast = false) {
    std::vector<PieceEnding> made;
    for (const std::string& e : endings) made.push_back(pieceEnding(e, anyLast));
    std::string padded = text;
    padded.append(SpanPadding, '\0');
    const auto marks = [&](const std::vector<std::uint64_t>& bits) {
        std::vector<std::size_t> ends;
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (bits[i / 64] >> (i % 64) & 1) ends.push_back(i);
        return ends;
    };
    std::vector<std::uint64_t> bits(text.size() / 64 + 1, 0);
    markEndings(made.data(), made.size(), padded.data(), text.size(), bits.data());
#if defined(LIRVANO_WIDE_MARKS)
    if (wideMarks()) {
        std::vector<std::uint64_t> wide(text.size() / 64 + 1, 0);
        markEndingsWide(made.data(), made.size(), padded.data(), text.size(), wide.data());
        EXPECT_EQ(marks(wide), marks(bits)) << text;
    }
#endif
    return marks(bits);
}

TEST(PieceEndings, MarkedWhereverTheyEnd) {
    const struct {
        std::vector<std::string> endings;
        std::string text;
    } cases[] = {
        {{" million"}, "one million"},                                                     // at the very end
        {{"million"}, "million one"},                                                      // at the very start
        {{"thousand"}, "twenty-one and a thousand and thousand"},                          // across sixteen-byte blocks
        {{"lion", "sand"}, std::string(60, 'x') + "lion" + std::string(3, 'y') + "sand"},  // past 64 bytes
        {{"mxllion"}, "one million"},                               // first and last bytes alike, not the rest
        {{"сяча", "сячи", "ысяч"}, "две тысячи сто тысяч тысяча"},  // beginning with a lead byte
        {{"万"}, "三万五千万"},
        {{"a"}, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {{"longer"}, "long"},
    };
    for (const auto& c : cases) EXPECT_EQ(endsMarked(c.endings, c.text), endsByHand(c.endings, c.text)) << c.text;

    // Texts of few letters, where endings meet often and overlap.
    std::mt19937 random(29);
    const auto some = [&](std::size_t most) {
        std::string s(1 + random() % most, 'a');
        for (char& ch : s) ch = "ab \xD0\xB0"[random() % 5];
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> endings;
        for (std::size_t k = 1 + random() % MaxEndings; k > 0; --k) endings.push_back(some(8));
        const std::string text = some(150);
        ASSERT_EQ(endsMarked(endings, text), endsByHand(endings, text)) << text;
        // The same with any last byte (endings of two bytes or more).
        for (std::string& e : endings)
            if (e.size() < 2) e += 'b';
        ASSERT_EQ(endsMarked(endings, text, true), endsByHand(endings, text, true)) << text;
    }
    // Any last byte: the two bytes first compared are both before it.
    EXPECT_EQ(endsMarked({"сяча"}, "две тысячи сто тысяч тысяча", true), (std::vector<std::size_t>{19, 50}));
    EXPECT_EQ(endsMarked({" milione"}, "un milione, due milioni, mille", true), (std::vector<std::size_t>{10, 23}));
}

// Each ending's text, with '?' for a last byte that may be any.
std::vector<std::string> endingTexts(const std::vector<PieceEnding>& endings) {
    std::vector<std::string> texts;
    for (const PieceEnding& e : endings) {
        const bool anyLast = (e.keep >> (8 * (e.size - 1)) & 0xFF) == 0;
        texts.emplace_back(reinterpret_cast<const char*>(&e.bytes), e.size - anyLast);
        if (anyLast) texts.back() += '?';
    }
    return texts;
}

TEST(PieceEndings, TheFewestKindsThenTheLongest) {
    EXPECT_EQ(endingTexts(endingsOf({"one million", "twenty-one million", "three million"})),
              std::vector<std::string>{" million"});
    // One kind where eight bytes give two: one pass over a text, not two.
    EXPECT_EQ(endingTexts(endingsOf({"one million", "two billion"})), std::vector<std::string>{"illion"});
    // Compounds: eight bytes would part them into more kinds than four.
    EXPECT_EQ(endingTexts(endingsOf(
                  {"eintausend", "zweitausend", "dreitausend", "viertausend", "fünftausend", "sechstausend"})),
              std::vector<std::string>{"tausend"});
    // No longer than the shortest piece.
    EXPECT_EQ(endingTexts(endingsOf({"mil", "dos mil", "tres mil"})), std::vector<std::string>{"mil"});
    // Endings of five bytes or more that differ in their last byte alone: one
    // pass with that byte left open, not two.
    EXPECT_EQ(endingTexts(endingsOf({"un milione", "due milioni", "tre milioni"})),
              std::vector<std::string>{" milion?"});
    // Not those that differ before it.
    EXPECT_EQ(endingTexts(endingsOf({"seven millions", "one million"})),
              (std::vector<std::string>{"millions", " million"}));
    // Shorter ones are not merged: a byte or three would mark too much.
    EXPECT_EQ(endingTexts(endingsOf({"ab", "ac"})), (std::vector<std::string>{"ab", "ac"}));
    // Pieces whose last bytes are of more kinds than that: none.
    EXPECT_TRUE(endingsOf({"one", "two", "three", "four", "five", "six", "seven", "eight"}).empty());
}

TEST(SpanIndex, FindsWholeTextsOnly) {
    SpanIndex index;
    index.add("one million", Terminal{0, 0, 0, 1});
    index.add("one million", Terminal{1, 0, 3, 1});
    index.add("one million two", Terminal{0, 2, 2, 7});
    index.add("one", Terminal{0, 2, 2, 1});
    index.seal();
    const auto find = [&](const std::string& text) {
        std::string padded = text;
        padded.append(SpanPadding, 'x');  // whatever follows must not count
        const Terminal* end = nullptr;
        std::vector<std::int32_t> found;
        for (const Terminal* t = index.find(padded.data(), text.size(), end); t != end; ++t)
            found.push_back(t->form * 1000 + t->index);
        return found;
    };
    EXPECT_EQ(find("one million"), (std::vector<std::int32_t>{1, 1001}));
    EXPECT_EQ(find("one million two"), std::vector<std::int32_t>{7});
    EXPECT_EQ(find("one"), std::vector<std::int32_t>{1});
    EXPECT_TRUE(find("one millio").empty());
    EXPECT_TRUE(find("one million tw").empty());
    EXPECT_TRUE(find("").empty());
    EXPECT_TRUE(find("two").empty());
}

}  // namespace
}  // namespace lirvano::detail
