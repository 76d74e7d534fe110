// Spells a number in a language, as a program using the installed library
// would: consumer LANGUAGE NUMBER prints the words in the default form, then as
// stored, then the classic words written into a buffer, one a line, and how
// many UTF-16 units the default words take.
#include <lirvano/words.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: consumer LANGUAGE NUMBER\n", stderr);
        return 2;
    }
    const lirvano::Language* language = lirvano::findLanguage(argv[1]);
    if (language == nullptr) {
        std::fprintf(stderr, "no language %s\n", argv[1]);
        return 2;
    }
    try {
        const auto n = static_cast<std::int32_t>(std::strtol(argv[2], nullptr, 10));
        std::string lines = lirvano::spell(*language, n) + "\n[" + lirvano::spellStored(*language, n) + "]\n";
        char buffer[lirvano::maxWordsBytes];
        const lirvano::WordsResult written =
            lirvano::writeWords(buffer, buffer + sizeof buffer, *language, n, lirvano::Form::Classic);
        lines.append(buffer, written.ptr);
        char16_t units[lirvano::maxWordsBytes];
        const lirvano::Utf16WordsResult written16 =
            lirvano::writeWordsUtf16(units, units + lirvano::maxWordsBytes, *language, n);
        std::printf("%s\n%d UTF-16 units\n%s %s\n", lines.c_str(), static_cast<int>(written16.ptr - units),
                    language->englishName, lirvano::version());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
