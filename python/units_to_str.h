#pragma once
// The Python str of words written in UTF-16: the second half of the module's
// spell() and spell_range(), shared with bench/str_floor.cpp, which times it
// alone as Python's own price of a str.

#include <Python.h>

#include <cstddef>
#include <cstring>

namespace lirvano::python {

// The str of the library's words in UTF-16, units[0, count). Python keeps a
// str in the narrowest of 1, 2 or 4 bytes a character that holds it, so all
// units ORed together decide: below 0x80 or 0x100 each unit is narrowed to a
// byte, else (Cyrillic, Greek, most of Polish and Czech, kana and kanji) the
// units are the str's own. Both loops are straight copies the compiler
// vectorises; a surrogate pair, should the library ever write one, is left to
// Python's own decoder.
PyObject* unitsToStr(const char16_t* units, std::size_t count) {
    unsigned all = 0;
    for (std::size_t i = 0; i < count; ++i) all |= units[i];
    if (all >= 0xD800) {
        for (std::size_t i = 0; i < count; ++i) {
            if (units[i] >= 0xD800 && units[i] <= 0xDFFF) {
                int nativeOrder = PY_BIG_ENDIAN ? 1 : -1;  // and a leading U+FEFF is a character
                return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(units),
                                             static_cast<Py_ssize_t>(count * sizeof(char16_t)), nullptr, &nativeOrder);
            }
        }
    }
    const Py_UCS4 widest = all < 0x80 ? 0x7F : all < 0x100 ? 0xFF : 0xFFFF;
    PyObject* str = PyUnicode_New(static_cast<Py_ssize_t>(count), widest);
    if (str == nullptr) return nullptr;
    if (widest == 0xFFFF) {
        static_assert(sizeof(Py_UCS2) == sizeof(char16_t), "a UTF-16 unit is a UCS-2 character");
        std::memcpy(PyUnicode_2BYTE_DATA(str), units, count * sizeof(char16_t));
    } else {
        Py_UCS1* out = PyUnicode_1BYTE_DATA(str);
        for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<Py_UCS1>(units[i]);
    }
    return str;
}

}  // namespace lirvano::python
