// Reading words back to numbers, for every row and form alike, from the very
// pieces the words are put together from.
//
// A row's words of n are a few pieces from its tables (piece_table.h), each
// picked by a group of n's digits. Reading learns, once per row and form,
// which tables a number takes pieces from and what each piece's index weighs
// in n: its putting-together function is run on tables of marker texts that
// name table and index, for a few thousand numbers of every shape, and each
// sequence of tables seen ("shape") gets the weights that fit all of them
// (millions 1,000,000, thousands 1000, units 1; ten-thousands for Japanese).
// A text is then folded (folding.h) and matched against one trie of the
// folded pieces of all the row's forms (reading_trie.h), piece after piece
// along the shapes, the forms together; each complete match gives a
// candidate n, which counts only if spelling n again and folding it gives the
// text. The spelling again is done with the pieces themselves folded, which
// gives the same folded words for a few copies (tried on every shape when the
// row is made; a form where it did not hold folds its words instead). So a
// reading is never a guess, whatever a row's grammar, and nothing here is
// written for one language but the few joining words and other spellings
// below.
//
// Most texts are words as a speller wrote them, and two quicker ways come
// first: the text as given, and then folded where a row has neither joining
// words nor other spellings, split where the pieces' endings (" million",
// "тысяча") say a piece may end and each span looked up whole
// (reading_spans.h), or, in a form whose pieces end too variously for that,
// walked once through the pieces taking the longest that fits at each
// place; a number so found is taken when its words are the text
// (readExact, readFoldedAlone). What they find the search
// finds alone (lirvano-sweep --read shows every number's words read as that
// number only); anything they do not find goes to the search.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "folding.h"
#include "language_table.h"
#include "piece_access.h"
#include "piece_table.h"
#include "reading_spans.h"
#include "reading_trie.h"
#include "testing/testing.h"

namespace lirvano {

using namespace detail;

namespace {

static_assert(FoldedText::Padding >= Trie::TextPadding && FoldedText::Padding >= SpanPadding,
              "folded texts are walked through the trie and split");

// A row's own words beyond its pieces (documented in words.h): joining words
// that may be put in or left out as whole words, and other spellings of the
// same words (folded: no case, accents, blanks), read as the library's.
constexpr std::string_view EnglishFillers[] = {"and"};
constexpr std::string_view DanishFillers[] = {"og"};
constexpr std::string_view DutchFillers[] = {"en"};
constexpr std::string_view SpanishFillers[] = {"y"};
constexpr std::string_view FrenchFillers[] = {"et"};
constexpr std::string_view GermanFillers[] = {"und"};
constexpr std::string_view LowGermanFillers[] = {"un"};
constexpr std::string_view SorbianFillers[] = {"a"};
constexpr Alias DanishAliases[] = {{"ethundrede", "enhundred"}, {"hundrede", "hundred"}};
constexpr Alias SpanishAliases[] = {{"unomil", "unmil"}};
constexpr Alias ItalianAliases[] = {
    {"centouno", "centuno"}, {"centootto", "centotto"}, {"centoottanta", "centottanta"}};

static_assert(std::size(DanishAliases) <= MaxAliases && std::size(SpanishAliases) <= MaxAliases &&
                  std::size(ItalianAliases) <= MaxAliases,
              "a row's aliases are found in one pass (folding.h)");

struct RowExtras {
    std::string_view code;
    const std::string_view* fillers;
    std::size_t fillerCount;
    const Alias* aliases;
    std::size_t aliasCount;
};

template <std::size_t N>
constexpr RowExtras fillersOf(std::string_view code, const std::string_view (&fillers)[N]) {
    return {code, fillers, N, nullptr, 0};
}

constexpr RowExtras Extras[] = {
    fillersOf("en", EnglishFillers),  {"da", DanishFillers, 1, DanishAliases, std::size(DanishAliases)},
    fillersOf("nl", DutchFillers),    {"es", SpanishFillers, 1, SpanishAliases, std::size(SpanishAliases)},
    fillersOf("fr", FrenchFillers),   fillersOf("la", FrenchFillers),
    fillersOf("de", GermanFillers),   fillersOf("nds", LowGermanFillers),
    fillersOf("hsb", SorbianFillers), {"it", nullptr, 0, ItalianAliases, std::size(ItalianAliases)},
};

constexpr std::size_t MaxSlots = 7;  // pieces in one number's words, at most
constexpr std::size_t FormCount = 3;
constexpr std::int32_t MaxFound = 4;  // distinct readings kept; two already make a text ambiguous

// The tables a number's words take pieces from, in order, one hex digit each
// (table + 1), the first in the lowest digit.
using ShapeKey = std::uint32_t;
inline ShapeKey extend(ShapeKey key, std::size_t slot, std::size_t table) {
    return key | static_cast<ShapeKey>(table + 1) << (4 * slot);
}

struct Shape {
    ShapeKey key;
    std::int64_t weight[MaxSlots];  // n = sum of index * weight, plus constant
    std::int64_t constant;
};

// Which sequences of tables a form's words take pieces from, as a small
// automaton: a state per beginning of some shape, a step per table.
struct FormReader {
    static constexpr std::uint16_t NoState = 0xFFFF;

    Form form;
    Utf8Pieces pieces;
    std::vector<Shape> shapes;
    std::vector<std::uint16_t> next;    // state * pieces.count + table: the state after a piece of it
    std::vector<std::int32_t> shapeAt;  // the shape a state completes, or -1
    std::vector<TableSet> accepts;      // per state: the tables a piece may come from next (Terminal::bit)
    std::vector<TableSet> continues;    // per state: those of them after which another piece may come
    std::vector<TableSet> finishes;     // per state: those of them that may be the last piece
    // The endings of the pieces after which another may come, for finding
    // where the pieces of words as written end (splitRead); empty when some
    // such table's pieces end too variously.
    std::vector<PieceEnding> endings;
    bool splits = false;
    // The same for the folded pieces (foldedSpans).
    std::vector<PieceEnding> foldedEndings;
    bool foldedSplits = false;

    std::uint16_t step(std::uint16_t state, std::uint32_t table) const { return next[state * pieces.count + table]; }

    // The pieces with their letters folded and the blanks, hyphens and the
    // like around them kept, as blanks, byte for byte: so a putting-together
    // that leaves out a joiner leaves out the same bytes, and a number's words
    // put together from these are its folded words with blanks between.
    // `foldedWords` says that held for the numbers tried when the row was
    // made; `wordsHoldFillers`, that a piece may hold one of the row's
    // fillers as a word of its own.
    std::vector<Utf8PieceTable> foldedTables;
    bool foldedWords = false;
    bool wordsHoldFillers = false;
    // Where they may: the folded pieces with those fillers left out, and
    // whether the words put together from them are the folded words with
    // the fillers left out (every filler in a piece is a word of its own
    // there, and this held for the numbers tried).
    std::vector<Utf8PieceTable> droppedTables;
    bool droppedWords = false;

    // While building: the folded texts of its pieces, and every folded piece
    // and every shape, so that forms that read alike can be told (buildRow).
    std::vector<std::pair<std::string, Terminal>> texts;
    std::vector<std::pair<std::string, Terminal>> exactTexts;
    std::string readsAs;
};

struct RowReader {
    Trie trie;  // of every form whose walk serves itself
    // The pieces as written, without the joiners at their edges, of every
    // form, by their whole texts: the words as this library writes them are
    // split into these (readExact) before any folding; and, of the forms
    // whose pieces end too variously to be split, the same in a trie, for
    // one greedy walk instead.
    SpanIndex spans;
    Trie exact;
    SpanIndex foldedSpans;           // the pieces of `trie`, by their whole texts
    bool softHyphenLetters = false;  // a form writes U+00AD as a letter (a script font's)
    std::array<FormReader, FormCount> forms;
    std::size_t formCount = 0;
    std::array<std::size_t, FormCount> byForm{};  // FormReader of each Form
    // The FormReader whose walk serves each one: forms whose pieces fold
    // alike and take the same shapes find the same candidates, so one walk
    // finds them for both, and each candidate is then spelled in either.
    std::array<std::size_t, FormCount> walkOf{};
    const RowExtras* extras = nullptr;
    std::size_t index = 0;  // the row's
};

const RowExtras* extrasOf(std::size_t row) {
    for (const RowExtras& e : Extras)
        if (e.code == LanguageTable[row].code) return &e;
    return nullptr;
}

// A folded text in the given way: with the row's fillers left out or not, its
// aliases applied.
void finish(FoldedText& text, const RowExtras* extras, bool dropping) {
    if (extras == nullptr) return;
    if (dropping) dropFillers(text, extras->fillers, extras->fillerCount);
    applyAliases(text, extras->aliases, extras->aliasCount);
}

// What a number's words are made of: the (table, index) of each piece, as the
// putting-together function writes them into marker tables.
constexpr char MarkerPad = '\x01';
constexpr char MarkerHead = '\x02';
constexpr std::size_t PadSize = 8;

std::vector<Utf8PieceTable> markerTables(const Utf8Pieces& pieces) {
    std::vector<Utf8PieceTable> markers;
    markers.reserve(pieces.count);
    for (std::size_t k = 0; k < pieces.count; ++k) {
        const Utf8PieceTable& real = pieces.tables[k];
        markers.emplace_back(
            static_cast<int>(real.size()),
            [&](int i, std::string& s) {
                if (real[i].empty()) return;
                s.append(PadSize, MarkerPad);
                s += MarkerHead;
                s += static_cast<char>('A' + k);
                s += std::to_string(100000 + i);  // six digits
                s.append(PadSize, MarkerPad);
            },
            real.uses());
    }
    return markers;
}

struct Trace {
    std::size_t count = 0;
    std::uint32_t table[MaxSlots];
    std::int32_t index[MaxSlots];
};

// The pieces of n's words that fold to something, or false when they cannot
// be told.
bool traceOf(const Utf8Pieces& pieces, const std::vector<Utf8PieceTable>& markers, const std::vector<bool>& blank,
             const std::vector<std::size_t>& blankBase, std::int32_t n, Trace& trace) {
    char buffer[4096];
    const char* end = pieces.compose(n, markers.data(), buffer, buffer + sizeof buffer - 64);
    if (end == nullptr) return false;
    trace.count = 0;
    for (const char* p = buffer; p < end; ++p) {
        if (*p != MarkerHead) continue;
        if (end - p < 8) return false;
        const std::uint32_t table = static_cast<std::uint32_t>(p[1] - 'A');
        std::int32_t index = 0;
        for (int d = 1; d < 6; ++d) index = index * 10 + (p[2 + d] - '0');
        p += 7;
        if (table >= pieces.count) return false;
        if (blank[blankBase[table] + static_cast<std::size_t>(index)]) continue;
        if (trace.count == MaxSlots) return false;
        trace.table[trace.count] = table;
        trace.index[trace.count] = index;
        ++trace.count;
    }
    return true;
}

// The numbers whose pieces show every shape and the weight of every place:
// groups of three digits of many kinds in every combination, and of four
// (the Japanese count of ten thousands).
std::vector<std::int32_t> probeNumbers() {
    static const int groups[] = {0, 1, 2, 3, 5, 10, 11, 20, 21, 100, 101, 110, 200, 999};
    std::vector<std::int32_t> probes;
    for (const int a : groups)
        for (const int b : groups)
            for (const int c : groups) {
                const std::int32_t n = a * 1000000 + b * 1000 + c;
                if (n >= minNumber) probes.push_back(n);
            }
    static const int quads[] = {0, 1, 2, 9, 10, 11, 21, 100, 101, 999, 1000, 1001, 2000, 9999};
    for (int x = 0; x <= 9; ++x)
        for (const int y : quads)
            for (const int z : quads) {
                const std::int64_t n = x * 100000000ll + y * 10000ll + z;
                if (n >= minNumber && n <= maxNumber) probes.push_back(static_cast<std::int32_t>(n));
            }
    return probes;
}

// The weights of one shape that fit every number seen with it: each place's
// weight a power of ten (or nothing, for a piece that is always the same).
std::optional<Shape> fitShape(ShapeKey key, std::size_t slots, const std::vector<std::int32_t>& numbers,
                              const std::vector<std::int32_t>& indices) {
    static const std::int64_t powers[] = {0, 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    constexpr std::size_t choices = std::size(powers);
    std::size_t total = 1;
    for (std::size_t s = 0; s < slots; ++s) total *= choices;
    const std::size_t count = numbers.size();
    if (slots > 5) return std::nullopt;  // no row's words have so many pieces
    for (std::size_t combo = 0; combo < total; ++combo) {
        Shape shape{key, {}, 0};
        std::size_t c = combo;
        for (std::size_t s = 0; s < slots; ++s, c /= choices) shape.weight[s] = powers[c % choices];
        const auto valueOf = [&](std::size_t i) {
            std::int64_t v = 0;
            for (std::size_t s = 0; s < slots; ++s) v += indices[i * slots + s] * shape.weight[s];
            return v;
        };
        shape.constant = numbers[0] - valueOf(0);
        bool fits = true;
        for (std::size_t i = 1; i < count && fits; ++i) fits = valueOf(i) + shape.constant == numbers[i];
        if (fits) return shape;
    }
    return std::nullopt;
}

void copyFolded(FoldedText& to, const FoldedText& from) {
    std::memcpy(to.bytes, from.bytes, from.size + FoldedText::Padding);
    if (from.hasFrom) std::memcpy(to.from, from.from, (from.size + 1) * sizeof from.from[0]);
    if (from.hasWordStarts) std::memcpy(to.wordStart, from.wordStart, from.size + 1);
    to.size = from.size;
    to.hasFrom = from.hasFrom;
    to.hasWordStarts = from.hasWordStarts;
}

// A piece, folded, as the texts it may stand as: with the row's aliases, and
// with its fillers left out too.
void addPiece(std::vector<std::pair<std::string, Terminal>>& texts, const FoldedText& piece, Terminal terminal,
              const RowExtras* extras) {
    if (extras == nullptr) {
        texts.emplace_back(piece.view(), terminal);
        return;
    }
    FoldedText folded;
    copyFolded(folded, piece);
    finish(folded, extras, false);
    if (folded.size != 0) texts.emplace_back(folded.view(), terminal);
    if (extras->fillerCount != 0) {
        FoldedText dropped;
        copyFolded(dropped, piece);
        finish(dropped, extras, true);
        if (dropped.size != 0 && dropped.view() != folded.view()) texts.emplace_back(dropped.view(), terminal);
    }
}

// A piece text folded, with the blanks, hyphens and the like before its
// first letter and after its last kept as as many blanks as they take bytes;
// with the row's fillers left out, when given. `sure` turns false where a
// filler begins or ends the piece's letters with nothing to part it from
// the piece before or after: whether it is a word of its own depends on them.
void appendEdgeFolded(std::string_view text, std::string& out, const RowExtras* fillers = nullptr,
                      bool* sure = nullptr) {
    FoldedText folded;
    std::size_t at = 0;
    if (fold(text, folded, at) != FoldStatus::Ok || folded.size == 0) {
        out.append(text.size(), ' ');
        return;
    }
    std::size_t last = 0;
    decodeUtf8(text, folded.from[folded.size - 1], last);
    last += folded.from[folded.size - 1];
    const std::size_t lead = folded.from[0];
    const std::size_t trail = text.size() - last;
    if (fillers != nullptr) {
        const std::string_view view = folded.view();
        for (std::size_t f = 0; f < fillers->fillerCount; ++f) {
            const std::string_view filler = fillers->fillers[f];
            if (filler.size() > view.size()) continue;
            if (lead == 0 && view.compare(0, filler.size(), filler) == 0 && folded.wordStart[filler.size()])
                *sure = false;
            if (trail == 0 && view.compare(view.size() - filler.size(), filler.size(), filler) == 0 &&
                folded.wordStart[view.size() - filler.size()])
                *sure = false;
        }
        dropFillers(folded, fillers->fillers, fillers->fillerCount);
    }
    out.append(lead, ' ');
    out += folded.view();
    out.append(trail, ' ');
}

// Copies the `size` bytes at `text` (sixteen readable after them) to `to`
// (room for size + 16) sixteen at a time: each block is stored whole and the
// copy moves on to its first byte a or b, where `leaveOut(at)` says how many
// bytes to leave out (0: the byte is kept), or that the text is refused (a
// negative count). One pass, however many bytes are left out. The size
// copied, or npos if refused.
template <class LeaveOut>
std::size_t copyLeavingOut(const char* text, std::size_t size, char* to, char a, char b, const LeaveOut& leaveOut) {
    std::size_t in = 0;
    std::size_t out = 0;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    while (in < size) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + out), x);
        const unsigned bits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb))));
        if (bits == 0) {
            in += 16;
            out += 16;
            continue;
        }
        const std::size_t step = static_cast<std::size_t>(__builtin_ctz(bits));
        in += step;
        out += step;
        if (in >= size) break;
#else
    while (in < size) {
        if (text[in] != a && text[in] != b) {
            to[out++] = text[in++];
            continue;
        }
#endif
        const int count = leaveOut(text + in);
        if (count < 0) return std::string_view::npos;
        if (count == 0) {
            to[out++] = text[in++];
        } else {
            in += static_cast<std::size_t>(count);
        }
    }
    // A block stored whole may have carried both past the end alike.
    return out - (in - size);
}

// Words put together from edge-folded pieces (`size` bytes at `words`, 16
// readable after them), without their blanks, which stand only at the
// pieces' edges, copied into `kept` (size + 16 bytes of room).
std::string_view withoutBlanksBetween(const char* words, std::size_t size, char* kept) {
    return std::string_view(kept, copyLeavingOut(words, size, kept, ' ', ' ', [](const char*) { return 1; }));
}

// A number's words put together from edge-folded tables (FormReader), without
// their blanks.
class FoldedWords {
public:
    bool compose(const FormReader& form, const std::vector<Utf8PieceTable>& tables, std::int32_t n) {
        char* end = form.pieces.compose(n, tables.data(), words_, words_ + Room);
        if (end == nullptr) return false;
        std::memset(end, 0, 16);
        view_ = withoutBlanksBetween(words_, static_cast<std::size_t>(end - words_), kept_);
        return true;
    }
    std::string_view view() const { return view_; }

private:
    static constexpr std::size_t Room = 2 * maxWordsBytes + TablePadding<char>;
    char words_[Room + 16];
    char kept_[Room + 16];
    std::string_view view_;
};

// What this library's words put between their pieces (and a piece may carry
// at its edges): blanks, hyphens, commas.
constexpr bool isJoiner(char c) { return c == ' ' || c == '-' || c == ','; }

std::string_view withoutJoiners(std::string_view text) {
    while (!text.empty() && isJoiner(text.front())) text.remove_prefix(1);
    while (!text.empty() && isJoiner(text.back())) text.remove_suffix(1);
    return text;
}

// The endings of the pieces of every table that is `followed` by another
// piece, for splitRead, but for the pieces past a table's `last` index;
// false when some such table's pieces end too variously.
bool findEndings(const std::vector<std::pair<std::string, Terminal>>& texts, const std::vector<bool>& followed,
                 const std::vector<std::int64_t>& last, std::vector<PieceEnding>& endings) {
    endings.clear();
    for (std::size_t table = 0; table < followed.size(); ++table) {
        if (!followed[table]) continue;
        std::vector<std::string_view> ofTable;
        for (const auto& [text, terminal] : texts)
            if (terminal.table == table && terminal.index <= last[table]) ofTable.push_back(text);
        const std::vector<PieceEnding> found = endingsOf(ofTable);
        if (found.empty()) {
            endings.clear();
            return false;
        }
        for (const PieceEnding& e : found)
            if (std::none_of(endings.begin(), endings.end(), [&](const PieceEnding& x) {
                    return x.size == e.size && x.bytes == e.bytes && x.keep == e.keep;
                }))
                endings.push_back(e);
    }
    return true;
}

// A form's pieces and shapes; `firstBit` is the Terminal::bit of its first table.
void buildForm(FormReader& reader, std::size_t row, Form form, const RowExtras* extras, std::size_t firstBit) {
    reader.form = form;
    reader.pieces = utf8PiecesOf(row, form);
    const Utf8Pieces& pieces = reader.pieces;
    reader.foldedTables.reserve(pieces.count);
    for (std::size_t k = 0; k < pieces.count; ++k) {
        const Utf8PieceTable& real = pieces.tables[k];
        reader.foldedTables.emplace_back(
            static_cast<int>(real.size()), [&](int i, std::string& s) { appendEdgeFolded(real[i], s); }, real.uses());
        if (real.joinsBlanks()) reader.foldedTables.back().joinBlanks();
    }
    reader.foldedWords = true;
    // The fillers a piece holds as words of their own.
    for (std::size_t k = 0; k < pieces.count && extras != nullptr && extras->fillerCount != 0; ++k) {
        const Utf8PieceTable& table = pieces.tables[k];
        for (std::size_t i = 0; i < table.size() && !reader.wordsHoldFillers; ++i) {
            FoldedText folded;
            std::size_t at = 0;
            reader.wordsHoldFillers = fold(table[static_cast<std::int64_t>(i)], folded, at) == FoldStatus::Ok &&
                                      holdsFillers(folded, extras->fillers, extras->fillerCount);
        }
    }
    if (reader.wordsHoldFillers) {
        reader.droppedWords = true;
        reader.droppedTables.reserve(pieces.count);
        for (std::size_t k = 0; k < pieces.count; ++k) {
            const Utf8PieceTable& real = pieces.tables[k];
            reader.droppedTables.emplace_back(
                static_cast<int>(real.size()),
                [&](int i, std::string& s) { appendEdgeFolded(real[i], s, extras, &reader.droppedWords); },
                real.uses());
            if (real.joinsBlanks()) reader.droppedTables.back().joinBlanks();
        }
    }

    // The trie, and which pieces fold to nothing (they weigh nothing).
    std::vector<bool> blank;
    std::vector<std::size_t> blankBase;
    for (std::size_t k = 0; k < pieces.count; ++k) {
        const Utf8PieceTable& table = pieces.tables[k];
        blankBase.push_back(blank.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string_view text = table[static_cast<std::int64_t>(i)];
            FoldedText folded;
            std::size_t at = 0;
            const bool empty = fold(text, folded, at) != FoldStatus::Ok || folded.size == 0;
            blank.push_back(empty);
            if (empty) continue;
            reader.readsAs += std::to_string(k) + ':' + std::to_string(i) + ':';
            reader.readsAs += folded.view();
            reader.readsAs += '\n';
            const Terminal terminal{0, static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(firstBit + k),
                                    static_cast<std::int32_t>(i)};
            addPiece(reader.texts, folded, terminal, extras);
            const std::string_view exact = withoutJoiners(text);
            if (!exact.empty()) reader.exactTexts.emplace_back(exact, terminal);
        }
    }

    // The shapes, from the numbers' traces.
    const std::vector<Utf8PieceTable> markers = markerTables(pieces);
    struct Seen {
        ShapeKey key;
        std::size_t slots;
        std::vector<std::int32_t> numbers;
        std::vector<std::int32_t> indices;
    };
    std::vector<Seen> seen;
    Trace trace;
    // Whether the words put together from `tables`, without blanks, are the
    // folded words of n (with the fillers left out).
    const auto foldsAlike = [&](std::int32_t n, const std::vector<Utf8PieceTable>& tables, bool dropping) {
        char real[maxWordsBytes + TablePadding<char>];
        const char* realEnd = pieces.compose(n, pieces.tables, real, real + sizeof real);
        FoldedWords edge;
        FoldedText folded;
        std::size_t at = 0;
        if (realEnd == nullptr || !edge.compose(reader, tables, n) ||
            foldLean(std::string_view(real, static_cast<std::size_t>(realEnd - real)), folded, at, true) !=
                FoldStatus::Ok)
            return false;
        if (dropping) dropFillers(folded, extras->fillers, extras->fillerCount);
        return edge.view() == folded.view();
    };
    for (const std::int32_t n : probeNumbers()) {
        if (reader.foldedWords) reader.foldedWords = foldsAlike(n, reader.foldedTables, false);
        if (reader.droppedWords) reader.droppedWords = foldsAlike(n, reader.droppedTables, true);
        if (!traceOf(pieces, markers, blank, blankBase, n, trace) || trace.count == 0) continue;
        ShapeKey key = 0;
        for (std::size_t s = 0; s < trace.count; ++s) key = extend(key, s, trace.table[s]);
        auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.key == key; });
        if (it == seen.end()) it = seen.insert(seen.end(), Seen{key, trace.count, {}, {}});
        it->numbers.push_back(n);
        it->indices.insert(it->indices.end(), trace.index, trace.index + trace.count);
    }
    // The automaton of the shapes' tables: state 0 is the beginning.
    const std::size_t tables = pieces.count;
    reader.next.assign(tables, FormReader::NoState);
    reader.shapeAt.assign(1, -1);
    for (const Seen& s : seen) {
        const std::optional<Shape> shape = fitShape(s.key, s.slots, s.numbers, s.indices);
        if (!shape) continue;
        std::uint16_t state = 0;
        for (std::size_t slot = 0; slot < s.slots; ++slot) {
            const std::size_t table = ((s.key >> (4 * slot)) & 0xF) - 1;
            std::uint16_t& to = reader.next[state * tables + table];
            if (to == FormReader::NoState) {
                to = static_cast<std::uint16_t>(reader.shapeAt.size());
                reader.shapeAt.push_back(-1);
                reader.next.resize(reader.next.size() + tables, FormReader::NoState);
            }
            state = reader.next[state * tables + table];
        }
        reader.shapeAt[state] = static_cast<std::int32_t>(reader.shapes.size());
        reader.shapes.push_back(*shape);
        reader.readsAs += std::to_string(shape->key) + ':' + std::to_string(shape->constant);
        for (std::size_t slot = 0; slot < s.slots; ++slot) reader.readsAs += ',' + std::to_string(shape->weight[slot]);
        reader.readsAs += '\n';
    }
    reader.accepts.assign(reader.shapeAt.size(), 0);
    reader.continues.assign(reader.shapeAt.size(), 0);
    reader.finishes.assign(reader.shapeAt.size(), 0);
    for (std::size_t state = 0; state < reader.shapeAt.size(); ++state)
        for (std::size_t table = 0; table < tables; ++table) {
            const std::uint16_t to = reader.next[state * tables + table];
            if (to == FormReader::NoState) continue;
            reader.accepts[state] |= tableBit(firstBit + table);
            if (reader.shapeAt[to] >= 0) reader.finishes[state] |= tableBit(firstBit + table);
        }
    // After all states exist: a table continues where its state accepts more.
    std::vector<bool> followed(tables, false);
    for (std::size_t state = 0; state < reader.shapeAt.size(); ++state)
        for (std::size_t table = 0; table < tables; ++table) {
            const std::uint16_t to = reader.next[state * tables + table];
            if (to != FormReader::NoState && reader.accepts[to] != 0) {
                reader.continues[state] |= tableBit(firstBit + table);
                followed[table] = true;
            }
        }
    // The last piece of each table that the words of a number in range can
    // take: with no weight below nothing, a piece weighs at least its index
    // times its slot's weight, plus the shape's constant. The pieces past it
    // (Italian "miliardi", for numbers beyond the range) need no endings
    // marked: a split taking them makes no number in range.
    std::vector<std::int64_t> last(tables, -1);
    const bool growing = std::all_of(reader.shapes.begin(), reader.shapes.end(), [](const Shape& shape) {
        return shape.constant >= 0 &&
               std::all_of(std::begin(shape.weight), std::end(shape.weight), [](std::int64_t w) { return w >= 0; });
    });
    for (const Shape& shape : reader.shapes)
        for (std::size_t slot = 0; slot < MaxSlots && (shape.key >> (4 * slot) & 0xF) != 0; ++slot) {
            const std::size_t table = (shape.key >> (4 * slot) & 0xF) - 1;
            const std::int64_t w = shape.weight[slot];
            std::int64_t reach = std::numeric_limits<std::int64_t>::max();
            if (growing) reach = shape.constant > maxNumber ? -1 : w == 0 ? reach : (maxNumber - shape.constant) / w;
            last[table] = std::max(last[table], reach);
        }
    reader.splits = findEndings(reader.exactTexts, followed, last, reader.endings);
    reader.foldedSplits = findEndings(reader.texts, followed, last, reader.foldedEndings);
}
RowReader buildRow(std::size_t row) {
    RowReader reader;
    reader.index = row;
    reader.extras = extrasOf(row);
    std::size_t bits = 0;
    for (const Form form : {Form::Standard, Form::Classic, Form::Stored}) {
        const Form texts = textFormOf(row, form);
        std::size_t k = 0;
        while (k < reader.formCount && reader.forms[k].form != texts) ++k;
        if (k == reader.formCount) {
            buildForm(reader.forms[reader.formCount++], row, texts, reader.extras, bits);
            bits += reader.forms[k].pieces.count;
        }
        reader.byForm[static_cast<std::size_t>(form)] = k;
    }
    // One trie for the pieces of every form that walks for itself: forms
    // whose words share their beginnings are walked together.
    for (std::size_t f = 0; f < reader.formCount; ++f) {
        FormReader& form = reader.forms[f];
        std::size_t walk = 0;
        while (walk < f && reader.forms[walk].readsAs != form.readsAs) ++walk;
        reader.walkOf[f] = walk;
        if (walk == f)
            for (auto& [text, terminal] : form.texts) {
                terminal.form = static_cast<std::uint8_t>(f);
                reader.trie.add(text, terminal);
                reader.foldedSpans.add(text, terminal);
            }
        form.texts = {};
        form.readsAs = {};
        for (auto& [text, terminal] : form.exactTexts) {
            terminal.form = static_cast<std::uint8_t>(f);
            if (!form.splits) reader.exact.add(text, terminal);
            reader.spans.add(text, terminal);
            if (text.find("\xC2\xAD") != std::string::npos) reader.softHyphenLetters = true;
        }
        form.exactTexts = {};
    }
    reader.trie.seal();
    reader.exact.seal();
    reader.spans.seal();
    reader.foldedSpans.seal();
    return reader;
}

// Made on a row's first reading.
std::array<std::optional<RowReader>, LanguageCount> RowStorage;
std::array<std::atomic<const RowReader*>, LanguageCount> RowsReady{};
std::mutex RowsBuilding;

// Kept out of line: every read but a row's first takes the quick way in
// rowReader.
[[gnu::noinline]] const RowReader& builtRow(std::size_t row) {
    const std::lock_guard<std::mutex> lock(RowsBuilding);
    if (const RowReader* made = RowsReady[row].load(std::memory_order_relaxed)) return *made;
    const RowReader* made = &RowStorage[row].emplace(buildRow(row));
    RowsReady[row].store(made, std::memory_order_release);
    return *made;
}

inline const RowReader& rowReader(std::size_t row) {
    if (const RowReader* made = RowsReady[row].load(std::memory_order_acquire)) return *made;
    return builtRow(row);
}

// The readings of a folded text.
struct Found {
    std::int32_t values[MaxFound];
    std::int32_t count = 0;

    void add(std::int32_t n) {
        if (!has(n) && count < MaxFound) values[count++] = n;
    }
    bool has(std::int32_t n) const {
        for (std::int32_t i = 0; i < count; ++i)
            if (values[i] == n) return true;
        return false;
    }
};

// How a search takes a candidate: the words of a candidate, folded, with
// the row's fillers left out (`dropping`) or as written (`written`), must be
// the text; a search may fill both at once when leaving out the text's
// fillers changed nothing.
struct Targets {
    Found* dropping = nullptr;
    Found* written = nullptr;
};

// Where a walk stands in each form's shapes (NoState: the form is out of it),
// and, per walker, the forms whose words its candidates are spelled in.
struct States {
    std::uint16_t of[FormCount];
};
struct Confirmers {
    const FormReader* forms[FormCount][FormCount];
    std::size_t count[FormCount] = {};
};

// Blanks at either end part no words and fold to nothing.
std::string_view withoutBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    return text.substr(first, last - first);
}

// Walks the text through the row's trie once for every form at a time: the
// forms go on together while their pieces end at the same places, each with
// its own state and indices. Locating, it also notes how far the words went
// (the furthest folded byte where no piece could follow), which only a text
// that does not read needs, in a walk of its own.
template <bool Locating>
class Search {
public:
    Search(const RowReader& row, const Confirmers& confirmers, std::string_view original, const FoldedText& text,
           const RowExtras* extras, Targets targets, std::size_t& failAt)
        : row_(row),
          confirmers_(confirmers),
          original_(withoutBlanks(original)),
          text_(text),
          extras_(extras),
          targets_(targets),
          failAt_(failAt) {}

    void run(const States& start) {
        if (!row_.trie.empty()) step(0, 0, start);
    }

private:
    void step(std::size_t at, std::size_t slot, const States& states) {
        if (at == text_.size) {
            complete(slot, states);
            return;
        }
        if (Locating && at > failAt_) failAt_ = at;
        if (slot == MaxSlots) return;
        const Trie& trie = row_.trie;
        TableSet accepts = 0, continues = 0, finishes = 0;
        for (std::size_t f = 0; f < row_.formCount; ++f) {
            const std::uint16_t state = states.of[f];
            if (state == FormReader::NoState) continue;
            accepts |= row_.forms[f].accepts[state];
            continues |= row_.forms[f].continues[state];
            finishes |= row_.forms[f].finishes[state];
        }
        if (accepts == 0) return;
        std::uint32_t node = Trie::Root;
        std::size_t p = at;
        for (;;) {
            // A piece counts where another may follow it, or at the end where
            // it may be the last; one that may end only the words ends them
            // where it ends, for telling where they went no further.
            const TableSet here = trie.tablesAt(node);
            if ((here & (p == text_.size ? finishes : continues)) != 0)
                take(node, p, slot, states);
            else if (Locating && (here & accepts) != 0 && p > failAt_)
                failAt_ = p;
            if (p == text_.size) return;
            std::size_t used = 0;
            node = trie.child(node, text_.bytes + p, text_.size - p, used);
            if (node == Trie::None) {
                if (Locating && p > failAt_) failAt_ = p;  // the words went no further
                return;
            }
            if ((trie.tablesUnder(node) & accepts) == 0) return;  // nothing it may take ends there
            p += used;
        }
    }

    // Goes on after the pieces that end at `node`: each form with a piece
    // there that its state takes, the forms together; a form with another
    // such piece there goes on with it in a step of its own.
    void take(std::uint32_t node, std::size_t p, std::size_t slot, const States& states) {
        const Terminal* end = nullptr;
        const Terminal* t = row_.trie.terminals(node, end);
        States next;
        for (std::size_t f = 0; f < FormCount; ++f) next.of[f] = FormReader::NoState;
        bool any = false;
        for (; t != end; ++t) {
            const std::size_t f = t->form;
            if (states.of[f] == FormReader::NoState) continue;
            const std::uint16_t to = row_.forms[f].step(states.of[f], t->table);
            if (to == FormReader::NoState) continue;
            if (next.of[f] != FormReader::NoState) {
                step(p, slot + 1, next);
                for (std::size_t g = 0; g < FormCount; ++g) next.of[g] = FormReader::NoState;
            }
            next.of[f] = to;
            index_[f][slot] = t->index;
            any = true;
        }
        if (any) step(p, slot + 1, next);
    }

    void complete(std::size_t slots, const States& states) {
        for (std::size_t f = 0; f < row_.formCount; ++f) {
            if (states.of[f] == FormReader::NoState) continue;
            const FormReader& form = row_.forms[f];
            const std::int32_t which = form.shapeAt[states.of[f]];
            if (which < 0) continue;
            const Shape& shape = form.shapes[static_cast<std::size_t>(which)];
            std::int64_t n = shape.constant;
            for (std::size_t s = 0; s < slots; ++s) n += index_[f][s] * shape.weight[s];
            if (n < minNumber || n > maxNumber) continue;
            const std::int32_t value = static_cast<std::int32_t>(n);
            for (std::size_t c = 0; c < confirmers_.count[f]; ++c) confirm(*confirmers_.forms[f][c], value);
        }
    }

    // Takes value if its words in this form are the text.
    void confirm(const FormReader& form, std::int32_t value) {
        bool dropping = targets_.dropping != nullptr && !targets_.dropping->has(value);
        bool written = targets_.written != nullptr && !targets_.written->has(value);
        if (!dropping && !written) return;
        const Utf8Pieces& pieces = form.pieces;
        char buffer[maxWordsBytes + TablePadding<char>];
        const char* end = pieces.compose(value, pieces.tables, buffer, buffer + sizeof buffer);
        if (end == nullptr) return;
        const std::string_view words(buffer, static_cast<std::size_t>(end - buffer));
        if (withoutBlanks(words) == original_) {
            // The very words read (the common case: words this library or
            // another wrote): they fold, lose fillers and take aliases as the
            // text did, whichever way it was searched.
            if (dropping) targets_.dropping->add(value);
            if (written) targets_.written->add(value);
            return;
        }
        // Its folded words, put together from folded pieces, against the
        // text: the same as folding its words, for a few copies.
        bool writtenLeft = written;
        bool droppingLeft = dropping;
        if (form.foldedWords) {
            const bool both = !form.wordsHoldFillers;  // leaving out fillers changes nothing
            if (written || (dropping && both)) {
                const int same = foldedIs(form, form.foldedTables, value);
                if (same >= 0) {
                    if (same == 1 && written) targets_.written->add(value);
                    if (same == 1 && dropping && both) targets_.dropping->add(value);
                    writtenLeft = false;
                    if (both) droppingLeft = false;
                }
            }
            if (droppingLeft && form.droppedWords) {
                const int same = foldedIs(form, form.droppedTables, value);
                if (same == 1) targets_.dropping->add(value);
                if (same >= 0) droppingLeft = false;
            }
        }
        dropping = droppingLeft;
        written = writtenLeft;
        if (!dropping && !written) return;
        if (extras_ == nullptr) {
            // Most rows: the words folded byte by byte against the text.
            if (foldsTo(words, text_.view())) targets_.written->add(value);
            return;
        }
        FoldedText folded;
        std::size_t at = 0;
        if (foldLean(words, folded, at, extras_->fillerCount != 0) != FoldStatus::Ok) return;
        if (dropping && finishesAs(folded, extras_->fillers, extras_->fillerCount, extras_->aliases,
                                   extras_->aliasCount, text_.view()))
            targets_.dropping->add(value);
        if (written && finishesAs(folded, nullptr, 0, extras_->aliases, extras_->aliasCount, text_.view()))
            targets_.written->add(value);
    }

    // Whether value's words put together from these folded tables, without
    // blanks and with the row's aliases applied, are the text: 1 or 0, or -1
    // when they do not fit.
    int foldedIs(const FormReader& form, const std::vector<Utf8PieceTable>& tables, std::int32_t value) const {
        FoldedWords edge;
        if (!edge.compose(form, tables, value)) return -1;
        const std::string_view folded = edge.view();
        if (extras_ != nullptr && extras_->aliasCount != 0)
            return aliasedIs(folded, extras_->aliases, extras_->aliasCount, text_.view()) ? 1 : 0;
        return folded == text_.view() ? 1 : 0;
    }

    const RowReader& row_;
    const Confirmers& confirmers_;
    std::string_view original_;  // the text as given
    const FoldedText& text_;
    const RowExtras* extras_;
    Targets targets_;
    std::size_t& failAt_;  // the furthest folded byte where no piece could follow
    std::int32_t index_[FormCount][MaxSlots] = {};
};

// Whether a and b are the same but for joiners. Where they are alike byte
// for byte, joiners included, they are passed eight bytes at a time: they
// mostly part only where one leaves out a hyphen (ICU's Hungarian).
bool sameButJoiners(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t k = 0;
    for (;;) {
        for (std::uint64_t x, y; i + 8 <= a.size() && k + 8 <= b.size(); i += 8, k += 8) {
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + k, 8);
            if (x != y) break;
        }
        while (i < a.size() && k < b.size() && a[i] == b[k]) ++i, ++k;
        while (i < a.size() && isJoiner(a[i])) ++i;
        while (k < b.size() && isJoiner(b[k])) ++k;
        if (i == a.size() || k == b.size()) return i == a.size() && k == b.size();
        if (a[i] != b[k]) return false;
    }
}

// Asked once, before any reading: a plain load at each read after.
const bool WideMarks = wideMarks();

// The FormReaders a quick way tries, each once: first the one whose words
// the row's last quick reading was (a caller mostly reads one form's words),
// then the others, standard first.
std::array<std::atomic<std::uint8_t>, LanguageCount> LastQuickForm{};

// Whether a row's last quick reading was of its folded text
// (readFoldedAlone) rather than the text as written (readExact); and how
// many reads this thread began with the fold (a count of its own, so that
// threads do not share a line written at every read).
std::array<std::atomic<bool>, LanguageCount> FoldedLast{};
thread_local unsigned FoldedReads = 0;

// Written only when it changes: threads reading the same row keep sharing
// the cache line.
void noteQuickForm(const RowReader& row, std::size_t f) {
    if (LastQuickForm[row.index].load(std::memory_order_relaxed) != f)
        LastQuickForm[row.index].store(static_cast<std::uint8_t>(f), std::memory_order_relaxed);
}

std::size_t quickOrder(const RowReader& row, std::optional<Form> only, std::size_t (&order)[FormCount]) {
    if (only) {
        order[0] = row.byForm[static_cast<std::size_t>(*only)];
        return 1;
    }
    std::size_t count = 0;
    const std::size_t last = LastQuickForm[row.index].load(std::memory_order_relaxed);
    if (last < row.formCount) order[count++] = last;
    // The FormReaders lie in the order standard, classic, stored.
    for (std::size_t f = 0; f < row.formCount; ++f)
        if (f != last) order[count++] = f;
    return count;
}

// One walk of a text through a trie of a row's pieces, taking at each place
// the longest piece of form f (Terminal::form) that the form's shapes let
// come there, joiners between pieces skipped: the number the pieces make, or
// -1. Not every text that reads is found so (a shorter piece may have been
// the one), and what is found must still be confirmed.
std::int64_t greedyRead(const Trie& trie, const FormReader& reader, std::size_t f, const char* bytes,
                        std::size_t size) {
    std::uint16_t state = 0;
    std::int32_t index[MaxSlots];
    std::size_t slots = 0;
    std::size_t at = 0;
    while (at < size && isJoiner(bytes[at])) ++at;
    if (at == size) return -1;
    while (at < size) {
        const TableSet accepts = reader.accepts[state];
        std::uint16_t bestState = FormReader::NoState;
        std::size_t bestEnd = 0;
        std::int32_t bestIndex = 0;
        std::uint32_t node = Trie::Root;
        std::size_t q = at;
        for (;;) {
            if ((trie.tablesAt(node) & accepts) != 0) {
                std::size_t after = q;
                while (after < size && isJoiner(bytes[after])) ++after;
                const Terminal* last = nullptr;
                for (const Terminal* t = trie.terminals(node, last); t != last; ++t) {
                    if (t->form != f) continue;
                    const std::uint16_t to = reader.step(state, t->table);
                    if (to == FormReader::NoState || (after == size ? reader.shapeAt[to] < 0 : reader.accepts[to] == 0))
                        continue;
                    bestState = to;
                    bestEnd = after;
                    bestIndex = t->index;
                    break;
                }
            }
            if (q == size) break;
            std::size_t used = 0;
            node = trie.child(node, bytes + q, size - q, used);
            if (node == Trie::None || (trie.tablesUnder(node) & accepts) == 0) break;
            q += used;
        }
        if (bestState == FormReader::NoState || slots == MaxSlots) return -1;
        index[slots++] = bestIndex;
        state = bestState;
        at = bestEnd;
    }
    if (reader.shapeAt[state] < 0) return -1;
    const Shape& shape = reader.shapes[static_cast<std::size_t>(reader.shapeAt[state])];
    std::int64_t n = shape.constant;
    for (std::size_t s = 0; s < slots; ++s) n += index[s] * shape.weight[s];
    return n < minNumber || n > maxNumber ? -1 : n;
}

// Words as written split at the ends of their pieces: each span from where
// one piece ends to a place where a piece of the form may end (marked in
// `ends`), or to the end, is looked up whole, and the longest that the
// form's shapes let come there is taken, trying the next shorter when the
// rest does not split or the number the pieces make is not confirmed. The
// confirmed number, or -1.
template <class Confirm>
class SplitRead {
public:
    SplitRead(const SpanIndex& spans, const FormReader& reader, std::size_t f, const char* bytes, std::size_t size,
              const std::uint64_t* ends, const Confirm& confirm)
        : spans_(spans), reader_(reader), f_(f), bytes_(bytes), size_(size), ends_(ends), confirm_(confirm) {}

    std::int64_t from(std::size_t at, std::uint16_t state, std::size_t slot) {
        if (slot == MaxSlots) return -1;
        // The longest span first, as the walk takes the longest piece: an
        // ending also found inside a longer piece ("mil" in "millones")
        // then costs nothing.
        const std::size_t reach = std::min(size_, at + spans_.longest());
        for (std::size_t end = reach == size_ ? size_ : lastEnd(reach, at); end != 0; end = lastEnd(end - 1, at)) {
            // A text that marks many places, as no words do, goes to the search.
            if (--budget_ < 0) return -1;
            const Terminal* last = nullptr;
            for (const Terminal* t = spans_.find(bytes_ + at, end - at, last); t != last; ++t) {
                if (t->form != f_) continue;
                const std::uint16_t to = reader_.step(state, t->table);
                if (to == FormReader::NoState) continue;
                index_[slot] = t->index;
                if (end == size_) {
                    if (reader_.shapeAt[to] < 0) continue;
                    const Shape& shape = reader_.shapes[static_cast<std::size_t>(reader_.shapeAt[to])];
                    std::int64_t n = shape.constant;
                    for (std::size_t s = 0; s <= slot; ++s) n += index_[s] * shape.weight[s];
                    if (n >= minNumber && n <= maxNumber && confirm_(n)) return n;
                    continue;
                }
                if (reader_.accepts[to] == 0) continue;
                std::size_t next = end;
                while (next < size_ && isJoiner(bytes_[next])) ++next;
                if (next == size_) continue;
                const std::int64_t n = from(next, to, slot + 1);
                if (n >= 0 || budget_ < 0) return n;
            }
        }
        return -1;
    }

private:
    // The last marked place after `at` and up to `upTo`, or 0.
    std::size_t lastEnd(std::size_t upTo, std::size_t at) const {
        if (upTo <= at) return 0;
        std::size_t word = upTo / 64;
        std::uint64_t bits = ends_[word] & (~std::uint64_t{0} >> (63 - upTo % 64));
        while (bits == 0) {
            if (word * 64 <= at) return 0;
            bits = ends_[--word];
        }
        const std::size_t place = word * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(bits));
        return place > at ? place : 0;
    }

    const SpanIndex& spans_;
    const FormReader& reader_;
    std::size_t f_;
    const char* bytes_;
    std::size_t size_;
    const std::uint64_t* ends_;
    const Confirm& confirm_;
    int budget_ = 64;
    std::int32_t index_[MaxSlots] = {};
};

// The number of a text split so, confirmed, or -1: it splits into no pieces
// of the form that make a confirmed number, whichever of the marked places
// they end at, which is where every piece after which another comes must
// end (so the greedy walk would find none either), or it marks too many
// places to try them all.
template <class Confirm>
std::int64_t splitRead(const SpanIndex& spans, const std::vector<PieceEnding>& endings, const FormReader& reader,
                       std::size_t f, const char* bytes, std::size_t size, const Confirm& confirm) {
    std::uint64_t ends[FoldedText::Capacity / 64 + 1];
    std::memset(ends, 0, (size / 64 + 1) * sizeof ends[0]);
#if defined(LIRVANO_WIDE_MARKS)
    if (WideMarks) {
        markEndingsWide(endings.data(), endings.size(), bytes, size, ends);
    } else {
        markEndings(endings.data(), endings.size(), bytes, size, ends);
    }
#else
    markEndings(endings.data(), endings.size(), bytes, size, ends);
#endif
    // Joiners before the first piece and after the last part nothing, as in
    // the walk.
    std::size_t at = 0;
    while (at < size && isJoiner(bytes[at])) ++at;
    while (size > at && isJoiner(bytes[size - 1])) --size;
    if (at == size) return -1;
    return SplitRead<Confirm>(spans, reader, f, bytes, size, ends, confirm).from(at, 0, 0);
}

// A text that is the very words of a number in one of the row's forms, as
// this library writes them (or ICU, but for its soft hyphens): split into
// the pieces as written, before any folding (or, in a form whose pieces
// cannot be split, read in one walk of them taking at each place the
// longest piece the form's shapes let come there), and taken only when the
// number's words are the text byte for byte. Such a text reads as no other
// number (the sweep reads every number's words in full), so the search
// below is left for anything else: another case, accents, blanks, joining
// words.
bool readExact(const RowReader& row, std::string_view text, std::optional<Form> only, std::int32_t& value) {
    const std::string_view trimmed = withoutBlanks(text);
    if (trimmed.empty() || trimmed.size() > FoldedText::Capacity || row.spans.empty()) return false;
    char raw[FoldedText::Capacity + SpanPadding];
    std::size_t size = trimmed.size();
    std::memcpy(raw, trimmed.data(), size);
    std::memset(raw + size, 0, SpanPadding);
    // The trie finds a child by its first byte, never 0. Soft hyphens (ICU's,
    // between the parts of a compound) fold to nothing and part no words, so
    // they go, unless a form writes them as letters, in one pass that copies
    // the text into a buffer of its own.
    char kept[FoldedText::Capacity + SpanPadding + 16];
    const bool softHyphenLetters = row.softHyphenLetters;
    size = copyLeavingOut(raw, size, kept, '\0', '\xC2', [&](const char* at) {
        if (*at == '\0') return -1;
        return !softHyphenLetters && at[1] == '\xAD' ? 2 : 0;
    });
    if (size == std::string_view::npos) return false;
    std::memset(kept + size, 0, SpanPadding);
    const char* bytes = kept;

    const std::string_view given(bytes, size);
    // Blanks, hyphens and commas fold to nothing too, but part words, which
    // matters only where a joining word must be a word of its own (ICU's
    // Hungarian leaves out the hyphens above 2000).
    const bool partsWords = row.extras != nullptr && row.extras->fillerCount != 0;
    std::size_t order[FormCount];
    const std::size_t count = quickOrder(row, only, order);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t f = order[k];
        const FormReader& reader = row.forms[f];
        // Whether n's words are the text.
        const auto confirms = [&](std::int64_t n) {
            if (n < 0) return false;
            char words[maxWordsBytes + TablePadding<char>];
            const char* wordsEnd =
                reader.pieces.compose(static_cast<std::int32_t>(n), reader.pieces.tables, words, words + sizeof words);
            if (wordsEnd == nullptr) return false;
            const std::string_view spelled =
                withoutBlanks(std::string_view(words, static_cast<std::size_t>(wordsEnd - words)));
            return spelled == given || (!partsWords && sameButJoiners(spelled, given));
        };
        // The walk, only for a form whose pieces cannot be split: a text a
        // split gives up on (as no words make it) goes to the search.
        const std::int64_t n = reader.splits ? splitRead(row.spans, reader.endings, reader, f, bytes, size, confirms)
                                             : greedyRead(row.exact, reader, f, bytes, size);
        if (n < 0 || (!reader.splits && !confirms(n))) continue;
        noteQuickForm(row, f);
        value = static_cast<std::int32_t>(n);
        return true;
    }
    return false;
}

// A folded text in a row without joining words, split like readExact into
// the folded pieces (or read in one greedy walk of them), and taken when the
// number's folded words are the text; in a row with other spellings, both
// with those applied, as the search reads them. In such a row a text's
// reading depends on those bytes alone, the same as those words', so it
// reads as no other number either.
bool readFoldedAlone(const RowReader& row, const FoldedText& folded, std::optional<Form> only, std::int32_t& value) {
    const RowExtras* extras = row.extras;
    if ((extras != nullptr && extras->fillerCount != 0) || row.trie.empty()) return false;
    const bool aliased = extras != nullptr && extras->aliasCount != 0;
    const FoldedText* text = &folded;
    FoldedText spelled;
    if (aliased && holdsAliases(folded.view(), extras->aliases, extras->aliasCount)) {
        copyFolded(spelled, folded);
        applyAliases(spelled, extras->aliases, extras->aliasCount);
        text = &spelled;
    }
    std::size_t order[FormCount];
    const std::size_t count = quickOrder(row, only, order);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t f = order[k];
        const FormReader& reader = row.forms[f];
        if (!reader.foldedWords) continue;
        const std::size_t walk = row.walkOf[f];
        const FormReader& walker = row.forms[walk];
        // Whether n's folded words are the text.
        const auto confirms = [&](std::int64_t n) {
            if (n < 0) return false;
            FoldedWords edge;
            if (!edge.compose(reader, reader.foldedTables, static_cast<std::int32_t>(n))) return false;
            return aliased ? aliasedIs(edge.view(), extras->aliases, extras->aliasCount, text->view())
                           : edge.view() == text->view();
        };
        const std::int64_t n = walker.foldedSplits ? splitRead(row.foldedSpans, walker.foldedEndings, walker, walk,
                                                               text->bytes, text->size, confirms)
                                                   : greedyRead(row.trie, walker, walk, text->bytes, text->size);
        if (n < 0 || (!walker.foldedSplits && !confirms(n))) continue;
        noteQuickForm(row, f);
        value = static_cast<std::int32_t>(n);
        return true;
    }
    return false;
}

// The word of the original text around folded byte `at`.
void wordAt(std::string_view original, const FoldedText& text, std::size_t at, ReadResult& result) {
    if (text.size == 0) {
        result.offset = 0;
        result.length = 0;
        return;
    }
    if (at >= text.size) at = 0;
    std::size_t first = at;
    std::size_t last = at + 1;
    std::size_t size = 0;
    if (decodeUtf8(original, text.from[at], size) >= 0x2E80) {
        // Ideographs are written without blanks: each is a word of its own.
        while (last < text.size && text.from[last] == text.from[at]) ++last;
    } else {
        while (first > 0 && !text.wordStart[first]) --first;
        while (last < text.size && !text.wordStart[last]) ++last;
    }
    // From the first byte of its first character to the end of its last one.
    const std::size_t begin = text.from[first];
    std::size_t end = text.from[last - 1];
    size = 1;
    decodeUtf8(original, end, size);
    end += size;
    // Marks that follow (an accent typed on its own) belong to the word.
    while (end < original.size() && end < text.from[last]) {
        std::size_t more = 0;
        const char32_t c = decodeUtf8(original, end, more);
        if (more == 0 || !(c >= 0x300 && c <= 0x36F)) break;
        end += more;
    }
    result.offset = begin;
    result.length = end - begin;
}

// Reads a folded text in a row: in every form, or in forms[form] only.
// Where the words went no further is told only when `locate`; a folded text
// without `from` is then folded again with it.
ReadResult readFolded(std::size_t row, std::string_view original, const FoldedText& folded, std::optional<Form> only,
                      bool locate, Found* all = nullptr) {
    ReadResult result{0, ReadError::None, 0, 0};
    if (folded.size == 0) {
        result.error = ReadError::Empty;
        return result;
    }
    const RowReader& reader = rowReader(row);
    const RowExtras* extras = reader.extras;
    std::size_t failAt = 0;
    Confirmers confirmers;
    States start;
    for (std::size_t f = 0; f < reader.formCount; ++f) {
        if (!only || f == reader.byForm[static_cast<std::size_t>(*only)]) {
            const std::size_t w = reader.walkOf[f];
            confirmers.forms[w][confirmers.count[w]++] = &reader.forms[f];
        }
    }
    for (std::size_t f = 0; f < FormCount; ++f) start.of[f] = confirmers.count[f] != 0 ? 0 : FormReader::NoState;
    const auto search = [&](const FoldedText& text, Targets targets) {
        Search<false>(reader, confirmers, original, text, extras, targets, failAt).run(start);
    };
    Found dropping, written;
    const Found* found = &written;
    FoldedText text;
    const FoldedText* failText = &folded;
    bool failDropping = false;  // how failText was made from folded: the row's fillers left out or not
    if (extras == nullptr) {
        search(folded, Targets{nullptr, &written});
    } else if (!holdsAliases(folded.view(), extras->aliases, extras->aliasCount) &&
               !holdsFillers(folded, extras->fillers, extras->fillerCount)) {
        // Nothing to leave out or to spell otherwise: the text as folded.
        search(folded, Targets{extras->fillerCount != 0 ? &dropping : nullptr, &written});
        if (dropping.count != 0) found = &dropping;
    } else if (extras->fillerCount == 0) {
        copyFolded(text, folded);
        finish(text, extras, false);
        failText = &text;
        if (text.size != 0) search(text, Targets{nullptr, &written});
    } else {
        // Fillers left out first, then as written: "hundrede og tre" and
        // "en og tyve" both read. A text without fillers is the same text
        // both ways, read once for both.
        copyFolded(text, folded);
        const bool dropped = dropFillers(text, extras->fillers, extras->fillerCount);
        applyAliases(text, extras->aliases, extras->aliasCount);
        failText = &text;
        failDropping = true;
        if (!dropped) {
            if (text.size != 0) search(text, Targets{&dropping, &written});
        } else {
            if (text.size != 0) search(text, Targets{&dropping, nullptr});
            if (dropping.count == 0) {
                copyFolded(text, folded);
                finish(text, extras, false);
                failDropping = false;
                if (text.size != 0) search(text, Targets{nullptr, &written});
            }
        }
        if (dropping.count != 0) found = &dropping;
    }
    if (all != nullptr) *all = *found;
    if (found->count == 0) {
        result.error = ReadError::NoFit;
        if (!locate) return result;
        // The walk again, noting how far the words went.
        Found none;
        Search<true>(reader, confirmers, original, *failText, extras, Targets{nullptr, &none}, failAt).run(start);
        if (!failText->hasFrom) {
            // The same fold and the same steps again, this time with where
            // each byte came from.
            FoldedText full;
            std::size_t at = 0;
            fold(original, full, at);
            if (failText == &folded) {
                wordAt(original, full, failAt, result);
            } else {
                copyFolded(text, full);
                finish(text, extras, failDropping);
                wordAt(original, text, failAt, result);
            }
            return result;
        }
        wordAt(original, *failText, failAt, result);
        return result;
    }
    result.value = *std::min_element(found->values, found->values + found->count);
    if (found->count > 1) result.error = ReadError::Ambiguous;
    return result;
}

ReadResult foldFailure(FoldStatus status, std::size_t at) {
    return ReadResult{0, status == FoldStatus::NotUtf8 ? ReadError::NotUtf8 : ReadError::TooLong, at, 0};
}

bool ours(const Language& language) {
    return language.row >= 0 && static_cast<std::size_t>(language.row) < LanguageCount;
}

// Reads a text in a language; `quick`: the quicker ways first, which find
// one reading where the search finds every one.
ReadResult readIn(const Language& language, std::string_view text, std::optional<Form> form, bool quick,
                  Found* all = nullptr) {
    if (!ours(language)) return ReadResult{0, ReadError::NotOurs, 0, 0};
    const std::size_t row = static_cast<std::size_t>(language.row);
    const RowReader& reader = rowReader(row);
    std::int32_t value = 0;
    // Texts that come together are mostly written alike: where the row's
    // last quick reading needed the fold, the fold comes first. One read in
    // 64 of those tries the text as written first all the same, and finds
    // when the texts are written as the library writes them again.
    const bool foldedFirst = quick && FoldedLast[row].load(std::memory_order_relaxed);
    const bool exactFirst = quick && (!foldedFirst || ++FoldedReads % 64 == 0);
    if (exactFirst && readExact(reader, text, form, value)) {
        if (foldedFirst) FoldedLast[row].store(false, std::memory_order_relaxed);
        return ReadResult{value, ReadError::None, 0, 0};
    }
    FoldedText folded;
    std::size_t at = 0;
    // Word starts only serve the fillers.
    const FoldStatus status = foldLean(text, folded, at, reader.extras != nullptr && reader.extras->fillerCount != 0);
    if (status == FoldStatus::Ok && quick && readFoldedAlone(reader, folded, form, value)) {
        // Not in a row with other spellings: the texts of such a row that
        // need the fold are a few words spelled otherwise, not whole texts.
        if (!foldedFirst && reader.extras == nullptr) FoldedLast[row].store(true, std::memory_order_relaxed);
        return ReadResult{value, ReadError::None, 0, 0};
    }
    if (quick && !exactFirst && readExact(reader, text, form, value)) {
        FoldedLast[row].store(false, std::memory_order_relaxed);
        return ReadResult{value, ReadError::None, 0, 0};
    }
    if (status != FoldStatus::Ok) return foldFailure(status, at);
    return readFolded(row, text, folded, form, true, all);
}

}  // namespace

ReadResult read(const Language& language, std::string_view text) noexcept {
    return readIn(language, text, std::nullopt, true);
}

ReadResult read(const Language& language, std::string_view text, Form form) noexcept {
    return readIn(language, text, static_cast<std::size_t>(form) < FormCount ? form : Form::Standard, true);
}

namespace detail {

ReadResult readBySearch(const Language& language, std::string_view text) {
    return readIn(language, text, std::nullopt, false);
}

std::optional<std::int32_t> readAsWritten(const Language& language, std::string_view text) {
    std::int32_t value = 0;
    if (ours(language) && readExact(rowReader(static_cast<std::size_t>(language.row)), text, std::nullopt, value))
        return value;
    return std::nullopt;
}

}  // namespace detail

std::size_t readAll(std::string_view text, Reading* out, std::size_t capacity) noexcept {
    FoldedText folded;
    std::size_t at = 0;
    if (foldLean(text, folded, at, true) != FoldStatus::Ok || folded.size == 0) return 0;
    std::size_t count = 0;
    const LanguageList all = languages();
    for (const Language& language : all) {
        const ReadResult r = readFolded(static_cast<std::size_t>(language.row), text, folded, std::nullopt, false);
        if (r.error != ReadError::None) continue;
        if (count < capacity && out != nullptr) out[count] = Reading{&language, r.value};
        ++count;
    }
    return count;
}

namespace {

// Whether a folded word stands in any of a row's pieces: a number word out of
// place, or none of the row's at all.
bool isNumberWord(std::size_t row, std::string_view word) {
    const RowReader& reader = rowReader(row);
    for (std::size_t f = 0; f < reader.formCount; ++f) {
        const Utf8Pieces& pieces = reader.forms[f].pieces;
        for (std::size_t k = 0; k < pieces.count; ++k) {
            const Utf8PieceTable& table = pieces.tables[k];
            for (std::size_t i = 0; i < table.size(); ++i) {
                FoldedText folded;
                std::size_t at = 0;
                if (fold(table[static_cast<std::int64_t>(i)], folded, at) != FoldStatus::Ok) continue;
                if (folded.view().find(word) != std::string_view::npos) return true;
            }
        }
    }
    return false;
}

}  // namespace

void appendReadMessage(std::string& out, const Language& language, std::string_view text, const ReadResult& result) {
    const auto at = [&] {
        out += "at byte ";
        out += std::to_string(result.offset);
        out += ": ";
    };
    switch (result.error) {
    case ReadError::None:
        out += "'";
        out += text;
        out += "' is ";
        out += std::to_string(result.value);
        out += " in ";
        out += language.englishName;
        return;
    case ReadError::Empty:
        out += "no words to read";
        return;
    case ReadError::NotUtf8:
        at();
        out += "not UTF-8";
        return;
    case ReadError::TooLong:
        at();
        out += "longer than the words of any number";
        return;
    case ReadError::NotOurs:
        out += "not a language of languages()";
        return;
    case ReadError::Ambiguous: {
        Found found;
        readIn(language, text, std::nullopt, false, &found);
        for (std::int32_t i = 1; i < found.count; ++i)  // a few: in order
            for (std::int32_t k = i; k > 0 && found.values[k] < found.values[k - 1]; --k)
                std::swap(found.values[k], found.values[k - 1]);
        out += "'";
        out += text;
        out += "' are the ";
        out += language.englishName;
        out += " words of more than one number:";
        for (std::int32_t i = 0; i < found.count; ++i) {
            out += i == 0 ? " " : ", ";
            out += std::to_string(found.values[i]);
        }
        return;
    }
    case ReadError::NoFit:
        break;
    }
    at();
    const std::string_view word = text.substr(std::min(result.offset, text.size()), result.length);
    out += "'";
    out += word;
    out += "'";
    FoldedText folded;
    std::size_t where = 0;
    const bool known = ours(language) && fold(word, folded, where) == FoldStatus::Ok && folded.size != 0 &&
                       isNumberWord(static_cast<std::size_t>(language.row), folded.view());
    if (known) {
        out += " does not fit there in the ";
        out += language.englishName;
        out += " words of a number from 1 to 999999999";
    } else {
        const char initial = language.englishName[0];
        out += std::string_view("AEIOU").find(initial) != std::string_view::npos ? " is not an " : " is not a ";
        out += language.englishName;
        out += " number word";
    }
}

std::string readMessage(const Language& language, std::string_view text, const ReadResult& result) {
    std::string out;
    appendReadMessage(out, language, text, result);
    return out;
}

}  // namespace lirvano
