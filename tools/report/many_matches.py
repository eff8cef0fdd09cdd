#!/usr/bin/env python3
"""Plays many headless autopilot matches and sums up their match reports.

Each match is `kickabout --autoplay --headless --report --scene MatchScene --seed N --seconds S`; the last line that
starts with "report:" holds its figures as key=value pairs. This prints, for every key, the mean
over the matches and the lowest and highest value, as a Markdown table, and how many matches
raised each warning.

    tools/report/many_matches.py build/kickabout --seeds 1-40 --seconds 60 --jobs 8
"""
import argparse
import re
import concurrent.futures
import os
import statistics
import subprocess
import sys
import tempfile


def seeds_of(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            out.extend(range(int(lo), int(hi) + 1))
        else:
            out.append(int(part))
    return out


def play(binary, seed, seconds, prefs_dir):
    # A fresh preference file per match: the game saves to it, and a shared one would carry one
    # match's saves into the next and make the seeds unrepeatable.
    prefs = os.path.join(prefs_dir, f"seed{seed}.prefs")
    run = subprocess.run([binary, "--autoplay", "--headless", "--report", "--scene", "MatchScene", "--seed", str(seed),
                          "--seconds", str(seconds), "--prefs", prefs], capture_output=True, text=True, check=False)
    figures, warnings = None, []
    in_warnings = False
    for line in run.stdout.splitlines():
        if line.startswith("report:"):
            figures = {k: float(v) for k, v in (kv.split("=") for kv in line.split()[1:])}
        elif line.startswith("Looks broken:"):
            in_warnings = True
        elif in_warnings and line.startswith("  - "):
            warnings.append(line[4:])
        else:
            in_warnings = False
    if run.returncode != 0 or figures is None:
        sys.exit(f"seed {seed}: kickabout exited {run.returncode} without a report\n{run.stderr[-2000:]}")
    return seed, figures, warnings


# Speeds are averaged over the kicks they belong to, not over the matches.
WEIGHTS = {"pass_speed": "passes", "shot_speed": "shots", "clear_speed": "clearances"}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("binary")
    ap.add_argument("--seeds", default="1-20")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()

    seeds = seeds_of(args.seeds)
    with tempfile.TemporaryDirectory() as prefs_dir, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda s: play(args.binary, s, args.seconds, prefs_dir), seeds))

    keys = list(results[0][1].keys())
    print(f"{len(results)} matches (seeds {args.seeds}), {args.seconds:g} s each\n")
    print("| figure | mean | lowest | highest |")
    print("|---|---:|---:|---:|")
    for k in keys:
        values = [r[1][k] for r in results]
        weight_key = next((f"{side}_{w}" for suffix, w in WEIGHTS.items() for side in ("user", "computer")
                           if k == f"{side}_{suffix}"), None)
        if weight_key:
            weights = [r[1][weight_key] for r in results]
            total = sum(weights)
            mean = sum(v * w for v, w in zip(values, weights)) / total if total else 0.0
            counted = [v for v, w in zip(values, weights) if w > 0] or [0.0]
            print(f"| {k} | {mean:.2f} | {min(counted):.2f} | {max(counted):.2f} |")
        else:
            print(f"| {k} | {statistics.mean(values):.2f} | {min(values):.2f} | {max(values):.2f} |")

    counts = {}
    for _, _, warnings in results:
        for w in {re.sub(r"\d+(\.\d+)?", "N", w.split(":")[0].split(";")[0]) for w in warnings}:
            counts[w] = counts.get(w, 0) + 1
    if counts:
        print("\n| warning | matches |")
        print("|---|---:|")
        for w, n in sorted(counts.items(), key=lambda kv: -kv[1]):
            print(f"| {w} | {n} |")


if __name__ == "__main__":
    main()
