// lirvano-words [OPTIONS] LANGUAGE [FROM [TO]]: prints "number<TAB>words" for
// each number from FROM to TO, or for each number read from standard input,
// in UTF-8. --help says more; docs/lirvano-words.1 says everything.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include <lirvano/words.h>

#include "line_reader.h"
#include "word_lines.h"

namespace {

using lirvano::tool::BadLine;
using lirvano::tool::BadLineReason;
using lirvano::tool::LineReader;
using lirvano::tool::NumberText;
using lirvano::tool::Output;
using lirvano::tool::quotedForMessage;
using lirvano::tool::WordsOptions;

constexpr int Success = 0;
constexpr int Failure = 1;  // a skipped input line, a failed read or write
constexpr int BadArguments = 2;
constexpr int BrokenPipe = 128 + 13;  // as if SIGPIPE had ended us

// The help; the chooser's rows are counted from the table, not written here.
std::string usage() {
    std::string text =
        "Usage: lirvano-words [OPTION]... LANGUAGE [FROM [TO]]\n"
        "  or:  lirvano-words --read [OPTION]... LANGUAGE|any [TEXT]...\n"
        "Write whole numbers out in words: one line \"NUMBER<TAB>WORDS\" for each number\n"
        "from FROM to TO (TO defaults to FROM), or, with LANGUAGE alone, for each number\n"
        "read from standard input, one a line.\n"
        "With --read, read words back: one line \"NUMBER<TAB>TEXT\" for TEXT (its\n"
        "arguments joined by blanks) or for each line of standard input, in any case,\n"
        "with or without accents, blanks or hyphens; LANGUAGE any gives a line\n"
        "\"NUMBER<TAB>CODE<TAB>TEXT\" for every language that reads it.\n"
        "\n"
        "LANGUAGE is a code (ru, en, ja-Latn, ...) or a locale name that starts with\n"
        "one (ru_RU.UTF-8, ja-Latn-JP, such as \"$LANG\"), an English name (Russian,\n"
        "Japanese (romaji)), a caption of the desktop program's language chooser\n"
        "(русский), all in any case, or the chooser's row, 0 to ";
    text += std::to_string(lirvano::languages().size() - 1);
    text +=
        "; --list shows them.\n"
        "FROM and TO are an optional sign and decimal digits, nothing else, not even\n"
        "blanks (7, +7, 007), 1 to 999999999. A line of standard input may have blanks\n"
        "around its number and end in CRLF, and the input may start with a UTF-8\n"
        "byte-order mark.\n"
        "\n"
        "  --standard    words as native readers write them, in real letters (default)\n"
        "  --classic     the desktop program's own words in real letters, without outer\n"
        "                blanks (what its window shows and copies); --unicode is its\n"
        "                old name\n"
        "  --stored      words exactly as the converter stores them, blanks kept; eight\n"
        "                languages are then in a private transliteration that reads\n"
        "                right only in the desktop program's script fonts\n"
        "  --read        read words back to numbers; --standard, --classic or --stored\n"
        "                then reads only the words of that form\n"
        "  --full-range  accept any signed 32-bit number (-2147483648 to 2147483647)\n"
        "                and give it to the converter as it is: outside 1 to 999999999\n"
        "                its words may be empty or ignore the digits above the millions\n"
        "  --list        list the languages: row, code, English name, caption (TABs)\n"
        "  --version     print the version\n"
        "  -h, --help    print this help\n"
        "  --            end the options (a negative FROM may also follow without it)\n"
        "Options may stand anywhere; of --standard, --classic and --stored the last one\n"
        "counts. --list and --version take no LANGUAGE, FROM or TO.\n"
        "\n"
        "Exit status: 0 if all went well; 1 if a line of standard input was skipped or a\n"
        "text could not be read (each gets a message) or reading or writing failed; 2\n"
        "for bad arguments.\n";
    return text;
}

// Everything goes to standard output through here, so every write is checked.
std::ptrdiff_t writeFd(void* context, const char* data, std::size_t size) {
    return ::write(*static_cast<const int*>(context), data, size);
}

int outputFd = STDOUT_FILENO;

// Ends a run whose output could not be written: a closed pipe quietly, as
// SIGPIPE would have (it is only seen when SIGPIPE is ignored); anything else
// with its reason.
int writeFailure(const Output& out) {
    if (out.error() == EPIPE) return BrokenPipe;
    std::fprintf(stderr, "lirvano-words: write error: %s\n", std::strerror(out.error()));
    return Failure;
}

int badArguments(const std::string& message, const char* hint = "try 'lirvano-words --help'") {
    std::fprintf(stderr, "lirvano-words: %s (%s)\n", message.c_str(), hint);
    return BadArguments;
}

// A number that stands where an option could: "-5" is a number, "-x" is not.
bool looksNegative(std::string_view arg) { return arg.size() >= 2 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9'; }

// An input line in a message, without the blanks around it (they are
// allowed anyway).
std::string quotedLine(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return quotedForMessage({});
    return quotedForMessage(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

// Keeps messages and output in order when both go to the same file or terminal.
struct InputContext {
    Output* out;
    bool flushBeforeMessage;
    bool fullRange;
    std::size_t maxLineBytes;
};

void reportBadLine(void* context, const BadLine& line) {
    auto& input = *static_cast<InputContext*>(context);
    if (input.flushBeforeMessage) input.out->flush();
    const auto number = static_cast<unsigned long long>(line.number);
    switch (line.reason) {
    case BadLineReason::Empty:
        std::fprintf(stderr, "lirvano-words: line %llu: no number\n", number);
        break;
    case BadLineReason::NotNumber:
        std::fprintf(stderr, "lirvano-words: line %llu: not a number: %s\n", number, quotedLine(line.text).c_str());
        break;
    case BadLineReason::OutOfRange:
        std::fprintf(stderr, "lirvano-words: line %llu: %s is outside %s\n", number, quotedLine(line.text).c_str(),
                     input.fullRange ? "-2147483648 to 2147483647" : "1 to 999999999");
        break;
    case BadLineReason::TooLong:
        std::fprintf(stderr, "lirvano-words: line %llu: too long (over %zu bytes)\n", number, input.maxLineBytes);
        break;
    }
}

// Standard input, with the output written out first whenever more input is
// awaited: whoever types a number, or a script that writes one and waits,
// gets its line at once. After a failed write the input ends.
struct StdinSource {
    Output* out;
};

std::ptrdiff_t readStdin(void* context, char* buffer, std::size_t size) {
    if (!static_cast<StdinSource*>(context)->out->flush()) return 0;
    return ::read(STDIN_FILENO, buffer, size);
}

bool sameFile(int a, int b) {
    struct stat first, second;
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// FROM or TO: a number in the range the options allow, else a message.
bool readOperand(const char* name, const char* arg, bool fullRange, std::int32_t& value, std::string& message,
                 const char*& hint) {
    const lirvano::tool::ParsedNumber parsed = lirvano::tool::parseNumberArgument(arg);
    if (parsed.kind == NumberText::Number &&
        (fullRange || (parsed.value >= lirvano::minNumber && parsed.value <= lirvano::maxNumber))) {
        value = parsed.value;
        return true;
    }
    if (parsed.kind != NumberText::Number && parsed.kind != NumberText::TooBig) {
        message = std::string(name) + " is not a number: " + quotedForMessage(arg);
    } else if (fullRange) {
        message =
            std::string(name) + " " + quotedForMessage(arg) + " is outside the 32-bit range -2147483648 to 2147483647";
    } else {
        message = std::string(name) + " " + quotedForMessage(arg) + " is outside 1 to 999999999";
        hint = "--full-range allows any 32-bit number";
    }
    return false;
}

// What --read reads with: one language or every one, in any form or one.
struct ReadOptions {
    const lirvano::Language* language;  // null: every language
    bool oneForm;
    lirvano::Form form;
};

// Writes the readings of one text, "NUMBER<TAB>TEXT" or, for every language,
// "NUMBER<TAB>CODE<TAB>TEXT" each; or puts why none reads it in message.
// False when a write failed.
bool printReading(Output& out, const ReadOptions& options, std::string_view text, bool& read, std::string& message) {
    const auto line = [&](std::int32_t value, const char* code) {
        constexpr std::size_t NumberBytes = 11;  // 999999999 and a TAB
        if (code == nullptr && text.size() + NumberBytes + 1 <= Output::lineBytes) {
            // The whole line in place: the buffer always has lineBytes of room.
            char* p = out.cursor();
            p = std::to_chars(p, p + NumberBytes, value).ptr;
            *p++ = '\t';
            std::memcpy(p, text.data(), text.size());
            p += text.size();
            *p++ = '\n';
            return out.endLine(p);
        }
        char number[16];
        const char* end = std::to_chars(number, number + sizeof number, value).ptr;
        return out.write(std::string_view(number, static_cast<std::size_t>(end - number))) && out.write("\t") &&
               (code == nullptr || (out.write(code) && out.write("\t"))) && out.write(text) && out.write("\n");
    };
    message.clear();
    if (options.language != nullptr) {
        const lirvano::ReadResult result = options.oneForm ? lirvano::read(*options.language, text, options.form)
                                                           : lirvano::read(*options.language, text);
        read = static_cast<bool>(result);
        if (read) return line(result.value, nullptr);
        lirvano::appendReadMessage(message, *options.language, text, result);
        return true;
    }
    lirvano::Reading readings[64];
    const std::size_t count = std::min(lirvano::readAll(text, readings, std::size(readings)), std::size(readings));
    read = count > 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (options.oneForm && !lirvano::read(*readings[i].language, text, options.form)) continue;
        if (!line(readings[i].value, readings[i].language->code)) return false;
    }
    if (!read) message = "no language reads it as the words of a number";
    return true;
}

// --read over standard input: a message with its line number for each line
// that none reads; the status then says so.
int readInput(Output& out, const ReadOptions& options) {
    StdinSource source{&out};
    LineReader input(readStdin, &source);
    const bool flushBeforeMessage = sameFile(STDOUT_FILENO, STDERR_FILENO);
    const bool lineBuffered = ::isatty(STDOUT_FILENO) == 1;
    std::uint64_t unread = 0;
    std::string message;
    lirvano::tool::Line line;
    while (input.next(line)) {
        std::string_view text = line.text;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        bool read = false;
        if (line.tooLong) {
            message = "too long (over " + std::to_string(input.maxLineBytes()) + " bytes)";
        } else if (!printReading(out, options, text, read, message)) {
            return writeFailure(out);
        }
        if (!read) {
            ++unread;
            if (flushBeforeMessage && !out.flush()) return writeFailure(out);
            std::fprintf(stderr, "lirvano-words: line %llu: %s\n", static_cast<unsigned long long>(line.number),
                         message.c_str());
        }
        if (lineBuffered && !out.flush()) return writeFailure(out);
    }
    if (!out.flush()) return writeFailure(out);
    if (input.readError() != 0) {
        std::fprintf(stderr, "lirvano-words: read error: %s\n", std::strerror(input.readError()));
        return Failure;
    }
    return unread == 0 ? Success : Failure;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool help = false, list = false, showVersion = false, fullRange = false, reading = false, formGiven = false;
    lirvano::Form form = lirvano::Form::Standard;
    std::string readText;  // --read's TEXT: its arguments joined by blanks
    const char* operands[3] = {};
    int operandCount = 0;
    const char* extraOperand = nullptr;  // said only when it matters
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && !looksNegative(arg)) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                help = true;
            } else if (arg == "--list") {
                list = true;
            } else if (arg == "--version") {
                showVersion = true;
            } else if (arg == "--standard") {
                form = lirvano::Form::Standard, formGiven = true;
            } else if (arg == "--classic" || arg == "--unicode") {
                form = lirvano::Form::Classic, formGiven = true;
            } else if (arg == "--stored") {
                form = lirvano::Form::Stored, formGiven = true;
            } else if (arg == "--read") {
                reading = true;
            } else if (arg == "--full-range") {
                fullRange = true;
            } else {
                return badArguments("unknown option " + quotedForMessage(arg));
            }
            continue;
        }
        if (operandCount >= 1 && reading) {
            if (operandCount++ > 1) readText += ' ';
            readText += arg;
        } else if (operandCount < 3) {
            operands[operandCount++] = argv[i];
        } else if (extraOperand == nullptr) {
            extraOperand = argv[i];
        }
    }

    Output out(writeFd, &outputFd);
    // --help whatever else is there; --list and --version print the same
    // whatever the operands say, so an operand is a mistake to point out.
    if (!help && (showVersion || list) && operandCount > 0)
        return badArguments(std::string(showVersion ? "--version" : "--list") +
                            " takes no arguments: " + quotedForMessage(operands[0]));
    if (help || showVersion || list) {
        std::string text;
        if (help) {
            text = usage();
        } else if (showVersion) {
            text = std::string("lirvano-words ") + lirvano::version() + '\n';
        } else {
            for (const lirvano::Language& language : lirvano::languages()) {
                text += std::to_string(language.row);
                ((((text += '\t') += language.code) += '\t') += language.englishName) += '\t';
                (text += language.caption) += '\n';
            }
        }
        return out.write(text) && out.flush() ? Success : writeFailure(out);
    }

    if (operandCount == 0) return badArguments("no LANGUAGE given");
    if (reading) {
        if (fullRange) return badArguments("--full-range does not go with --read");
        ReadOptions options{nullptr, formGiven, form};
        if (std::string_view(operands[0]) != "any") {
            options.language = lirvano::findLanguage(operands[0]);
            if (options.language == nullptr)
                return badArguments("unknown language " + quotedForMessage(operands[0]),
                                    "'lirvano-words --list' shows them all");
        }
        if (operandCount == 1) return readInput(out, options);
        bool read = false;
        std::string message;
        if (!printReading(out, options, readText, read, message) || !out.flush()) return writeFailure(out);
        if (read) return Success;
        std::fprintf(stderr, "lirvano-words: %s\n", message.c_str());
        return Failure;
    }
    if (extraOperand != nullptr) return badArguments("too many arguments: " + quotedForMessage(extraOperand));
    const lirvano::Language* language = lirvano::findLanguage(operands[0]);
    if (language == nullptr)
        return badArguments("unknown language " + quotedForMessage(operands[0]),
                            "'lirvano-words --list' shows them all");
    const WordsOptions options{language, form, fullRange};

    if (operandCount == 1) {
        StdinSource source{&out};
        LineReader input(readStdin, &source);
        InputContext context{&out, sameFile(STDOUT_FILENO, STDERR_FILENO), fullRange, input.maxLineBytes()};
        const lirvano::tool::InputResult result =
            printInput(input, out, options, ::isatty(STDOUT_FILENO) == 1, reportBadLine, &context);
        if (result.writeFailed) return writeFailure(out);
        if (result.readError != 0) {
            std::fprintf(stderr, "lirvano-words: read error: %s\n", std::strerror(result.readError));
            return Failure;
        }
        return result.badLines == 0 ? Success : Failure;
    }

    std::int32_t from = 0, to = 0;
    std::string message;
    const char* hint = "try 'lirvano-words --help'";
    if (!readOperand("FROM", operands[1], fullRange, from, message, hint)) return badArguments(message, hint);
    if (operandCount == 3) {
        if (!readOperand("TO", operands[2], fullRange, to, message, hint)) return badArguments(message, hint);
    } else {
        to = from;
    }
    if (from > to) return badArguments("FROM " + std::to_string(from) + " is greater than TO " + std::to_string(to));
    return printRange(out, options, from, to) ? Success : writeFailure(out);
}
