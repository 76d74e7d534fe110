#!/usr/bin/env bash
# Builds the Python module and words_loop in the release tree, installs num2words
# if it is missing, and runs bench/python_bench.py: the tables of bench/PYTHON.md.
#
# Usage: bench/python_bench.sh [python_bench.py options: --repeats 5 --rows "0 13" --count N --json FILE]
#   LIRVANO_BUILD_DIR=DIR    use an already configured build tree instead (a words-only one will do)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${LIRVANO_BUILD_DIR:-build/release}
scripts/install-deps python3-num2words
if [ -z "${LIRVANO_BUILD_DIR:-}" ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target lirvano_python words_loop str_floor >/dev/null
PYTHONPATH="$build/python" exec /usr/bin/python3 bench/python_bench.py --loop "$build/bench/words_loop" "$@"
