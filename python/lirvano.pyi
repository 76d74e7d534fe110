"""Whole numbers written out in words, in 23 languages: Lirvano's words library for Python.

>>> import lirvano
>>> lirvano.spell(21, "ru")
'двадцать один'
"""

from typing import Final, NamedTuple, SupportsIndex

__all__ = ["spell", "spell_range", "languages", "find_language", "Language", "MIN", "MAX"]

__version__: Final[str]
"""The words library's version, "major.minor.patch"."""
MIN: Final[int]
"""The smallest number every language spells: 1."""
MAX: Final[int]
"""The largest number every language spells: 999,999,999."""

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

def spell(number: SupportsIndex, lang: str | Language, *, stored: bool = False) -> str:
    """The words of number (MIN ... MAX; not a bool or a float) in language lang.

    lang is a Language or a str as find_language() takes it, not an int row.
    stored=True gives the converter's own text, blanks kept (for eight languages
    a transliteration for Lirvano's script fonts). Raises ValueError for a
    number out of range, TypeError for a non-int, LookupError for an unknown
    language.
    """

def spell_range(lang: str | Language, start: SupportsIndex, stop: SupportsIndex, *, stored: bool = False) -> list[str]:
    """The words of every number of range(start, stop), as spell() gives them.

    start and stop lie in MIN ... MAX + 1; the list is empty when stop <= start.
    """

def languages() -> list[Language]:
    """Every language, in the chooser's order: languages()[i].row == i."""

def find_language(name: str, /) -> Language:
    """The Language that name names: its code or English name (any case), caption or row in digits.

    Raises LookupError when it names none.
    """
