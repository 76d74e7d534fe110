// The Python module str_floor, for bench/python_bench.py: Python's own price of
// the strs that lirvano.spell_range returns, without the words. It makes the
// same list of strs from the same UTF-16 units, written beforehand, with the
// module's own code (python/units_to_str.h), so that spell_range's time is
// this plus the library's loop.
//
//   str_floor.strs(units, ends) -> list[str]
//     units: bytes, the words' UTF-16 units one after the other, in the
//            machine's byte order; ends: bytes, native uint32 offsets (in
//            units) where each word ends.
#include <Python.h>

#include <cstdint>
#include <cstring>

#include "units_to_str.h"

namespace {

PyObject* strs(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    if (nargs != 2 || !PyBytes_Check(args[0]) || !PyBytes_Check(args[1])) {
        PyErr_SetString(PyExc_TypeError, "strs(units: bytes, ends: bytes)");
        return nullptr;
    }
    const char* unitBytes = PyBytes_AS_STRING(args[0]);
    const Py_ssize_t unitCount = PyBytes_GET_SIZE(args[0]) / static_cast<Py_ssize_t>(sizeof(char16_t));
    const char* endBytes = PyBytes_AS_STRING(args[1]);
    const Py_ssize_t count = PyBytes_GET_SIZE(args[1]) / static_cast<Py_ssize_t>(sizeof(std::uint32_t));
    PyObject* list = PyList_New(count);
    if (list == nullptr) return nullptr;
    // Aligned copies of the words, as the module has them in its chunk.
    char16_t units[4096];
    std::uint32_t begin = 0;
    for (Py_ssize_t i = 0; i < count; ++i) {
        std::uint32_t end = 0;
        std::memcpy(&end, endBytes + i * static_cast<Py_ssize_t>(sizeof end), sizeof end);
        if (end < begin || end > unitCount || end - begin > sizeof units / sizeof units[0]) {
            Py_DECREF(list);
            PyErr_SetString(PyExc_ValueError, "strs(): ends out of order or past the units");
            return nullptr;
        }
        std::memcpy(units, unitBytes + begin * sizeof(char16_t), (end - begin) * sizeof(char16_t));
        PyObject* text = lirvano::python::unitsToStr(units, end - begin);
        if (text == nullptr) {
            Py_DECREF(list);
            return nullptr;
        }
        PyList_SET_ITEM(list, i, text);
        begin = end;
    }
    return list;
}

PyMethodDef Functions[] = {
    {"strs", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(strs)), METH_FASTCALL,
     "strs(units, ends) -> list[str]: the strs of UTF-16 words, as lirvano.spell_range makes them."},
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
