"""The Python module lirvano against lirvano-words, the tool over the same library.

Run by ctest: PYTHONPATH holds the built module, LIRVANO_WORDS_TOOL the path
of the built lirvano-words.
"""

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
import unittest

import lirvano

TOOL = os.environ.get("LIRVANO_WORDS_TOOL", "lirvano-words")

# A few thousand numbers per row: the small ones, where most irregular words
# are, around a power of ten, and the top of the range.
RANGES = [(1, 1500), (99_999_500, 100_000_500), (999_999_000, 1_000_000_000)]
# And numbers from all over the range, through the tool's standard input.
SCATTERED = random.Random(20261215).sample(range(lirvano.MIN, lirvano.MAX + 1), 1000)


def tool(*args, stdin=None):
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, check=True).stdout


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
            (lambda: spell(21, "ru", True), TypeError, "takes 2 positional arguments but 3 were given"),
            (lambda: spell(21), TypeError, "missing required argument 'lang'"),
            (lambda: spell(), TypeError, "missing required argument 'number'"),
            (lambda: spell(21, "ru", language="de"), TypeError, "unexpected keyword argument 'language'"),
            (lambda: spell(21, "ru", lang="de"), TypeError, "multiple values for argument 'lang'"),
            # spell_range's bounds: 1 ... 1,000,000,000, the stop excluded
            (lambda: spell_range("ru", 0, 5), ValueError, "start 0 is outside 1 ... 1,000,000,000 (stop is excluded)"),
            (lambda: spell_range("ru", -5, 3), ValueError, "start -5 is outside"),
            (lambda: spell_range("ru", 1, 10**9 + 1), ValueError, "stop 1000000001 is outside"),
            (lambda: spell_range("ru", 1, 2**64), ValueError, "stop 18446744073709551616 is outside"),
            (lambda: spell_range("ru", 2**32 + 1, 2**32 + 5), ValueError, "start 4294967297 is outside"),
            (lambda: spell_range("ru", 5, 0), ValueError, "stop 0 is outside"),
            (lambda: spell_range("ru", 1.0, 5), TypeError, "'start' must be int, not float"),
            (lambda: spell_range("ru", True, 5), TypeError, "'start' must be int, not bool"),
            (lambda: spell_range("ru", 1, None), TypeError, "'stop' must be int, not NoneType"),
            (lambda: spell_range("ru", 1, "5"), TypeError, "'stop' must be int, not str"),
            (lambda: spell_range("xx", 1, 5), LookupError, "unknown language 'xx'"),
            (lambda: spell_range(0, 1, 5), TypeError, "must be str or lirvano.Language, not int"),
            (lambda: spell_range(1, 5, "ru"), TypeError, "must be str or lirvano.Language, not int"),
            (lambda: spell_range("ru", 1, 5, stored="yes"), TypeError, "'stored' must be bool, not str"),
            (lambda: spell_range("ru", 1), TypeError, "missing required argument 'stop'"),
            (lambda: find("xx"), LookupError, "unknown language 'xx'"),
            (lambda: find(""), LookupError, "unknown language ''"),
            (lambda: find(0), TypeError, "must be str, not int"),
            (lambda: find(None), TypeError, "must be str, not NoneType"),
        ]
        for call, error, message in cases:
            with self.subTest(call=inspect.getsource(call).strip()):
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
        self.assertEqual(lirvano.spell_range(russian_language, lirvano.MAX, lirvano.MAX + 1),
                         [lirvano.spell(lirvano.MAX, "ru")])
        self.assertEqual(lirvano.spell_range("ru", 5, 5), [])
        self.assertEqual(lirvano.spell_range("ru", 5, 3), [])  # as range(5, 3)
        self.assertEqual(lirvano.spell_range("ru", lirvano.MAX + 1, lirvano.MAX + 1), [])


class AgainstTheTool(unittest.TestCase):
    """For every row and both forms, the module's words are lirvano-words' words, character for character."""

    def test_every_row(self):
        for language in lirvano.languages():
            for stored in (False, True):
                option = ["--stored"] if stored else []
                with self.subTest(row=language.row, code=language.code, stored=stored):
                    for start, stop in RANGES:
                        numbers = range(start, stop)
                        expected = printed_words(numbers, tool(*option, str(language.row), str(start), str(stop - 1)))
                        self.assertEqual(lirvano.spell_range(language, start, stop, stored=stored), expected)
                        self.assertEqual([lirvano.spell(n, language.code, stored=stored) for n in numbers], expected)
                    printed = tool(*option, str(language.row), stdin="".join(f"{n}\n" for n in SCATTERED).encode())
                    self.assertEqual([lirvano.spell(n, language, stored=stored) for n in SCATTERED],
                                     printed_words(SCATTERED, printed))


    def test_ranges_whose_letters_change(self):
        """spell_range writes runs of ASCII words in UTF-8 and the rest in UTF-16, and switches as they change.

        Spanish 15000 ... 17499 is ASCII at first ("quince mil") with accented words among them, then all
        accented from 16000 ("dieciséis mil"); Italian is ASCII but for the numbers ending in "tré"; German
        is accented too often for UTF-8."""
        for code, start, stop in [("es", 15000, 17500), ("it", 1, 3000), ("de", 1, 3000)]:
            for stored in (False, True):
                with self.subTest(code=code, stored=stored):
                    numbers = range(start, stop)
                    option = ["--stored"] if stored else []
                    expected = printed_words(numbers, tool(*option, code, str(start), str(stop - 1)))
                    self.assertEqual(lirvano.spell_range(code, start, stop, stored=stored), expected)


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
                    words = lirvano.spell_range(language.code, 1, 3000, stored=stored)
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
                words = lirvano.spell_range(language.code, 1, 3000, stored=stored)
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
        for signature in ("spell(number, lang, *, stored=False)", "spell_range(lang, start, stop, *, stored=False)",
                          "languages()", "find_language(name, /)", "Language(code, english_name, caption, row)"):
            self.assertIn(signature, text)
        for name in lirvano.__all__:
            documented = getattr(lirvano, name)
            if callable(documented):
                self.assertTrue(documented.__doc__ and len(documented.__doc__) > 40, name)
        for field in lirvano.Language._fields:
            self.assertNotIn("Alias for field", getattr(lirvano.Language, field).__doc__)
        # The examples in the docstrings are right.
        failed, tried = doctest.testmod(lirvano, extraglobs={"lirvano": lirvano}, report=False)
        self.assertEqual(failed, 0)
        self.assertGreaterEqual(tried, 5)


if __name__ == "__main__":
    unittest.main()
