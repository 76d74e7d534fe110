#pragma once
// Where ICU 72's default spell-out is plainly wrong, and how our standard words
// write it instead. Each slip is a regular expression over ICU's text (its soft
// hyphens removed) and its replacement; the tests and the sweep apply a row's
// slips to ICU's words before comparing them with ours. README lists them.

#include <regex>
#include <string>
#include <string_view>
#include <utility>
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
        {"de", "eine Millionen", "ein Millionen",
         "a count ending in one keeps the bare \"ein\" before the plural (einhundertein Millionen, as ICU's own "
         "einundzwanzig Millionen); the inflected \"eine\" goes with the singular Million only"},
        // eo
        // fr
        {"fr", "\\b(deux|trois|quatre|cinq|six|sept|huit|neuf) cent millions", "$1 cents millions",
         "\"million\" is a noun: whole hundreds before it take the plural \"s\", as \"deux cents\" alone"},
        {"fr", "\\bquatre-vingt millions", "quatre-vingts millions",
         "\"million\" is a noun: \"quatre-vingts\" keeps its \"s\" before it, as alone"},
        // el
        {"el", "χίλιάδες", "χιλιάδες", "two accents on one word; a word has one (χιλιάδες)"},
        {"el", "εννενήντα", "ενενήντα",
         "ninety has a single nu after its first epsilon (ενενήντα, from ενενήκοντα), unlike εννέα"},
        {"el", "δεκατρεις", "δεκατρείς",
         "the feminine thirteen is one word of three syllables and takes its accent (δεκατρείς); only the "
         "monosyllable τρεις goes without"},
        // it
        {"it", "(mille|mila)tre$", "$1tré",
         "a final \"tre\" of a compound takes its accent, as ICU's own \"ventitré\", \"centotré\""},
        {"it", "trémila", "tremila",
         "an accent is written on a word's last vowel only; ICU's own \"ventitremila\" has none"},
        // ja
        // nl
        // pl
        // en
        // sv
        // es
        // cs
        {"cs", "jedna tisíc", "jeden tisíc",
         "tisíc is a masculine noun: jeden tisíc (ICU counts it with the feminine jedna)"},
        {"cs", "dvě tisíc", "dva tisíc",
         "tisíc is a masculine noun: dva tisíce, dvacet dva tisíc (dvě is the feminine and neuter form, as in dvě "
         "stě)"},
        // tr
        // hu
        {"hu", "kettő(?=ezer|millió)", "két",
         "a count of thousands or millions ending in two says két, as two thousand does: tizenkétezer, "
         "huszonkétmillió (ICU: tizenkettőezer)"},
        {"hu", "millió(?=.)", "millió-",
         "above two thousand the Hungarian rules join the groups of three digits with hyphens: "
         "egymillió-egy (ICU writes one word)"},
        {"hu", "(.)ezer(?=.)", "$1ezer-",
         "the same after the thousands, but up to two thousand a number is one word: kétezer-egy, "
         "egymillió-ezer-ötszáz, but ezeregy"},
    };
    return slips;
}

// ICU's words without their soft hyphens (U+00AD).
inline std::string withoutSoftHyphens(std::string text) {
    for (std::size_t at; (at = text.find("\xC2\xAD")) != std::string::npos;) text.erase(at, 2);
    return text;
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
        text = withoutSoftHyphens(std::move(text));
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
