#!/usr/bin/env bash
# lirvano-words throughput: `lirvano-words ROW 1 10000000 > /dev/null`, RUNS times
# for each ROW, median wall and CPU (user + system) time, ns per number and
# millions of numbers per second.
#
# Usage: bench/tool_throughput.sh [--tool PATH] [--runs N] [--count N] [--rows "0 8 12 13"] [--json FILE]
set -euo pipefail
cd "$(dirname "$0")/.."

tool=build/release/lirvano-words
runs=5
count=10000000
rows="0 8 12 13"
json=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) tool=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --count) count=$2; shift 2 ;;
    --rows) rows=$2; shift 2 ;;
    --json) json=$2; shift 2 ;;
    *) echo "usage: $0 [--tool PATH] [--runs N] [--count N] [--rows \"R ...\"] [--json FILE]" >&2; exit 2 ;;
  esac
done
[ -x "$tool" ] || { echo "no $tool: build it first (cmake --build --preset release)" >&2; exit 1; }

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

TIMEFORMAT='%3R %3U %3S'
results=()
printf '%-5s %10s %10s %12s %12s   (%s runs of %s numbers; median)\n' row wall_s cpu_s ns/number M/s "$runs" "$count"
for row in $rows; do
  walls=() cpus=()
  for _ in $(seq "$runs"); do
    # `time` reports on its own stderr line; the tool's output goes to /dev/null.
    read -r real user sys < <({ time "$tool" "$row" 1 "$count" >/dev/null; } 2>&1)
    walls+=("$real")
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%.3f", u + s}')")
  done
  wall=$(printf '%s\n' "${walls[@]}" | median)
  cpu=$(printf '%s\n' "${cpus[@]}" | median)
  ns=$(awk -v t="$wall" -v n="$count" 'BEGIN {printf "%.1f", t * 1e9 / n}')
  rate=$(awk -v t="$wall" -v n="$count" 'BEGIN {printf "%.2f", n / t / 1e6}')
  printf '%-5s %10s %10s %12s %12s\n' "$row" "$wall" "$cpu" "$ns" "$rate"
  results+=("{\"row\": $row, \"numbers\": $count, \"runs\": $runs, \"wall_s\": $wall, \"cpu_s\": $cpu, \"ns_per_number\": $ns, \"walls\": [$(IFS=,; echo "${walls[*]}")]}")
done

if [ -n "$json" ]; then
  { echo "{\"tool_throughput\": ["; (IFS=$'\n'; echo "${results[*]}" | sed '$!s/$/,/'); echo "]}"; } >"$json"
fi
