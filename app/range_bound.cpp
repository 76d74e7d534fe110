#include "range_bound.h"

#include <QLineEdit>

namespace lirvano {

namespace {

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> parseRangeBound(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == text.size()) return std::nullopt;  // no digits

    std::uint64_t value = 0;
    if (hex) {
        for (; i < text.size(); ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
            if (value > 0xFFFFFFFFu) return std::nullopt;  // a ninth significant digit
        }
        // A 32-bit pattern: the top bit makes it negative.
        auto pattern = static_cast<std::uint32_t>(value);
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - u'0');
        if (value > limit) return std::nullopt;
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}

RangeBound readRangeBound(const QLineEdit& box, const Language& language) {
    const QString text = box.text();
    if (const std::optional<std::int32_t> number = parseRangeBound(std::u16string_view(
            reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()))))
        return {*number, false};
    const QByteArray utf8 = text.toUtf8();
    const ReadResult words = read(language, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return words ? RangeBound{words.value, true} : RangeBound{0, false};
}

}  // namespace lirvano
