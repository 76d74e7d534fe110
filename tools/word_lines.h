#pragma once
// lirvano-words' output: "number<TAB>words<LF>" lines gathered in one buffer
// and written in large pieces, for a range of numbers or for the numbers read
// line by line.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <lirvano/words.h>

#include "line_reader.h"

namespace lirvano::tool {

// Where the bytes go, like write(2): writes at most size bytes of data and
// returns how many, or -1 with errno set.
using WriteFunction = std::ptrdiff_t (*)(void* context, const char* data, std::size_t size);

// A buffer written out when it holds flushBytes or more, or on flush(). A
// line is made in place: at cursor(), with lineBytes of room at least, then
// endLine() with its end. After a failed write everything else is dropped
// and error() keeps its errno.
class Output {
public:
    static constexpr std::size_t flushBytes = 64 * 1024;
    // A number, a TAB, the longest words with the room a fast copy may use
    // after them, a newline: always room for one line.
    static constexpr std::size_t lineBytes = 1024;

    Output(WriteFunction write, void* context);

    char* cursor() noexcept { return end_; }
    char* roomEnd() noexcept { return data_.get() + flushBytes + lineBytes; }
    bool endLine(char* end) { return static_cast<std::size_t>((end_ = end) - data_.get()) < flushBytes || flush(); }
    // Text of any length.
    bool write(std::string_view text);
    bool flush();
    int error() const noexcept { return error_; }

private:
    WriteFunction write_;
    void* context_;
    std::unique_ptr<char[]> data_;
    char* end_;
    int error_ = 0;
};

struct WordsOptions {
    const Language* language;
    Form form;
    bool fullRange;  // any int32, unchecked; otherwise minNumber ... maxNumber
};

// The lines of from ... to (from <= to, both allowed by options); false when
// a write failed. Flushes at the end.
bool printRange(Output& out, const WordsOptions& options, std::int32_t from, std::int32_t to);

// An argument or an input line as a message shows it: in single quotes, its
// first 40 bytes at most (cut between characters, then "..." after the
// quote), with control characters, invalid UTF-8 and the invisible characters
// that reorder or hide text escaped as \t \n \r, \xHH for a byte and \uHHHH
// for a character; '\' and '\'' are escaped too, so nothing shown is ambiguous
// and nothing written to a terminal acts on it.
std::string quotedForMessage(std::string_view text);

// Why an input line was skipped.
enum class BadLineReason : unsigned char { Empty, NotNumber, OutOfRange, TooLong };

struct BadLine {
    std::uint64_t number;
    BadLineReason reason;
    std::string_view text;  // the line (empty when TooLong)
};

using BadLineFunction = void (*)(void* context, const BadLine& line);

struct InputResult {
    std::uint64_t badLines;
    bool writeFailed;  // out.error() says why
    int readError;     // errno of a failed read, 0 if none
};

// Prints the line of each number read from input, in the order read, and
// hands each other line to badLine. With lineBuffered every line is flushed
// as soon as it is made; otherwise the output is flushed at the end only.
InputResult printInput(LineReader& input, Output& out, const WordsOptions& options, bool lineBuffered,
                       BadLineFunction badLine, void* badLineContext);

}  // namespace lirvano::tool
