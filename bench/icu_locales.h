#pragma once
// ICU's locale for each language row, for the benchmarks that hold ICU's
// rule-based spell-out against ours; the rows ICU has no spell-out for are
// compared with German.

#include <cstddef>
#include <iterator>

#include "language_table.h"

namespace lirvano::bench {

constexpr const char* IcuLocale[] = {
    "ru",  // русский
    "da",  // датский
    "de",  // немецкий
    "eo",  // эсперанто
    "fr",  // французский
    "el",  // греческий
    "it",  // итальянский
    "ja",  // японский
    "de",  // японский пр. (romaji)
    "de",  // латинский
    "nl",  // голландский
    "de",  // нижненемецкий
    "pl",  // польский
    "en",  // английский
    "sv",  // шведский язык
    "de",  // лужицкий
    "es",  // испанский
    "cs",  // чешский
    "tr",  // турецкий
    "hu",  // венгерский
    "de",  // язык ООН (digit syllables)
    "de",  // немецкий "21"
    "de",  // клингон
};
static_assert(std::size(IcuLocale) == LanguageCount, "one ICU locale for every language row");

// German stands in for a row that is not German itself.
inline bool IsStandIn(std::size_t row) { return IcuLocale[row][0] == 'd' && IcuLocale[row][1] == 'e' && row != 2; }

}  // namespace lirvano::bench
