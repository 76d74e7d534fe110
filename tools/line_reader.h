#pragma once
// Reading numbers one per line, as lirvano-words reads its standard input:
// lines come out of one fixed buffer, so any input, however long its lines,
// is read in constant memory. A UTF-8 byte-order mark at the very start of the
// input (as Windows editors write one) is skipped.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace lirvano::tool {

// Where the bytes come from, like read(2): fills at most size bytes of buffer
// and returns how many, 0 at the end of the input, or -1 with errno set.
using ReadFunction = std::ptrdiff_t (*)(void* context, char* buffer, std::size_t size);

struct Line {
    std::string_view text;  // without its '\n'; valid until the next call to next()
    std::uint64_t number;   // 1 for the first line
    bool tooLong;           // more than the reader's maxLineBytes: text is empty, the line was skipped
};

class LineReader {
public:
    static constexpr std::size_t defaultBufferBytes = 64 * 1024;
    static constexpr std::size_t defaultMaxLineBytes = 4096;

    // bufferBytes must exceed maxLineBytes and hold a byte-order mark.
    LineReader(ReadFunction read, void* context, std::size_t bufferBytes = defaultBufferBytes,
               std::size_t maxLineBytes = defaultMaxLineBytes);

    // The next line; a last line without '\n' counts too. False at the end of
    // the input or after a failed read (readError() then holds its errno).
    bool next(Line& line);

    int readError() const noexcept { return readError_; }
    std::size_t maxLineBytes() const noexcept { return maxLineBytes_; }

private:
    void skipByteOrderMark() noexcept;

    ReadFunction read_;
    void* context_;
    std::unique_ptr<char[]> buffer_;
    std::size_t bufferBytes_;
    std::size_t maxLineBytes_;
    std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    std::uint64_t lineNumber_ = 0;
    bool skipping_ = false;   // inside a line already known to be too long
    bool startSeen_ = false;  // past the place of a byte-order mark
    bool atEnd_ = false;
    int readError_ = 0;
};

// What a line holds: blanks (space, tab, CR, VT, FF) around an optional sign
// and decimal digits ("+5", " 007", "-3\r").
enum class NumberText : unsigned char {
    Number,     // value holds it
    Blank,      // nothing but blanks
    NotNumber,  // anything else
    TooBig,     // a number beyond the signed 32-bit range
};

struct ParsedNumber {
    NumberText kind;
    std::int32_t value;  // 0 unless kind is Number
    // Of a Number: its digits in the text without the sign and leading zeros
    // ("0" for zero), so that '-' for a negative value and these are its
    // decimal text.
    std::string_view digits;
};

// A line of standard input as a number: blanks around it are allowed.
ParsedNumber parseNumberLine(std::string_view text) noexcept;

// A number given as an argument: an optional sign and digits, and nothing
// else, blanks included ("5 " is NotNumber).
ParsedNumber parseNumberArgument(std::string_view text) noexcept;

}  // namespace lirvano::tool
