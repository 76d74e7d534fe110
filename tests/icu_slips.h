#pragma once
// Where ICU 72's default spell-out is plainly wrong, and how our standard words
// write it instead. Each slip is a regular expression over ICU's text (its soft
// hyphens removed) and its replacement; the tests and the sweep apply a row's
// slips to ICU's words before comparing them with ours. README lists them.

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace lirvano::test {

struct IcuSlip {
    const char* code;         // the row
    const char* pattern;      // in ICU's words (ECMAScript regular expression)
    const char* replacement;  // in ours
    const char* why;
};

// One block a language, in the rows' order.
inline const std::vector<IcuSlip>& IcuSlips() {
    static const std::vector<IcuSlip> slips = {
        // ru
        // da
        // de
        // eo
        // fr
        // el
        {"el", "χίλιάδες", "χιλιάδες", "two accents on one word; a word has one (χιλιάδες)"},
        {"el", "εννενήντα", "ενενήντα",
         "ninety has a single nu after its first epsilon (ενενήντα, from ενενήκοντα), unlike εννέα"},
        {"el", "δεκατρεις", "δεκατρείς",
         "the feminine thirteen is one word of three syllables and takes its accent (δεκατρείς); only the "
         "monosyllable τρεις goes without"},
        // it
        // ja
        // nl
        // pl
        // en
        // sv
        // es
        // cs
        // tr
        // hu
    };
    return slips;
}

// ICU's words of a number as ours should be: soft hyphens (U+00AD) removed,
// then the row's slips mended.
class IcuMender {
public:
    explicit IcuMender(std::string_view code) {
        for (const IcuSlip& slip : IcuSlips())
            if (code == slip.code) rules_.push_back({std::regex(slip.pattern), slip.replacement});
    }

    std::string operator()(std::string text) const {
        for (std::size_t at; (at = text.find("\xC2\xAD")) != std::string::npos;) text.erase(at, 2);
        for (const Rule& rule : rules_) text = std::regex_replace(text, rule.pattern, rule.replacement);
        return text;
    }

private:
    struct Rule {
        std::regex pattern;
        std::string replacement;
    };
    std::vector<Rule> rules_;
};

}  // namespace lirvano::test
