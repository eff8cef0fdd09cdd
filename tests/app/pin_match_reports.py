#!/usr/bin/env python3
"""Pins the match report of one autoplayed match to its line in the fixture file.

    pin_match_reports.py PROGRAM FIXTURE SEED SECONDS [--update]

Plays `PROGRAM --autoplay --headless --report --scene MatchScene --seed SEED --seconds SECONDS`
and compares its "report:" line with the fixture's line for that seed and length. A change in
any figure fails with a diff of the figures that moved, so work on speed cannot quietly change
the game. After a deliberate change to the rules, --update writes the new line.
"""
import difflib
import os
import subprocess
import sys


def played(program, seed, seconds):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    run = subprocess.run(
        [program, "--autoplay", "--headless", "--report", "--scene", "MatchScene", "--seed", seed, "--seconds", seconds],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env, check=False)
    if run.returncode != 0:
        sys.exit(f"{program} exited with {run.returncode}")
    lines = [l for l in run.stdout.splitlines() if l.startswith("report:")]
    if len(lines) != 1:
        sys.exit(f"{program} printed {len(lines)} report lines, expected one")
    return lines[0]


def main():
    args = [a for a in sys.argv[1:] if a != "--update"]
    update = len(args) != len(sys.argv) - 1
    if len(args) != 4:
        sys.exit(__doc__)
    program, fixture, seed, seconds = args
    key = f"seed={seed} seconds={seconds} "
    line = played(program, seed, seconds)

    with open(fixture, encoding="utf-8") as f:
        kept = f.read().splitlines()
    pinned = [l[len(key):] for l in kept if l.startswith(key)]

    if update:
        others = [l for l in kept if not l.startswith(key)]
        with open(fixture, "w", encoding="utf-8") as f:
            f.write("\n".join(sorted(others + [key + line], key=lambda l: (l.startswith("seed="), l))) + "\n")
        print(f"{fixture}: wrote the line for seed {seed}, {seconds} s")
        return 0
    if not pinned:
        sys.exit(f"{fixture}: no line for seed {seed}, {seconds} s; run with --update to pin it")
    if pinned[0] == line:
        print(f"seed {seed}, {seconds} s: the report is as pinned")
        return 0
    # One figure a line, so the diff names exactly the figures that moved.
    diff = difflib.unified_diff(pinned[0].split(), line.split(), f"{fixture} (seed {seed})", "this build", lineterm="", n=0)
    print(f"{fixture}: the match report for seed {seed}, {seconds} s changed:")
    print("\n".join(diff))
    return 1


if __name__ == "__main__":
    sys.exit(main())
