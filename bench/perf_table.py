#!/usr/bin/python3
"""Prints the benchmark tables of bench/README.md (Markdown) from the benchmarks' JSON output.

Usage: bench/perf_table.py RESULTS_DIR

RESULTS_DIR holds what bench/run_all.sh writes there:
  words.json             words_bench, Versus/* with --benchmark_repetitions and aggregates
  run.json               run_bench, likewise
  tool.json              bench/tool_throughput.sh --json
  tool_vs_icu.json       tool_bench --json
  first_use.json         first_use --json
  startup.json           startup --json (its own Xvfb, with and without openbox)
Any of them may be missing; its table is left out. Every figure is a median.
"""

import json
import os
import re
import sys

GOAL_ICU = 15.0
GOAL_RUN = 2.0
GOAL_PAINT_MS = 250.0
GOAL_START_CPU = 1.10
GOAL_START_RSS = 1.05
GOAL_MEMORY_MB = 10.0
GOAL_TOOL_ICU = 15.0
GOAL_LOOP_COPY = 2.5
GOAL_FIRST_USE_MS = 1.0


def load(directory, name):
    path = os.path.join(directory, name)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def aggregates(report, kind):
    """run_name -> the aggregate `kind` ("median", "cv", ...) of each benchmark."""
    found = {}
    for b in report["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == kind:
            found[b["run_name"]] = b
    return found


def in_ms(b, field):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b[field] * scale


def load_average(report):
    return ", ".join(f"{v:.1f}" for v in report["context"].get("load_avg", []))


def words_table(report):
    median = aggregates(report, "median")
    cv = aggregates(report, "cv")
    rows = {}
    for name, b in median.items():
        m = re.match(r"Versus/row(\d+)/([a-z]+)/(.+)$", name)
        if m:
            rows.setdefault(int(m.group(1)), {"locale": m.group(2), "label": b.get("label", "")})[m.group(3)] = b
    out = [
        "| Row | Language | ICU locale | 1..25000: ours ns | ICU ns | ICU / ours | random: ours ns | ICU ns | ICU / ours |",
        "|---:|---|---|---:|---:|---:|---:|---:|---:|",
    ]
    ratios = []
    for row in sorted(rows):
        r = rows[row]
        cells = [str(row), r["label"], r["locale"] + ("" if r["locale"] != "de" or row == 2 else " (stand-in)")]
        for numbers in ("1..25000", "random"):
            b = r.get(numbers)
            if b is None:
                cells += ["", "", ""]
                continue
            ratios.append(b["icu_over_ours"])
            cells += [f"{b['ours_ns']:.1f}", f"{b['icu_ns']:.0f}", f"**{b['icu_over_ours']:.1f}×**"]
        out.append("| " + " | ".join(cells) + " |")
    spread = [b["icu_over_ours"] * 100 for b in cv.values() if "icu_over_ours" in b]
    if ratios:
        out.append("")
        out.append(
            f"Slowest row against ICU: {min(ratios):.1f}× (goal ≥ {GOAL_ICU:.0f}×); median of all: "
            f"{sorted(ratios)[len(ratios) // 2]:.1f}×. Largest coefficient of variation of a ratio over the "
            f"repetitions: {max(spread):.1f} %. Load average at the start: {load_average(report)}."
        )
    return out


def run_table(report):
    median = aggregates(report, "median")
    cv = aggregates(report, "cv")
    by_row = {}
    for name, b in median.items():
        m = re.match(r"RunAgainstBare/(\d+)$", name)
        if m:
            by_row[int(m.group(1))] = b
    out = [
        "| Row | showNumbers() ms | click, layout and paint ms | bare words ms | click / bare | shown / bare |",
        "|---:|---:|---:|---:|---:|---:|",
    ]
    for row in sorted(by_row):
        b = by_row[row]
        out.append(
            f"| {row} | {b['click_ms']:.2f} | {b['shown_ms']:.2f} | {b['bare_ms']:.2f} | "
            f"**{b['click_over_bare']:.2f}** | {b['shown_over_bare']:.2f} |"
        )
    if by_row:
        worst = max(b["click_over_bare"] for b in by_row.values())
        worst_shown = max(b["shown_over_bare"] for b in by_row.values())
        spread = max(b["click_over_bare"] * 100 for b in cv.values() if "click_over_bare" in b)
        out.append("")
        out.append(
            f"Largest click / bare: {worst:.2f} (goal ≤ {GOAL_RUN:.0f}); with the lists' layout and paint: "
            f"{worst_shown:.2f}. CPU time of the process, each side timed in turn in every iteration; largest "
            f"coefficient of variation of click / bare over the repetitions: {spread:.1f} %. Load average at "
            f"the start: {load_average(report)}."
        )
    return out


def tool_table(report):
    out = ["| Row | ns / number | million numbers / s | wall s (median) | CPU s |", "|---:|---:|---:|---:|---:|"]
    for r in report["tool_throughput"]:
        out.append(
            f"| {r['row']} | {r['ns_per_number']:.0f} | {r['numbers'] / r['wall_s'] / 1e6:.1f} | "
            f"{r['wall_s']:.2f} | {r['cpu_s']:.2f} |"
        )
    count = report["tool_throughput"][0]["numbers"] if report["tool_throughput"] else 0
    runs = report["tool_throughput"][0]["runs"] if report["tool_throughput"] else 0
    out.append("")
    out.append(f"`lirvano-words ROW 1 {count} > /dev/null`, median of {runs} runs.")
    return out


def tool_vs_icu_table(report):
    out = [
        "| Row | Language | ICU locale | ICU ms | ours ms | ICU / ours | stored: ours ms | ICU / ours "
        "| loop / copy | stored: loop / copy |",
        "|---:|---|---|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for r in report["rows"]:
        out.append(
            f"| {r['row']} | {r['caption']} | {r['locale']}{' (stand-in)' if r['stand_in'] else ''} | "
            f"{r['icu_cpu_s'] * 1e3:.0f} | {r['unicode_cpu_s'] * 1e3:.1f} | **{r['icu_over_unicode']:.1f}×** | "
            f"{r['stored_cpu_s'] * 1e3:.1f} | **{r['icu_over_stored']:.1f}×** | "
            f"**{r['unicode_loop_over_copy']:.2f}** | **{r['stored_loop_over_copy']:.2f}** |"
        )
    rows = report["rows"]
    if rows:
        slowest = min(min(r["icu_over_unicode"], r["icu_over_stored"]) for r in rows)
        ratios = sorted(r["icu_over_unicode"] for r in rows)
        worst_loop = max(max(r["unicode_loop_over_copy"], r["stored_loop_over_copy"]) for r in rows)
        start = max(max(r["unicode_start_s"], r["stored_start_s"]) for r in rows) * 1e3
        count = report["to"] - report["from"] + 1
        out.append("")
        out.append(
            f"`lirvano-words [--stored] ROW {report['from']} {report['to']} > /dev/null` ({count:,} numbers) "
            f"against `icu-spellout LOCALE {report['from']} {report['to']} > /dev/null`, CPU time of the whole "
            f"process, medians of {report['runs']} runs taken in turn. Slowest row against ICU: "
            f"{slowest:.1f}× (goal ≥ {GOAL_TOOL_ICU:.0f}×); median, real letters: "
            f"{ratios[len(ratios) // 2]:.1f}×. The loop is the process less a run on one number (at most "
            f"{start:.1f} ms), against copying the same lines from memory one by one into a 64 KiB buffer "
            f"written to /dev/null; largest: {worst_loop:.2f} (goal ≤ {GOAL_LOOP_COPY}). Load average at the "
            f"end: {', '.join(f'{v:.1f}' for v in report['load_avg'])}."
        )
    return out


def first_use_table(report):
    out = [
        "| Row | Code | UTF-16 tables ms | + UTF-8, real letters ms | + UTF-8, stored ms | first use, real letters ms |",
        "|---:|---|---:|---:|---:|---:|",
    ]
    for r in report["rows"]:
        out.append(
            f"| {r['row']} | {r['code']} | {r['utf16_ms']:.2f} | {max(0.0, r['unicode_ms']):.2f} | "
            f"{max(0.0, r['stored_ms']):.2f} | "
            f"**{r['unicode_use_ms']:.2f}** |"
        )
    if report["rows"]:
        worst = max(max(r["unicode_use_ms"], r["utf16_ms"] + r["stored_ms"]) for r in report["rows"])
        out.append("")
        out.append(
            f"CPU time of each first call less a second one, in a fresh process, medians of {report['runs']}. "
            f"A program that spells in one form pays the UTF-16 tables and that form's UTF-8 tables; the most "
            f"any row costs so: {worst:.2f} ms (goal ≤ {GOAL_FIRST_USE_MS:.0f} ms)."
        )
    return out


def startup_table(report):
    settle = report["modes"][0]["settle_ms"] / 1000 if report["modes"] else 0
    out = [
        "| Window manager | Program | first complete frame ms | CPU ms by then | × plain | RSS MB | × plain "
        f"| CPU ms {settle:g} s later | starts |",
        "|---|---|---:|---:|---:|---:|---:|---:|---:|",
    ]
    loads = []
    for mode in report["modes"]:
        loads.append(f"{mode['wm']}: {', '.join(f'{v:.1f}' for v in mode['load_avg_before'])}")
        for p in mode["programs"]:
            anchor = p is mode["programs"][0]
            cpu_ratio = "" if anchor else "**%.2f**" % p["cpu_ratio"]
            rss_ratio = "" if anchor else "**%.3f**" % p["rss_ratio"]
            counted = mode["runs"] - p["lost"] - p["failed"]
            out.append(
                f"| {mode['wm']} | {p['name']} | {p['frame_ms']:.0f} | {p['cpu_ms']:.1f} | {cpu_ratio} | "
                f"{p['rss_mb']:.1f} | {rss_ratio} | {p['settled_cpu_ms']:.1f} | {counted} |"
            )
    out.append("")
    out.append(
        f"Each program started in turn in an Xvfb of the tool's own, without a window manager and under openbox; "
        f"from fork() to the first complete frame as the X server sees it (DAMAGE), the CPU time of the whole "
        f"process by then and its VmRSS; medians. Goals: CPU ≤ {GOAL_START_CPU:.2f}× and RSS ≤ "
        f"{GOAL_START_RSS:.2f}× the plain window's; the frame within {GOAL_PAINT_MS:.0f} ms. Load average "
        f"before: {'; '.join(loads)}."
    )
    if report["memory"]:
        out.append("")
        out.append("| Row | idle window MB | after 25,000 rows MB | difference MB |")
        out.append("|---:|---:|---:|---:|")
        for m in report["memory"]:
            which = f"{m['row']} (longest words)" if m["asked"] == "largest" else str(m["row"])
            out.append(f"| {which} | {m['idle_mb']:.1f} | {m['after_mb']:.1f} | **{m['difference_mb']:.1f}** |")
        out.append("")
        out.append(f"Resident memory (VmRSS), MB = 2^20 bytes (goal: difference ≤ {GOAL_MEMORY_MB:.0f} MB).")
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = sys.argv[1]
    sections = []
    words = load(directory, "words.json")
    if words:
        sections.append(("Every converter against ICU's spellout, ns per number", words_table(words)))
    run = load(directory, "run.json")
    if run:
        sections.append(("The whole 25,000-row run (offscreen) against building its strings alone", run_table(run)))
    tool = load(directory, "tool.json")
    if tool:
        sections.append(("lirvano-words over 10,000,000 numbers", tool_table(tool)))
    tool_vs_icu = load(directory, "tool_vs_icu.json")
    if tool_vs_icu:
        sections.append(
            ("lirvano-words against the same loop over ICU's spell-out, and against copying its lines",
             tool_vs_icu_table(tool_vs_icu))
        )
    first_use = load(directory, "first_use.json")
    if first_use:
        sections.append(("The first use of a row's tables", first_use_table(first_use)))
    startup = load(directory, "startup.json")
    if startup:
        sections.append(("Start-up against a plain Qt window, and memory", startup_table(startup)))
    for title, lines in sections:
        print(f"#### {title}\n")
        print("\n".join(lines))
        print()


if __name__ == "__main__":
    main()
