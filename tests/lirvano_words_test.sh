#!/usr/bin/env bash
# lirvano-words run as people and scripts run it: its output, its messages and
# its exit status for each kind of invocation, standard input, write failures
# and a closed pipe.
# Usage: tests/lirvano_words_test.sh TOOL VERSION
set -u
tool=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  printf 'FAIL: %s\n' "$*" >&2
  failures=$((failures + 1))
}

# check STATUS STDOUT STDERR [ARG...]: runs the tool with ARGs and $input on
# standard input; STDOUT must be its whole output, STDERR an extended regular
# expression its standard error matches ('' when there must be none).
input=''
check() {
  local status=$1 out=$2 err=$3
  shift 3
  printf '%s' "$input" >"$tmp/in"
  "$tool" "$@" <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  # The command line as the shell would take it, long arguments and input cut.
  local arg shown what=lirvano-words
  for arg in "$@"; do
    printf -v shown '%q' "${arg:0:60}"
    what+=" $shown"
    [ ${#arg} -le 60 ] || what+=...
  done
  printf -v shown '%q' "${input:0:200}"
  what+=${input:+" <<< $shown"}
  [ "$got" = "$status" ] || fail "$what: status $got, expected $status; stderr: $(cat "$tmp/err")"
  printf '%s' "$out" | cmp -s - "$tmp/out" || fail "$what: stdout [$(cat "$tmp/out")], expected [$out]"
  local errors
  errors=$(cat "$tmp/err"; echo .)  # keeps the last newline
  errors=${errors%.}
  if [ -z "$err" ]; then
    [ -z "$errors" ] || fail "$what: unexpected stderr [$errors]"
  elif ! [[ $errors =~ $err ]]; then
    fail "$what: stderr [$errors] does not match /$err/"
  fi
}

# same ARGS_A ARGS_B: the tool with each (blank-separated) argument list
# succeeds and prints the same lines, at least one.
same() {
  local a b
  # shellcheck disable=SC2086
  a=$("$tool" $1 2>&1) && b=$("$tool" $2 2>&1) && [ -n "$a" ] && [ "$a" = "$b" ] ||
    fail "lirvano-words $1 [${a:0:200}] and lirvano-words $2 [${b:0:200}] differ or failed"
}

# differ ARGS_A ARGS_B: both succeed, with different lines.
differ() {
  local a b
  # shellcheck disable=SC2086
  a=$("$tool" $1 2>&1) && b=$("$tool" $2 2>&1) && [ "$a" != "$b" ] ||
    fail "lirvano-words $1 and lirvano-words $2 print the same [${a:0:200}] or failed"
}

ru21=$'21\tдвадцать один\n'
ru21stored=$'21\tdwadzató odin \n'
help_start='Usage: lirvano-words '

# A language by code, English name in any case, the chooser's caption or row.
check 0 "$ru21" '' --classic ru 21
check 0 "$ru21" '' --classic RUSSIAN 21
check 0 "$ru21" '' --classic русский 21
check 0 "$ru21" '' --classic 0 21
check 0 $'21\tni-ju ichi\n' '' --classic 'Japanese (romaji)' 21
check 0 $'1234\teinstausend zweihundertdreißigvier\n' '' --classic 'немецкий "21"' 1234
check 0 $'1234\teintausendzweihundertvierunddreißig\n' '' --classic de 1234
check 0 $'12\twa\'maH cha\'\n' '' --classic tlh 12
check 2 '' "^lirvano-words: unknown language 'xx' .*--list" xx 1
check 2 '' "unknown language ''" '' 1

# The forms: the words as native readers write them by default (--standard),
# the window's own words in real letters with --classic (--unicode is its old
# name), the converter's own text with --stored; of the three options the last
# one counts, wherever they stand. The standard words are compared here, not
# written out: each language gets its own in time, and its test file has them.
check 0 "$ru21stored" '' --stored ru 21
check 0 "$ru21stored" '' ru --stored 21
check 0 "$ru21stored" '' ru 21 --stored
check 0 "$ru21stored" '' --unicode ru 21 --stored
check 0 "$ru21stored" '' --standard ru 21 --stored
check 0 "$ru21stored" '' --stored --classic --standard ru 21 --stored
check 0 "$ru21" '' --stored ru 21 --unicode
check 0 "$ru21" '' --stored ru 21 --classic
check 0 "$ru21" '' --standard ru --classic 21
check 0 $'21\tείκοσι ένας\n' '' el --classic 21
check 0 $'21\tείκοσι ένας\n' '' el --unicode 21
check 0 $'21\teikosi enaV\n' '' el 21 --stored
check 0 $'21\teikosi enaV\n' '' el --classic 21 --stored
check 0 $'1000000\teinemillion\n' '' --classic de 1000000
check 0 $'999\tdewätócot dewänocto dewätó \n1000\todna tßcäya \n1001\todna tßcäya odin \n' '' --stored ru 999 1001
check 0 $'999\tдевятьсот девяносто девять\n1000\tодна тысяча\n1001\tодна тысяча один\n' '' --classic ru 999 1001
check 0 $'1\t一\n2\t二\n3\t三\n' '' --classic ja 1 3
same 'de 1000000' '--standard de 1000000'
same 'de 1000000' '--classic de 1000000 --standard'
same '--stored el 1 30 --standard' 'el 1 30'
same '--unicode de 1000000' '--classic de 1000000'
same '--unicode el 1 30' '--classic el 1 30'
same '--classic en 999999999' '--standard en 999999999 --classic'
same '--full-range en -- -1 1' '--full-range --standard en -- -1 1'
same '--full-range --unicode ru -- -1 1' '--full-range --classic ru -- -1 1'
differ '--stored ru 21' '--stored ru 21 --standard'
differ '--stored el 21' '--stored el 21 --classic'

# Reading words back: any case, spacing and form; the text as given; what no
# language reads is refused with the byte where it stops, status 1.
check 0 $'21\tEINUNDZWANZIG\n' '' --read de EINUNDZWANZIG
check 0 $'21\tдвадцать  один\n' '' --read ru 'двадцать  один'
check 0 $'21\tДВАДЦАТЬ ОДИН\n' '' --read ru ДВАДЦАТЬ ОДИН
check 0 $'21\tvingt-et-un\n' '' --read fr vingt-et-un
check 0 $'21\tdwadzató odin \n' '' --read --stored ru 'dwadzató odin '
check 1 '' "^lirvano-words: at byte 7: 'twenty' " --read en 'twenty twenty'
check 1 '' "^lirvano-words: at byte 0: 'zwanzg' is not a German number word" --read de zwanzg
check 0 $'100000000\t万万\n' '' --read ja 万万
check 0 $'100000000\t一億\n' '' --read ja 一億
check 1 '' "^lirvano-words: at byte 3: '億' " --read --classic ja 一億
check 0 $'60\tda\ttres\n3\tla\ttres\n3\tes\ttres\n' '' --read any tres
check 1 '' '^lirvano-words: no language reads it' --read any 21
check 2 '' 'does not go with --read' --read --full-range en one
check 2 '' "unknown language 'xx'" --read xx one
input=$'one hundred and one\nfoo\n\ntwenty-one\r\n'
check 1 $'101\tone hundred and one\n21\ttwenty-one\n' $'^lirvano-words: line 2: at byte 0: \'foo\' .*\nlirvano-words: line 3: ' \
  --read en
input=''

# The range: decimal with a sign or leading zeros, 1 ... 999999999, TO at
# least FROM; --full-range hands any 32-bit number to the converter.
check 0 $'7\tseven\n' '' en +7
check 0 $'7\tseven\n8\teight\n' '' en 007 +008
check 0 $'999999999\tnine hundred and ninety nine million, nine hundred and ninety nine thousand, nine hundred and ninety nine\n' '' --classic en 999999999
check 2 '' "^lirvano-words: FROM '0' is outside 1 to 999999999 \(--full-range allows any 32-bit number\)"$'\n$' en 0 5
check 2 '' "TO '1000000000' is outside 1 to 999999999" en 999999999 1000000000
check 2 '' "FROM '99999999999' is outside 1 to 999999999" en 99999999999
check 2 '' "FROM '-5' is outside 1 to 999999999" en -5 5
check 2 '' "FROM '-5' is outside 1 to 999999999" en -- -5 5
check 2 '' "FROM 5 is greater than TO 4" en 5 4
check 2 '' "FROM 5 is greater than TO 4" --full-range en 5 4
check 2 '' "FROM is not a number: 'x'" en x
check 2 '' "TO is not a number: '1.5'" en 1 1.5
check 2 '' "FROM is not a number: '0x10'" en 0x10
check 2 '' "FROM is not a number: ''" en ''
check 0 $'-1\t\n0\t\n1\tone\n' '' --full-range --classic en -- -1 1
check 0 $'-1\tнуль\n0\tнуль\n1\tодин\n' '' ru --classic --full-range -1 1
check 0 $'1000000000\t\n' '' --classic en 1000000000 --full-range
check 0 $'2147483646\tone hundred and forty seven million, four hundred and eighty three thousand, six hundred and forty six\n2147483647\tone hundred and forty seven million, four hundred and eighty three thousand, six hundred and forty seven\n' '' --full-range --classic en 2147483646 2147483647
check 0 $'-2147483648\tnuló\n' '' --full-range --stored ru -- -2147483648
check 2 '' "FROM '2147483648' is outside the 32-bit range -2147483648 to 2147483647" --full-range en 2147483648
check 2 '' "TO '-2147483649' is outside the 32-bit range" --full-range en -- 1 -2147483649

# FROM and TO are a sign and digits only: blanks are refused, though a line of
# standard input may have them.
check 2 '' "^lirvano-words: FROM is not a number: ' 5' \\(try 'lirvano-words --help'\\)"$'\n$' en ' 5'
check 2 '' "^lirvano-words: FROM is not a number: '5 ' " en '5 '
check 2 '' "^lirvano-words: FROM is not a number: '5\\\\r' " en $'5\r'
check 2 '' "^lirvano-words: TO is not a number: '\\\\t6' " en 5 $'\t6'
check 2 '' "^lirvano-words: FROM is not a number: ' -5' " --full-range en -- ' -5'
check 2 '' "^lirvano-words: FROM is not a number: '\+ 5' " en '+ 5'
check 2 '' "^lirvano-words: FROM is not a number: ' ' " en ' '

# An argument in a message is quoted as it is, but cut after 40 bytes (between
# characters), with control characters and invalid UTF-8 escaped: nothing
# reaches the terminal raw.
nines=$(printf '%0100000d' 0 | tr 0 9)
forty=${nines:0:40}
check 2 '' "^lirvano-words: FROM is not a number: '\\\\x1B\\[31mRED' \\(" en $'\e[31mRED'
check 2 '' "^lirvano-words: unknown language '\\\\xFF\\\\xC3' \\(" $'\xff\xc3' 1
check 2 '' "^lirvano-words: unknown option '--\\\\x1B]0;x\\\\x07' \\(" en 1 --$'\e]0;x\a'
check 2 '' "^lirvano-words: unknown language 'a\\\\\\\\b\\\\'c\\\\u202E' \\(" $'a\\b\'c\xe2\x80\xae' 1
check 2 '' "^lirvano-words: FROM '$forty'\\.\\.\\. is outside 1 to 999999999 \\(--full-range"$'[^\n]*\n$' en "$nines"
check 2 '' "^lirvano-words: TO '-${forty:1}'\\.\\.\\. is outside the 32-bit range" --full-range en -- 1 "-$nines"
check 2 '' "^lirvano-words: unknown language '$forty'\\.\\.\\. \\(" "$nines" 1
check 2 '' "^lirvano-words: too many arguments: '$forty'\\.\\.\\. \\(" en 1 2 "$nines"
check 2 '' "^lirvano-words: unknown option '--${forty:2}'\\.\\.\\. \\(" "--$nines"
check 2 '' "^lirvano-words: TO is not a number: '(я){20}'\\.\\.\\. \\(" en 1 "$(printf 'я%.0s' {1..30})"

# Options anywhere, -- ends them, the rest is said.
check 2 '' "unknown language '--stored'" -- --stored 1
check 2 '' "unknown language '-'" - 1
check 2 '' "^lirvano-words: unknown option '--bogus' \(try 'lirvano-words --help'\)" en 1 --bogus
check 2 '' "unknown option '-x'" -x en 1
check 2 '' "unknown option '--help=1'" --help=1
check 2 '' "unknown option '--bogus'" --help --bogus
check 2 '' "no LANGUAGE given" 
check 2 '' "no LANGUAGE given" --stored --full-range
check 2 '' "too many arguments: '3'" en 1 2 3
check 0 "lirvano-words $version"$'\n' '' --version
check 0 "lirvano-words $version"$'\n' '' --stored --version --full-range
check 2 '' "^lirvano-words: --version takes no arguments: 'ru' \(try 'lirvano-words --help'\)"$'\n$' ru 1 --version
check 2 '' "^lirvano-words: --version takes no arguments: 'en' \(" --version en 5
check 2 '' "^lirvano-words: --version takes no arguments: 'en' \(" --list --version -- en
check 2 '' "^lirvano-words: --list takes no arguments: 'ru' \(try 'lirvano-words --help'\)"$'\n$' --list ru 5
check 2 '' "^lirvano-words: --list takes no arguments: '-5' \(" --list -5
check 2 '' "^lirvano-words: --list takes no arguments: '' \(" --list ''
check 2 '' "unknown option '--bogus'" --list --bogus
same '--list' '--stored --list --full-range'

for args in "--help" "-h" "en --help" "en 1 2 -h" "xx -h 1 2 3"; do
  # shellcheck disable=SC2086
  "$tool" $args >"$tmp/out" 2>"$tmp/err"
  status=$?
  [ "$status" = 0 ] && [ ! -s "$tmp/err" ] || fail "lirvano-words $args: status $status, stderr $(cat "$tmp/err")"
  [ "$(head -c ${#help_start} "$tmp/out")" = "$help_start" ] || fail "lirvano-words $args: no usage"
  for option in --standard --classic --unicode --stored --full-range --list --version --help -- 999999999 2147483647; do
    grep -q -e " $option" "$tmp/out" || fail "lirvano-words $args: the help says nothing of $option"
  done
done

# --list: the rows in order from 0, and each row's code, English name,
# caption and number all name that row's language; the number after the last
# row names none, and the help counts up to the last.
"$tool" --list >"$tmp/list" 2>"$tmp/err" || fail "--list: status $?"
[ ! -s "$tmp/err" ] || fail "--list wrote to stderr"
rows=$(wc -l <"$tmp/list")
check 2 '' "^lirvano-words: unknown language '$rows' .*--list" "$rows" 1
"$tool" --help | tr '\n' ' ' | grep -q -e "row, 0 to $((rows - 1));" || fail "--help does not say the rows are 0 to $((rows - 1))"
grep -q -x -F $'0\tru\tRussian\tрусский' "$tmp/list" || fail "--list lacks Russian"
grep -q -x -F $'8\tja-Latn\tJapanese (romaji)\tяпонский пр.' "$tmp/list" || fail "--list lacks romaji"
expected_row=0
while IFS=$'\t' read -r row code name caption extra; do
  [ "$row" = "$expected_row" ] && [ -z "$extra" ] || fail "--list line [$row $code $name $caption $extra]"
  expected=$("$tool" --stored "$row" 123456789)
  for key in "$code" "$name" "$caption" "${name^^}" "${code,,}"; do
    [ "$("$tool" --stored "$key" 123456789)" = "$expected" ] || fail "language '$key' is not row $row"
  done
  expected_row=$((expected_row + 1))
done <"$tmp/list"

# Standard input: one number a line, blanks and a CR around it; each other line
# is said with its number and skipped, and the status is then 1.
input=$'5\n +7 \r\n007\t\nabc\n\n99999999999\n0\n-3\n1 2\n12'
check 1 $'5\tfive\n7\tseven\n7\tseven\n12\ttwelve\n' \
  "^lirvano-words: line 4: not a number: 'abc'
lirvano-words: line 5: no number
lirvano-words: line 6: '99999999999' is outside 1 to 999999999
lirvano-words: line 7: '0' is outside 1 to 999999999
lirvano-words: line 8: '-3' is outside 1 to 999999999
lirvano-words: line 9: not a number: '1 2'
\$" en
input=$'-3\n2147483648\n0\r\n'
check 1 $'-3\tнуль\n0\tнуль\n' "^lirvano-words: line 2: '2147483648' is outside -2147483648 to 2147483647"$'\n$' --full-range --classic ru
input=$'\e[2J\n'"$nines"$'\n\n\xc2\x9b1\n'"${nines:0:4000}"$'\n'
check 1 '' "^lirvano-words: line 1: not a number: '\\\\x1B\\[2J'
lirvano-words: line 2: too long \\(over [0-9]+ bytes\\)
lirvano-words: line 3: no number
lirvano-words: line 4: not a number: '\\\\u009B1'
lirvano-words: line 5: '$forty'\\.\\.\\. is outside 1 to 999999999
\$" en
# A UTF-8 byte-order mark (Windows editors write one, and CRLF) is skipped at
# the very start of the input and nowhere else, even when it comes in pieces.
input=$'\xef\xbb\xbf1\r\n2\r\n'
check 0 $'1\tone\n2\ttwo\n' '' en
input=$'\xef\xbb\xbf'
check 0 '' '' en
input=$'\xef\xbb\xbf\xef\xbb\xbf1\n2\n\xef\xbb\xbf3'
check 1 $'2\ttwo\n' "^lirvano-words: line 1: not a number: '\\\\uFEFF1'
lirvano-words: line 3: not a number: '\\\\uFEFF3'
\$" en
input=$'\xef\xbb7\n'
check 1 '' "^lirvano-words: line 1: not a number: '\\\\xEF\\\\xBB7'"$'\n$' en
got=$({ printf '\xef'; sleep 0.2; printf '\xbb'; sleep 0.2; printf '\xbf7\n'; } | "$tool" en 2>&1)
[ "$got" = $'7\tseven' ] || fail "a byte-order mark in pieces through a pipe: [$got]"
input=$'21\n'
check 0 "$ru21stored" '' ru --stored
input=''
check 0 '' '' ru
input=$'1\n'"$(printf '%05000d' 2)"$'\n3\n'"$(printf '%0100000d' 4)"
check 1 $'1\tone\n3\tthree\n' $'^lirvano-words: line 2: too long \\(over [0-9]+ bytes\\)\nlirvano-words: line 4: too long' en
input=''

# Standard input as a program meets it: a pipe, a big file, no input at all.
seq 1000 1000999 >"$tmp/numbers"
"$tool" ja 1000 1000999 >"$tmp/range" || fail "ja 1000 1000999: status $?"
seq 1000 1000999 | "$tool" ja >"$tmp/piped" || fail "seq | ja: status $?"
cmp -s "$tmp/range" "$tmp/piped" || fail "numbers through a pipe differ from the range"
"$tool" ja <"$tmp/numbers" | cmp -s "$tmp/range" - || fail "numbers from a file differ from the range"
"$tool" ru <&- >/dev/null 2>"$tmp/err"
status=$?
[ "$status" = 1 ] && grep -q '^lirvano-words: read error: ' "$tmp/err" || fail "closed stdin: status $status, $(cat "$tmp/err")"

# A script that writes a number and waits gets its line before it writes more.
coproc words { "$tool" --classic en 2>&1; }
words_pid=$words_PID
echo 42 >&"${words[1]}"
IFS= read -r -t 10 answer <&"${words[0]}"
[ "$answer" = $'42\tforty two' ] || fail "no answer to 42 while the input was still open: [${answer-}]"
echo nope >&"${words[1]}"
IFS= read -r -t 10 answer <&"${words[0]}"
[ "$answer" = "lirvano-words: line 2: not a number: 'nope'" ] || fail "no message for line 2 at once: [${answer-}]"
eval "exec ${words[1]}>&-"
wait "$words_pid"
status=$?
[ "$status" = 1 ] || fail "the interactive run ended with status $status"

# Every failed write is said, and the status is 1.
for args in "en 1 100" "ru 1 999999999" "--help" "--list" "--version" "en"; do
  echo 5 | "$tool" $args >/dev/full 2>"$tmp/err"
  status=$?
  [ "$status" = 1 ] && [ "$(cat "$tmp/err")" = "lirvano-words: write error: No space left on device" ] ||
    fail "lirvano-words $args >/dev/full: status $status, stderr [$(cat "$tmp/err")]"
  echo 5 | "$tool" $args >&- 2>"$tmp/err"
  status=$?
  [ "$status" = 1 ] && [ "$(cat "$tmp/err")" = "lirvano-words: write error: Bad file descriptor" ] ||
    fail "lirvano-words $args >&-: status $status, stderr [$(cat "$tmp/err")]"
done

# A closed pipe ends the run at once and quietly: by SIGPIPE, or with status
# 141 where SIGPIPE is ignored.
for ignore in no yes; do
  head=$(
    [ $ignore = yes ] && trap '' PIPE
    timeout 20 "$tool" ru 1 999999999 2>"$tmp/err" | head -n 1
    echo "${PIPESTATUS[0]}" >"$tmp/status"
  )
  [ "$head" = $'1\tодин' ] || fail "| head -1 (SIGPIPE ignored: $ignore) read [$head]"
  [ "$(cat "$tmp/status")" = 141 ] || fail "| head -1 (SIGPIPE ignored: $ignore): status $(cat "$tmp/status")"
  [ ! -s "$tmp/err" ] || fail "| head -1 (SIGPIPE ignored: $ignore): stderr [$(cat "$tmp/err")]"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failed" >&2
  exit 1
fi
echo "all passed"
