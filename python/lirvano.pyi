"""Whole numbers written out in words, in 23 languages: Lirvano's words library for Python.

>>> import lirvano
>>> lirvano.spell(21, "ru")
'двадцать один'
>>> lirvano.spell_range(1, 4, "en")
['one', 'two', 'three']
"""

from collections.abc import Iterable, Iterator
from typing import Final, Literal, NamedTuple, SupportsIndex

__all__ = ["spell", "spell_range", "iter_spell_range", "spell_many", "read", "read_any", "languages", "find_language",
           "Language", "MIN", "MAX"]

__version__: Final[str]
"""The words library's version, "major.minor.patch"."""
MIN: Final[int]
"""The smallest number every language spells: 1."""
MAX: Final[int]
"""The largest number every language spells: 999,999,999."""

_Form = Literal["standard", "classic", "stored"]

class Language(NamedTuple):
    """One language, as Lirvano's language chooser offers it (a named tuple)."""

    code: str
    """The BCP 47 tag ('ru', 'ja-Latn') or a private-use tag."""
    english_name: str
    """The English name: 'Russian', 'Japanese (romaji)', ..."""
    caption: str
    """The caption in Lirvano's language chooser: 'русский', ..."""
    row: int
    """The place in languages(), from 0."""

def spell(number: SupportsIndex, lang: str | Language, *, form: _Form = "standard", stored: bool = False) -> str:
    """The words of number (MIN ... MAX; not a bool, numpy's neither, or a float) in language lang.

    lang is a Language or a str as find_language() takes it, not an int row.
    form is 'standard' (words as native readers write them), 'classic'
    (Lirvano's own words, as its window shows them) or 'stored' (the
    converter's own text, blanks kept; for eight languages a transliteration
    for Lirvano's script fonts); stored=True, the older way, is form='stored'.
    Raises ValueError for a number out of range or a form that is none or
    contradicts stored, TypeError for a non-int, LookupError for an unknown
    language.

    >>> import lirvano
    >>> lirvano.spell(1000, "ru", form="classic")
    'одна тысяча'
    """

def spell_range(start: SupportsIndex, stop: SupportsIndex, lang: str | Language, *, form: _Form = "standard",
                stored: bool = False) -> list[str]:
    """The words of every number of range(start, stop), as spell() gives them, in one list.

    An empty range gives []; any other lies within MIN ... MAX. The older
    order, spell_range(lang, start, stop), still works with a DeprecationWarning.
    """

def iter_spell_range(start: SupportsIndex, stop: SupportsIndex, lang: str | Language, *, form: _Form = "standard",
                     stored: bool = False) -> Iterator[str]:
    """The words of spell_range(start, stop, lang), made a few hundred at a time as they are asked for.

    >>> import lirvano
    >>> words = lirvano.iter_spell_range(1, lirvano.MAX + 1, "en")
    >>> next(words), next(words)
    ('one', 'two')
    """

def spell_many(numbers: Iterable[SupportsIndex], lang: str | Language, *, form: _Form = "standard",
               stored: bool = False) -> list[str]:
    """The words of each of numbers, as spell() gives them, in one list.

    numbers is any iterable of ints, or a one-dimensional buffer of integers
    (a numpy array, array.array) of any integer type and byte order.

    >>> import lirvano, array
    >>> lirvano.spell_many(array.array("i", [3, 21]), "de")
    ['drei', 'einundzwanzig']
    """

def read(text: str, lang: str | Language, *, form: _Form | None = None) -> int:
    """The number whose words text is in language lang: words back to numbers.

    Any letter case, accents or none, blanks, hyphens or nothing between the
    parts of a word, commas between groups, the joining words writers put in
    or leave out; any of the three forms, or only the one form names. Raises
    ValueError, saying at which character it stops, for a text that is not
    the words of exactly one number from MIN to MAX.

    >>> import lirvano
    >>> lirvano.read("vingt-et-un", "fr")
    21
    >>> lirvano.read("Twenty One", "en")
    21
    """

def read_any(text: str, *, form: _Form | None = None) -> list[tuple[Language, int]]:
    """Every language that reads text as one number, with that number, in the order of languages().

    >>> import lirvano
    >>> [(language.code, n) for language, n in lirvano.read_any("tres")]
    [('da', 60), ('la', 3), ('es', 3)]
    """

def languages() -> list[Language]:
    """Every language, in the chooser's order: languages()[i].row == i."""

def find_language(name: str, /) -> Language:
    """The Language that name names: its code or English name (any case), caption or row in digits.

    Raises LookupError when it names none.
    """
