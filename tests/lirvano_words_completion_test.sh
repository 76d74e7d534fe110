#!/usr/bin/env bash
# The bash completion of lirvano-words: what it offers after each kind of
# command line, sourced into a plain bash, and again after bash-completion's
# own script where that is installed (then its _init_completion does part of
# the work).
# Usage: tests/lirvano_words_completion_test.sh COMPLETION_FILE TOOL
set -u
completion=$(realpath "$1")
tool=$(realpath "$2")
bash_completion=${BASH_COMPLETION_SCRIPT:-/usr/share/bash-completion/bash_completion}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# Files for the redirections to complete.
mkdir "$tmp/notes"
touch "$tmp/numbers.txt" "$tmp/out.tsv"
cd "$tmp" || exit 1

# offers EXPECTED WORD...: completing the end of the command line
# "TOOL WORD..." (WORDs joined by blanks) offers EXPECTED (blank-separated,
# sorted). The line is split into words as bash splits it for a completion:
# at blanks, with each run of '<' and '>' a word of its own.
offers() {
  local expected=$1
  shift
  local line="$tool $*" word='' c i is_operator was_operator
  local -a split=()
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [[ $c == ' ' ]]; then
      [[ -n $word ]] && split+=("$word")
      word=
    else
      # A word ends where it turns from '<' and '>' to other characters or back.
      is_operator='' was_operator=''
      [[ $c == [\<\>] ]] && is_operator=1
      [[ $word == [\<\>]* ]] && was_operator=1
      [[ -n $word && $is_operator != "$was_operator" ]] && { split+=("$word"); word=; }
      word+=$c
    fi
  done
  split+=("$word")
  COMP_WORDS=("${split[@]}")
  COMP_CWORD=$((${#split[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _lirvano_words
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  if [ "$got" != "$expected" ]; then
    echo "FAIL ($pass): lirvano-words $* <TAB> offered [$got], expected [$expected]" >&2
    failures=$((failures + 1))
  fi
}

# Every code the tool lists, one word each.
all=$("$tool" --list | cut -f 2 | sort | xargs)
[ "$(wc -w <<<"$all")" = "$("$tool" --list | wc -l)" ] && [[ " $all " == *" ru "*" tlh "* ]] ||
  { echo "FAIL: --list gave [$all]" >&2; exit 1; }

run_cases() {
  complete -p lirvano-words >/dev/null || { echo "FAIL ($pass): no completion registered" >&2; exit 1; }

  offers '--standard --stored' --st
  offers '--stored' --sto
  offers '--classic' ru 1 --c
  offers '--full-range' ru --f
  offers '-- --classic --full-range --help --list --read --standard --stored --unicode --version' -
  offers '-- --classic --full-range --help --list --read --standard --stored --unicode --version' ru 1 -
  offers 'ru' r
  offers 'ja ja-Latn' ja
  offers 'de de-x-order21' --stored de
  offers 'de de-x-order21' -- de
  offers 'any' --read a
  offers 'tlh tr' --full-range -- t
  offers '' -- --
  offers '' ru ''
  offers '' ru 1 ''
  offers '' -- ru -
  offers '' ru -- -
  offers "$all" ''
  offers "$all" --stored ''
  offers "$all" -- ''

  # File names after a redirection, wherever it stands, and the redirection
  # with its file is no operand: "2>err" redirects, "2 >err" is LANGUAGE 2.
  offers 'numbers.txt' ru '<' num
  offers 'numbers.txt' ru '<num'
  offers 'numbers.txt' ru 1 2 '>num'
  offers 'notes numbers.txt' ru '2>n'
  offers 'notes numbers.txt' ru '>>n'
  offers 'notes numbers.txt out.tsv' ru 1 '>'
  offers 'out.tsv' '<numbers.txt' ru '>o'
  offers "$all" '<numbers.txt' ''
  offers "$all" '>out.tsv' --stored ''
  offers "$all" '2>notes/err' ''
  offers '' '2' '>notes/err' ''
  offers 'ru' '<numbers.txt' r
  offers '' ru '<numbers.txt' ''
  offers '-- --classic --full-range --help --list --read --standard --stored --unicode --version' ru '>out.tsv' -
}

pass='plain bash'
(
  # shellcheck source=/dev/null
  source "$completion"
  run_cases
  exit $((failures > 0))
) || failures=$((failures + 1))

if [ -r "$bash_completion" ]; then
  pass='with bash-completion'
  (
    # shellcheck source=/dev/null
    source "$bash_completion"
    declare -F _init_completion >/dev/null || { echo "FAIL: $bash_completion has no _init_completion" >&2; exit 1; }
    # shellcheck source=/dev/null
    source "$completion"
    run_cases
    exit $((failures > 0))
  ) || failures=$((failures + 1))
else
  echo "bash-completion is not installed: its pass skipped"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
