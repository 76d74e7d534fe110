#include "testing.h"

#include <algorithm>

#include "language_table.h"
#include "piece_table.h"
#include "script_decoding.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

std::u16string wordsFrom(const PieceWords& pieces, std::int32_t n) {
    std::u16string out(maxWordsBytes + TablePadding<char16_t>, u'\0');
    const PieceTables tables = pieces.tables();
    const char16_t* end = pieces.utf16(n, tables.first, out.data(), out.data() + out.size());
    out.resize(end == nullptr ? 0 : static_cast<std::size_t>(end - out.data()));
    return out;
}

std::size_t utf8Size(std::u16string_view text) {
    std::size_t size = 0;
    for (const char16_t c : text) size += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    return size;
}

std::size_t bound(std::size_t row, Form form, bool utf16) {
    const LanguageRow& language = LanguageTable[row];
    const bool own = form == Form::Standard && language.standard != nullptr;
    const PieceTables tables = (own ? language.standard : language.classic)->tables();
    std::size_t most = 0;
    for (std::size_t i = 0; i < tables.count; ++i) {
        const PieceTable& table = tables.first[i];
        std::size_t longest = 0;
        for (std::size_t k = 0; k < table.size(); ++k) {
            const std::u16string_view stored = table[static_cast<std::int64_t>(k)];
            const std::u16string text = form == Form::Stored || own ? std::u16string(stored) : ToUnicode(row, stored);
            longest = std::max(longest, utf16 ? text.size() : utf8Size(text));
        }
        most += longest * static_cast<std::size_t>(table.uses());
    }
    return most;
}

}  // namespace

std::u16string storedWords(std::size_t row, std::int32_t n) { return wordsFrom(*LanguageTable[row].classic, n); }

std::u16string standardPiecesWords(std::size_t row, std::int32_t n) {
    const LanguageRow& language = LanguageTable[row];
    if (language.standard == nullptr) return ToUnicode(row, storedWords(row, n));
    return wordsFrom(*language.standard, n);
}

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    if (row >= LanguageTable.size()) return std::u16string(text);
    const LanguageRow& language = LanguageTable[row];
    return respelled(language.respellings, toUnicode(language.decoding, text));
}

std::u16string toUnicode(const Decoding* decoding, std::u16string_view text) {
    std::u16string real(text);
    decodeInPlace(decoding, real);
    return real;
}

std::u16string respelled(const Respellings* respellings, std::u16string_view text) {
    std::u16string out;
    appendRespelled(out, respellings, text);
    return out;
}

std::size_t wordsBound(std::size_t row, Form form) { return bound(row, form, false); }
std::size_t wordsBoundUtf16(std::size_t row, Form form) { return bound(row, form, true); }

std::u16string_view trimmed(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] <= u' ') ++first;
    while (last > first && text[last - 1] <= u' ') --last;
    return text.substr(first, last - first);
}

void trim(std::u16string& text) {
    const std::u16string_view kept = trimmed(text);
    const std::size_t first = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(first + kept.size());
    text.erase(0, first);
}

void appendUtf8(std::string& out, std::u16string_view text) {
    for (const char16_t c : text) {
        char bytes[3];
        out.append(bytes, encodeUtf8(c, bytes));
    }
}

}  // namespace lirvano::detail
