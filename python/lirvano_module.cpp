// The Python module `lirvano`: Lirvano's number words over the public words
// library, <lirvano/words.h>.
//
// The functions are plain CPython functions (METH_FASTCALL) put into the
// pybind11 module: pybind11's general dispatcher costs about 75 ns a call,
// more than the words themselves, and spell() is called once per number. The
// rest is pybind11.
//
// The library is thread-safe and needs no Python: the bulk functions let other
// threads run while they write words, a few KiB at a time, and take the GIL
// back to make their strs. spell() keeps the GIL: one number's words take
// some 20 ns, less than handing the GIL over and taking it back.

#include <pybind11/pybind11.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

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

// Whether value is a bool of any kind: Python's, or numpy's scalar bool,
// which has __index__ (1 for True) but is no int. As an argument it is far
// more likely a mistake than a number.
bool isBool(PyObject* value) {
    if (PyBool_Check(value)) return true;
    const char* name = Py_TYPE(value)->tp_name;
    return std::strcmp(name, "numpy.bool_") == 0 || std::strcmp(name, "numpy.bool") == 0;
}

// The int that an integer argument stands for (new reference), or nullptr with
// TypeError raised: not an integer (float, str, None, a bool). Int subclasses
// other than bool and objects with __index__ (numpy's integers) count as ints,
// as range() takes them.
PyObject* asInt(const char* function, const char* name, PyObject* value) {
    if (PyLong_CheckExact(value)) {
        Py_INCREF(value);
        return value;
    }
    if (isBool(value) || !PyIndex_Check(value)) {
        PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be int, not %.200s", function, name,
                     Py_TYPE(value)->tp_name);
        return nullptr;
    }
    return PyNumber_Index(value);
}

// The value of an int argument in [low, high], or false with TypeError (see
// asInt) or ValueError (outside the range, also any int too large for 64
// bits) raised.
bool readNumber(const char* function, const char* name, PyObject* value, long long low, long long high,
                const char* note, long long& out) {
    int overflow = 0;
    long long n = 0;
    if (PyLong_CheckExact(value)) {  // the common case, without a reference taken
        n = PyLong_AsLongLongAndOverflow(value, &overflow);
        if (overflow == 0 && n >= low && n <= high) {
            out = n;
            return true;
        }
    }
    py::object integer = py::reinterpret_steal<py::object>(asInt(function, name, value));
    if (!integer) return false;
    n = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (n == -1 && overflow == 0 && PyErr_Occurred()) return false;
    if (overflow != 0 || n < low || n > high) {
        raiseOutOfRange(function, name, integer.ptr(), low, high, note);
        return false;
    }
    out = n;
    return true;
}

// --- Forms ----------------------------------------------------------------------

// The names of lirvano::Form in Python, as interned str (made at import).
struct FormName {
    const char* text;
    lirvano::Form form;
    PyObject* interned;
};
FormName FormNames[] = {{"standard", lirvano::Form::Standard, nullptr},
                        {"classic", lirvano::Form::Classic, nullptr},
                        {"stored", lirvano::Form::Stored, nullptr}};

// The form of the `form` and `stored` arguments (nullptr where not given).
// form is one of FormNames; stored, the older way to ask for the stored form,
// is True or False itself (any other value is more likely a mistake than a
// wish). Both may be given when they agree; stored=False alone is the default.
bool readForm(const char* function, PyObject* formValue, PyObject* storedValue, lirvano::Form& form) {
    if (storedValue != nullptr && storedValue != Py_True && storedValue != Py_False) {
        PyErr_Format(PyExc_TypeError, "%s() argument 'stored' must be bool, not %.200s", function,
                     Py_TYPE(storedValue)->tp_name);
        return false;
    }
    if (formValue == nullptr) {
        form = storedValue == Py_True ? lirvano::Form::Stored : lirvano::Form::Standard;
        return true;
    }
    const FormName* found = nullptr;
    for (const FormName& name : FormNames) {
        if (formValue == name.interned) found = &name;
    }
    if (found == nullptr && PyUnicode_Check(formValue)) {
        for (const FormName& name : FormNames) {
            if (PyUnicode_CompareWithASCIIString(formValue, name.text) == 0) found = &name;
        }
    }
    if (found == nullptr) {
        if (PyUnicode_Check(formValue)) {
            PyErr_Format(PyExc_ValueError, "%s() argument 'form' must be 'standard', 'classic' or 'stored', not %.60R",
                         function, formValue);
        } else {
            PyErr_Format(PyExc_TypeError, "%s() argument 'form' must be str, not %.200s", function,
                         Py_TYPE(formValue)->tp_name);
        }
        return false;
    }
    if (storedValue != nullptr && (storedValue == Py_True) != (found->form == lirvano::Form::Stored)) {
        PyErr_Format(PyExc_ValueError,
                     "%s(): form=%R and stored=%R contradict each other (stored=True is form='stored')", function,
                     formValue, storedValue);
        return false;
    }
    form = found->form;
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

// The words of up to ChunkNumbers numbers, one after the other: number i's in
// [ends[i], ends[i + 1]) of `units` (UTF-16) or of `bytes` (UTF-8). 8 KiB hold
// some 20 of the longest words, 100 of the usual.
constexpr std::size_t ChunkUnits = 4096;
constexpr int ChunkNumbers = 256;
static_assert(ChunkUnits >= lirvano::maxWordsBytes, "a chunk holds the words of any number");
struct Chunk {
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

// Writes the words of numbers[0], numbers[1], ... into chunk, in its
// encoding, while they fit, at most `wanted` numbers (at least one); returns
// how many. Needs no GIL.
template <class Char>
int fillChunk(Chunk& chunk, Char* words, const lirvano::Language& language, const std::int32_t* numbers, int wanted,
              lirvano::Form form) {
    Char* p = words;
    Char* const last = words + ChunkUnits;
    chunk.ends[0] = 0;
    int made = 0;
    while (made < wanted) {
        const auto written = writeIn(p, last, language, numbers[made], form);
        if (written.ec != std::errc()) break;  // full: this number starts the next chunk
        p = written.ptr;
        chunk.ends[++made] = static_cast<std::uint16_t>(p - words);
    }
    return made;
}

// The str of number n's words in a chunk of UTF-8: for ASCII, a copy; else
// the words are written again in UTF-16 (rarely: see Speller).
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

// Makes the strs of many numbers in one language and form, chunk by chunk:
// the bulk functions' one loop. The words go from the chunk straight into
// their strs; nothing else is kept. Where they are ASCII, they are written in
// UTF-8 and copied, which costs less than UTF-16 narrowed to bytes; a word
// that is not ASCII then costs a second writing, which only rows of mostly
// ASCII repay. So the first chunk is written in UTF-16 and tells: from 7
// ASCII words in 8 on, the next chunks are written in UTF-8 until one has
// fewer than 3 in 4; otherwise UTF-16 to the end. A Speller lives as long as
// its run (an iterator keeps one), so the choice holds across calls.
class Speller {
public:
    Speller(const lirvano::Language& language, lirvano::Form form) : language_(&language), form_(form) {}

    // Puts the strs of numbers[0, count) into out[0, count) as new
    // references. On failure (an exception set), the strs made so far are in
    // out and the rest of it is untouched. Called with the GIL held; lets it
    // go while each chunk's words are written.
    bool spell(const std::int32_t* numbers, Py_ssize_t count, PyObject** out) {
        try {
            for (Py_ssize_t done = 0; done < count;) {
                const int wanted = count - done < ChunkNumbers ? static_cast<int>(count - done) : ChunkNumbers;
                const std::int32_t* const first = numbers + done;
                int made = 0;
                std::exception_ptr failure;
                Py_BEGIN_ALLOW_THREADS try {
                    made = utf16_ ? fillChunk(chunk_, chunk_.units, *language_, first, wanted, form_)
                                  : fillChunk(chunk_, chunk_.bytes, *language_, first, wanted, form_);
                } catch (...) {
                    failure = std::current_exception();
                }
                Py_END_ALLOW_THREADS if (failure) std::rethrow_exception(failure);
                if (!makeStrs(first, made, out + done)) return false;
                done += made;
                // A long run can be interrupted with Ctrl+C.
                if (PyErr_CheckSignals() < 0) return false;
            }
        } catch (...) {
            setErrorFromException();
            return false;
        }
        return true;
    }

private:
    bool makeStrs(const std::int32_t* numbers, int made, PyObject** out) {
        const std::uint16_t* const ends = chunk_.ends;
        if (!counting_) {  // UTF-16 to the end: the plain loop
            for (int i = 0; i < made; ++i) {
                out[i] = unitsToStr(chunk_.units + ends[i], static_cast<std::size_t>(ends[i + 1] - ends[i]));
                if (out[i] == nullptr) return false;
            }
            return true;
        }
        int asciiCount = 0;
        for (int i = 0; i < made; ++i) {
            const auto size = static_cast<std::size_t>(ends[i + 1] - ends[i]);
            PyObject* text = nullptr;
            if (utf16_) {
                text = unitsToStr(chunk_.units + ends[i], size);
                if (text != nullptr) asciiCount += PyUnicode_IS_ASCII(text);
            } else {
                bool ascii = false;
                text = asciiOrUnitsToStr(chunk_.bytes + ends[i], size, *language_, numbers[i], form_, ascii);
                asciiCount += ascii;
            }
            if (text == nullptr) return false;
            out[i] = text;
        }
        utf16_ = utf16_ ? asciiCount * 8 < made * 7 : asciiCount * 4 < made * 3;
        counting_ = !utf16_;
        return true;
    }

    const lirvano::Language* language_;
    lirvano::Form form_;
    bool utf16_ = true;
    bool counting_ = true;  // whether this chunk's ASCII words decide the next one's encoding
    Chunk chunk_;
};

// start, start + 1, ... into numbers[0, count).
inline void countFrom(std::int32_t start, int count, std::int32_t* numbers) {
    for (int i = 0; i < count; ++i) numbers[i] = start + i;
}

// --- Arguments of the bulk functions ------------------------------------------------

// The numbers of range(start, stop) that a bulk function spells: [first, first
// + count). An empty range is empty whatever its bounds, as range() has it;
// otherwise every number in it must be one that the languages spell.
struct NumberRange {
    long long first = 0;
    Py_ssize_t count = 0;
};

// An int argument's value, clamped to the long long range (beyond it the
// exact value does not matter: such a range is empty or refused), and the int
// itself for a message.
bool readBound(const char* function, const char* name, PyObject* value, long long& out, py::object& integer) {
    integer = py::reinterpret_steal<py::object>(asInt(function, name, value));
    if (!integer) return false;
    int overflow = 0;
    out = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
    if (out == -1 && overflow == 0 && PyErr_Occurred()) return false;
    if (overflow != 0) out = overflow > 0 ? LLONG_MAX : LLONG_MIN;
    return true;
}

bool readRange(const char* function, PyObject* startValue, PyObject* stopValue, NumberRange& range) {
    long long start = 0, stop = 0;
    py::object startInt, stopInt;
    if (!readBound(function, "start", startValue, start, startInt) ||
        !readBound(function, "stop", stopValue, stop, stopInt))
        return false;
    if (stop <= start) return true;  // empty
    if (start < MinNumber || start > MaxNumber) {
        raiseOutOfRange(function, "start", startInt.ptr(), MinNumber, MaxNumber, "");
        return false;
    }
    if (stop > MaxNumber + 1) {
        raiseOutOfRange(function, "stop", stopInt.ptr(), MinNumber + 1, MaxNumber + 1, " (stop is excluded)");
        return false;
    }
    range.first = start;
    range.count = static_cast<Py_ssize_t>(stop - start);
    return true;
}

// The integers of a buffer (a numpy array, array.array, bytes, memoryview):
// one-dimensional, of a signed or unsigned integer type of 1, 2, 4 or 8
// bytes in either byte order. Floats, bools and chars are refused, as the
// same values one by one would be.
struct IntegerBuffer {
    bool isSigned = false;
    bool swapped = false;  // stored in the other byte order than this machine's
};

bool readBufferFormat(const char* function, const Py_buffer& view, IntegerBuffer& buffer) {
    const char* format = view.format != nullptr ? view.format : "B";
    char order = '@';
    if (std::strchr("@=<>!", *format) != nullptr) order = *format++;
    const bool formatIsInteger = format[0] != '\0' && format[1] == '\0' && std::strchr("bBhHiIlLqQnN", format[0]);
    if (!formatIsInteger || (view.itemsize != 1 && view.itemsize != 2 && view.itemsize != 4 && view.itemsize != 8)) {
        const char* kind = format[0] == '?'                                                          ? "bool"
                           : format[0] != '\0' && std::strchr("efd", format[0]) && format[1] == '\0' ? "float"
                                                                                                     : "other";
        PyErr_Format(PyExc_TypeError, "%s() argument 'numbers' must hold integers, not %s (buffer format '%s')",
                     function, kind, view.format != nullptr ? view.format : "B");
        return false;
    }
    if (view.ndim != 1) {
        PyErr_Format(PyExc_ValueError, "%s() argument 'numbers' must be one-dimensional, not of %d dimensions",
                     function, view.ndim);
        return false;
    }
    buffer.isSigned = std::islower(static_cast<unsigned char>(format[0])) != 0;
    const bool bigEndian = order == '>' || order == '!' || ((order == '@' || order == '=') && PY_BIG_ENDIAN);
    buffer.swapped = view.itemsize > 1 && bigEndian != static_cast<bool>(PY_BIG_ENDIAN);
    return true;
}

// Item i of a buffer that readBufferFormat accepted, as a 64-bit value, for an
// item type T of its size and signedness; `overflow` when an unsigned one
// does not fit.
template <class T>
long long bufferItem(const Py_buffer& view, bool swapped, Py_ssize_t i, bool& overflow) {
    const Py_ssize_t stride = view.strides != nullptr ? view.strides[0] : view.itemsize;
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, static_cast<const char*>(view.buf) + i * stride, sizeof(T));
    if (swapped) std::reverse(bytes, bytes + sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    overflow =
        std::is_unsigned_v<T> && static_cast<unsigned long long>(value) > static_cast<unsigned long long>(LLONG_MAX);
    return static_cast<long long>(value);
}

// Checks every item of a buffer of T and puts it into out.
template <class T>
bool readBufferItems(const char* function, const Py_buffer& view, bool swapped, std::vector<std::int32_t>& out) {
    const Py_ssize_t count = view.shape[0];
    out.resize(static_cast<std::size_t>(count));
    for (Py_ssize_t i = 0; i < count; ++i) {
        bool overflow = false;
        const long long n = bufferItem<T>(view, swapped, i, overflow);
        if (overflow || n < MinNumber || n > MaxNumber) {
            py::object value = py::reinterpret_steal<py::object>(
                overflow ? PyLong_FromUnsignedLongLong(static_cast<unsigned long long>(n)) : PyLong_FromLongLong(n));
            if (!value) return false;
            char name[40];
            std::snprintf(name, sizeof name, "numbers[%zd]", i);
            raiseOutOfRange(function, name, value.ptr(), MinNumber, MaxNumber, "");
            return false;
        }
        out[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(n);
    }
    return true;
}

bool readBuffer(const char* function, const Py_buffer& view, const IntegerBuffer& buffer,
                std::vector<std::int32_t>& out) {
    const bool s = buffer.swapped;
    switch (view.itemsize) {
    case 1:
        return buffer.isSigned ? readBufferItems<std::int8_t>(function, view, s, out)
                               : readBufferItems<std::uint8_t>(function, view, s, out);
    case 2:
        return buffer.isSigned ? readBufferItems<std::int16_t>(function, view, s, out)
                               : readBufferItems<std::uint16_t>(function, view, s, out);
    case 4:
        return buffer.isSigned ? readBufferItems<std::int32_t>(function, view, s, out)
                               : readBufferItems<std::uint32_t>(function, view, s, out);
    default:
        return buffer.isSigned ? readBufferItems<std::int64_t>(function, view, s, out)
                               : readBufferItems<std::uint64_t>(function, view, s, out);
    }
}

// The numbers of `numbers` (a buffer of integers, or any iterable of ints),
// each checked, into out.
bool readNumbers(const char* function, PyObject* numbers, std::vector<std::int32_t>& out) {
    char name[40];
    if (PyObject_CheckBuffer(numbers) && !PyUnicode_Check(numbers)) {
        Py_buffer view;
        if (PyObject_GetBuffer(numbers, &view, PyBUF_RECORDS_RO) < 0) return false;
        std::unique_ptr<Py_buffer, void (*)(Py_buffer*)> release(&view, PyBuffer_Release);
        IntegerBuffer buffer;
        return readBufferFormat(function, view, buffer) && readBuffer(function, view, buffer, out);
    }
    if (PyUnicode_Check(numbers)) {  // iterable, but of strs
        PyErr_Format(PyExc_TypeError, "%s() argument 'numbers' must be an iterable of ints, not str", function);
        return false;
    }
    char message[300];
    std::snprintf(message, sizeof message,
                  "%s() argument 'numbers' must be an iterable of ints or a buffer of integers, not %.200s", function,
                  Py_TYPE(numbers)->tp_name);
    py::object sequence = py::reinterpret_steal<py::object>(PySequence_Fast(numbers, message));
    if (!sequence) return false;
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(sequence.ptr());
    PyObject** items = PySequence_Fast_ITEMS(sequence.ptr());
    out.resize(static_cast<std::size_t>(count));
    for (Py_ssize_t i = 0; i < count; ++i) {
        long long n = 0;
        int overflow = 0;
        if (PyLong_CheckExact(items[i])) n = PyLong_AsLongLongAndOverflow(items[i], &overflow);
        if (!PyLong_CheckExact(items[i]) || overflow != 0 || n < MinNumber || n > MaxNumber) {
            std::snprintf(name, sizeof name, "numbers[%zd]", i);
            if (!readNumber(function, name, items[i], MinNumber, MaxNumber, "", n)) return false;
        }
        out[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(n);
    }
    return true;
}

// --- The functions ----------------------------------------------------------------

const char* const SpellNames[] = {"number", "lang", "form", "stored"};
// Numbers first, then the language, as spell() has them; the older order of
// spell_range, (lang, start, stop), is still taken by position.
const char* const RangeNames[] = {"start", "stop", "lang", "form", "stored"};
const char* const OldRangeNames[] = {"lang", "start", "stop", "form", "stored"};
const char* const ManyNames[] = {"numbers", "lang", "form", "stored"};
PyObject* SpellInterned[4];
PyObject* RangeInterned[5];
PyObject* OldRangeInterned[5];
PyObject* ManyInterned[4];

// Made at import, kept for the interpreter's life.
bool internNames(const char* const* names, PyObject** interned, int count) {
    for (int i = 0; i < count; ++i) {
        interned[i] = PyUnicode_InternFromString(names[i]);
        if (interned[i] == nullptr) return false;
    }
    return true;
}

PyObject* spell(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* values[4];
    if (!readArguments({"spell", SpellNames, SpellInterned, 4, 2, 2}, args, nargs, kwnames, values)) return nullptr;
    long long n = 0;
    if (!readNumber("spell", "number", values[0], MinNumber, MaxNumber, "", n)) return nullptr;
    const lirvano::Language* language = readLanguage("spell", values[1]);
    lirvano::Form form{};
    if (language == nullptr || !readForm("spell", values[2], values[3], form)) return nullptr;
    try {
        return spellToStr(*language, static_cast<std::int32_t>(n), form);
    } catch (...) {
        setErrorFromException();
        return nullptr;
    }
}

bool isLanguageArgument(PyObject* value) {
    return PyUnicode_Check(value) || PyObject_TypeCheck(value, reinterpret_cast<PyTypeObject*>(LanguageType));
}

// The arguments of spell_range and iter_spell_range: values[] in RangeNames'
// order. A str or Language first is the older order, (lang, start, stop): it
// is read so, with a DeprecationWarning.
bool readRangeArguments(const char* function, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                        PyObject** values) {
    if (nargs == 0 || !isLanguageArgument(args[0]))
        return readArguments({function, RangeNames, RangeInterned, 5, 3, 3}, args, nargs, kwnames, values);
    PyObject* old[5];
    if (!readArguments({function, OldRangeNames, OldRangeInterned, 5, 3, 3}, args, nargs, kwnames, old)) return false;
    if (PyErr_WarnFormat(PyExc_DeprecationWarning, 2,
                         "%s(lang, start, stop) is the older order: write %s(start, stop, lang), the numbers first "
                         "as in spell()",
                         function, function) < 0)
        return false;
    PyObject* const reordered[5] = {old[1], old[2], old[0], old[3], old[4]};
    std::copy(reordered, reordered + 5, values);
    return true;
}

PyObject* spellRange(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const char* const function = "spell_range";
    PyObject* values[5];
    if (!readRangeArguments(function, args, nargs, kwnames, values)) return nullptr;
    NumberRange range;
    if (!readRange(function, values[0], values[1], range)) return nullptr;
    const lirvano::Language* language = readLanguage(function, values[2]);
    lirvano::Form form{};
    if (language == nullptr || !readForm(function, values[3], values[4], form)) return nullptr;

    py::object list = py::reinterpret_steal<py::object>(PyList_New(range.count));
    if (!list) return nullptr;
    PyObject** items = reinterpret_cast<PyListObject*>(list.ptr())->ob_item;
    Speller speller(*language, form);
    std::int32_t numbers[ChunkNumbers];
    for (Py_ssize_t done = 0; done < range.count;) {
        const int count = range.count - done < ChunkNumbers ? static_cast<int>(range.count - done) : ChunkNumbers;
        countFrom(static_cast<std::int32_t>(range.first + done), count, numbers);
        if (!speller.spell(numbers, count, items + done)) return nullptr;
        done += count;
    }
    return list.release().ptr();
}

PyObject* spellMany(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const char* const function = "spell_many";
    PyObject* values[4];
    if (!readArguments({function, ManyNames, ManyInterned, 4, 2, 2}, args, nargs, kwnames, values)) return nullptr;
    const lirvano::Language* language = readLanguage(function, values[1]);
    lirvano::Form form{};
    if (language == nullptr || !readForm(function, values[2], values[3], form)) return nullptr;
    try {
        // Every number is read and checked before any words are written:
        // 4 bytes a number, little beside the strs.
        std::vector<std::int32_t> numbers;
        if (!readNumbers(function, values[0], numbers)) return nullptr;
        const auto count = static_cast<Py_ssize_t>(numbers.size());
        py::object list = py::reinterpret_steal<py::object>(PyList_New(count));
        if (!list) return nullptr;
        Speller speller(*language, form);
        if (!speller.spell(numbers.data(), count, reinterpret_cast<PyListObject*>(list.ptr())->ob_item)) return nullptr;
        return list.release().ptr();
    } catch (...) {
        setErrorFromException();
        return nullptr;
    }
}

// --- iter_spell_range's iterator ----------------------------------------------------

// Hands out the strs of a range a chunk at a time: ChunkNumbers strs made at
// once, as spell_range makes them, then given one by one. So it holds a
// chunk's words at most, whatever the length of the range.
struct RangeIterator {
    PyObject_HEAD long long next;  // the first number not yet made
    long long stop;
    int ready;  // strs[given, ready) are made and not yet handed out
    int given;
    bool busy;  // making strs, the GIL let go: another thread must not come in
    Speller* speller;
    PyObject* strs[ChunkNumbers];
};
PyObject* RangeIteratorType = nullptr;

void rangeIteratorDealloc(PyObject* self) {
    auto* it = reinterpret_cast<RangeIterator*>(self);
    for (int i = it->given; i < it->ready; ++i) Py_DECREF(it->strs[i]);
    delete it->speller;
    PyTypeObject* type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);
}

PyObject* rangeIteratorNext(PyObject* self) {
    auto* it = reinterpret_cast<RangeIterator*>(self);
    if (it->busy) {
        PyErr_SetString(PyExc_RuntimeError, "iter_spell_range() iterator already running in another thread");
        return nullptr;
    }
    if (it->given < it->ready) return it->strs[it->given++];
    if (it->next >= it->stop) return nullptr;  // exhausted, without an exception: StopIteration
    const int count = it->stop - it->next < ChunkNumbers ? static_cast<int>(it->stop - it->next) : ChunkNumbers;
    std::int32_t numbers[ChunkNumbers];
    countFrom(static_cast<std::int32_t>(it->next), count, numbers);
    std::fill(it->strs, it->strs + count, nullptr);
    it->busy = true;
    const bool made = it->speller->spell(numbers, count, it->strs);
    it->busy = false;
    if (!made) {
        for (int i = 0; i < count; ++i) Py_XDECREF(it->strs[i]);
        it->given = it->ready = 0;
        return nullptr;
    }
    it->next += count;
    it->ready = count;
    it->given = 1;
    return it->strs[0];
}

PyObject* rangeIteratorLengthHint(PyObject* self, PyObject*) {
    auto* it = reinterpret_cast<RangeIterator*>(self);
    return PyLong_FromLongLong(it->stop - it->next + (it->ready - it->given));
}

PyMethodDef RangeIteratorMethods[] = {
    {"__length_hint__", rangeIteratorLengthHint, METH_NOARGS, "How many words are still to come."},
    {nullptr, nullptr, 0, nullptr}};

PyType_Slot RangeIteratorSlots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(rangeIteratorDealloc)},
    {Py_tp_iter, reinterpret_cast<void*>(PyObject_SelfIter)},
    {Py_tp_iternext, reinterpret_cast<void*>(rangeIteratorNext)},
    {Py_tp_methods, RangeIteratorMethods},
    {Py_tp_doc, const_cast<char*>("The words of a range, as iter_spell_range() gives them, one by one.")},
    {0, nullptr}};

PyType_Spec RangeIteratorSpec = {"lirvano.spell_range_iterator", sizeof(RangeIterator), 0,
                                 Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, RangeIteratorSlots};

PyObject* iterSpellRange(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    const char* const function = "iter_spell_range";
    PyObject* values[5];
    if (!readArguments({function, RangeNames, RangeInterned, 5, 3, 3}, args, nargs, kwnames, values)) return nullptr;
    NumberRange range;
    if (!readRange(function, values[0], values[1], range)) return nullptr;
    const lirvano::Language* language = readLanguage(function, values[2]);
    lirvano::Form form{};
    if (language == nullptr || !readForm(function, values[3], values[4], form)) return nullptr;
    auto* type = reinterpret_cast<PyTypeObject*>(RangeIteratorType);
    auto* it = reinterpret_cast<RangeIterator*>(type->tp_alloc(type, 0));
    if (it == nullptr) return nullptr;
    it->next = range.first;
    it->stop = range.first + range.count;
    it->ready = it->given = 0;
    it->busy = false;
    it->speller = new (std::nothrow) Speller(*language, form);
    if (it->speller == nullptr) {
        Py_DECREF(it);
        return PyErr_NoMemory();
    }
    return reinterpret_cast<PyObject*>(it);
}

const char* const ReadNames[] = {"text", "lang", "form"};
const char* const ReadAnyNames[] = {"text", "form"};
PyObject* ReadInterned[3];
PyObject* ReadAnyInterned[2];

// The UTF-8 of a str argument (kept by the str itself), or nullptr with
// TypeError.
const char* textArgument(const char* function, PyObject* text, Py_ssize_t& size) {
    if (!PyUnicode_Check(text)) {
        PyErr_Format(PyExc_TypeError, "%s() argument 'text' must be str, not %.200s", function, Py_TYPE(text)->tp_name);
        return nullptr;
    }
    return PyUnicode_AsUTF8AndSize(text, &size);
}

// Reading in one form when form is given, else in any.
bool readOptionalForm(const char* function, PyObject* formValue, bool& oneForm, lirvano::Form& form) {
    oneForm = formValue != nullptr && formValue != Py_None;
    return !oneForm || readForm(function, formValue, nullptr, form);
}

PyObject* readWords(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* values[3];
    if (!readArguments({"read", ReadNames, ReadInterned, 3, 2, 2}, args, nargs, kwnames, values)) return nullptr;
    Py_ssize_t size = 0;
    const char* text = textArgument("read", values[0], size);
    if (text == nullptr) return nullptr;
    const lirvano::Language* language = readLanguage("read", values[1]);
    bool oneForm = false;
    lirvano::Form form{};
    if (language == nullptr || !readOptionalForm("read", values[2], oneForm, form)) return nullptr;
    const std::string_view words(text, static_cast<std::size_t>(size));
    const lirvano::ReadResult result =
        oneForm ? lirvano::read(*language, words, form) : lirvano::read(*language, words);
    if (result) return PyLong_FromLong(result.value);
    // Python counts characters, not bytes: the message says where in its terms.
    std::string message = lirvano::readMessage(*language, words, result);
    constexpr std::string_view AtByte = "at byte ";
    const std::size_t colon = message.find(':');
    if (message.compare(0, AtByte.size(), AtByte) == 0 && colon != std::string::npos) {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < result.offset && i < words.size(); ++i)
            characters += (static_cast<unsigned char>(words[i]) & 0xC0) != 0x80;
        message.replace(0, colon, "at character " + std::to_string(characters));
    }
    PyErr_SetString(PyExc_ValueError, message.c_str());
    return nullptr;
}

PyObject* readAny(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
    PyObject* values[2];
    if (!readArguments({"read_any", ReadAnyNames, ReadAnyInterned, 2, 1, 1}, args, nargs, kwnames, values))
        return nullptr;
    Py_ssize_t size = 0;
    const char* text = textArgument("read_any", values[0], size);
    bool oneForm = false;
    lirvano::Form form{};
    if (text == nullptr || !readOptionalForm("read_any", values[1], oneForm, form)) return nullptr;
    const std::string_view words(text, static_cast<std::size_t>(size));
    lirvano::Reading readings[64];
    const std::size_t count = std::min(lirvano::readAll(words, readings, std::size(readings)), std::size(readings));
    PyObject* list = PyList_New(0);
    for (std::size_t i = 0; list != nullptr && i < count; ++i) {
        if (oneForm && !lirvano::read(*readings[i].language, words, form)) continue;
        PyObject* pair = Py_BuildValue("(Oi)", PyTuple_GET_ITEM(LanguageRows, readings[i].language->row),
                                       static_cast<int>(readings[i].value));
        if (pair == nullptr || PyList_Append(list, pair) < 0) Py_CLEAR(list);
        Py_XDECREF(pair);
    }
    return list;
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
// Every example runs as written (the module's tests run them).
#define LIRVANO_FORM_DOC                                                         \
    "form: 'standard' (default) for the words as native readers write them;\n"   \
    "  'classic' for Lirvano's own words in real letters, as its window shows\n" \
    "  them, without outer blanks (until a language has standard words of its\n" \
    "  own, its standard words are these); 'stored' for the converter's own\n"   \
    "  text, blanks kept, which for eight languages is a transliteration that\n" \
    "  reads right only in Lirvano's script fonts.\n"                            \
    "stored: the older way to ask for the stored form: stored=True is\n"         \
    "  form='stored'. Given with form, the two must agree.\n"
PyMethodDef Functions[] = {
    {"spell", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(spell)), METH_FASTCALL | METH_KEYWORDS,
     "spell($module, /, number, lang, *, form='standard', stored=False)\n--\n\n"
     "The words of number in language lang, as a str.\n\n"
     "number: an int from 1 to 999,999,999 (lirvano.MIN ... lirvano.MAX); an int\n"
     "  subclass or an object with __index__ will do (numpy's integers), but\n"
     "  not a bool of any kind (numpy's neither) or a float.\n"
     "lang: a Language from languages(), or a str as find_language() takes it:\n"
     "  a code ('ru', 'ja-Latn'), an English name in any case ('russian'), the\n"
     "  chooser's caption ('русский') or the row in digits ('0'). Not an int row:\n"
     "  write languages()[row] or str(row).\n" LIRVANO_FORM_DOC "\n"
     "Raises ValueError for a number outside the range (also 2**64 or 10**100)\n"
     "or a form that is none, TypeError for a non-int (1.0, True, None, '21')\n"
     "or a lang of another type, LookupError for a language name that names\n"
     "none.\n\n"
     ">>> import lirvano\n"
     ">>> lirvano.spell(21, 'ru')\n"
     "'двадцать один'\n"
     ">>> lirvano.spell(21, 'en', form='classic')\n"
     "'twenty one'"},
    {"spell_range", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(spellRange)),
     METH_FASTCALL | METH_KEYWORDS,
     "spell_range($module, /, start, stop, lang, *, form='standard', stored=False)\n--\n\n"
     "The words of every number of range(start, stop) in language lang, as a\n"
     "list of str; the same as [spell(n, lang) for n in range(start, stop)],\n"
     "many times faster.\n\n"
     "start, stop: ints, stop excluded, as for range(): an empty range gives\n"
     "  [], any other must lie within lirvano.MIN ... lirvano.MAX.\n"
     "lang, form, stored: as for spell().\n\n"
     "Raises as spell() does. The list is made right away and holds the whole\n"
     "range: for a long one, iter_spell_range() takes little memory at the\n"
     "same speed. Ctrl+C interrupts a long run. The older order of the\n"
     "arguments, spell_range(lang, start, stop), still works, with a\n"
     "DeprecationWarning.\n\n"
     ">>> import lirvano\n"
     ">>> lirvano.spell_range(1, 4, 'en')\n"
     "['one', 'two', 'three']"},
    {"iter_spell_range", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(iterSpellRange)),
     METH_FASTCALL | METH_KEYWORDS,
     "iter_spell_range($module, /, start, stop, lang, *, form='standard', stored=False)\n--\n\n"
     "An iterator over the words of every number of range(start, stop) in\n"
     "language lang: the strs of spell_range(start, stop, lang), made a few\n"
     "hundred at a time as they are asked for, at spell_range's speed. It\n"
     "holds a few hundred words at most, however long the range.\n\n"
     "start, stop, lang, form, stored: as for spell_range(), and its errors\n"
     "are raised by this call, not by the iteration.\n\n"
     ">>> import lirvano\n"
     ">>> words = lirvano.iter_spell_range(1, 10**9, 'en')\n"
     ">>> next(words), next(words)\n"
     "('one', 'two')"},
    {"spell_many", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(spellMany)),
     METH_FASTCALL | METH_KEYWORDS,
     "spell_many($module, /, numbers, lang, *, form='standard', stored=False)\n--\n\n"
     "The words of each of numbers in language lang, as a list of str in\n"
     "their order; the same as [spell(n, lang) for n in numbers], at\n"
     "spell_range's speed.\n\n"
     "numbers: any iterable of ints as spell() takes them, or a buffer of\n"
     "  integers: a one-dimensional numpy array, array.array or memoryview of\n"
     "  signed or unsigned integers of any size and byte order (not of\n"
     "  floats or bools).\n"
     "lang, form, stored: as for spell().\n\n"
     "Raises as spell() does, naming the number at fault (numbers[i]); every\n"
     "number is checked before any is spelled.\n\n"
     ">>> import lirvano\n"
     ">>> lirvano.spell_many([3, 1000, 21], 'de')\n"
     "['drei', 'eintausend', 'einundzwanzig']"},
    {"read", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(readWords)), METH_FASTCALL | METH_KEYWORDS,
     "read($module, /, text, lang, *, form=None)\n--\n\n"
     "The number whose words text is in language lang, as an int: words back\n"
     "to numbers.\n\n"
     "text: a str, in any letter case, with or without accents, with blanks,\n"
     "  hyphens or nothing between the parts of a word, with commas between\n"
     "  the groups, and with or without the joining words writers put in or\n"
     "  leave out ('and', 'og'); in any of the three forms spell() writes.\n"
     "lang: as for spell().\n"
     "form: None (default) to read any form, or 'standard', 'classic' or\n"
     "  'stored' to read only the words of that form.\n\n"
     "Raises ValueError for a text that is not the words of exactly one\n"
     "number from 1 to 999,999,999, saying at which character the first word\n"
     "that does not fit begins; TypeError for a text that is not a str;\n"
     "LookupError for a language name that names none.\n\n"
     ">>> import lirvano\n"
     ">>> lirvano.read('vingt-et-un', 'fr')\n"
     "21\n"
     ">>> lirvano.read('EINUNDZWANZIG', 'de')\n"
     "21\n"
     ">>> lirvano.read('twenty twenty', 'en')\n"
     "Traceback (most recent call last):\n"
     "  ...\n"
     "ValueError: at character 7: 'twenty' does not fit there in the English words of a number from 1 to "
     "999999999"},
    {"read_any", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(readAny)), METH_FASTCALL | METH_KEYWORDS,
     "read_any($module, /, text, *, form=None)\n--\n\n"
     "Every language that reads text as the words of exactly one number, as a\n"
     "list of (Language, int) in the order of languages(); [] when none does.\n\n"
     "text, form: as for read().\n\n"
     ">>> import lirvano\n"
     ">>> [(language.code, n) for language, n in lirvano.read_any('tres')]\n"
     "[('da', 60), ('la', 3), ('es', 3)]"},
    {"languages", listLanguages, METH_NOARGS,
     "languages($module, /)\n--\n\n"
     "Every language, in the order of Lirvano's language chooser, as a list of\n"
     "Language; languages()[i].row == i."},
    {"find_language", findLanguage, METH_O,
     "find_language($module, name, /)\n--\n\n"
     "The Language that name names: its code or English name (both in any\n"
     "case), its caption, or its row written in decimal ('0', '1', ...).\n\n"
     "Raises LookupError when it names none, TypeError when name is not a str.\n\n"
     ">>> import lirvano\n"
     ">>> lirvano.find_language('Russian')\n"
     "Language(code='ru', english_name='Russian', caption='русский', row=0)"},
    {nullptr, nullptr, 0, nullptr}};
#undef LIRVANO_FORM_DOC

}  // namespace

PYBIND11_MODULE(lirvano, m) {
    m.doc() =
        "Whole numbers written out in words, in 23 languages: Lirvano's words\n"
        "library for Python.\n\n"
        ">>> import lirvano\n"
        ">>> lirvano.spell(21, 'ru')\n"
        "'двадцать один'\n"
        ">>> lirvano.spell_range(20, 23, 'de')\n"
        "['zwanzig', 'einundzwanzig', 'zweiundzwanzig']\n\n"
        "spell(number, lang) spells one number; spell_range(start, stop, lang) a\n"
        "whole range at once, iter_spell_range(start, stop, lang) the same a few\n"
        "hundred at a time, and spell_many(numbers, lang) any numbers (a list, a\n"
        "numpy array); read(text, lang) reads words back to their number, and\n"
        "read_any(text) in every language; languages() lists the languages,\n"
        "find_language() looks one up. Every language spells the numbers MIN ... MAX (1 ...\n"
        "999,999,999), in one of three forms: form='standard' (the default),\n"
        "'classic' or 'stored'. __version__ is the words library's version. Any\n"
        "function may be called from any thread.";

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

    bool interned = internNames(SpellNames, SpellInterned, 4) && internNames(RangeNames, RangeInterned, 5) &&
                    internNames(OldRangeNames, OldRangeInterned, 5) && internNames(ManyNames, ManyInterned, 4) &&
                    internNames(ReadNames, ReadInterned, 3) && internNames(ReadAnyNames, ReadAnyInterned, 2);
    for (FormName& name : FormNames) {
        name.interned = interned ? PyUnicode_InternFromString(name.text) : nullptr;
        interned = name.interned != nullptr;
    }
    RangeIteratorType = interned ? PyType_FromSpec(&RangeIteratorSpec) : nullptr;
    if (RangeIteratorType == nullptr || PyModule_AddFunctions(m.ptr(), Functions) < 0) throw py::error_already_set();
    m.attr("Language") = type;
    m.attr("MIN") = MinNumber;
    m.attr("MAX") = MaxNumber;
    m.attr("__version__") = lirvano::version();
    py::list names;
    for (const char* name : {"spell", "spell_range", "iter_spell_range", "spell_many", "read", "read_any", "languages",
                             "find_language", "Language", "MIN", "MAX"})
        names.append(name);
    m.attr("__all__") = names;
}
