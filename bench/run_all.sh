#!/usr/bin/env bash
# Builds the release tree, runs every benchmark (5 repetitions each, medians) and
# prints the tables of bench/README.md. About ten minutes,
# mostly on one core.
#
# Usage: bench/run_all.sh            results in build/release/bench-results
#   LIRVANO_BUILD_DIR=DIR            use an already configured build tree instead
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LIRVANO_BUILD_DIR:-build/release}
out=$build/bench-results
scripts/install-deps python3  # python3 for the table
if [ -z "${LIRVANO_BUILD_DIR:-}" ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target words_bench run_bench startup plain_window lirvano lirvano-words tool_bench icu-spellout first_use >/dev/null
mkdir -p "$out"

# Repetitions interleaved at random, so that a change in the machine's load
# spreads over all benchmarks instead of landing on a few.
repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
        --benchmark_enable_random_interleaving=true --benchmark_out_format=json)

echo "== converters against ICU (words_bench)" >&2
"$build/bench/words_bench" --benchmark_filter='^Versus/' --benchmark_min_time=0.3 "${repeat[@]}" \
  --benchmark_out="$out/words.json" >&2

echo "== the whole run (run_bench)" >&2
QT_QPA_PLATFORM=offscreen "$build/bench/run_bench" --benchmark_filter='^RunAgainstBare/' --benchmark_min_time=0.25 \
  "${repeat[@]}" \
  --benchmark_out="$out/run.json" >&2

echo "== lirvano-words throughput" >&2
bench/tool_throughput.sh --tool "$build/lirvano-words" --json "$out/tool.json" >&2

echo "== lirvano-words against the same loop over ICU, and against copying its lines (tool_bench)" >&2
"$build/bench/tool_bench" --tool "$build/lirvano-words" --icu "$build/bench/icu-spellout" --runs 5 \
  --json "$out/tool_vs_icu.json" >&2

echo "== the first use of each row (first_use)" >&2
"$build/bench/first_use" --runs 11 --json "$out/first_use.json" >&2

echo "== start-up against a plain Qt window, and memory (startup)" >&2
"$build/bench/startup" --runs 30 --memory 0 --memory largest --json "$out/startup.json" >&2

/usr/bin/python3 bench/perf_table.py "$out"
