#!/usr/bin/python3
"""The Python module against num2words, and spell_range against the C++ library's own loop.

Usage (after building the targets lirvano_python and words_loop):
  PYTHONPATH=build/release/python /usr/bin/python3 bench/python_bench.py \\
      --loop build/release/bench/words_loop [--repeats 5] [--rows "0 13"] [--count N] [--json FILE]
  PYTHONPATH=build/release/python /usr/bin/python3 bench/python_bench.py --bulk \\
      [--repeats 5] [--rows "0 13"] [--stream 100000000] [--json FILE]

The numbers are those of bench/numbers.h: 1 ... 25000, and its 25,000 random
numbers up to 999,999,999 (printed by words_loop --random, so that both sides
use the very same ones). Each language row is held against num2words in the
same language where num2words has it, else against num2words' English.

In every repetition each row takes its turn (rows in a fresh random order),
and within it these, each timed on its own in this process's CPU time
(time.process_time), the loops written as a user would write them:
  call      for n in numbers: lirvano.spell(n, code)
  n2w       for n in numbers: num2words(n, lang=...)
  range     words = lirvano.spell_range(start, stop, code)      (1 ... 25000)
  cpp       words_loop ROW START STOP: the library's writeWords loop over the
            same numbers in C++ (one pass after an untimed one, its own CPU time)
  top       spell_range and words_loop again on the last 25,000 numbers,
            999,975,000 ... 999,999,999: nine digits, as nearly all random ones
  strs      strs of the same lengths and forms as spell_range's, made alone
            by the module's own code from units in the cache (str_floor,
            bench/str_floor.cpp, built beside words_loop): Python's price of
            spell_range's list, which any module returning it pays
  decode    Python alone making the same strs: list(map(bytes.decode, words))
            over the words' UTF-8 bytes, held in memory (for both ranges)
spell_range's list is deleted after its timing, outside it. Every ratio is taken
within one repetition; the tables show medians over the repetitions.
Prints two Markdown tables.

A list of 25,000 new strs takes a few MB that Python's allocator maps from
the system in 1 MiB arenas and unmaps when the list is deleted: the first
touch of each 4 KiB page costs a page fault. --warm-memory first makes 64 MiB
of small objects and keeps one in every 1 MiB: Python keeps those arenas, and
the strs made later go into their pages, touched already. The timings then
leave the page faults out (as in a long-running program whose heap has room).
What a fresh page costs on the machine is measured at the end and printed.

--bulk measures the bulk functions instead (no num2words, no words_loop), in
two tables. Per number, each timed on its own in turns as above, on 1 ... 25000
and on 999,975,000 ... 999,999,999:
  range     words = lirvano.spell_range(start, stop, code)   (deleted after)
  iter      collections.deque(lirvano.iter_spell_range(start, stop, code), maxlen=0):
            every str made and dropped, a chunk of them held at a time
  for       for words in lirvano.iter_spell_range(start, stop, code): pass
  array     lirvano.spell_many(array.array("i", numbers), code)
  numpy     lirvano.spell_many(numpy.arange(start, stop), code)   (where numpy is)
  list      lirvano.spell_many(numbers, code), numbers a list of ints
Then, for each row, a long stream in a fresh interpreter: iter_spell_range
over --stream numbers from 1 drained by a deque, its CPU time per number and
the process's peak resident memory (VmHWM) after the import and after the
stream; and spell_range over a hundredth as many in another fresh
interpreter, for its memory.
"""

import argparse
import array
import collections
import json
import os
import random
import statistics
import subprocess
import sys
import time

import lirvano

try:
    from num2words import num2words
except ImportError:  # --bulk needs none; python_bench.sh installs it
    num2words = None

GOAL_CALL = 20.0  # num2words / spell, per call, on a language num2words has
GOAL_RANGE_N2W = 100.0  # num2words per number / spell_range per number
GOAL_RANGE_CPP = 3.0  # spell_range / the C++ loop

# Our language codes that num2words also has, and its name for them.
NUM2WORDS_LANG = {
    "ru": "ru", "da": "dk", "de": "de", "fr": "fr", "it": "it", "ja": "ja", "nl": "nl",
    "pl": "pl", "en": "en", "es": "es", "cs": "cz", "tr": "tr",
}
FIRST = range(1, 25001)
TOP = (999975000, 1000000000)


def cpu_seconds(work):
    start = time.process_time()
    work()
    return time.process_time() - start


def time_spell(numbers, code):
    spell = lirvano.spell

    def work():
        for n in numbers:
            spell(n, code)
    return cpu_seconds(work) / len(numbers)


def time_num2words(numbers, lang):
    def work():
        for n in numbers:
            num2words(n, lang=lang)
    return cpu_seconds(work) / len(numbers)


def time_range(code, start, stop):
    holder = []
    seconds = cpu_seconds(lambda: holder.append(lirvano.spell_range(start, stop, code)))
    del holder
    return seconds / (stop - start)


def time_floor(floor, shapes):
    holder = []
    seconds = cpu_seconds(lambda: holder.append(floor.strs(shapes)))
    del holder
    return seconds / (len(shapes) // 4)


def str_shapes(words):
    """Each word's length and form (ASCII, Latin-1, two bytes a character), for str_floor."""
    def shape(word):
        widest = max(map(ord, word), default=0)
        return len(word) | ((0 if widest < 0x80 else 1 if widest < 0x100 else 2) << 24)
    return array.array("I", map(shape, words)).tobytes()


def time_decode(encoded):
    holder = []
    seconds = cpu_seconds(lambda: holder.append(list(map(bytes.decode, encoded))))
    del holder
    return seconds / len(encoded)


def time_cpp(loop, row, start, stop):
    out = subprocess.run([loop, "--passes", "1", str(row), str(start), str(stop)],
                         check=True, capture_output=True, text=True).stdout
    return float(out.split()[0]) * 1e-9


def fresh_page_microseconds(pages=4096):
    """What the first write to a fresh 4 KiB page of anonymous memory costs here, in µs
    of this process's CPU time: the price of each page of new strs that Python's
    allocator has to map first."""
    import mmap
    size = pages * mmap.PAGESIZE
    memory = mmap.mmap(-1, size)
    start = time.process_time()
    for offset in range(0, size, mmap.PAGESIZE):
        memory[offset] = 1
    seconds = time.process_time() - start
    memory.close()
    return seconds / pages * 1e6


def sample(numbers, count):
    """count numbers spread evenly over the list (all of it when count is None)."""
    if count is None or count >= len(numbers):
        return list(numbers)
    step = len(numbers) / count
    return [numbers[int(i * step)] for i in range(count)]


# Peak RSS as VmHWM, this process's own: getrusage's ru_maxrss would also
# count the parent's (Linux keeps it across fork and exec).
STREAM_SCRIPT = """
import collections, sys, time
import lirvano
def peak_kib():
    with open("/proc/self/status") as f:
        return int(next(line for line in f if line.startswith("VmHWM:")).split()[1])
code, count, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
before = peak_kib()
start = time.process_time()
if kind == "iter":
    collections.deque(lirvano.iter_spell_range(1, count + 1, code), maxlen=0)
else:
    words = lirvano.spell_range(1, count + 1, code)
seconds = time.process_time() - start
print(before, peak_kib(), seconds)
"""


def stream(code, count, kind):
    """(peak RSS in KiB after the import, after the run; CPU seconds) of a fresh interpreter spelling 1 ... count."""
    out = subprocess.run([sys.executable, "-c", STREAM_SCRIPT, code, str(count), kind], check=True,
                         capture_output=True, text=True).stdout.split()
    return int(out[0]), int(out[1]), float(out[2])


def bulk(args, rows):
    """The --bulk tables."""
    try:
        import numpy
    except ImportError:
        numpy = None
    languages = lirvano.languages()
    sets = {"first": (FIRST.start, FIRST.stop), "top": TOP}
    ints = {name: list(range(*bounds)) for name, bounds in sets.items()}
    arrays = {name: array.array("i", values) for name, values in ints.items()}

    def timed(work, count):
        holder = []
        seconds = cpu_seconds(lambda: holder.append(work()))
        del holder
        return seconds / count

    def loop(code, start, stop):
        for _ in lirvano.iter_spell_range(start, stop, code):
            pass

    for row in rows:  # first use of each row's tables, outside the timing
        lirvano.spell_range(1, 2, languages[row].code)
    # As in the main tables: made last, one small object kept in each 1 MiB.
    warm = [bytes(200) for _ in range(64 * 2**20 // 256)][::4096] if args.warm_memory else []
    samples = {row: [] for row in rows}
    load_start = os.getloadavg()
    for repeat in range(args.repeats):
        order = list(rows)
        random.shuffle(order)
        for row in order:
            code = languages[row].code
            s = {}
            for name, (start, stop) in sets.items():
                count = stop - start
                kinds = {
                    "range": lambda: lirvano.spell_range(start, stop, code),
                    "iter": lambda: collections.deque(lirvano.iter_spell_range(start, stop, code), maxlen=0),
                    "for": lambda: loop(code, start, stop),
                    "array": lambda: lirvano.spell_many(arrays[name], code),
                    "list": lambda: lirvano.spell_many(ints[name], code),
                }
                if numpy is not None:
                    kinds["numpy"] = lambda: lirvano.spell_many(numpy.arange(start, stop), code)
                for kind in random.sample(list(kinds), len(kinds)):
                    s[f"{name}_{kind}"] = timed(kinds[kind], count)
            samples[row].append(s)
        print(f"repetition {repeat + 1} of {args.repeats} done", file=sys.stderr)
    load_end = os.getloadavg()

    kinds = ["range", "iter", "for", "array"] + (["numpy"] if numpy is not None else []) + ["list"]
    print("| Row | Code | " + " | ".join(f"{name}: {kind} ns" for name in ("1..25000", "top 25,000") for kind in kinds)
          + " | largest / range |")
    print("|---:|---|" + "---:|" * (2 * len(kinds) + 1))
    results = []
    for row in rows:
        r = {"row": row, "code": languages[row].code}
        for key in samples[row][0]:
            r[key] = statistics.median(s[key] for s in samples[row])
        # Each bulk call against spell_range within one repetition.
        r["largest_x"] = max(statistics.median(s[f"{name}_{kind}"] / s[f"{name}_range"] for s in samples[row])
                             for name in sets for kind in kinds if kind not in ("range", "for"))
        results.append(r)
        cells = [f"{r[f'{name}_{kind}'] * 1e9:.1f}" for name in sets for kind in kinds]
        print(f"| {row} | {r['code']} | " + " | ".join(cells) + f" | **{r['largest_x']:.2f}** |")
    memory = "64 MiB of Python's arenas kept mapped and touched (--warm-memory)" if warm else \
        "Python's memory as it comes (page faults included)"
    print(f"\n{memory}; {args.repeats} repetitions; load average at the start: {', '.join(f'{x:.1f}' for x in load_start)}; "
          f"at the end: {', '.join(f'{x:.1f}' for x in load_end)}.")

    print(f"\n| Row | Code | iter_spell_range over {args.stream:,}: ns a number | peak RSS after import MiB "
          f"| peak RSS after the stream MiB | spell_range over {args.stream // 100:,}: ns a number "
          f"| its peak RSS MiB |")
    print("|---:|---|---:|---:|---:|---:|---:|")
    streams = []
    for row in rows:
        code = languages[row].code
        before, after, seconds = stream(code, args.stream, "iter")
        _, listed, list_seconds = stream(code, args.stream // 100, "range")
        streams.append({"row": row, "code": code, "count": args.stream, "rss_import_kib": before,
                        "rss_after_kib": after, "ns": seconds / args.stream * 1e9, "range_count": args.stream // 100,
                        "range_rss_kib": listed, "range_ns": list_seconds / (args.stream // 100) * 1e9})
        print(f"| {row} | {code} | {streams[-1]['ns']:.1f} | {before / 1024:.1f} | {after / 1024:.1f} "
              f"| {streams[-1]['range_ns']:.1f} | {listed / 1024:.1f} |")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"bulk": results, "samples": samples, "streams": streams, "repeats": args.repeats,
                       "load_start": load_start, "load_end": load_end}, f, indent=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--loop", help="the words_loop program (bench/words_loop.cpp); needed but with --bulk")
    parser.add_argument("--bulk", action="store_true", help="measure the bulk functions instead (see above)")
    parser.add_argument("--stream", type=int, default=10**8,
                        help="with --bulk: how many numbers the long stream spells (default 100,000,000)")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--rows", help="the rows to measure, e.g. \"0 13\" (default: all)")
    parser.add_argument("--count", type=int, help="per-call loops on this many of each set's numbers")
    parser.add_argument("--json", help="also write every measurement here")
    parser.add_argument("--warm-memory", action="store_true",
                        help="keep 64 MiB of Python's small-object arenas mapped and touched, so that no timing "
                             "pays a page fault")
    args = parser.parse_args()
    if args.bulk:
        languages = lirvano.languages()
        bulk(args, [int(r) for r in args.rows.split()] if args.rows else [l.row for l in languages])
        return
    if args.loop is None:
        parser.error("--loop is needed (or --bulk)")
    if num2words is None:
        sys.exit("num2words is not installed (apt-get install python3-num2words)")
    # str_floor (bench/str_floor.cpp) is built beside words_loop where the module is.
    sys.path.insert(0, os.path.dirname(os.path.abspath(args.loop)))
    try:
        import str_floor as floor
    except ImportError:
        floor = None

    languages = lirvano.languages()
    rows = [int(r) for r in args.rows.split()] if args.rows else [l.row for l in languages]
    numbers = {
        "first": list(FIRST),
        "random": [int(line) for line in subprocess.run([args.loop, "--random"], check=True, capture_output=True,
                                                        text=True).stdout.split()],
    }
    called = {name: sample(values, args.count) for name, values in numbers.items()}
    load_start = os.getloadavg()

    samples = {row: [] for row in rows}
    encoded = {}
    shapes = {}
    for language in languages:  # first use of each row's tables, and of num2words, outside the timing
        if language.row in rows:
            for name, (start, stop) in (("first", (FIRST.start, FIRST.stop)), ("top", TOP)):
                words = lirvano.spell_range(start, stop, language.code)
                encoded[language.row, name] = [w.encode() for w in words]
                shapes[language.row, name] = str_shapes(words)
                # Strs of the same sizes in memory: the same lengths in the same forms.
                if floor is not None and list(map(sys.getsizeof, floor.strs(shapes[language.row, name]))) != \
                        list(map(sys.getsizeof, words)):
                    sys.exit("str_floor does not make strs the size of spell_range's")
            lang = NUM2WORDS_LANG.get(language.code, "en")
            # num2words 0.5.10's Danish reads an attribute that only its first
            # ordinal sets: without one, millions fail with AttributeError.
            if lang == "dk":
                num2words(1, lang=lang, to="ordinal")
            num2words(999999999, lang=lang)
    # Made last, so that nothing above takes its room: bytes(200) takes 240
    # bytes of an arena, and one kept in 4,096 is one in each 1 MiB.
    warm = [bytes(200) for _ in range(64 * 2**20 // 256)][::4096] if args.warm_memory else []
    for repeat in range(args.repeats):
        order = list(rows)
        random.shuffle(order)
        for row in order:
            code = languages[row].code
            lang = NUM2WORDS_LANG.get(code, "en")
            s = {}
            for name in ("first", "random"):
                s[name + "_call"] = time_spell(called[name], code)
                s[name + "_n2w"] = time_num2words(called[name], lang)
            s["first_range"] = time_range(code, FIRST.start, FIRST.stop)
            s["first_cpp"] = time_cpp(args.loop, row, FIRST.start, FIRST.stop)
            s["first_decode"] = time_decode(encoded[row, "first"])
            if floor is not None:
                s["first_floor"] = time_floor(floor, shapes[row, "first"])
                s["top_floor"] = time_floor(floor, shapes[row, "top"])
            s["top_range"] = time_range(code, *TOP)
            s["top_cpp"] = time_cpp(args.loop, row, *TOP)
            s["top_decode"] = time_decode(encoded[row, "top"])
            samples[row].append(s)
        print(f"repetition {repeat + 1} of {args.repeats} done", file=sys.stderr)
    load_end = os.getloadavg()
    page_us = statistics.median(fresh_page_microseconds() for _ in range(3))

    def median(row, key):
        return statistics.median(s[key] for s in samples[row])

    def ratio(row, over, under):
        return statistics.median(s[over] / s[under] for s in samples[row])

    results = []
    for row in rows:
        code = languages[row].code
        result = {"row": row, "code": code, "caption": languages[row].caption,
                  "num2words": NUM2WORDS_LANG.get(code, "en"), "shared": code in NUM2WORDS_LANG}
        for key in samples[row][0]:
            result[key] = median(row, key)
        result["first_call_x"] = ratio(row, "first_n2w", "first_call")
        result["random_call_x"] = ratio(row, "random_n2w", "random_call")
        result["first_range_x"] = ratio(row, "first_n2w", "first_range")
        result["first_range_cpp"] = ratio(row, "first_range", "first_cpp")
        result["top_range_cpp"] = ratio(row, "top_range", "top_cpp")
        if floor is not None:
            # What spell_range costs beyond Python's own strs, against the C++ loop.
            result["first_beyond_cpp"] = ratio(row, "first_range", "first_cpp") - ratio(row, "first_floor", "first_cpp")
            result["top_beyond_cpp"] = ratio(row, "top_range", "top_cpp") - ratio(row, "top_floor", "top_cpp")
        results.append(result)

    ns = lambda seconds: f"{seconds * 1e9:.0f}"
    us = lambda seconds: f"{seconds * 1e6:.1f}"
    print("| Row | Language | num2words | 1..25000: num2words µs | spell ns | num2words / spell "
          "| spell_range ns | num2words / spell_range | random: num2words µs | spell ns | num2words / spell |")
    print("|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in results:
        lang = r["num2words"] if r["shared"] else f"{r['num2words']} (stand-in)"
        print(f"| {r['row']} | {r['caption']} ({r['code']}) | {lang} | {us(r['first_n2w'])} | {ns(r['first_call'])} "
              f"| **{r['first_call_x']:.1f}×** | {ns(r['first_range'])} | **{r['first_range_x']:.0f}×** "
              f"| {us(r['random_n2w'])} | {ns(r['random_call'])} | **{r['random_call_x']:.1f}×** |")
    shared = [r for r in results if r["shared"]]
    if shared:
        slowest = min(min(r["first_call_x"], r["random_call_x"]) for r in shared)
        slowest_range = min(r["first_range_x"] for r in shared)
        print(f"\nSlowest per call against num2words on a language it has: {slowest:.1f}× (goal ≥ {GOAL_CALL:.0f}×); "
              f"spell_range: {slowest_range:.0f}× (goal ≥ {GOAL_RANGE_N2W:.0f}×).")
    print()
    ns1 = lambda r, key: f"{r[key] * 1e9:.1f}" if key in r else "–"
    print("| Row | Code | 1..25000: spell_range ns | C++ loop ns | spell_range / C++ | strs alone ns | bytes.decode ns "
          "| 999,975,000..999,999,999: spell_range ns | C++ loop ns | spell_range / C++ | strs alone ns "
          "| bytes.decode ns |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for r in results:
        print(f"| {r['row']} | {r['code']} | {ns1(r, 'first_range')} | {ns1(r, 'first_cpp')} "
              f"| **{r['first_range_cpp']:.2f}** | {ns1(r, 'first_floor')} | {ns1(r, 'first_decode')} "
              f"| {ns1(r, 'top_range')} | {ns1(r, 'top_cpp')} "
              f"| **{r['top_range_cpp']:.2f}** | {ns1(r, 'top_floor')} | {ns1(r, 'top_decode')} |")
    largest = max(max(r["first_range_cpp"], r["top_range_cpp"]) for r in results)
    if floor is not None:
        beyond = [x for r in results for x in (r["first_beyond_cpp"], r["top_beyond_cpp"])]
        print(f"\nspell_range less the strs alone, in C++ loops: {min(beyond):.2f} … {max(beyond):.2f}.")
    memory = ("64 MiB of Python's arenas kept mapped and touched (--warm-memory)" if warm
              else "Python's memory as it comes (page faults included)")
    print(f"\nLargest spell_range / C++ loop: {largest:.2f} (goal ≤ {GOAL_RANGE_CPP:.0f}); {memory}; "
          f"a fresh 4 KiB page costs {page_us:.2f} µs on this machine. "
          f"{args.repeats} repetitions; load average at the start: {', '.join(f'{x:.1f}' for x in load_start)}; "
          f"at the end: {', '.join(f'{x:.1f}' for x in load_end)}.")

    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"results": results, "samples": samples, "repeats": args.repeats, "warm_memory": args.warm_memory,
                       "count": args.count, "load_start": load_start, "load_end": load_end,
                       "fresh_page_us": page_us}, f, indent=1)


if __name__ == "__main__":
    main()
