// lirvano-words' reading and writing pieces: the line reader over every way
// the input can arrive in pieces, the number syntax, and the output over
// short and failing writes.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "line_reader.h"
#include "word_lines.h"

namespace {

using namespace lirvano::tool;

// Hands out a text in pieces of at most `piece` bytes; fails with `error`
// once the text is used up, if error is not 0.
struct PieceSource {
    std::string text;
    std::size_t piece;
    int error = 0;
    bool interruptEachTime = false;  // EINTR before every piece
    std::size_t at = 0;
    bool interrupted = false;

    static std::ptrdiff_t read(void* context, char* buffer, std::size_t size) {
        auto& s = *static_cast<PieceSource*>(context);
        if (s.interruptEachTime && !s.interrupted) {
            s.interrupted = true;
            errno = EINTR;
            return -1;
        }
        s.interrupted = false;
        if (s.at == s.text.size() && s.error != 0) {
            errno = s.error;
            return -1;
        }
        const std::size_t n = std::min({size, s.piece, s.text.size() - s.at});
        std::memcpy(buffer, s.text.data() + s.at, n);
        s.at += n;
        return static_cast<std::ptrdiff_t>(n);
    }
};

const std::string TooLong = "<too long>";
const std::string Bom = "\xEF\xBB\xBF";  // a UTF-8 byte-order mark

std::vector<std::string> readAll(LineReader& reader) {
    std::vector<std::string> lines;
    for (Line line; reader.next(line);) {
        EXPECT_EQ(line.number, lines.size() + 1);
        lines.push_back(line.tooLong ? TooLong : std::string(line.text));
    }
    return lines;
}

TEST(LineReader, SameLinesHoweverTheInputIsCut) {
    struct Case {
        std::string input;
        std::vector<std::string> lines;  // for lines of at most 5 bytes
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"\n", {""}},
        {"1", {"1"}},
        {"1\n22\n", {"1", "22"}},
        {"1\n\n\n4", {"1", "", "", "4"}},
        {"12345\n123456\n1", {"12345", TooLong, "1"}},
        {"12345", {"12345"}},
        {"123456", {TooLong}},
        {"1234567890123456789012\n\n", {TooLong, ""}},
        {"1234567890123456789012\nabcdef\n12\r\n", {TooLong, TooLong, "12\r"}},
        {"\n123456789", {"", TooLong}},
        // A byte-order mark only at the very start, and not part of the line.
        {Bom, {}},
        {Bom + "\n", {""}},
        {Bom + "1\r\n2", {"1\r", "2"}},
        {Bom + "12345\n123456", {"12345", TooLong}},
        {Bom + Bom + "1", {Bom + "1"}},
        {std::string("1\n") + Bom + "2", {"1", Bom + "2"}},
        {std::string("\n") + Bom, {"", Bom}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xEF\xBB\n1", {"\xEF\xBB", "1"}},
        {"\xEF\xBB\xBE"
         "1",
         {"\xEF\xBB\xBE"
          "1"}},
        {Bom + "1234567890\n5", {TooLong, "5"}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {1, 2, 3, 5, 6, 7, 64}) {
            for (const std::size_t buffer : {6, 7, 11, 4096}) {
                for (const bool interrupt : {false, true}) {
                    PieceSource source{c.input, piece};
                    source.interruptEachTime = interrupt;
                    LineReader reader(PieceSource::read, &source, buffer, 5);
                    EXPECT_EQ(readAll(reader), c.lines)
                        << "input [" << c.input << "] in pieces of " << piece << ", buffer " << buffer;
                    EXPECT_EQ(reader.readError(), 0);
                    Line line;
                    EXPECT_FALSE(reader.next(line)) << "a line after the end";
                }
            }
        }
    }
}

TEST(LineReader, ByteOrderMarkWithLinesShorterThanIt) {
    // The start of a mark is kept while more is read, even where a line of its
    // length would already be too long.
    struct Case {
        std::string input;
        std::vector<std::string> lines;  // for lines of at most 1 byte
    };
    const std::vector<Case> cases = {
        {Bom + "5\n6", {"5", "6"}},   {Bom + "\n7\n", {"", "7"}},      {Bom + "12\n3", {TooLong, "3"}},
        {"\xEF\xBB", {TooLong}},      {"\xEF\xBB\n4", {TooLong, "4"}}, {"\xEF", {"\xEF"}},
        {"\xEFx\n4", {TooLong, "4"}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {1, 2, 3, 64}) {
            for (const std::size_t buffer : {3, 4, 64}) {
                PieceSource source{c.input, piece};
                LineReader reader(PieceSource::read, &source, buffer, 1);
                EXPECT_EQ(readAll(reader), c.lines)
                    << "input [" << c.input << "] in pieces of " << piece << ", buffer " << buffer;
            }
        }
    }
}

TEST(LineReader, ReadErrorEndsTheInputAndDropsTheUnfinishedLine) {
    PieceSource source{"7\n8\n9", 2, EIO};
    LineReader reader(PieceSource::read, &source, 16, 8);
    EXPECT_EQ(readAll(reader), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(reader.readError(), EIO);
    Line line;
    EXPECT_FALSE(reader.next(line)) << "a line after the error";
}

TEST(LineReader, LongInputInConstantMemory) {
    // A line far longer than the buffer, then ordinary lines: the reader's
    // buffer is all it ever holds.
    std::string input(1 << 20, '7');
    input += "\n5\n";
    PieceSource source{input, 1000};
    LineReader reader(PieceSource::read, &source, 64, 16);
    EXPECT_EQ(readAll(reader), (std::vector<std::string>{TooLong, "5"}));
}

TEST(ParseNumber, Syntax) {
    struct Case {
        const char* text;
        NumberText kind;
        std::int32_t value;
        const char* digits;  // as printed after a '-' for a negative value
    };
    const Case cases[] = {
        {"5", NumberText::Number, 5, "5"},
        {"0", NumberText::Number, 0, "0"},
        {" +7 \r", NumberText::Number, 7, "7"},
        {"\t\v\f007", NumberText::Number, 7, "7"},
        {"000", NumberText::Number, 0, "0"},
        {"-0", NumberText::Number, 0, "0"},
        {"-00", NumberText::Number, 0, "0"},
        {"-0012", NumberText::Number, -12, "12"},
        {"0000000000000000000000000012", NumberText::Number, 12, "12"},
        {"999999999", NumberText::Number, 999999999, "999999999"},
        {"1000000000", NumberText::Number, 1000000000, "1000000000"},
        {"2147483647", NumberText::Number, 2147483647, "2147483647"},
        {"-2147483648", NumberText::Number, -2147483647 - 1, "2147483648"},
        {"2147483648", NumberText::TooBig, 0, ""},
        {"-2147483649", NumberText::TooBig, 0, ""},
        {"99999999999999999999999999", NumberText::TooBig, 0, ""},
        {"", NumberText::Blank, 0, ""},
        {" \r", NumberText::Blank, 0, ""},
        {"+", NumberText::NotNumber, 0, ""},
        {"-", NumberText::NotNumber, 0, ""},
        {"+-5", NumberText::NotNumber, 0, ""},
        {"- 5", NumberText::NotNumber, 0, ""},
        {"1 2", NumberText::NotNumber, 0, ""},
        {"12a", NumberText::NotNumber, 0, ""},
        {"a12", NumberText::NotNumber, 0, ""},
        {"99999999999x", NumberText::NotNumber, 0, ""},
        {"1.0", NumberText::NotNumber, 0, ""},
        {"0x10", NumberText::NotNumber, 0, ""},
        {"\xd9\xa3", NumberText::NotNumber, 0, ""},      // ARABIC-INDIC DIGIT THREE
        {"\xef\xbc\x95", NumberText::NotNumber, 0, ""},  // FULLWIDTH DIGIT FIVE
        {"5\n", NumberText::NotNumber, 0, ""},
    };
    for (const Case& c : cases) {
        const ParsedNumber parsed = parseNumberLine(c.text);
        EXPECT_EQ(parsed.kind, c.kind) << "[" << c.text << "]";
        EXPECT_EQ(parsed.value, c.value) << "[" << c.text << "]";
        EXPECT_EQ(parsed.digits, c.digits) << "[" << c.text << "]";
    }
    EXPECT_EQ(parseNumberLine(std::string_view("5\0", 2)).kind, NumberText::NotNumber);
}

TEST(ParseNumber, ArgumentsAreSignAndDigitsOnly) {
    // Blanks are refused; anything else reads as on an input line.
    for (const char* blank : {" 5", "5 ", "\t5", "5\r", "\v5", "5\f", " ", "", "+5 ", " -5", "1 2"})
        EXPECT_EQ(parseNumberArgument(blank).kind, NumberText::NotNumber) << "[" << blank << "]";
    for (const char* same :
         {"5", "+7", "-0012", "007", "-2147483648", "2147483648", "999999999999", "0x10", "+", "5\n"}) {
        const ParsedNumber line = parseNumberLine(same), argument = parseNumberArgument(same);
        EXPECT_EQ(argument.kind, line.kind) << "[" << same << "]";
        EXPECT_EQ(argument.value, line.value) << "[" << same << "]";
        EXPECT_EQ(argument.digits, line.digits) << "[" << same << "]";
    }
}

TEST(Quoted, ShowsAnyTextSafelyAndShort) {
    const std::string forty(40, '9');
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", "''"},
        {"ru", "'ru'"},
        {"\xD1\x80\xD1\x83 \"21\" \xE4\xB8\x80 \xF0\x9F\x98\x80",
         "'\xD1\x80\xD1\x83 \"21\" \xE4\xB8\x80 \xF0\x9F\x98\x80'"},
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {"\t5\r\n", "'\\t5\\r\\n'"},
        {"\x1B[31mRED\x1B[0m", "'\\x1B[31mRED\\x1B[0m'"},
        {std::string("a\0b\x7F", 4), "'a\\x00b\\x7F'"},
        {"\xC2\x9B"
         "2J",
         "'\\u009B2J'"},  // C1 CSI
        {"\xEF\xBB\xBF"
         "1",
         "'\\uFEFF1'"},  // a byte-order mark
        {"\xE2\x80\xAE"
         "cba",
         "'\\u202Ecba'"},  // RIGHT-TO-LEFT OVERRIDE
        {"a\xE2\x80\x8B"
         "b",
         "'a\\u200Bb'"},               // ZERO WIDTH SPACE
        {"\xFF\xC3", "'\\xFF\\xC3'"},  // a stray byte, a cut character
        {"\x80"
         "5",
         "'\\x805'"},                                    // a lone continuation byte
        {"\xC0\xAF", "'\\xC0\\xAF'"},                    // overlong '/'
        {"\xE0\x80\xAF", "'\\xE0\\x80\\xAF'"},           // overlong '/'
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},           // a surrogate
        {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},  // beyond U+10FFFF
        {"\xE2\x82"
         "5",
         "'\\xE2\\x825'"},  // a character cut short
        {forty, "'" + forty + "'"},
        {forty + "9", "'" + forty + "'..."},
        {std::string(100000, '9'), "'" + forty + "'..."},
        {std::string(39, '9') + "\xD1\x8F", "'" + std::string(39, '9') + "'..."},
        {std::string(38, '9') + "\xD1\x8F", "'" + std::string(38, '9') + "\xD1\x8F'"},
        {std::string(39, '9') + "\xFF\xFF", "'" + std::string(39, '9') + "\\xFF'..."},
        {std::string(39, '9') + "\x1B", "'" + std::string(39, '9') + "\\x1B'"},
    };
    for (const auto& c : cases) EXPECT_EQ(quotedForMessage(c.text), c.shown) << "[" << c.text << "]";
}

// Takes at most 7 bytes a write; with a limit, fails with ENOSPC beyond it.
struct TrickleSink {
    std::string written;
    std::size_t limit = SIZE_MAX;

    static std::ptrdiff_t write(void* context, const char* data, std::size_t size) {
        auto& s = *static_cast<TrickleSink*>(context);
        if (s.written.size() >= s.limit) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min({size, std::size_t{7}, s.limit - s.written.size()});
        s.written.append(data, n);
        return static_cast<std::ptrdiff_t>(n);
    }
};

TEST(Output, ShortWritesLoseNothingAndAFailureIsKept) {
    const lirvano::Language& english = *lirvano::findLanguage("en");
    const WordsOptions options{&english, lirvano::Form::Classic, false};
    std::string expected;
    for (std::int32_t n = 1; n <= 20000; ++n) {
        expected += std::to_string(n) + '\t';
        lirvano::appendWords(expected, english, n, options.form);
        expected += '\n';
    }

    TrickleSink sink;
    Output out(TrickleSink::write, &sink);
    ASSERT_TRUE(printRange(out, options, 1, 20000));
    EXPECT_EQ(sink.written, expected);

    TrickleSink full;
    full.limit = 100000;
    Output failing(TrickleSink::write, &full);
    EXPECT_FALSE(printRange(failing, options, 1, 20000));
    EXPECT_EQ(failing.error(), ENOSPC);
    EXPECT_EQ(full.written, expected.substr(0, 100000));
    EXPECT_FALSE(failing.write("more") && failing.flush()) << "a write after a failure";
    EXPECT_EQ(full.written.size(), 100000u);
}

}  // namespace
