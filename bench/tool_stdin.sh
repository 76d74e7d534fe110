#!/usr/bin/env bash
# lirvano-words reading its numbers from standard input against the range form
# for the same numbers: `lirvano-words LANG < numbers` (a file) and
# `cat numbers | lirvano-words LANG` (a pipe) against `lirvano-words LANG FROM TO`,
# output to /dev/null. The three are timed in turn in every run; the table has
# the medians of the tool's wall-clock and CPU times and each input form's CPU
# time over the range's (CPU time, as other work on the machine stretches the
# wall clock).
#
# Usage: bench/tool_stdin.sh [--tool PATH] [--runs N] [--from N] [--count N] [--languages "ru en ..."]
set -euo pipefail
cd "$(dirname "$0")/.."

tool=build/release/lirvano-words
runs=7
from=1000
count=1000000
languages="ru en ja pl"
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --from) from=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --languages) languages=$2; shift 2 ;;
    *) echo "usage: $0 [--tool PATH] [--runs N] [--from N] [--count N] [--languages \"ru en ...\"]" >&2; exit 2 ;;
  esac
done
[ -x "$tool" ] || { echo "no $tool: build it first (cmake --build --preset release)" >&2; exit 1; }

to=$((from + count - 1))
numbers=$(mktemp)
trap 'rm -f "$numbers"' EXIT
seq "$from" "$to" >"$numbers"
# The same lines either way, or the times compare different work.
cmp -s <("$tool" en "$from" "$to") <("$tool" en <"$numbers") || { echo "the two forms print different lines" >&2; exit 1; }

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# "wall cpu" seconds of the tool alone (CPU: user + system); its output goes to /dev/null.
TIMEFORMAT='%3R %3U %3S'
timed() { { time "$@" >/dev/null; } 2>&1 | awk '{printf "%s %.3f\n", $1, $2 + $3}'; }
piped() { cat "$numbers" | { time "$tool" "$1" >/dev/null; } 2>&1 | awk '{printf "%s %.3f\n", $1, $2 + $3}'; }

echo "lirvano-words, $count numbers from $from; medians of $runs runs, the three forms in turn in each;"
echo "wall and CPU (user + system) seconds of the tool, and each input form's CPU time over the range's"
printf '%-9s %13s %13s %13s %11s %11s\n' language "range wall/cpu" "file wall/cpu" "pipe wall/cpu" file/range pipe/range
for language in $languages; do
  walls=([0]="" [1]="" [2]="") cpus=([0]="" [1]="" [2]="")
  for _ in $(seq "$runs"); do
    i=0
    for form in range file pipe; do
      case $form in
        range) read -r wall cpu < <(timed "$tool" "$language" "$from" "$to") ;;
        file) read -r wall cpu < <(timed "$tool" "$language" <"$numbers") ;;
        pipe) read -r wall cpu < <(piped "$language") ;;
      esac
      walls[i]+="$wall "
      cpus[i]+="$cpu "
      i=$((i + 1))
    done
  done
  for i in 0 1 2; do
    wall_median[i]=$(printf '%s\n' ${walls[i]} | median)
    cpu_median[i]=$(printf '%s\n' ${cpus[i]} | median)
  done
  printf '%-9s %6s/%-6s %6s/%-6s %6s/%-6s %11s %11s\n' "$language" \
    "${wall_median[0]}" "${cpu_median[0]}" "${wall_median[1]}" "${cpu_median[1]}" "${wall_median[2]}" "${cpu_median[2]}" \
    "$(ratio "${cpu_median[1]}" "${cpu_median[0]}")" "$(ratio "${cpu_median[2]}" "${cpu_median[0]}")"
done
echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg)"
