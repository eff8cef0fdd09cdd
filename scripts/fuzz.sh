#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan; build/fuzz) and runs each for a
# while, all at once. Fails if any target finds a crash, a failed check, a leak or a hang; the
# input that did it is kept in build/fuzz/findings/<target>/ and its output in
# build/fuzz/logs/<target>.log.
#   scripts/fuzz.sh             60 seconds per target
#   scripts/fuzz.sh 600         ten minutes per target
#   scripts/fuzz.sh 20 scene    only the scene target
#
# Each target starts from its seeds: the game's own files (assets/...) and the hand-written cases in
# fuzz/corpus/<target>/. What a run learns goes to build/fuzz/corpus/<target>/, which later runs
# start from too; the tree's corpus is never written to. To replay a finding under the debugger or
# after a fix: build/fuzz/fuzz/<target>_fuzz build/fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scene prefab clip pref font)

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"${KICKABOUT_JOBS:-6}" --target fuzz_targets

# The targets write every input to a file first: a scratch folder in memory when there is one,
# removed at the end with whatever a crashed target left in it.
base=${TMPDIR:-/tmp}
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
scratch=$(mktemp -d "$base/kickabout-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

seeds_of() {
  case "$1" in
    scene) echo assets/scenes ;;
    prefab) echo assets/prefabs ;;
    clip) echo assets/animation ;;
    *) ;;
  esac
}

pids=()
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t" build/fuzz/logs
  # shellcheck disable=SC2046
  build/fuzz/fuzz/"${t}"_fuzz "build/fuzz/corpus/$t" "fuzz/corpus/$t" $(seeds_of "$t") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -print_funcs=0 \
    -artifact_prefix="build/fuzz/findings/$t/" >"build/fuzz/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: no findings in ${seconds} s ($runs inputs)"
  else
    failed=1
    echo "fuzz $t: FOUND A FAULT; see build/fuzz/logs/$t.log and build/fuzz/findings/$t/" >&2
    # The line that says what went wrong, before libFuzzer's own summary of it.
    grep -m1 -E "what\(\)|runtime error|Sanitizer: |Assertion|kickabout fuzz:|ERROR: libFuzzer" "build/fuzz/logs/$t.log" >&2 || true
  fi
done
exit "$failed"
