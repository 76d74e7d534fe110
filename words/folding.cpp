#include "folding.h"

#include <cstring>

#include "folding_table.h"

namespace lirvano::detail {

namespace {

// Combining marks fold to nothing but do not part words: "e\u0301" is "é".
bool isMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A;
}

}  // namespace

FoldStatus fold(std::string_view text, FoldedText& out, std::size_t& at) {
    std::size_t size = 0;
    bool startsWord = true;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {  // ASCII, folded here
            if (lead <= 0x20 || lead == '-' || lead == ',' || lead == 0x7F) {
                startsWord = true;
            } else {
                if (size == FoldedText::Capacity) {
                    at = i;
                    return FoldStatus::TooLong;
                }
                out.bytes[size] = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A')
                                                    : lead == '`'              ? '\''
                                                                               : lead);
                out.from[size] = static_cast<std::uint32_t>(i);
                out.wordStart[size] = startsWord;
                startsWord = false;
                ++size;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = decodeUtf8(text, i, length);
        if (length == 0) {
            at = i;
            return FoldStatus::NotUtf8;
        }
        const char* folded = text.data() + i;  // the character as it is, unless the table has it
        std::size_t foldedSize = length;
        if (c < 0x10000) {
            const std::uint8_t page = FoldPage[c >> 8];
            const std::uint16_t entry = page == 0 ? 0 : FoldEntries[page][c & 0xFF];
            if (entry != 0) {
                foldedSize = static_cast<unsigned char>(FoldPool[entry]);
                folded = FoldPool + entry + 1;
            }
        }
        if (foldedSize == 0) {
            if (!isMark(c)) startsWord = true;
        } else {
            if (size + foldedSize > FoldedText::Capacity) {
                at = i;
                return FoldStatus::TooLong;
            }
            for (std::size_t k = 0; k < foldedSize; ++k) {
                out.bytes[size + k] = folded[k];
                out.from[size + k] = static_cast<std::uint32_t>(i);
                out.wordStart[size + k] = false;
            }
            out.wordStart[size] = startsWord;
            startsWord = false;
            size += foldedSize;
        }
        i += length;
    }
    out.size = size;
    out.from[size] = static_cast<std::uint32_t>(text.size());
    out.wordStart[size] = true;
    return FoldStatus::Ok;
}

bool foldsTo(std::string_view text, std::string_view folded) {
    std::size_t j = 0;
    const std::size_t size = folded.size();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            if (lead <= 0x20 || lead == '-' || lead == ',' || lead == 0x7F) continue;
            const char c = static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A')
                                             : lead == '`'              ? '\''
                                                                        : lead);
            if (j == size || folded[j] != c) return false;
            ++j;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = decodeUtf8(text, i, length);
        if (length == 0) return false;
        const char* bytes = text.data() + i;
        std::size_t count = length;
        if (c < 0x10000) {
            const std::uint8_t page = FoldPage[c >> 8];
            const std::uint16_t entry = page == 0 ? 0 : FoldEntries[page][c & 0xFF];
            if (entry != 0) {
                count = static_cast<unsigned char>(FoldPool[entry]);
                bytes = FoldPool + entry + 1;
            }
        }
        if (count > size - j) return false;
        for (std::size_t k = 0; k < count; ++k)
            if (folded[j + k] != bytes[k]) return false;
        j += count;
        i += length;
    }
    return j == size;
}

void dropFillers(FoldedText& text, const std::string_view* fillers, std::size_t count) {
    if (count == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size;) {
        std::size_t end = i + 1;
        while (end < text.size && !text.wordStart[end]) ++end;
        bool filler = false;
        if (text.wordStart[i]) {
            const std::string_view word(text.bytes + i, end - i);
            for (std::size_t f = 0; f < count && !filler; ++f) filler = word == fillers[f];
        }
        if (filler) {
            // The next word still starts one.
        } else {
            for (std::size_t k = i; k < end; ++k, ++kept) {
                text.bytes[kept] = text.bytes[k];
                text.from[kept] = text.from[k];
                text.wordStart[kept] = text.wordStart[k];
            }
        }
        i = end;
    }
    text.from[kept] = text.from[text.size];
    text.wordStart[kept] = true;
    text.size = kept;
}

void applyAliases(FoldedText& text, const Alias* aliases, std::size_t count) {
    if (count == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size;) {
        const Alias* found = nullptr;
        for (std::size_t a = 0; a < count && found == nullptr; ++a) {
            const std::string_view from = aliases[a].from;
            if (from.size() <= text.size - i && std::memcmp(text.bytes + i, from.data(), from.size()) == 0)
                found = &aliases[a];
        }
        if (found == nullptr) {
            text.bytes[kept] = text.bytes[i];
            text.from[kept] = text.from[i];
            text.wordStart[kept] = text.wordStart[i];
            ++kept, ++i;
            continue;
        }
        const std::uint32_t where = text.from[i];
        const bool start = text.wordStart[i];
        const std::uint32_t lastFrom = text.from[i + found->from.size() - 1];
        for (std::size_t k = 0; k < found->to.size(); ++k, ++kept) {
            text.bytes[kept] = found->to[k];
            text.from[kept] = k + 1 == found->to.size() ? lastFrom : where;
            text.wordStart[kept] = start && k == 0;
        }
        i += found->from.size();
    }
    text.from[kept] = text.from[text.size];
    text.wordStart[kept] = true;
    text.size = kept;
}

}  // namespace lirvano::detail
