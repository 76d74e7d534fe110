// The Python module `lirvano`: Lirvano's number words over the public words
// library, <lirvano/words.h>.
//
// spell() and spell_range() are plain CPython functions (METH_FASTCALL) put
// into the pybind11 module: pybind11's general dispatcher costs about 75 ns a
// call, more than the words themselves, and spell() is called once per number.
// The rest is pybind11.
//
// The library is thread-safe and needs no Python: spell_range() lets other
// threads run while it writes words, a few KiB at a time, and takes the GIL
// back to make their strs. spell() keeps the GIL: one number's words take
// some 20 ns, less than handing the GIL over and taking it back.

#include <pybind11/pybind11.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <type_traits>

#include <lirvano/words.h>

#include "units_to_str.h"

namespace py = pybind11;

namespace {

using lirvano::python::unitsToStr;

// Made once at import and kept for the interpreter's life: the named tuple
// type lirvano.Language and its instance for each row, in row order (a tuple).
PyObject* LanguageType = nullptr;
PyObject* LanguageRows = nullptr;

// The str last given as a language name, and its language: a program spells
// many numbers in one language, mostly with the same str object. The strong
// reference keeps that object alive, so its identity stands for its text.
// Touched only with the GIL held.
PyObject* LastName = nullptr;
const lirvano::Language* LastLanguage = nullptr;

constexpr long long MinNumber = lirvano::minNumber;
constexpr long long MaxNumber = lirvano::maxNumber;

// A C++ exception must not cross into Python: it becomes MemoryError or
// RuntimeError. (The arguments are checked before the library sees them, so
// its own out_of_range and invalid_argument do not come here.)
void setErrorFromException() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "lirvano: unknown C++ exception");
    }
}

// --- Arguments ------------------------------------------------------------------

// A function's parameters: `positional` of them may be given by position, the
// rest only by keyword; the first `required` must be given.
struct Parameters {
    const char* function;
    const char* const* names;
    PyObject* const* interned;  // the names as interned str
    int count;
    int positional;
    int required;
};

// Puts the arguments of a METH_FASTCALL | METH_KEYWORDS call into values[]
// (borrowed; nullptr where not given), or raises TypeError as Python does.
bool readArguments(const Parameters& p, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, PyObject** values) {
    if (nargs > p.positional) {
        PyErr_Format(PyExc_TypeError, "%s() takes %d positional arguments but %zd were given", p.function, p.positional,
                     nargs);
        return false;
    }
    for (int i = 0; i < p.count; ++i) values[i] = i < nargs ? args[i] : nullptr;
    const Py_ssize_t keywords = kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames);
    for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        // A keyword written in the call is the interned name itself.
        int i = 0;
        while (i < p.count && key != p.interned[i]) ++i;
        if (i == p.count) {
            i = 0;
            while (i < p.count && PyUnicode_CompareWithASCIIString(key, p.names[i]) != 0) ++i;
        }
        if (i == p.count) {
            PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", p.function, key);
            return false;
        }
        if (values[i] != nullptr) {
            PyErr_Format(PyExc_TypeError, "%s() got multiple values for argument '%s'", p.function, p.names[i]);
            return false;
        }
        values[i] = args[nargs + k];
    }
    for (int i = 0; i < p.required; ++i) {
        if (values[i] == nullptr) {
            PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s' (pos %d)", p.function, p.names[i],
                         i + 1);
            return false;
        }
    }
    return true;
}

// A positive number with commas between its thousands: "1,000,000,000".
PyObject* withCommas(long long n) {
    char text[32];
    char* p = text + sizeof text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
        ++digits;
    } while (n > 0);
    return PyUnicode_FromStringAndSize(p, text + sizeof text - p);
}

// ValueError for an int outside [low, high]; a long one is shortened in the
// message (and one too long for str() at all is only described).
void raiseOutOfRange(const char* function, const char* name, PyObject* value, long long low, long long high,
                     const char* note) {
    py::object shown = py::reinterpret_steal<py::object>(PyObject_Repr(value));
    if (!shown) {
        PyErr_Clear();
        shown = py::reinterpret_steal<py::object>(PyUnicode_FromString("(a number too long to write out)"));
    } else if (PyUnicode_GET_LENGTH(shown.ptr()) > 24) {
        const Py_ssize_t length = PyUnicode_GET_LENGTH(shown.ptr());
        const Py_ssize_t digits = length - (PyUnicode_READ_CHAR(shown.ptr(), 0) == '-' ? 1 : 0);
        shown = py::reinterpret_steal<py::object>(PyUnicode_FromFormat("%.16U... (%zd digits)", shown.ptr(), digits));
    }
    py::object lowText = py::reinterpret_steal<py::object>(withCommas(low));
    py::object highText = py::reinterpret_steal<py::object>(withCommas(high));
    if (!shown || !lowText || !highText) return;  // MemoryError is set
    PyErr_Format(PyExc_ValueError, "%s(): %s %U is outside %U ... %U%s", function, name, shown.ptr(), lowText.ptr(),
                 highText.ptr(), note);
}

// The value of an int argument in [low, high], or false with TypeError (not
// an integer: float, str, None, bool) or ValueError (outside the range, also
// any int too large for 64 bits) raised. Int subclasses other than bool and
// objects with __index__ (numpy's integers) count as ints, as range() takes them.
bool readNumber(const char* function, const char* name, PyObject* value, long long low, long long high,
                const char* note, long long& out) {
    int overflow = 0;
    long long n = 0;
    py::object index;
    if (PyLong_CheckExact(value)) {
        n = PyLong_AsLongLongAndOverflow(value, &overflow);
    } else if (PyBool_Check(value) || !PyIndex_Check(value)) {
        PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be int, not %.200s", function, name,
                     Py_TYPE(value)->tp_name);
        return false;
    } else {
        index = py::reinterpret_steal<py::object>(PyNumber_Index(value));
        if (!index) return false;
        value = index.ptr();
        n = PyLong_AsLongLongAndOverflow(value, &overflow);
    }
    if (n == -1 && overflow == 0 && PyErr_Occurred()) return false;
    if (overflow != 0 || n < low || n > high) {
        raiseOutOfRange(function, name, value, low, high, note);
        return false;
    }
    out = n;
    return true;
}

// `stored` is True or False itself: a flag given some other value is more
// likely a mistake than a wish.
bool readForm(const char* function, PyObject* value, lirvano::Form& form) {
    if (value == nullptr || value == Py_False) {
        form = lirvano::Form::Unicode;
    } else if (value == Py_True) {
        form = lirvano::Form::Stored;
    } else {
        PyErr_Format(PyExc_TypeError, "%s() argument 'stored' must be bool, not %.200s", function,
                     Py_TYPE(value)->tp_name);
        return false;
    }
    return true;
}

void raiseUnknownLanguage(PyObject* name) {
    if (PyUnicode_GET_LENGTH(name) <= 60) {
        PyErr_Format(PyExc_LookupError, "unknown language %R: lirvano.languages() lists them all", name);
    } else {
        PyErr_Format(PyExc_LookupError,
                     "unknown language (a name of %zd characters): lirvano.languages() lists them all",
                     PyUnicode_GET_LENGTH(name));
    }
}

// The language a str names (whatever findLanguage takes), or nullptr with
// LookupError raised.
const lirvano::Language* languageNamed(PyObject* name) {
    if (name == LastName) return LastLanguage;
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(name, &size);
    if (utf8 == nullptr) {
        PyErr_Clear();  // a lone surrogate names no language
        raiseUnknownLanguage(name);
        return nullptr;
    }
    const lirvano::Language* language = lirvano::findLanguage(std::string_view(utf8, static_cast<std::size_t>(size)));
    if (language == nullptr) {
        raiseUnknownLanguage(name);
        return nullptr;
    }
    Py_INCREF(name);
    Py_XSETREF(LastName, name);
    LastLanguage = language;
    return language;
}

// The language of a `lang` argument: a str as find_language() takes it, or a
// Language (one equal to a row of languages(); it is a tuple, and one with
// the same fields is the same language). An int row is refused: a swapped
// number and row would otherwise spell the wrong thing without a word.
const lirvano::Language* readLanguage(const char* function, PyObject* value) {
    if (PyUnicode_Check(value)) return languageNamed(value);
    if (PyObject_TypeCheck(value, reinterpret_cast<PyTypeObject*>(LanguageType))) {
        if (PyTuple_GET_SIZE(value) == 4) {
            const long row = PyLong_Check(PyTuple_GET_ITEM(value, 3)) ? PyLong_AsLong(PyTuple_GET_ITEM(value, 3)) : -1;
            if (row == -1 && PyErr_Occurred()) PyErr_Clear();
            if (row >= 0 && row < PyTuple_GET_SIZE(LanguageRows)) {
                const int same = PyObject_RichCompareBool(value, PyTuple_GET_ITEM(LanguageRows, row), Py_EQ);
                if (same < 0) return nullptr;
                if (same == 1) return &lirvano::languages()[static_cast<std::size_t>(row)];
            }
        }
        PyErr_Format(PyExc_LookupError, "%R is not one of lirvano.languages()", value);
        return nullptr;
    }
    if (PyLong_Check(value) && !PyBool_Check(value)) {
        PyErr_Format(PyExc_TypeError,
                     "%s() argument 'lang' must be str or lirvano.Language, not int "
                     "(row %R is lirvano.languages()[%R], or the str '%R')",
                     function, value, value, value);
    } else {
        PyErr_Format(PyExc_TypeError, "%s() argument 'lang' must be str or lirvano.Language, not %.200s", function,
                     Py_TYPE(value)->tp_name);
    }
    return nullptr;
}

// --- Words to str -------------------------------------------------------------------

// The str of n's words.
inline PyObject* spellToStr(const lirvano::Language& language, std::int32_t n, lirvano::Form form) {
    char16_t units[lirvano::maxWordsBytes];
    const char16_t* const end = lirvano::writeWordsUtf16(units, units + lirvano::maxWordsBytes, language, n, form).ptr;
    return unitsToStr(units, static_cast<std::size_t>(end - units));
}

// The words of up to ChunkNumbers consecutive numbers, one after the other:
// number i's in [ends[i], ends[i + 1]) of `units` (UTF-16) or of `bytes`
// (UTF-8). 8 KiB hold some 20 of the longest words, 100 of the usual.
constexpr std::size_t ChunkUnits = 4096;
constexpr int ChunkNumbers = 256;
static_assert(ChunkUnits >= lirvano::maxWordsBytes, "a chunk holds the words of any number");
struct Chunk {
    bool utf16 = true;
    char16_t units[ChunkUnits];
    char bytes[ChunkUnits];
    std::uint16_t ends[ChunkNumbers + 1];
};

template <class Char>
auto writeIn(Char* first, Char* last, const lirvano::Language& language, std::int32_t n, lirvano::Form form) {
    if constexpr (std::is_same_v<Char, char>) {
        return lirvano::writeWords(first, last, language, n, form);
    } else {
        return lirvano::writeWordsUtf16(first, last, language, n, form);
    }
}

// Writes the words of first, first + 1, ... into chunk, in its encoding, while
// they fit, at most `wanted` numbers (at least one); returns how many. Needs
// no GIL.
template <class Char>
int fillChunk(Chunk& chunk, Char* words, const lirvano::Language& language, std::int32_t first, int wanted,
              lirvano::Form form) {
    Char* p = words;
    Char* const last = words + ChunkUnits;
    chunk.ends[0] = 0;
    int made = 0;
    while (made < wanted) {
        const auto written = writeIn(p, last, language, first + made, form);
        if (written.ec != std::errc()) break;  // full: this number starts the next chunk
        p = written.ptr;
        chunk.ends[++made] = static_cast<std::uint16_t>(p - words);
    }
    return made;
}

// The str of number n's words in a chunk of UTF-8: for ASCII, a copy; else
// the words are written again in UTF-16 (rarely: see spellRange).
PyObject* asciiOrUnitsToStr(const char* text, std::size_t size, const lirvano::Language& language, std::int32_t n,
                            lirvano::Form form, bool& ascii) {
    unsigned char all = 0;
    for (std::size_t i = 0; i < size; ++i) all |= static_cast<unsigned char>(text[i]);
    ascii = all < 0x80;
    if (!ascii) return spellToStr(language, n, form);
    PyObject* str = PyUnicode_New(static_cast<Py_ssize_t>(size), 0x7F);
    if (str != nullptr) std::memcpy(PyUnicode_1BYTE_DATA(str), text, size);
    return str;
}

// --- The functions ----------------------------------------------------------------

const char* const SpellNames[] = {"number", "lang", "stored"};
const char* const SpellRangeNames[] = {"lang", "start", "stop", "stored"};
PyObject* SpellInterned[3];
PyObject* SpellRangeInterned[4];

// Made at import, kept for the interpreter's life.
bool internNames(const char* const* names, PyObject** interned, int count) {
    for (int i = 0; i < count; ++i) {
        interned[i] = PyUnicode_InternFromString(names[i]);
        if (interned[i] == nullptr) return false;
    }
    return true;
}

PyObject* spell(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* values[3];
    if (!readArguments({"spell", SpellNames, SpellInterned, 3, 2, 2}, args, nargs, kwnames, values)) return nullptr;
    long long n = 0;
    if (!readNumber("spell", "number", values[0], MinNumber, MaxNumber, "", n)) return nullptr;
    const lirvano::Language* language = readLanguage("spell", values[1]);
    lirvano::Form form{};
    if (language == nullptr || !readForm("spell", values[2], form)) return nullptr;
    try {
        return spellToStr(*language, static_cast<std::int32_t>(n), form);
    } catch (...) {
        setErrorFromException();
        return nullptr;
    }
}

PyObject* spellRange(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* values[4];
    if (!readArguments({"spell_range", SpellRangeNames, SpellRangeInterned, 4, 3, 3}, args, nargs, kwnames, values))
        return nullptr;
    const lirvano::Language* language = readLanguage("spell_range", values[0]);
    if (language == nullptr) return nullptr;
    const char* const note = " (stop is excluded)";
    long long start = 0, stop = 0;
    if (!readNumber("spell_range", "start", values[1], MinNumber, MaxNumber + 1, note, start) ||
        !readNumber("spell_range", "stop", values[2], MinNumber, MaxNumber + 1, note, stop))
        return nullptr;
    lirvano::Form form{};
    if (!readForm("spell_range", values[3], form)) return nullptr;

    const Py_ssize_t count = stop > start ? static_cast<Py_ssize_t>(stop - start) : 0;
    py::object list = py::reinterpret_steal<py::object>(PyList_New(count));
    if (!list) return nullptr;
    // The words go from this chunk on the stack straight into their strs:
    // nothing is kept but the list. Where they are ASCII, they are written in
    // UTF-8 and copied, which costs less than UTF-16 narrowed to bytes; a word
    // that is not ASCII then costs a second writing, which only rows of mostly
    // ASCII repay. So the first chunk is written in UTF-16 and tells: from 7
    // ASCII words in 8 on, the next chunks are written in UTF-8 until one has
    // fewer than 3 in 4; otherwise UTF-16 to the end.
    Chunk chunk;
    bool counting = true;  // whether this chunk's ASCII words decide the next one's encoding
    try {
        for (Py_ssize_t done = 0; done < count;) {
            const int wanted = count - done < ChunkNumbers ? static_cast<int>(count - done) : ChunkNumbers;
            const auto first = static_cast<std::int32_t>(start + done);
            int made = 0;
            std::exception_ptr failure;
            Py_BEGIN_ALLOW_THREADS try {
                made = chunk.utf16 ? fillChunk(chunk, chunk.units, *language, first, wanted, form)
                                   : fillChunk(chunk, chunk.bytes, *language, first, wanted, form);
            } catch (...) {
                failure = std::current_exception();
            }
            Py_END_ALLOW_THREADS if (failure) std::rethrow_exception(failure);
            int asciiCount = 0;
            if (!counting) {  // UTF-16 to the end: the plain loop
                for (int i = 0; i < made; ++i) {
                    PyObject* text = unitsToStr(chunk.units + chunk.ends[i],
                                                static_cast<std::size_t>(chunk.ends[i + 1] - chunk.ends[i]));
                    if (text == nullptr) return nullptr;
                    PyList_SET_ITEM(list.ptr(), done + i, text);
                }
            }
            for (int i = 0; counting && i < made; ++i) {
                const auto size = static_cast<std::size_t>(chunk.ends[i + 1] - chunk.ends[i]);
                PyObject* text = nullptr;
                if (chunk.utf16) {
                    text = unitsToStr(chunk.units + chunk.ends[i], size);
                    if (text != nullptr) asciiCount += PyUnicode_IS_ASCII(text);
                } else {
                    bool ascii = false;
                    text = asciiOrUnitsToStr(chunk.bytes + chunk.ends[i], size, *language, first + i, form, ascii);
                    asciiCount += ascii;
                }
                if (text == nullptr) return nullptr;
                PyList_SET_ITEM(list.ptr(), done + i, text);
            }
            if (counting) {
                chunk.utf16 = chunk.utf16 ? asciiCount * 8 < made * 7 : asciiCount * 4 < made * 3;
                counting = !chunk.utf16;
            }
            done += made;
            // A long run can be interrupted with Ctrl+C.
            if (PyErr_CheckSignals() < 0) return nullptr;
        }
    } catch (...) {
        setErrorFromException();
        return nullptr;
    }
    return list.release().ptr();
}

PyObject* listLanguages(PyObject*, PyObject*) { return PySequence_List(LanguageRows); }

PyObject* findLanguage(PyObject*, PyObject* name) {
    if (!PyUnicode_Check(name)) {
        PyErr_Format(PyExc_TypeError, "find_language() argument must be str, not %.200s", Py_TYPE(name)->tp_name);
        return nullptr;
    }
    const lirvano::Language* language = languageNamed(name);
    if (language == nullptr) return nullptr;
    PyObject* row = PyTuple_GET_ITEM(LanguageRows, language->row);
    Py_INCREF(row);
    return row;
}

// The first lines of each docstring are its signature for inspect and help().
PyMethodDef Functions[] = {
    {"spell", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(spell)), METH_FASTCALL | METH_KEYWORDS,
     "spell($module, /, number, lang, *, stored=False)\n--\n\n"
     "The words of number in language lang, as a str.\n\n"
     "number: an int from 1 to 999,999,999 (lirvano.MIN ... lirvano.MAX); an int\n"
     "  subclass or an object with __index__ will do, but not a bool or a float.\n"
     "lang: a Language from languages(), or a str as find_language() takes it:\n"
     "  a code ('ru', 'ja-Latn'), an English name in any case ('russian'), the\n"
     "  chooser's caption ('русский') or the row in digits ('0'). Not an int row:\n"
     "  write languages()[row] or str(row).\n"
     "stored: False (default) for real Unicode letters without outer blanks;\n"
     "  True for the converter's own text, blanks kept, which for eight languages\n"
     "  is a transliteration that reads right only in Lirvano's script fonts.\n\n"
     "Raises ValueError for a number outside the range (also 2**64 or 10**100),\n"
     "TypeError for a non-int (1.0, True, None, '21') or a lang of another type,\n"
     "LookupError for a language name that names none.\n\n"
     ">>> lirvano.spell(21, 'ru')\n"
     "'двадцать один'"},
    {"spell_range", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(spellRange)),
     METH_FASTCALL | METH_KEYWORDS,
     "spell_range($module, /, lang, start, stop, *, stored=False)\n--\n\n"
     "The words of every number of range(start, stop) in language lang, as a\n"
     "list of str; the same as [spell(n, lang, stored=stored) for n in\n"
     "range(start, stop)], many times faster.\n\n"
     "start, stop: ints from 1 to 1,000,000,000 (stop is excluded, as in range);\n"
     "  the list is empty when stop <= start.\n"
     "lang, stored: as for spell().\n\n"
     "Raises as spell() does. The list is made right away and holds the whole\n"
     "range; Ctrl+C interrupts a long one.\n\n"
     ">>> lirvano.spell_range('en', 1, 4)\n"
     "['one', 'two', 'three']"},
    {"languages", listLanguages, METH_NOARGS,
     "languages($module, /)\n--\n\n"
     "Every language, in the order of Lirvano's language chooser, as a list of\n"
     "Language; languages()[i].row == i."},
    {"find_language", findLanguage, METH_O,
     "find_language($module, name, /)\n--\n\n"
     "The Language that name names: its code or English name (both in any\n"
     "case), its caption, or its row written in decimal ('0' ... '22').\n\n"
     "Raises LookupError when it names none, TypeError when name is not a str.\n\n"
     ">>> lirvano.find_language('Russian')\n"
     "Language(code='ru', english_name='Russian', caption='русский', row=0)"},
    {nullptr, nullptr, 0, nullptr}};

}  // namespace

PYBIND11_MODULE(lirvano, m) {
    m.doc() =
        "Whole numbers written out in words, in 23 languages: Lirvano's words\n"
        "library for Python.\n\n"
        ">>> import lirvano\n"
        ">>> lirvano.spell(21, 'ru')\n"
        "'двадцать один'\n"
        ">>> lirvano.spell_range('de', 20, 23)\n"
        "['zwanzig', 'einundzwanzig', 'zweiundzwanzig']\n\n"
        "spell(number, lang) spells one number, spell_range(lang, start, stop) a\n"
        "whole range at once; languages() lists the languages, find_language()\n"
        "looks one up. Every language spells the numbers MIN ... MAX (1 ...\n"
        "999,999,999). __version__ is the words library's version. Any function\n"
        "may be called from any thread.";

    py::object namedtuple = py::module_::import("collections").attr("namedtuple");
    py::object type =
        namedtuple("Language", py::make_tuple("code", "english_name", "caption", "row"), py::arg("module") = "lirvano");
    type.attr("__doc__") =
        "One language, as Lirvano's language chooser offers it (a named tuple).\n\n"
        "code: its BCP 47 tag ('ru', 'ja-Latn') or a private-use tag;\n"
        "english_name: 'Russian', 'Japanese (romaji)', 'German digit order', ...;\n"
        "caption: the chooser's caption ('русский', ...);\n"
        "row: its place in languages(), 0 ... 22.";
    type.attr("code").attr("__doc__") = "The BCP 47 tag ('ru', 'ja-Latn') or a private-use tag.";
    type.attr("english_name").attr("__doc__") = "The English name: 'Russian', 'Japanese (romaji)', ...";
    type.attr("caption").attr("__doc__") = "The caption in Lirvano's language chooser: 'русский', ...";
    type.attr("row").attr("__doc__") = "The place in languages(), from 0.";

    const lirvano::LanguageList all = lirvano::languages();
    py::tuple rows(all.size());
    for (const lirvano::Language& language : all) {
        rows[static_cast<std::size_t>(language.row)] =
            type(py::str(language.code), py::str(language.englishName), py::str(language.caption), language.row);
    }
    // Kept for the interpreter's life (never released: nothing may run their
    // destructors after Python has finished).
    LanguageType = type.inc_ref().ptr();
    LanguageRows = rows.inc_ref().ptr();

    if (!internNames(SpellNames, SpellInterned, 3) || !internNames(SpellRangeNames, SpellRangeInterned, 4) ||
        PyModule_AddFunctions(m.ptr(), Functions) < 0)
        throw py::error_already_set();
    m.attr("Language") = type;
    m.attr("MIN") = MinNumber;
    m.attr("MAX") = MaxNumber;
    m.attr("__version__") = lirvano::version();
    py::list names;
    for (const char* name : {"spell", "spell_range", "languages", "find_language", "Language", "MIN", "MAX"})
        names.append(name);
    m.attr("__all__") = names;
}
