#!/usr/bin/env bash
# The bash completion of lirvano-words, sourced into a plain bash: what it
# offers after each kind of command line.
# Usage: tests/lirvano_words_completion_test.sh COMPLETION_FILE TOOL
set -u
# shellcheck source=/dev/null
source "$1"
tool=$2
failures=0

# offers EXPECTED WORD...: completing the last WORD of "TOOL WORD..." offers
# EXPECTED (blank-separated, sorted).
offers() {
  local expected=$1
  shift
  COMP_WORDS=("$tool" "$@")
  COMP_CWORD=$#
  _lirvano_words
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  if [ "$got" != "$expected" ]; then
    echo "FAIL: lirvano-words $* <TAB> offered [$got], expected [$expected]" >&2
    failures=$((failures + 1))
  fi
}

complete -p lirvano-words >/dev/null || { echo "FAIL: no completion registered" >&2; exit 1; }

offers '--stored' --st
offers '--full-range' ru --f
offers '-- --full-range --help --list --stored --unicode --version' -
offers '-- --full-range --help --list --stored --unicode --version' ru 1 -
offers 'ru' r
offers 'ja ja-Latn' ja
offers 'de de-x-order21' --stored de
offers 'de de-x-order21' -- de
offers 'tlh tr' --full-range -- t
offers '' -- --
offers '' ru ''
offers '' ru 1 ''
offers '' -- ru -
offers '' ru -- -
all=$("$tool" --list | cut -f 2 | sort | xargs)
[ "$(wc -w <<<"$all")" = 23 ] || { echo "FAIL: --list gave [$all]" >&2; failures=$((failures + 1)); }
offers "$all" ''
offers "$all" --stored ''
offers "$all" -- ''

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
