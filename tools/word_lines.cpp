/*
 * Builds lines of a number and its words directly in Output's buffer and passes them to a write
 * callback in large pieces. printRange counts through a range, while printInput takes numbers from
 * a LineReader and reports the lines it cannot use; both get the words from putWords. A line
 * starts at cursor() and counts as output only after endLine(), and a final flush sends what is
 * still held. quotedForMessage stands apart from this path and makes text fit to show in a
 * message.
 */
#include "word_lines.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "decimal_counter.h"

namespace lirvano::tool {

// endLine() leaves fewer than flushBytes in the buffer when it succeeds, so lineBytes are free for
// the next line. CopyBytes is counted whole because copyTo writes that many bytes however short
// the number is.
static_assert(Output::lineBytes >= DecimalCounter::CopyBytes + 1 + maxWordsBytes + 64 + 1,
              "a line must always fit after the flush mark");

// end_ is set from data_, which works because data_ is declared before it in the class; members
// are initialized in that order.
Output::Output(WriteFunction write, void* context)
    : write_(write), context_(context), data_(new char[flushBytes + lineBytes]), end_(data_.get()) {}

// Fills all the room, beyond the flush mark too. 100,000 bytes into an empty buffer go as 66,560,
// which are flushed at once, and 33,440, which stay until a later flush.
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

// A write may take only part of the data, so the loop goes on from the first byte not yet written.
// An empty buffer succeeds without a call.
bool Output::flush() {
    if (error_ != 0) return false;
    const char* next = data_.get();
    while (next < end_) {
        const std::ptrdiff_t wrote = write_(context_, next, static_cast<std::size_t>(end_ - next));
        if (wrote > 0) {
            next += wrote;
        } else if (wrote == 0 || errno != EINTR) {
            // error_ must not be 0 after a failure, as 0 means none, so a write of nothing or an
            // unset errno becomes EIO. EINTR does not come here: the same bytes are tried again.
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
        // Kept between calls for its capacity, and cleared first because the words are appended.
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

namespace {

// The UTF-8 character at the start of text: its length and code point, or 0
// when the bytes there are not one (a stray or missing continuation byte, an
// overlong form, a surrogate, beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, char32_t& c) noexcept {
    // Through unsigned char, since a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    char32_t least;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 are left out because they could only begin overlong forms of ASCII.
        length = 2, least = 0x80, c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, c = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        c = c << 6 | (byte(i) & 0x3Fu);
    }
    // Catches what the lead byte alone does not show: E0 80 80 decodes to 0, below least, and ED
    // A0 80 to the surrogate D800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// Characters a terminal acts on (C0, DEL, C1), and those that show nothing
// yet change the text around them: zero-width ones, direction marks and
// overrides, line and paragraph separators, the byte-order mark.
constexpr bool escapedInMessages(char32_t c) noexcept {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

void appendHex(std::string& out, const char* prefix, std::uint32_t value, int digits) {
    constexpr char Hex[] = "0123456789ABCDEF";
    out += prefix;
    // Highest digit first: 0x1B with two digits gives '1' at shift 4, then 'B' at shift 0.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += Hex[(value >> shift) & 0xF];
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
    constexpr std::size_t Shown = 40;
    std::string out = "'";
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text.substr(i), c);
        // The limit counts bytes of text, not of the escaped result. A two-byte character at i =
        // 39 would end at 41, so it is left out whole; an invalid byte counts as one.
        if (i + std::max<std::size_t>(length, 1) > Shown) break;
        if (length == 0) {
            // Only this byte is consumed, so a good character right after it is still decoded.
            appendHex(out, "\\x", static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        if (c == '\\' || c == '\'') {
            (out += '\\') += static_cast<char>(c);
        } else if (c == '\t' || c == '\n' || c == '\r') {
            (out += '\\') += c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
        } else if (!escapedInMessages(c)) {
            out.append(text, i, length);
        } else if (c < 0x80) {
            appendHex(out, "\\x", c, 2);
        } else {
            appendHex(out, "\\u", c, 4);
        }
        i += length;
    }
    // Text is left over only when the limit stopped the loop.
    out += i < text.size() ? "'..." : "'";
    return out;
}

bool printRange(Output& out, const WordsOptions& options, std::int32_t from, std::int32_t to) {
    DecimalCounter digits(from);
    // The end is tested in the body, before ++n, because n would overflow when to is 2147483647.
    for (std::int32_t n = from;; ++n) {
        // The scratch bytes that copyTo leaves after the digits are overwritten by the TAB and the
        // words.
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
        // Stands for a line that is too long, whose text is not parsed; otherwise the reason is
        // set below.
        BadLineReason reason = BadLineReason::TooLong;
        if (!line.tooLong) {
            const ParsedNumber parsed = parseNumberLine(line.text);
            if (parsed.kind == NumberText::Number && allowed(options, parsed.value)) {
                char* p = out.cursor();
                // The sign comes from the value, so zero gets none.
                if (parsed.value < 0) *p++ = '-';
                std::memcpy(p, parsed.digits.data(), parsed.digits.size());
                p += parsed.digits.size();
                *p++ = '\t';
                p = putWords(p, out.roomEnd(), options, parsed.value);
                // A failed write ends the run at once, without reading further input or flushing
                // again.
                if (!(out.endLine(p) && (!lineBuffered || out.flush()))) {
                    result.writeFailed = true;
                    return result;
                }
                continue;
            }
            // A well-formed number that allowed() refused ends up as OutOfRange.
            reason = parsed.kind == NumberText::Blank       ? BadLineReason::Empty
                     : parsed.kind == NumberText::NotNumber ? BadLineReason::NotNumber
                                                            : BadLineReason::OutOfRange;
        }
        ++result.badLines;
        // Without lineBuffered, lines made earlier may still be in the buffer at this call, so a
        // message can appear before them.
        badLine(badLineContext, BadLine{line.number, reason, line.text});
    }
    result.readError = input.readError();
    // Lines made before a failed read are still written.
    result.writeFailed = !out.flush();
    return result;
}

}  // namespace lirvano::tool
