#!/usr/bin/env python3
"""Soaks the whole game: many headless runs from the boot scene, seeds 1..N, in parallel.

Each run is `kickabout --autoplay --headless --report --seed N --seconds S --prefs <fresh file>`:
the autopilot answers the consent form, goes through the menus, plays every match of whatever mode
its seed picks and goes round again until the time is up, with the match report watching. For each
run this prints how it ended and what it went through, then every crash, hang, sanitizer report,
object flagged at a position that is not a number or out of the world, and screen the autopilot got
stuck on. It exits 1 if there was any of those.

    tools/report/soak.py --runs 20 --seconds 1800 --jobs 6             # the release build
    tools/report/soak.py --runs 20 --seconds 1800 --jobs 6 --sanitize  # build/sanitize
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# What the sanitizers write when they find something (ASan, LSan, UBSan).
SANITIZER_LINE = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: \w+Sanitizer")
PILOT_SUMMARY = re.compile(r"^autopilot: (\d+) screens, (\d+) rounds, (\d+) matches finished, (\d+) cups ended, "
                           r"(\d+) ads closed, (\d+) videos watched, (\d+) stalls$")


def environment(sanitize):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
    if sanitize:
        env.update(ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
                   LSAN_OPTIONS=f"suppressions={ROOT}/scripts/lsan.supp:print_suppressions=0",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    return env


def soak(binary, seed, args, work):
    # A fresh preference file per run, in its own folder (the consent answer is kept beside it):
    # every run is a first launch, and saves go to disk as they would on a phone.
    prefs = os.path.join(work, f"seed{seed}", "prefs.json")
    os.makedirs(os.path.dirname(prefs))
    command = [binary, "--autoplay", "--headless", "--report", "--seed", str(seed), "--seconds", str(args.seconds),
               "--prefs", prefs]
    if args.ads:
        command += ["--ads", args.ads]
    started = time.monotonic()
    try:
        run = subprocess.run(command, capture_output=True, text=True, errors="replace", check=False,
                             env=environment(args.sanitize), timeout=args.timeout)
        code, out, err = run.returncode, run.stdout, run.stderr
    except subprocess.TimeoutExpired as e:
        code = "hang"
        out = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        err = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
    result = {"seed": seed, "code": code, "wall": time.monotonic() - started, "figures": {}, "pilot": None,
              "positions": [], "stalls": [], "sanitizer": []}
    for line in out.splitlines():
        if line.startswith("report:"):
            result["figures"] = {k: v for k, v in (kv.split("=", 1) for kv in line.split()[1:])}
        elif "objects had a position" in line:
            result["positions"].append(line.strip().lstrip("- "))
        elif line.startswith("autopilot: stuck on"):
            result["stalls"].append(line)
        elif (m := PILOT_SUMMARY.match(line)):
            result["pilot"] = [int(g) for g in m.groups()]
    lines = err.splitlines()
    for i, line in enumerate(lines):
        if SANITIZER_LINE.search(line):
            # The report's first line and the stack under it.
            result["sanitizer"] = lines[i:i + 40]
            break
    if code != 0 and not result["sanitizer"]:
        result["tail"] = lines[-20:]
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=20, help="seeds 1 to RUNS")
    ap.add_argument("--seconds", type=float, default=1800, help="game seconds per run")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--sanitize", action="store_true", help="use build/sanitize (AddressSanitizer, UBSan, leaks)")
    ap.add_argument("--binary", help="the kickabout program (default: build/release or build/sanitize)")
    ap.add_argument("--ads", help="the simulated ads network's profile, as kickabout --ads takes it")
    ap.add_argument("--timeout", type=float, default=3600, help="wall seconds before a run counts as hung")
    args = ap.parse_args()

    binary = args.binary or os.path.join(ROOT, "build", "sanitize" if args.sanitize else "release", "kickabout")
    if not os.access(binary, os.X_OK):
        sys.exit(f"{binary}: not built (cmake --preset {'sanitize' if args.sanitize else 'release'} and build first)")

    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(soak, binary, s, args, work) for s in range(1, args.runs + 1)]
        # Each run as it ends, on standard error, so a long soak shows how it goes.
        for done in concurrent.futures.as_completed(futures):
            r = done.result()
            trouble = [what for what, bad in (("sanitizer report", r["sanitizer"]), ("flagged positions", r["positions"]),
                                              ("stalled", r["stalls"])) if bad]
            print(f"seed {r['seed']}: exit {r['code']} after {r['wall']:.0f} s" + (", " + ", ".join(trouble) if trouble else ""),
                  file=sys.stderr, flush=True)
        results = [f.result() for f in futures]
    wall = time.monotonic() - started

    print(f"{len(results)} runs from boot of {args.seconds:g} game seconds, {os.path.relpath(binary, ROOT)}, "
          f"{args.jobs} at a time, {wall:.0f} s\n")
    print("| seed | exit | wall s | screens | rounds | matches | cups ended | ads closed | videos | stalls "
          "| open play s | goals | bad positions | sanitizer |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---:|---|")
    for r in results:
        p = r["pilot"] or ["-"] * 7
        f = r["figures"]
        goals = f"{f.get('user_goals', '-')} - {f.get('computer_goals', '-')}"
        print(f"| {r['seed']} | {r['code']} | {r['wall']:.0f} | {p[0]} | {p[1]} | {p[2]} | {p[3]} | {p[4]} | {p[5]} "
              f"| {p[6]} | {f.get('open', '-')} | {goals} | {f.get('bad_positions', '-')} "
              f"| {'yes' if r['sanitizer'] else 'no'} |")

    crashed = [r for r in results if r["code"] != 0]
    flagged = [r for r in results if r["positions"] or (r["figures"].get("bad_positions", "0") != "0")]
    stalled = [r for r in results if r["stalls"]]
    sanitized = [r for r in results if r["sanitizer"]]
    unreported = [r for r in results if r["code"] == 0 and (not r["figures"] or r["pilot"] is None)]
    total = lambda i: sum(r["pilot"][i] for r in results if r["pilot"])
    print(f"\n{len(crashed)} crashed or hung, {len(sanitized)} with sanitizer reports, {len(flagged)} with flagged "
          f"positions, {len(stalled)} stalled, {len(unreported)} without a report; "
          f"{total(2)} matches finished, {total(3)} cups ended, {total(4)} ads closed, {total(5)} videos watched")
    for r in crashed:
        print(f"\nseed {r['seed']}: exit {r['code']}")
        for line in r["sanitizer"] or r.get("tail", []):
            print("    " + line)
    for r in sanitized:
        if r in crashed:
            continue
        print(f"\nseed {r['seed']}: sanitizer report")
        for line in r["sanitizer"]:
            print("    " + line)
    for r in flagged:
        print(f"\nseed {r['seed']}: " + ("; ".join(r["positions"]) or f"bad_positions={r['figures']['bad_positions']}"))
    for r in stalled:
        print(f"\nseed {r['seed']}: " + "; ".join(r["stalls"]))
    for r in unreported:
        print(f"\nseed {r['seed']}: no report or no autopilot summary")
    sys.exit(1 if crashed or sanitized or flagged or stalled or unreported else 0)


if __name__ == "__main__":
    main()
