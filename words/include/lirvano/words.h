#pragma once
// Lirvano's number words: whole numbers written out in words in every language
// of languages(), as UTF-8 or UTF-16. Plain C++17; nothing else is needed to
// use it.
//
//     const lirvano::Language* de = lirvano::findLanguage("de");
//     std::string words = lirvano::spell(*de, 1000000);   // "eine Million"
//
// Every language spells 1 ... 999,999,999. The checked functions refuse any
// other number with std::out_of_range; appendWordsUnchecked hands any 32-bit
// number to the language's converter as it is.
//
// Any function may be called from any thread. A language's words are kept in
// pieces made on its first use in each form (well under a millisecond); after
// that, a number's words are a few copies of those pieces, with no allocation
// but the growth of a std::string that is appended to.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace lirvano {

// One language, as the desktop program's language chooser offers it.
struct Language {
    const char* code;         // BCP 47 tag: "ru", "ja-Latn", or a private-use tag
    const char* englishName;  // "Russian", "Japanese (romaji)", "German digit order", ...
    const char* caption;      // the chooser's caption, UTF-8: "русский", ...
    int row;                  // 0 ... languages().size() - 1, the chooser's order
};

// The languages in the chooser's order; languages()[i].row == i.
class LanguageList {
public:
    const Language* begin() const noexcept { return first_; }
    const Language* end() const noexcept { return first_ + count_; }
    std::size_t size() const noexcept { return count_; }
    const Language& operator[](std::size_t i) const noexcept { return first_[i]; }

    constexpr LanguageList(const Language* first, std::size_t count) noexcept : first_(first), count_(count) {}

private:
    const Language* first_;
    std::size_t count_;
};

LanguageList languages() noexcept;

// A language by any of these names; nullptr when none names one of ours:
// - its English name or its caption, in any case ("Russian", "RUSSIAN",
//   "русский", "Русский", "РУССКИЙ"; Latin and Cyrillic letters are folded);
// - its row in decimal digits, "0" ... languages().size() - 1 (one or two
//   digits: "07" too);
// - its code, or a BCP 47 tag or POSIX locale name that comes down to it, in
//   any ASCII case and with '-' or '_' between subtags: the whole tag is
//   looked up, then without its last subtag, and so on (RFC 4647 lookup), so
//   a region, variant or extension we do not have is left off: "ja-Latn-JP"
//   is "ja-Latn", "ja_JP" is "ja", "de-x-order21" the German digit order and
//   "de-DE" German. A locale's codeset and modifier are ignored when they are
//   there and not empty: "ru_RU.UTF-8@euro" is Russian.
// So a program may pass its own locale as it has it, e.g. the value of
// LC_MESSAGES, LC_ALL or LANG, or what setlocale(LC_MESSAGES, nullptr) returns,
// and fall back to a language of its choice on nullptr ("C", "POSIX" and
// languages we do not have name none). A tag's subtags are 1 ... 8 ASCII
// letters and digits, the first 2 or 3 letters (or "x" for a private-use
// tag); a tag with an empty subtag ("ru_", "ru--RU") or any other character
// (a blank too: " ru") names none. Never throws, never allocates.
const Language* findLanguage(std::string_view name) noexcept;

// The numbers every language spells.
constexpr std::int32_t minNumber = 1;
constexpr std::int32_t maxNumber = 999999999;

// How the words come out:
// - Standard: as native readers write them, in real letters, one blank
//   between words and none at either end ("eine Million", "twenty-one",
//   "一億"); where ICU spells the language, its default spell-out, but for the
//   few slips of ICU's that README lists. The default everywhere.
// - Classic: the desktop program's own words in real letters, without the
//   converter's outer blanks (what its window shows and copies): "einemillion",
//   "twenty one"; Greek with its accents ("είκοσι ένας").
// - Stored: exactly the converter's own text, blanks kept; eight languages
//   (Russian, Greek, Japanese, Polish, Sorbian, Czech, Turkish, Hungarian) are
//   stored in a private transliteration that reads right only in the desktop
//   program's script fonts, Greek without its accents, and Esperanto writes
//   its ŭ as "û".
// Unicode is the old name of Classic.
enum class Form : unsigned char { Standard, Classic, Stored, Unicode = Classic };

// The words of n. Throw std::out_of_range for n outside minNumber ... maxNumber.
// A Language is taken by its row: one of languages() or a copy of one; a row
// outside 0 ... languages().size() - 1 throws std::invalid_argument.
std::string spell(const Language& language, std::int32_t n, Form form = Form::Standard);
std::string spellStored(const Language& language, std::int32_t n);  // spell(language, n, Form::Stored)

// Appends the words of n to out; for spelling many numbers into one string
// without an allocation per number. Throws as spell does.
void appendWords(std::string& out, const Language& language, std::int32_t n, Form form = Form::Standard);

// Writes the words of n into [first, last) like std::to_chars: whenever they
// fit (last - first at least their size in bytes, in every language and form)
// they are written, ptr is one past their last byte and ec is std::errc();
// otherwise, and for a null or reversed range, ptr is last, ec is
// std::errc::value_too_large and the buffer's content is unspecified. No
// allocation. Throws as spell does. maxWordsBytes bytes always suffice, with
// room to spare: the words of any 32-bit number in any language and form take
// at most 255 bytes (by the tables they are made of: Greek standard words),
// and those of 1 ... 999,999,999 at most 216 (Greek classic, 474,474,474;
// its standard words take 208).
struct WordsResult {
    char* ptr;
    std::errc ec;
};
WordsResult writeWords(char* first, char* last, const Language& language, std::int32_t n, Form form = Form::Standard);
constexpr std::size_t maxWordsBytes = 512;

// Like writeWords, in UTF-16: for programs whose strings are UTF-16 (Qt's
// QString, ICU, Java, JavaScript, Windows) or that make strings of their own
// from code units (the Python module), without decoding UTF-8 per number. The
// same characters, written from tables kept in UTF-16, and as fast. The size
// is in code units; maxWordsBytes code units always suffice, since no
// character takes more UTF-16 units than UTF-8 bytes.
struct Utf16WordsResult {
    char16_t* ptr;
    std::errc ec;
};
Utf16WordsResult writeWordsUtf16(char16_t* first, char16_t* last, const Language& language, std::int32_t n,
                                 Form form = Form::Standard);

// Like appendWords for any 32-bit n, unchecked: the converter's own result,
// which outside minNumber ... maxNumber may be empty or ignore the digits above
// the millions. For checks and experiments; throws only std::invalid_argument
// for a Language whose row is not one of languages().
void appendWordsUnchecked(std::string& out, const Language& language, std::int32_t n, Form form = Form::Standard);

// The library's version, "major.minor.patch".
const char* version() noexcept;

// Reading words back: the number whose words a text is, in one language or in
// every one. A text is read the way people type it: in any case (full case
// folding: "ΕΊΚΟΣΙ", "DREISSIG", "İKİ"), with or without accents ("veintiun",
// "tysiac"), with blanks, hyphens, soft hyphens, commas or nothing between
// the parts of a compound ("twenty-one", "ein und zwanzig", "einundzwanzig"),
// blanks of any kind and number at either end and between words; and in any
// form the library writes (Standard, Classic and Stored alike). Beyond the
// library's own words, a row reads:
// - without or with the joining words its native writers put in or leave out
//   between the parts of a number, as whole words (a soft hyphen, which only
//   marks where a line may break, parts no words): "and" (English: "one
//   hundred one", "one thousand and one"), "og" (Danish), "en" (Dutch), "y"
//   (Spanish), "et" (French, Latin), "und" (German), "un" (Low German), "a"
//   (Sorbian);
// - a few other common spellings of the same words: Danish "et hundrede" and
//   "hundrede" for "enhundred" and "hundred", Spanish "veintiuno mil"
//   for "veintiún mil" (and so for every "...uno mil"), Italian "centouno",
//   "centootto", "centoottanta" for "centuno", "centotto", "centottanta".
// Anything else is refused, never guessed: a text must be the words of
// exactly one number in minNumber ... maxNumber. A number is returned only
// when its own words, folded alike, are the text folded.
//
// No allocation per read: a row's reading tables are made from its pieces on
// its first reading (1 to 100 milliseconds, Japanese the longest), from any
// thread.
enum class ReadError : unsigned char {
    None,       // value is the number
    Empty,      // the text holds no words at all
    NoFit,      // the word at [offset, offset + length) is not one of the number's words there
    Ambiguous,  // the text is the words of more than one number; value is the smallest
    NotUtf8,    // the byte at offset is not well-formed UTF-8
    TooLong,    // longer than the words of any number, from offset on
    NotOurs,    // the Language is not one of languages()
};

// Like std::from_chars_result: the number or what stood in the way, and where.
struct ReadResult {
    std::int32_t value;  // the number (the smallest reading when Ambiguous); 0 on any other error
    ReadError error;
    std::size_t offset;  // in bytes: where the first word that could not be read begins
    std::size_t length;  // in bytes: that word's length (0 when there is none)

    explicit operator bool() const noexcept { return error == ReadError::None; }
};

// The number whose words `text` is in `language`, in any form; with a form,
// in that form's words only.
ReadResult read(const Language& language, std::string_view text) noexcept;
ReadResult read(const Language& language, std::string_view text, Form form) noexcept;

// Every language that reads `text` as exactly one number, in the order of
// languages(): writes the first `capacity` of them to out and returns how many
// there are (languages().size() always suffice).
struct Reading {
    const Language* language;
    std::int32_t value;
};
std::size_t readAll(std::string_view text, Reading* out, std::size_t capacity) noexcept;

// A reader's message for a read of `text` in `language` and its result, in
// English: "at byte 7: 'zwanzg' is not a German number word". Appends to out.
void appendReadMessage(std::string& out, const Language& language, std::string_view text, const ReadResult& result);
std::string readMessage(const Language& language, std::string_view text, const ReadResult& result);

}  // namespace lirvano
