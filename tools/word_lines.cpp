#include "word_lines.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "decimal_counter.h"

namespace lirvano::tool {

static_assert(Output::lineBytes >= DecimalCounter::CopyBytes + 1 + maxWordsBytes + 64 + 1,
              "a line must always fit after the flush mark");

Output::Output(WriteFunction write, void* context)
    : write_(write), context_(context), data_(new char[flushBytes + lineBytes]), end_(data_.get()) {}

bool Output::write(std::string_view text) {
    while (!text.empty()) {
        const std::size_t room = static_cast<std::size_t>(roomEnd() - end_);
        const std::size_t n = std::min(room, text.size());
        std::memcpy(end_, text.data(), n);
        text.remove_prefix(n);
        if (!endLine(end_ + n)) return false;
    }
    return true;
}

bool Output::flush() {
    if (error_ != 0) return false;
    const char* next = data_.get();
    while (next < end_) {
        const std::ptrdiff_t wrote = write_(context_, next, static_cast<std::size_t>(end_ - next));
        if (wrote > 0) {
            next += wrote;
        } else if (wrote == 0 || errno != EINTR) {
            error_ = wrote == 0 || errno == 0 ? EIO : errno;
            end_ = data_.get();
            return false;
        }
    }
    end_ = data_.get();
    return true;
}

namespace {

// The words of n at p, then a newline; returns the end. Checked numbers go
// straight into the buffer; unchecked ones, for experiments only, through a
// string of their own.
inline char* putWords(char* p, char* last, const WordsOptions& options, std::int32_t n) {
    if (options.fullRange) {
        thread_local std::string words;
        words.clear();
        appendWordsUnchecked(words, *options.language, n, options.form);
        std::memcpy(p, words.data(), words.size());
        p += words.size();
    } else {
        const WordsResult written = writeWords(p, last, *options.language, n, options.form);
        if (written.ec != std::errc()) throw std::length_error("lirvano-words: words longer than maxWordsBytes");
        p = written.ptr;
    }
    *p++ = '\n';
    return p;
}

bool allowed(const WordsOptions& options, std::int32_t n) {
    return options.fullRange || (n >= minNumber && n <= maxNumber);
}

}  // namespace

bool printRange(Output& out, const WordsOptions& options, std::int32_t from, std::int32_t to) {
    DecimalCounter digits(from);
    for (std::int32_t n = from;; ++n) {
        char* p = digits.copyTo(out.cursor());
        *p++ = '\t';
        if (!out.endLine(putWords(p, out.roomEnd(), options, n))) return false;
        if (n == to) break;
        digits.increment();
    }
    return out.flush();
}

InputResult printInput(LineReader& input, Output& out, const WordsOptions& options, bool lineBuffered,
                       BadLineFunction badLine, void* badLineContext) {
    InputResult result{0, false, 0};
    for (Line line; input.next(line);) {
        BadLineReason reason = BadLineReason::TooLong;
        if (!line.tooLong) {
            const ParsedNumber parsed = parseNumber(line.text);
            if (parsed.kind == NumberText::Number && allowed(options, parsed.value)) {
                char* p = out.cursor();
                if (parsed.value < 0) *p++ = '-';
                std::memcpy(p, parsed.digits.data(), parsed.digits.size());
                p += parsed.digits.size();
                *p++ = '\t';
                p = putWords(p, out.roomEnd(), options, parsed.value);
                if (!(out.endLine(p) && (!lineBuffered || out.flush()))) {
                    result.writeFailed = true;
                    return result;
                }
                continue;
            }
            reason = parsed.kind == NumberText::Blank       ? BadLineReason::Empty
                     : parsed.kind == NumberText::NotNumber ? BadLineReason::NotNumber
                                                            : BadLineReason::OutOfRange;
        }
        ++result.badLines;
        badLine(badLineContext, BadLine{line.number, reason, line.text});
    }
    result.readError = input.readError();
    result.writeFailed = !out.flush();
    return result;
}

}  // namespace lirvano::tool
