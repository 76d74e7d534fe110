#include "word_lines.h"

#include <cerrno>
#include <charconv>

#include "decimal_counter.h"  // the words library's

namespace lirvano::tool {

Output::Output(WriteFunction write, void* context) : write_(write), context_(context) {
    // Room for a full buffer plus the line that fills it, so that appending
    // a line never reallocates.
    text_.reserve(flushBytes + 4 * maxWordsBytes);
}

bool Output::flush() {
    if (error_ != 0) return false;
    std::size_t done = 0;
    while (done < text_.size()) {
        const std::ptrdiff_t wrote = write_(context_, text_.data() + done, text_.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote == 0 || errno != EINTR) {
            error_ = wrote == 0 || errno == 0 ? EIO : errno;
            text_.clear();
            return false;
        }
    }
    text_.clear();
    return true;
}

namespace {

inline void appendWordsOf(std::string& text, const WordsOptions& options, std::int32_t n) {
    if (options.fullRange) {
        appendWordsUnchecked(text, *options.language, n, options.form);
    } else {
        appendWords(text, *options.language, n, options.form);
    }
}

bool allowed(const WordsOptions& options, std::int32_t n) {
    return options.fullRange || (n >= minNumber && n <= maxNumber);
}

}  // namespace

bool printRange(Output& out, const WordsOptions& options, std::int32_t from, std::int32_t to) {
    std::string& text = out.text();
    lirvano::DecimalCounter digits(from);
    for (std::int32_t n = from;; ++n) {
        text += digits.text();
        text += '\t';
        appendWordsOf(text, options, n);
        text += '\n';
        if (!out.flushIfFull()) return false;
        if (n == to) break;
        digits.increment();
    }
    return out.flush();
}

InputResult printInput(LineReader& input, Output& out, const WordsOptions& options, bool lineBuffered,
                       BadLineFunction badLine, void* badLineContext) {
    InputResult result{0, false, 0};
    std::string& text = out.text();
    char digits[16];
    for (Line line; input.next(line);) {
        BadLineReason reason = BadLineReason::TooLong;
        if (!line.tooLong) {
            const ParsedNumber parsed = parseNumber(line.text);
            if (parsed.kind == NumberText::Number && allowed(options, parsed.value)) {
                const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, parsed.value);
                text.append(digits, end.ptr);
                text += '\t';
                appendWordsOf(text, options, parsed.value);
                text += '\n';
                if (!(lineBuffered ? out.flush() : out.flushIfFull())) {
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
