#include "word_table.h"

namespace lirvano {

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

}  // namespace lirvano
