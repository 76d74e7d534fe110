// The Python module str_floor, for bench/python_bench.py: Python's own price of
// the list of strs that lirvano.spell_range returns, without the words. It
// makes a list of strs of the very same lengths and forms (one byte a
// character for ASCII or Latin-1, two for the rest) with the module's own code
// (python/units_to_str.h), from units that stay in the cache: what any
// module that returns those strs pays, whatever its words cost.
//
//   str_floor.strs(shapes) -> list[str]
//     shapes: bytes, a native uint32 per str: its length in characters, plus
//             (1 << 24) when its widest character is above U+007F and
//             (2 << 24) when above U+00FF.
#include <Python.h>

#include <cstdint>
#include <cstring>

#include "units_to_str.h"

namespace {

constexpr std::uint32_t LengthMask = (1u << 24) - 1;
constexpr std::size_t MostUnits = 4096;

// A character of each form: 'a', 'é', 'ж'.
constexpr char16_t Samples[] = {u'a', u'\u00E9', u'\u0436'};

PyObject* strs(PyObject*, PyObject* shapes) {
    if (!PyBytes_Check(shapes)) {
        PyErr_SetString(PyExc_TypeError, "strs(shapes: bytes)");
        return nullptr;
    }
    static char16_t units[3][MostUnits];
    if (units[0][0] == 0) {
        for (int form = 0; form < 3; ++form)
            for (char16_t& unit : units[form]) unit = Samples[form];
    }
    const char* bytes = PyBytes_AS_STRING(shapes);
    const Py_ssize_t count = PyBytes_GET_SIZE(shapes) / static_cast<Py_ssize_t>(sizeof(std::uint32_t));
    PyObject* list = PyList_New(count);
    if (list == nullptr) return nullptr;
    for (Py_ssize_t i = 0; i < count; ++i) {
        std::uint32_t shape = 0;
        std::memcpy(&shape, bytes + i * static_cast<Py_ssize_t>(sizeof shape), sizeof shape);
        const std::uint32_t length = shape & LengthMask;
        const std::uint32_t form = shape >> 24;
        if (form > 2 || length > MostUnits) {
            Py_DECREF(list);
            PyErr_SetString(PyExc_ValueError, "strs(): a shape out of range");
            return nullptr;
        }
        PyObject* text = lirvano::python::unitsToStr(units[form], length);
        if (text == nullptr) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, i, text);
    }
    return list;
}

PyMethodDef Functions[] = {{"strs", strs, METH_O,
                            "strs(shapes) -> list[str]: strs of the given lengths and forms, made as "
                            "lirvano.spell_range makes its strs."},
                           {nullptr, nullptr, 0, nullptr}};

PyModuleDef Module = {PyModuleDef_HEAD_INIT,
                      "str_floor",
                      "Python's own price of spell_range's strs.",
                      -1,
                      Functions,
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr};

}  // namespace

PyMODINIT_FUNC PyInit_str_floor() { return PyModule_Create(&Module); }
