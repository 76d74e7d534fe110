#pragma once
// ICU's locale for each language row, for the benchmarks and tests that hold
// ICU's rule-based spell-out against ours: the row's own code where ICU spells
// that language, German as a stand-in for the rows ICU has no spell-out for.

#include <lirvano/words.h>

#include <cstddef>
#include <string_view>

namespace lirvano::bench {

// The languages whose spell-out rules ICU 72 has, of ours.
constexpr std::string_view IcuSpelled[] = {"ru", "da", "de", "eo", "fr", "el", "it", "ja",
                                           "nl", "pl", "en", "sv", "es", "cs", "tr", "hu"};

inline bool IcuSpells(std::size_t row) {
    for (const std::string_view code : IcuSpelled)
        if (code == languages()[row].code) return true;
    return false;
}

inline const char* IcuLocale(std::size_t row) { return IcuSpells(row) ? languages()[row].code : "de"; }

// German stands in for a row that is not German itself.
inline bool IsStandIn(std::size_t row) { return !IcuSpells(row); }

}  // namespace lirvano::bench
