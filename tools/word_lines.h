#pragma once
// lirvano-words' output: "number<TAB>words<LF>" lines gathered in one buffer
// and written in large pieces, for a range of numbers or for the numbers read
// line by line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <lirvano/words.h>

#include "line_reader.h"

namespace lirvano::tool {

// Where the bytes go, like write(2): writes at most size bytes of data and
// returns how many, or -1 with errno set.
using WriteFunction = std::ptrdiff_t (*)(void* context, const char* data, std::size_t size);

// A buffer written out when it holds flushBytes or more, or on flush(). After
// a failed write everything else is dropped and error() keeps its errno.
class Output {
public:
    static constexpr std::size_t flushBytes = 64 * 1024;

    Output(WriteFunction write, void* context);

    // Append here; call flushIfFull() after each line.
    std::string& text() noexcept { return text_; }
    bool flushIfFull() { return text_.size() < flushBytes || flush(); }
    bool flush();
    int error() const noexcept { return error_; }

private:
    WriteFunction write_;
    void* context_;
    std::string text_;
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
