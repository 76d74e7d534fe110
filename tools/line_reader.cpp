#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace lirvano::tool {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

LineReader::LineReader(ReadFunction read, void* context, std::size_t bufferBytes, std::size_t maxLineBytes)
    : read_(read), context_(context), bufferBytes_(bufferBytes), maxLineBytes_(maxLineBytes) {
    // A partial line of up to maxLineBytes is kept while more is read after
    // it, and so is the start of a byte-order mark.
    if (bufferBytes <= maxLineBytes || bufferBytes < ByteOrderMark.size())
        throw std::invalid_argument("LineReader: buffer too small");
    buffer_.reset(new char[bufferBytes]);
}

bool LineReader::next(Line& line) {
    char* const buffer = buffer_.get();
    for (;;) {
        if (begin_ < end_) {
            char* const start = buffer + begin_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
            if (newline != nullptr) {
                const auto length = static_cast<std::size_t>(newline - start);
                begin_ += length + 1;
                const bool tooLong = skipping_ || length > maxLineBytes_;
                skipping_ = false;
                line = Line{tooLong ? std::string_view() : std::string_view(start, length), ++lineNumber_, tooLong};
                return true;
            }
            // A partial line: keep it at the front, unless it is already too
            // long, and then only remember that.
            const std::size_t partial = end_ - begin_;
            if (startSeen_ && (skipping_ || partial > maxLineBytes_)) {
                skipping_ = true;
                begin_ = end_ = 0;
            } else {
                if (begin_ != 0) std::memmove(buffer, start, partial);
                begin_ = 0;
                end_ = partial;
            }
        } else {
            begin_ = end_ = 0;
        }

        if (atEnd_) {
            if (end_ == 0 && !skipping_) return false;
            // The last line has no '\n'. (Only the start of a byte-order mark
            // can be longer than a line here.)
            const bool tooLong = skipping_ || end_ > maxLineBytes_;
            line = Line{tooLong ? std::string_view() : std::string_view(buffer, end_), ++lineNumber_, tooLong};
            begin_ = end_ = 0;
            skipping_ = false;
            return true;
        }

        const std::ptrdiff_t got = read_(context_, buffer + end_, bufferBytes_ - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            if (!startSeen_) skipByteOrderMark();
        } else if (got == 0) {
            atEnd_ = true;
        } else if (errno != EINTR) {
            readError_ = errno != 0 ? errno : EIO;
            atEnd_ = true;
            begin_ = end_ = 0;  // an unfinished line is not a line
            skipping_ = false;
            return false;
        }
    }
}

// Until startSeen_ the input's first bytes are [0, end_): no line has been
// taken yet, and the start of a mark stays at the front like a partial line
// until more is read.
void LineReader::skipByteOrderMark() noexcept {
    const std::string_view start(buffer_.get(), std::min(end_, ByteOrderMark.size()));
    if (ByteOrderMark.substr(0, start.size()) != start) {
        startSeen_ = true;
    } else if (start.size() == ByteOrderMark.size()) {
        begin_ = ByteOrderMark.size();
        startSeen_ = true;
    }
}

ParsedNumber parseNumberLine(std::string_view text) noexcept {
    // The usual line, up to nine digits and nothing else, in one pass.
    if (!text.empty() && text.size() <= 9) {
        std::uint32_t value = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]) - '0');
            if (digit > 9) break;
            value = value * 10 + digit;
        }
        if (i == text.size()) {
            // Without its leading zeros; "0" stays.
            std::size_t first = 0;
            while (first + 1 < text.size() && text[first] == '0') ++first;
            return {NumberText::Number, static_cast<std::int32_t>(value), text.substr(first)};
        }
    }

    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    if (i == end) return {NumberText::Blank, 0, {}};

    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i == end) return {NumberText::NotNumber, 0, {}};
    // Saturates just above the limit, so any count of leading zeros or digits
    // is read without overflow.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    while (i + 1 < end && text[i] == '0') ++i;
    const std::size_t first = i;
    std::int64_t value = 0;
    bool tooBig = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return {NumberText::NotNumber, 0, {}};
        if (!tooBig) {
            value = value * 10 + (c - '0');
            tooBig = value > limit;
        }
    }
    if (tooBig) return {NumberText::TooBig, 0, {}};
    return {NumberText::Number, static_cast<std::int32_t>(negative ? -value : value), text.substr(first, end - first)};
}

ParsedNumber parseNumberArgument(std::string_view text) noexcept {
    if (text.empty() || isBlank(text.front()) || isBlank(text.back())) return {NumberText::NotNumber, 0, {}};
    return parseNumberLine(text);
}

}  // namespace lirvano::tool
