#include "script_decoding.h"

#include "script_decoding_maps.h"  // generated from the fonts' map files

namespace lirvano {

namespace {

constexpr Decoding identity() {
    Decoding d{};
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<char16_t>(i);
    return d;
}

template <std::size_t N>
constexpr Decoding fromMap(const maps::MapEntry (&map)[N]) {
    Decoding d = identity();
    for (const maps::MapEntry& e : map)
        if (e.stored < d.size()) d[e.stored] = e.real;
    return d;
}

constexpr maps::MapEntry EsperantoMap[] = {{u'û', u'ŭ'}};

}  // namespace

const Decoding Orvik05rDecoding = fromMap(maps::Orvik05rMap);
const Decoding Orvik05xDecoding = fromMap(maps::Orvik05xMap);
const Decoding Orvik05gDecoding = fromMap(maps::Orvik05gMap);
const Decoding Orvik08bDecoding = fromMap(maps::Orvik08bMap);
const Decoding EsperantoDecoding = fromMap(EsperantoMap);

std::u16string toUnicode(const Decoding* decoding, std::u16string_view text) {
    std::u16string real(text);
    if (decoding != nullptr)
        for (char16_t& c : real)
            if (c < decoding->size()) c = (*decoding)[c];
    return real;
}

}  // namespace lirvano
