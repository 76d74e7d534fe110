#include "script_decoding.h"

#include <algorithm>
#include <iterator>

#include "script_decoding_maps.h"  // generated from the fonts' map files

namespace lirvano::detail {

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

namespace {

// Decoded Greek as the converter writes it (its older forms εφτά, οχτώ, εννιά,
// ένδεκα and the teens as one word), with the accent each word takes. "τρεις"
// has one syllable and none.
constexpr Respelling GreekAccentTable[] = {
    {u"μηδεν", u"μηδέν"},
    {u"ενας", u"ένας"},
    {u"δυο", u"δύο"},
    {u"τεσσερις", u"τέσσερις"},
    {u"πεντε", u"πέντε"},
    {u"εξι", u"έξι"},
    {u"εφτα", u"εφτά"},
    {u"οχτω", u"οχτώ"},
    {u"εννια", u"εννιά"},
    {u"δεκα", u"δέκα"},
    {u"ενδεκα", u"ένδεκα"},
    {u"δωδεκα", u"δώδεκα"},
    {u"δεκατρεις", u"δεκατρείς"},
    {u"δεκατεσσερις", u"δεκατέσσερις"},
    {u"δεκαπεντε", u"δεκαπέντε"},
    {u"δεκαεξι", u"δεκαέξι"},
    {u"δεκαεφτα", u"δεκαεφτά"},
    {u"δεκαοχτω", u"δεκαοχτώ"},
    {u"δεκαεννια", u"δεκαεννιά"},
    {u"εικοσι", u"είκοσι"},
    {u"τριαντα", u"τριάντα"},
    {u"σαραντα", u"σαράντα"},
    {u"πενηντα", u"πενήντα"},
    {u"εξηντα", u"εξήντα"},
    {u"εβδομηντα", u"εβδομήντα"},
    {u"ογδοντα", u"ογδόντα"},
    {u"ενενηντα", u"ενενήντα"},
    {u"εκατον", u"εκατόν"},
    {u"διακοσιοι", u"διακόσιοι"},
    {u"τριακοσιοι", u"τριακόσιοι"},
    {u"τετρακοσιοι", u"τετρακόσιοι"},
    {u"πεντακοσιοι", u"πεντακόσιοι"},
    {u"εξακοσιοι", u"εξακόσιοι"},
    {u"εφτακοσιοι", u"εφτακόσιοι"},
    {u"οχτακοσιοι", u"οχτακόσιοι"},
    {u"εννιακοσιοι", u"εννιακόσιοι"},
    {u"χιλιοι", u"χίλιοι"},
    {u"χιλιαδες", u"χιλιάδες"},
    {u"εκατομμυριο", u"εκατομμύριο"},
    {u"εκατομμυρια", u"εκατομμύρια"},
};

constexpr auto GreekAccentsSorted = inPlainOrder(GreekAccentTable);

}  // namespace

const Respellings GreekAccents{GreekAccentsSorted.data(), GreekAccentsSorted.size()};

void appendRespelled(std::u16string& out, const Respellings* respellings, std::u16string_view text) {
    if (respellings == nullptr) {
        out += text;
        return;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] <= u' ') {
            out += text[at++];
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] > u' ') ++end;
        const std::u16string_view word = text.substr(at, end - at);
        const Respelling* last = respellings->first + respellings->count;
        const Respelling* found =
            std::lower_bound(respellings->first, last, word,
                             [](const Respelling& r, std::u16string_view w) { return plainOrder(r.plain, w); });
        out += found != last && found->plain == word ? found->written : word;
        at = end;
    }
}

void decodeInPlace(const Decoding* decoding, std::u16string& text) {
    if (decoding != nullptr)
        for (char16_t& c : text)
            if (c < decoding->size()) c = (*decoding)[c];
}

}  // namespace lirvano::detail
