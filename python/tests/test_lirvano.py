"""The Python module lirvano against lirvano-words, the tool over the same library.

Run by ctest: PYTHONPATH holds the built module, LIRVANO_WORDS_TOOL the path
of the built lirvano-words.
"""

import array
import ast
import decimal
import doctest
import hashlib
import inspect
import os
import pickle
import pydoc
import random
import subprocess
import sys
import textwrap
import threading
import unittest
import warnings

import lirvano

try:
    import numpy
except ImportError:  # scripts/install-deps installs python3-numpy
    numpy = None

TOOL = os.environ.get("LIRVANO_WORDS_TOOL", "lirvano-words")
FORMS = ("standard", "classic", "stored")

# A few thousand numbers per row: the small ones, where most irregular words
# are, around a power of ten, and the top of the range.
RANGES = [(1, 1500), (99_999_500, 100_000_500), (999_999_000, 1_000_000_000)]
# And numbers from all over the range, through the tool's standard input.
SCATTERED = random.Random(20261215).sample(range(lirvano.MIN, lirvano.MAX + 1), 1000)


def tool(*args, stdin=None):
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, check=True).stdout


def tool_option(form):
    """lirvano-words' option for a form, or None where the tool has none (it may not offer the standard form)."""
    if form == "standard":
        return ["--standard"] if "--standard" in tool("--help").decode() else None
    return {"classic": ["--unicode"], "stored": ["--stored"]}[form]


def printed_words(numbers, printed):
    """The words of lirvano-words' lines for these numbers, as str made by Python's own decoder.

    Compared as str, not as bytes: a str the module makes in a wider form than its
    characters need encodes to the right bytes, but is not equal to the same text."""
    words = []
    for n, line in zip(numbers, printed.decode().split("\n")[:-1], strict=True):
        number, text = line.split("\t", 1)
        assert number == str(n), line
        words.append(text)
    return words


class Index:
    """Not an int, but an integer all the same (as numpy's integers are)."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


class Subclass(int):
    pass


class BadArguments(unittest.TestCase):
    """Every bad argument raises the Python exception a user expects, with a message that says why."""

    def test_table(self):
        forged = lirvano.Language("xx", "Nowhere", "нигде", 0)
        spell, spell_range, find = lirvano.spell, lirvano.spell_range, lirvano.find_language
        spell_many, iter_range = lirvano.spell_many, lirvano.iter_spell_range
        cases = [
            # numbers outside 1 ... 999,999,999, some that a C cast would wrap into it
            (lambda: spell(0, "ru"), ValueError, "number 0 is outside 1 ... 999,999,999"),
            (lambda: spell(-1, "ru"), ValueError, "number -1 is outside"),
            (lambda: spell(10**9, "ru"), ValueError, "number 1000000000 is outside"),
            (lambda: spell(2**32 + 21, "ru"), ValueError, "number 4294967317 is outside"),
            (lambda: spell(2**64, "ru"), ValueError, "number 18446744073709551616 is outside"),
            (lambda: spell(2**64 + 21, "ru"), ValueError, "is outside"),
            (lambda: spell(10**100, "ru"), ValueError, "(101 digits) is outside"),
            (lambda: spell(-(10**100), "ru"), ValueError, "(101 digits) is outside"),
            (lambda: spell(10**5000, "ru"), ValueError, "too long to write out"),
            (lambda: spell(Index(0), "ru"), ValueError, "number 0 is outside"),
            # not integers
            (lambda: spell(1.0, "ru"), TypeError, "must be int, not float"),
            (lambda: spell(True, "ru"), TypeError, "must be int, not bool"),
            (lambda: spell(False, "ru"), TypeError, "must be int, not bool"),
            *([(lambda: spell(numpy.bool_(True), "ru"), TypeError, "must be int, not numpy.bool"),
               (lambda: spell(numpy.False_, "ru"), TypeError, "must be int, not numpy.bool")] if numpy else []),
            (lambda: spell(None, "ru"), TypeError, "must be int, not NoneType"),
            (lambda: spell("21", "ru"), TypeError, "must be int, not str"),
            (lambda: spell(decimal.Decimal(21), "ru"), TypeError, "must be int, not decimal.Decimal"),
            # languages
            (lambda: spell(21, "xx"), LookupError, "unknown language 'xx': lirvano.languages() lists them all"),
            (lambda: spell(21, ""), LookupError, "unknown language ''"),
            (lambda: spell(21, "23"), LookupError, "unknown language '23'"),
            (lambda: spell(21, "\ud800"), LookupError, "unknown language"),
            (lambda: spell(21, "x" * 10000), LookupError, "a name of 10000 characters"),
            (lambda: spell(21, forged), LookupError, "is not one of lirvano.languages()"),
            (lambda: spell(21, 13), TypeError, "not int (row 13 is lirvano.languages()[13]"),
            (lambda: spell(21, None), TypeError, "must be str or lirvano.Language, not NoneType"),
            (lambda: spell(21, b"ru"), TypeError, "must be str or lirvano.Language, not bytes"),
            (lambda: spell(21, ("ru", "Russian", "русский", 0)), TypeError, "not tuple"),
            # the call itself
            (lambda: spell(21, "ru", stored=1), TypeError, "'stored' must be bool, not int"),
            (lambda: spell(21, "ru", stored=None), TypeError, "'stored' must be bool, not NoneType"),
            # forms, and stored beside them
            (lambda: spell(21, "ru", form="unicode"), ValueError,
             "'form' must be 'standard', 'classic' or 'stored', not 'unicode'"),
            (lambda: spell(21, "ru", form="Stored"), ValueError, "not 'Stored'"),
            (lambda: spell(21, "ru", form=""), ValueError, "not ''"),
            (lambda: spell(21, "ru", form=None), TypeError, "'form' must be str, not NoneType"),
            (lambda: spell(21, "ru", form=True), TypeError, "'form' must be str, not bool"),
            (lambda: spell(21, "ru", form="classic", stored=True), ValueError,
             "form='classic' and stored=True contradict each other (stored=True is form='stored')"),
            (lambda: spell(21, "ru", form="standard", stored=True), ValueError, "contradict each other"),
            (lambda: spell(21, "ru", form="stored", stored=False), ValueError,
             "form='stored' and stored=False contradict each other"),
            (lambda: spell_range(1, 5, "ru", form="classic", stored=True), ValueError, "contradict each other"),
            (lambda: spell_many([1], "ru", form="stored", stored=False), ValueError, "contradict each other"),
            (lambda: iter_range(1, 5, "ru", form="plain"), ValueError, "not 'plain'"),
            (lambda: spell(21, "ru", "classic"), TypeError, "takes 2 positional arguments but 3 were given"),
            (lambda: spell(21, "ru", True), TypeError, "takes 2 positional arguments but 3 were given"),
            (lambda: spell(21), TypeError, "missing required argument 'lang'"),
            (lambda: spell(), TypeError, "missing required argument 'number'"),
            (lambda: spell(21, "ru", language="de"), TypeError, "unexpected keyword argument 'language'"),
            (lambda: spell(21, "ru", lang="de"), TypeError, "multiple values for argument 'lang'"),
            # spell_range's bounds: a range that is not empty lies in 1 ... 999,999,999
            (lambda: spell_range(0, 5, "ru"), ValueError, "start 0 is outside 1 ... 999,999,999"),
            (lambda: spell_range(-5, 3, "ru"), ValueError, "start -5 is outside"),
            (lambda: spell_range(1, 10**9 + 1, "ru"), ValueError,
             "stop 1000000001 is outside 2 ... 1,000,000,000 (stop is excluded)"),
            (lambda: spell_range(1, 2**64, "ru"), ValueError, "stop 18446744073709551616 is outside"),
            (lambda: spell_range(-(10**100), 5, "ru"), ValueError, "(101 digits) is outside"),
            (lambda: spell_range(2**32 + 1, 2**32 + 5, "ru"), ValueError, "start 4294967297 is outside"),
            (lambda: spell_range(1.0, 5, "ru"), TypeError, "'start' must be int, not float"),
            (lambda: spell_range(True, 5, "ru"), TypeError, "'start' must be int, not bool"),
            (lambda: spell_range(1, None, "ru"), TypeError, "'stop' must be int, not NoneType"),
            (lambda: spell_range(1, "5", "ru"), TypeError, "'stop' must be int, not str"),
            (lambda: spell_range(5, 0.0, "ru"), TypeError, "'stop' must be int, not float"),  # even when empty
            (lambda: spell_range(1, 5, "xx"), LookupError, "unknown language 'xx'"),
            (lambda: spell_range(1, 5, 0), TypeError, "must be str or lirvano.Language, not int"),
            (lambda: spell_range(1, 5, "ru", stored="yes"), TypeError, "'stored' must be bool, not str"),
            (lambda: spell_range(1, 5), TypeError, "missing required argument 'lang'"),
            (lambda: spell_range(1, 5, "ru", "classic"), TypeError, "takes 3 positional arguments but 4 were given"),
            # the older order, (lang, start, stop), checked as the new one
            (lambda: spell_range("ru", 0, 5), ValueError, "start 0 is outside"),
            (lambda: spell_range("xx", 1, 5), LookupError, "unknown language 'xx'"),
            (lambda: spell_range("ru", 1), TypeError, "missing required argument 'stop'"),
            (lambda: spell_range("ru", 1, 5, lang="de"), TypeError, "multiple values for argument 'lang'"),
            # iter_spell_range raises when called, not when iterated
            (lambda: iter_range(0, 5, "ru"), ValueError, "iter_spell_range(): start 0 is outside"),
            (lambda: iter_range(1, 10**9 + 1, "ru"), ValueError, "stop 1000000001 is outside"),
            (lambda: iter_range(1, 5, "xx"), LookupError, "unknown language 'xx'"),
            (lambda: iter_range("ru", 1, 5), TypeError, "'start' must be int, not str"),  # no older order here
            (lambda: iter_range(1, 5.0, "ru"), TypeError, "'stop' must be int, not float"),
            # spell_many: each number as spell takes it, named by its place
            (lambda: spell_many([1, 0, 3], "ru"), ValueError, "spell_many(): numbers[1] 0 is outside 1 ... 999,999,999"),
            (lambda: spell_many((1, 2, 10**9), "ru"), ValueError, "numbers[2] 1000000000 is outside"),
            (lambda: spell_many([1, 2**64], "ru"), ValueError, "numbers[1] 18446744073709551616 is outside"),
            (lambda: spell_many([1, 2.0], "ru"), TypeError, "'numbers[1]' must be int, not float"),
            (lambda: spell_many([True], "ru"), TypeError, "'numbers[0]' must be int, not bool"),
            (lambda: spell_many(iter([5, None]), "ru"), TypeError, "'numbers[1]' must be int, not NoneType"),
            (lambda: spell_many("123", "ru"), TypeError, "must be an iterable of ints, not str"),
            (lambda: spell_many(123, "ru"), TypeError, "must be an iterable of ints or a buffer of integers, not int"),
            (lambda: spell_many(None, "ru"), TypeError, "not NoneType"),
            (lambda: spell_many([1], "xx"), LookupError, "unknown language 'xx'"),
            (lambda: spell_many("ru", [1]), TypeError, "must be str or lirvano.Language, not list"),
            # and buffers: integers of one dimension, the values in range
            (lambda: spell_many(array.array("d", [1.0]), "ru"), TypeError,
             "'numbers' must hold integers, not float (buffer format 'd')"),
            (lambda: spell_many(array.array("f", [1.0]), "ru"), TypeError, "not float (buffer format 'f')"),
            (lambda: spell_many(array.array("u", "ab"), "ru"), TypeError, "must hold integers, not other"),
            (lambda: spell_many(array.array("q", [5, -1]), "ru"), ValueError, "numbers[1] -1 is outside"),
            (lambda: spell_many(array.array("Q", [2**64 - 1]), "ru"), ValueError,
             "numbers[0] 18446744073709551615 is outside"),
            (lambda: spell_many(array.array("l", [1, 2**40]), "ru"), ValueError, "numbers[1] 1099511627776 is outside"),
            (lambda: spell_many(memoryview(bytes(8)).cast("B", (2, 4)), "ru"), ValueError,
             "must be one-dimensional, not of 2 dimensions"),
            *([(lambda: spell_many(numpy.array([True, False]), "ru"), TypeError, "not bool (buffer format '?')"),
               (lambda: spell_many(numpy.array([1.0, 2.0]), "ru"), TypeError, "not float"),
               (lambda: spell_many(numpy.array([1, 2], dtype=numpy.float16), "ru"), TypeError, "not float"),
               (lambda: spell_many(numpy.ones((2, 2), dtype=numpy.int32), "ru"), ValueError, "one-dimensional"),
               (lambda: spell_many(numpy.array([7, 0], dtype=">i8"), "ru"), ValueError, "numbers[1] 0 is outside"),
               (lambda: spell_many(numpy.array([1, 2], dtype=numpy.int8)[::-1] - 3, "ru"), ValueError,
                "numbers[0] -1 is outside"),
               (lambda: spell_many([1, numpy.True_], "ru"), TypeError, "'numbers[1]' must be int, not numpy.bool")]
              if numpy else []),
            (lambda: find("xx"), LookupError, "unknown language 'xx'"),
            (lambda: find(""), LookupError, "unknown language ''"),
            (lambda: find(0), TypeError, "must be str, not int"),
            (lambda: find(None), TypeError, "must be str, not NoneType"),
        ]
        for call, error, message in cases:
            with self.subTest(call=inspect.getsource(call).strip()), warnings.catch_warnings():
                warnings.simplefilter("ignore", DeprecationWarning)  # the older order, tested in OlderOrder
                with self.assertRaises(error) as caught:
                    call()
                self.assertIs(type(caught.exception), error)
                self.assertIn(message, str(caught.exception))

    def test_what_is_accepted(self):
        """The documented forms of a number and of a language give the plain call's words."""
        russian = lirvano.spell(21, "ru")
        self.assertEqual(russian, "двадцать один")
        russian_language = lirvano.languages()[0]
        for number in (21, Subclass(21), Index(21)):
            for lang in ("ru", "RU", "russian", "Russian", "русский", "0", russian_language):
                with self.subTest(number=number, lang=lang):
                    self.assertEqual(lirvano.spell(number, lang), russian)
                    self.assertEqual(lirvano.spell(number=number, lang=lang), russian)
        self.assertEqual(lirvano.spell_range(lang="ru", start=Index(21), stop=Subclass(22)), [russian])
        self.assertEqual(lirvano.spell_range(Index(21), 22, lang="ru"), [russian])
        self.assertEqual(lirvano.spell_range(lirvano.MAX, lirvano.MAX + 1, russian_language),
                         [lirvano.spell(lirvano.MAX, "ru")])
        self.assertEqual(lirvano.spell_many([21, Subclass(21), Index(21)], russian_language), [russian] * 3)
        self.assertEqual(list(lirvano.iter_spell_range(start=Index(21), stop=22, lang="ru")), [russian])

    def test_empty_ranges(self):
        """An empty range gives no words whatever its bounds, as range() gives no numbers."""
        for start, stop in [(0, 0), (5, 5), (5, 3), (lirvano.MAX + 1, lirvano.MAX + 1), (-5, -10), (10**100, 0),
                            (0, -(10**100)), (2**64, 2**63), (Index(7), Subclass(7))]:
            with self.subTest(start=start, stop=stop):
                self.assertEqual(list(range(int(start), int(stop))), [])
                self.assertEqual(lirvano.spell_range(start, stop, "ru"), [])
                words = lirvano.iter_spell_range(start, stop, "ru")
                self.assertEqual(words.__length_hint__(), 0)
                self.assertEqual(list(words), [])
        self.assertEqual(lirvano.spell_many([], "ru"), [])
        self.assertEqual(lirvano.spell_many(array.array("i"), "ru"), [])
        self.assertEqual(lirvano.spell_many(iter(()), "ru"), [])


class Forms(unittest.TestCase):
    """form= picks the words' form; stored=, its older way, still works, and the two must agree."""

    def test_stored_is_a_form(self):
        for language in lirvano.languages():
            for n in (1, 21, 1000, 123_456_789):
                with self.subTest(code=language.code, n=n):
                    default = lirvano.spell(n, language)
                    stored = lirvano.spell(n, language, form="stored")
                    self.assertEqual(lirvano.spell(n, language, form="standard"), default)
                    self.assertEqual(lirvano.spell(n, language, stored=False), default)
                    self.assertEqual(lirvano.spell(n, language, form="standard", stored=False), default)
                    self.assertEqual(lirvano.spell(n, language, form="classic", stored=False),
                                     lirvano.spell(n, language, form="classic"))
                    self.assertEqual(lirvano.spell(n, language, stored=True), stored)
                    self.assertEqual(lirvano.spell(n, language, form="stored", stored=True), stored)
                    # Only the stored form keeps the converter's blanks at either end.
                    for form in ("standard", "classic"):
                        words = lirvano.spell(n, language, form=form)
                        self.assertEqual(words, words.strip())

    def test_every_function_takes_them(self):
        for form in FORMS:
            with self.subTest(form=form):
                one_by_one = [lirvano.spell(n, "ru", form=form) for n in range(1, 300)]
                self.assertEqual(lirvano.spell_range(1, 300, "ru", form=form), one_by_one)
                self.assertEqual(list(lirvano.iter_spell_range(1, 300, "ru", form=form)), one_by_one)
                self.assertEqual(lirvano.spell_many(range(1, 300), "ru", form=form), one_by_one)
                stored = form == "stored"
                self.assertEqual(lirvano.spell_range(1, 300, "ru", form=form, stored=stored), one_by_one)
                self.assertEqual(lirvano.spell_many(range(1, 300), "ru", form=form, stored=stored), one_by_one)
        self.assertNotEqual(lirvano.spell(21, "ru", form="stored"), lirvano.spell(21, "ru", form="classic"))


class OlderOrder(unittest.TestCase):
    """spell_range(lang, start, stop), the order before spell_range took spell's, still works and warns."""

    def test_older_calls(self):
        expected = lirvano.spell_range(20, 23, "de")
        russian = lirvano.find_language("ru")
        older = [
            (lambda: lirvano.spell_range("de", 20, 23), expected),
            (lambda: lirvano.spell_range(lirvano.find_language("de"), 20, 23), expected),
            (lambda: lirvano.spell_range("de", 20, stop=23), expected),
            (lambda: lirvano.spell_range("de", start=20, stop=23), expected),
            (lambda: lirvano.spell_range(russian, 1, 3, stored=True), lirvano.spell_range(1, 3, "ru", stored=True)),
            (lambda: lirvano.spell_range("de", 23, 20), []),
        ]
        for call, words in older:
            with self.subTest(call=inspect.getsource(call).strip()):
                with warnings.catch_warnings(record=True) as caught:
                    warnings.simplefilter("always")
                    self.assertEqual(call(), words)
                self.assertEqual([w.category for w in caught], [DeprecationWarning])
                self.assertIn("write spell_range(start, stop, lang)", str(caught[0].message))
                self.assertEqual(caught[0].filename, __file__)  # the warning points at the caller
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            with self.assertRaises(DeprecationWarning):
                lirvano.spell_range("de", 20, 23)
            # Keywords mean the same in both orders, and do not warn.
            self.assertEqual(lirvano.spell_range(lang="de", start=20, stop=23), expected)
            self.assertEqual(lirvano.spell_range(stop=23, lang="de", start=20), expected)
            self.assertEqual(lirvano.spell_range(20, 23, "de"), expected)


class Bulk(unittest.TestCase):
    """spell_many over every kind of numbers, iter_spell_range over long ranges: the words of spell()."""

    NUMBERS = [1, 7, 21, 99, 100, 255, 1000, 65_535, 1_000_000, 2_147_483, 123_456_789, lirvano.MAX]

    def assertSpelled(self, numbers, words, lang="ru"):
        self.assertEqual(words, [lirvano.spell(int(n), lang) for n in numbers])

    def test_iterables(self):
        numbers = self.NUMBERS
        for given in (numbers, tuple(numbers), iter(numbers), (n for n in numbers), [Index(n) for n in numbers],
                      [Subclass(n) for n in numbers], dict.fromkeys(numbers), range(999_999_000, 1_000_000_000, 7)):
            with self.subTest(given=type(given).__name__):
                expected = list(given) if isinstance(given, range) else numbers
                self.assertSpelled(expected, lirvano.spell_many(given, "ru"))

    def test_buffers(self):
        """Each integer type of array.array, and bytes and memoryviews over them."""
        for code in "bBhHiIlLqQ":
            size = array.array(code).itemsize
            fits = [n for n in self.NUMBERS if n < 2 ** (8 * size - (code.islower()))]
            with self.subTest(code=code):
                self.assertSpelled(fits, lirvano.spell_many(array.array(code, fits), "ru"))
                self.assertSpelled(fits[::-2], lirvano.spell_many(memoryview(array.array(code, fits))[::-2], "ru"))
        self.assertSpelled(b"\x01\x15\xff", lirvano.spell_many(b"\x01\x15\xff", "ru"))

    @unittest.skipUnless(numpy, "numpy is not installed")
    def test_numpy_arrays(self):
        numbers = numpy.array(self.NUMBERS)
        for dtype in ("i1", "u1", "i2", "u2", "i4", "u4", "i8", "u8"):
            for order in "<>=":
                kind = numpy.dtype(order + dtype)
                fits = numbers[numbers <= numpy.iinfo(kind).max].astype(kind)
                with self.subTest(dtype=kind.str):
                    self.assertSpelled(fits, lirvano.spell_many(fits, "ru"))
                    self.assertSpelled(fits[::-3], lirvano.spell_many(fits[::-3], "ru"))  # strided, backwards
        grid = numpy.arange(1, 61, dtype=numpy.int64).reshape(6, 10)
        self.assertSpelled(grid[:, 3], lirvano.spell_many(grid[:, 3], "ru"))  # a column: not contiguous
        self.assertSpelled(range(5, 10), lirvano.spell_many(numpy.arange(5, 10).tolist(), "ru"))
        self.assertSpelled([21], lirvano.spell_many([numpy.int64(21)], "ru"))

    def test_long_runs(self):
        """Past the size of a chunk, and where the words change from ASCII to other letters and back."""
        for code, start, stop in [("en", 1, 5000), ("es", 15000, 17500), ("ru", 999_990_000, 1_000_000_000)]:
            with self.subTest(code=code):
                expected = lirvano.spell_range(start, stop, code)
                self.assertSpelled(range(start, stop), expected, code)
                self.assertEqual(list(lirvano.iter_spell_range(start, stop, code)), expected)
                self.assertEqual(lirvano.spell_many(range(start, stop), code), expected)
                self.assertEqual(lirvano.spell_many(array.array("i", range(start, stop)), code), expected)

    def test_iterator(self):
        words = lirvano.iter_spell_range(1, 1000, "en")
        self.assertIs(iter(words), words)
        self.assertEqual(words.__length_hint__(), 999)
        self.assertEqual(next(words), "one")
        self.assertEqual(words.__length_hint__(), 998)
        rest = list(words)
        self.assertEqual(["one"] + rest, lirvano.spell_range(1, 1000, "en"))
        self.assertEqual(words.__length_hint__(), 0)
        with self.assertRaises(StopIteration):
            next(words)
        with self.assertRaises(StopIteration):  # and stays exhausted
            next(words)
        with self.assertRaises(TypeError):
            type(words)()

    def test_iterator_shared_by_threads(self):
        """Threads taking words from one iterator get each word once; one that comes while another is
        making words is told so, and loses nothing."""
        words = lirvano.iter_spell_range(1, 200_000, "de")
        got = [[] for _ in range(4)]
        barrier = threading.Barrier(4)

        def take(mine):
            barrier.wait()
            while True:
                try:
                    mine.append(next(words))
                except StopIteration:
                    return
                except RuntimeError as error:
                    self.assertIn("already running in another thread", str(error))

        threads = [threading.Thread(target=take, args=(mine,)) for mine in got]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(sorted(sum(got, [])), sorted(lirvano.spell_range(1, 200_000, "de")))


class AgainstTheTool(unittest.TestCase):
    """For every row and form, the module's words are lirvano-words' words, character for character
    (the standard form where the tool offers it), and every function gives spell()'s words."""

    def test_every_row(self):
        for language in lirvano.languages():
            for form in FORMS:
                option = tool_option(form)
                with self.subTest(row=language.row, code=language.code, form=form):
                    for start, stop in RANGES:
                        numbers = range(start, stop)
                        one_by_one = [lirvano.spell(n, language.code, form=form) for n in numbers]
                        if option is not None:
                            self.assertEqual(one_by_one, printed_words(
                                numbers, tool(*option, str(language.row), str(start), str(stop - 1))))
                        self.assertEqual(lirvano.spell_range(start, stop, language, form=form), one_by_one)
                        self.assertEqual(list(lirvano.iter_spell_range(start, stop, language, form=form)), one_by_one)
                    scattered = lirvano.spell_many(SCATTERED, language, form=form)
                    self.assertEqual(scattered, [lirvano.spell(n, language, form=form) for n in SCATTERED])
                    if option is not None:
                        printed = tool(*option, str(language.row), stdin="".join(f"{n}\n" for n in SCATTERED).encode())
                        self.assertEqual(scattered, printed_words(SCATTERED, printed))


    def test_ranges_whose_letters_change(self):
        """spell_range writes runs of ASCII words in UTF-8 and the rest in UTF-16, and switches as they change.

        Spanish 15000 ... 17499 is ASCII at first ("quince mil") with accented words among them, then all
        accented from 16000 ("dieciséis mil"); Italian is ASCII but for the numbers ending in "tré"; German
        is accented too often for UTF-8."""
        for code, start, stop in [("es", 15000, 17500), ("it", 1, 3000), ("de", 1, 3000)]:
            for form in ("classic", "stored"):
                with self.subTest(code=code, form=form):
                    numbers = range(start, stop)
                    expected = printed_words(numbers, tool(*tool_option(form), code, str(start), str(stop - 1)))
                    self.assertEqual(lirvano.spell_range(start, stop, code, form=form), expected)
                    self.assertEqual(lirvano.spell_many(numbers, code, form=form), expected)


class Reading(unittest.TestCase):
    """read() and read_any() against the tool's --read and against spell(): every form reads back."""

    def test_round_trip_every_row_and_form(self):
        numbers = [1, 21, 101, 1000, 1001, 21000, 100000, 1000000, 2000000, 123456789, 999999999]
        for language in lirvano.languages():
            for form in FORMS:
                with self.subTest(code=language.code, form=form):
                    for n in numbers:
                        words = lirvano.spell(n, language, form=form)
                        self.assertEqual(lirvano.read(words, language), n)
                        self.assertEqual(lirvano.read(words, language.code, form=form), n)
                        self.assertIn((language, n), lirvano.read_any(words))

    def test_forgiving_and_strict(self):
        cases = [
            ("EINUNDZWANZIG", "de", 21), ("двадцать  один", "ru", 21), ("ДВАДЦАТЬ ОДИН", "ru", 21),
            ("vingt-et-un", "fr", 21), ("vingt et un", "fr", 21), ("one hundred and one", "en", 101),
            ("\tTwenty-One\u00a0", "en", 21), ("dwadziescia jeden", "pl", 21),
        ]
        for text, code, n in cases:
            with self.subTest(text=text):
                self.assertEqual(lirvano.read(text, code), n)
                self.assertEqual(tool("--read", code, text), f"{n}\t{text}\n".encode())
        refused = [("twenty twenty", "en", 7), ("one one", "en", 4), ("", "en", 0), ("21", "en", 0),
                   ("zwanzg", "de", 0), ("двадцать двадцать", "ru", 9)]
        for text, code, at in refused:
            with self.subTest(text=text):
                with self.assertRaisesRegex(ValueError, f"^at character {at}\\b" if text else "."):
                    lirvano.read(text, code)

    def test_arguments(self):
        self.assertEqual(lirvano.read(text="один", lang="ru"), 1)
        with self.assertRaises(TypeError):
            lirvano.read(b"one", "en")
        with self.assertRaises(LookupError):
            lirvano.read("one", "xx")
        with self.assertRaises(ValueError):
            lirvano.read("one", "en", form="other")
        with self.assertRaises(ValueError):
            lirvano.read("万万", "ja", form="standard")
        self.assertEqual(lirvano.read("万万", "ja", form="classic"), 100000000)
        self.assertEqual(lirvano.read_any("no such words"), [])


class Languages(unittest.TestCase):
    def test_languages_are_the_tools(self):
        listed = tool("--list").decode().splitlines()
        self.assertEqual([f"{l.row}\t{l.code}\t{l.english_name}\t{l.caption}" for l in lirvano.languages()], listed)
        for language in lirvano.languages():
            for name in (language.code.upper(), language.english_name.lower(), language.caption, str(language.row)):
                with self.subTest(name=name):
                    self.assertEqual(lirvano.find_language(name), language)

    def test_version_is_the_tools(self):
        self.assertEqual(tool("--version").decode(), f"lirvano-words {lirvano.__version__}\n")

    def test_language_is_plain_data(self):
        russian = lirvano.find_language("ru")
        self.assertEqual(pickle.loads(pickle.dumps(russian)), russian)
        self.assertEqual(russian._asdict(), {"code": "ru", "english_name": "Russian", "caption": "русский", "row": 0})
        with self.assertRaises(AttributeError):
            russian.code = "de"
        # Each call gives a list of its own: changing it changes nothing else.
        first = lirvano.languages()
        first.clear()
        self.assertEqual(len(lirvano.languages()), len(tool("--list").splitlines()))


class Threads(unittest.TestCase):
    """Many threads at once, from a fresh interpreter: each row's tables are first made while they race."""

    SCRIPT = textwrap.dedent("""
        import hashlib, sys, threading
        import lirvano
        rows = lirvano.languages()
        barrier = threading.Barrier(8)
        results = [None] * 8
        def work(t):
            barrier.wait()
            digest = {}
            for language in rows[t % 3::1] + rows[:t % 3]:
                for stored in (t % 2 == 0, t % 2 == 1):
                    words = lirvano.spell_range(1, 3000, language.code, stored=stored)
                    words += [lirvano.spell(n, language, stored=stored) for n in range(999_999_000, 1_000_000_000)]
                    digest[language.row, stored] = hashlib.sha256("\\n".join(words).encode()).hexdigest()
            results[t] = digest
        threads = [threading.Thread(target=work, args=(t,)) for t in range(8)]
        for thread in threads: thread.start()
        for thread in threads: thread.join()
        assert all(r == results[0] for r in results), "the threads disagree"
        for (row, stored), digest in sorted(results[0].items()):
            print(row, int(stored), digest)
    """)

    def test_threads_agree_with_one(self):
        out = subprocess.run([sys.executable, "-c", self.SCRIPT], capture_output=True, text=True, timeout=600)
        self.assertEqual(out.returncode, 0, out.stderr)
        expected = []
        for language in lirvano.languages():
            for stored in (False, True):
                words = lirvano.spell_range(1, 3000, language.code, stored=stored)
                words += [lirvano.spell(n, language, stored=stored) for n in range(999_999_000, 1_000_000_000)]
                expected.append(f"{language.row} {int(stored)} {hashlib.sha256(chr(10).join(words).encode()).hexdigest()}")
        self.assertEqual(out.stdout.splitlines(), expected)


class TypeStub(unittest.TestCase):
    """The stub beside the module says what the module has, and help() shows it."""

    def setUp(self):
        path = os.path.join(os.path.dirname(lirvano.__file__), "__init__.pyi")
        with open(path, encoding="utf-8") as f:
            self.stub = ast.parse(f.read())
        self.assertTrue(os.path.exists(os.path.join(os.path.dirname(lirvano.__file__), "py.typed")))

    def test_names_and_signatures(self):
        names = set()
        for node in self.stub.body:
            if isinstance(node, ast.FunctionDef):
                names.add(node.name)
                a = node.args
                stub = ([(p.arg, "POSITIONAL_ONLY") for p in a.posonlyargs] +
                        [(p.arg, "POSITIONAL_OR_KEYWORD") for p in a.args] +
                        [(p.arg, "KEYWORD_ONLY") for p in a.kwonlyargs])
                runtime = [(p.name, p.kind.name) for p in inspect.signature(getattr(lirvano, node.name)).parameters.values()]
                self.assertEqual(stub, runtime, node.name)
            elif isinstance(node, ast.ClassDef):
                names.add(node.name)
                fields = tuple(n.target.id for n in node.body if isinstance(n, ast.AnnAssign))
                self.assertEqual(fields, getattr(lirvano, node.name)._fields)
            elif isinstance(node, ast.AnnAssign):
                names.add(node.target.id)
        self.assertEqual(names, set(lirvano.__all__) | {"__version__"})

    def test_help(self):
        text = pydoc.render_doc(lirvano, renderer=pydoc.plaintext)
        for signature in ("spell(number, lang, *, form='standard', stored=False)",
                          "spell_range(start, stop, lang, *, form='standard', stored=False)",
                          "iter_spell_range(start, stop, lang, *, form='standard', stored=False)",
                          "spell_many(numbers, lang, *, form='standard', stored=False)",
                          "languages()", "find_language(name, /)", "Language(code, english_name, caption, row)"):
            self.assertIn(signature, text)
        for name in lirvano.__all__:
            documented = getattr(lirvano, name)
            if callable(documented):
                self.assertTrue(documented.__doc__ and len(documented.__doc__) > 40, name)
        for field in lirvano.Language._fields:
            self.assertNotIn("Alias for field", getattr(lirvano.Language, field).__doc__)

    def test_defaults(self):
        """The stub's defaults are the module's."""
        for node in self.stub.body:
            if isinstance(node, ast.FunctionDef):
                stub = {p.arg: ast.literal_eval(d) for p, d in zip(node.args.kwonlyargs, node.args.kw_defaults)}
                runtime = {p.name: p.default for p in inspect.signature(getattr(lirvano, node.name)).parameters.values()
                           if p.kind == p.KEYWORD_ONLY}
                self.assertEqual(stub, runtime, node.name)


class Examples(unittest.TestCase):
    """Every example in the module's docstrings and in its stub's runs as written, in a namespace of its own
    (as `python3 -m doctest` runs them: nothing imported beforehand)."""

    def run_examples(self, tests):
        runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
        for test in tests:
            with self.subTest(test=test.name):
                output = []
                failed, _ = runner.run(test, out=output.append, clear_globs=True)
                self.assertEqual(failed, 0, "".join(output))
        return sum(len(t.examples) for t in tests)

    def test_module(self):
        tests = doctest.DocTestFinder().find(lirvano, globs={})
        tried = self.run_examples(tests)
        # The module's own and each function's with an example; each begins with its import.
        self.assertGreaterEqual(len([t for t in tests if t.examples]), 6)
        for test in tests:
            if test.examples:
                self.assertIn("import lirvano", test.examples[0].source, test.name)
        self.assertGreater(tried, 0)

    def test_stub(self):
        path = os.path.join(os.path.dirname(lirvano.__file__), "__init__.pyi")
        with open(path, encoding="utf-8") as f:
            stub = ast.parse(f.read())
        parser = doctest.DocTestParser()
        tests = []
        for node in [stub, *ast.walk(stub)]:
            if isinstance(node, (ast.Module, ast.FunctionDef, ast.ClassDef)):
                docstring = ast.get_docstring(node, clean=True)
                if docstring:
                    name = getattr(node, "name", "lirvano")
                    tests.append(parser.get_doctest(docstring, {}, f"__init__.pyi:{name}", path, node.lineno
                                                    if hasattr(node, "lineno") else 0))
        self.assertGreaterEqual(len([t for t in tests if t.examples]), 4)
        self.run_examples(tests)

    def test_testmod(self):
        """doctest.testmod(lirvano) in a fresh interpreter: the module's own namespace, which has no name lirvano."""
        script = "import doctest, lirvano, sys; r = doctest.testmod(lirvano); print(r); sys.exit(r.failed > 0)"
        out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stdout[-3000:] + out.stderr[-3000:])
        self.assertRegex(out.stdout, r"TestResults\(failed=0, attempted=[1-9]")


if __name__ == "__main__":
    unittest.main()
