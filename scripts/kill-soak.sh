#!/usr/bin/env bash
# Kills a writer of each file the game keeps (prefs.json, consent.json, notifications.json) in the
# middle of its writes, again and again. After each kill the file must hold one of the writer's two
# contents whole, and after the next start no temporary file may be left beside it.
#
#   scripts/kill-soak.sh [-n KILLS] [-w WRITER] [-d MAX_DELAY_MS] [FILE...]
#
# FILE is prefs, consent or notifications (all three unless named). WRITER is the kill_writer
# program (default: build/release/tests/soak/kill_writer). Each kill lands a random 0 to
# MAX_DELAY_MS milliseconds after the writer starts writing (default 20).
# Exits 1 if any file was found corrupt or mixed, or a temporary file outlived a start.
set -euo pipefail

kills=1000
writer="$(dirname "$0")/../build/release/tests/soak/kill_writer"
max_delay_ms=20
while getopts "n:w:d:" opt; do
  case $opt in
    n) kills=$OPTARG ;;
    w) writer=$OPTARG ;;
    d) max_delay_ms=$OPTARG ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
files=("$@")
[ ${#files[@]} -eq 0 ] && files=(prefs consent notifications)
[ -x "$writer" ] || { echo "kill-soak: no writer program at $writer (build it first)" >&2; exit 2; }

# Temporary files of one kept file: <name>.tmp-<six letters and digits, or a process id>.
count_temps() {
  find "$1" -maxdepth 1 -name "$2.tmp-*" | wc -l
}

failed=0
for file in "${files[@]}"; do
  case $file in
    prefs) name=prefs.json ;;
    consent) name=consent.json ;;
    notifications) name=notifications.json ;;
    *) echo "kill-soak: unknown file '$file'" >&2; exit 2 ;;
  esac
  dir=$(mktemp -d "${TMPDIR:-/tmp}/kickabout-kill-soak-XXXXXX")
  "$writer" seed "$file" "$dir"

  corrupt=0
  mid_write=0
  # Starts after which a temporary file was still there, and the most seen at once.
  dirty_starts=0
  most_left=0
  # One more start than kills: the last start shows the last kill's leftovers were swept.
  for ((round = 0; round <= kills; round++)); do
    coproc WRITER { exec "$writer" run "$file" "$dir"; }
    writer_pid=$WRITER_PID
    if ! read -r -t 20 line <&"${WRITER[0]}" || [ "$line" != ready ]; then
      echo "kill-soak: $file: the writer did not start (round $round)" >&2
      kill -9 "$writer_pid" 2>/dev/null || true
      exit 2
    fi
    left=$(count_temps "$dir" "$name")
    if [ "$left" -ne 0 ]; then
      dirty_starts=$((dirty_starts + 1))
      [ "$left" -gt "$most_left" ] && most_left=$left
    fi
    if [ "$round" -eq "$kills" ]; then
      kill -9 "$writer_pid" 2>/dev/null || true
      wait "$writer_pid" 2>/dev/null || true
      break
    fi
    echo go >&"${WRITER[1]}"
    sleep "$(printf '0.%03d' $((RANDOM % (max_delay_ms + 1))))"
    kill -9 "$writer_pid"
    wait "$writer_pid" 2>/dev/null || true

    [ "$(count_temps "$dir" "$name")" -gt "$left" ] && mid_write=$((mid_write + 1))
    if ! "$writer" check "$file" "$dir"; then
      corrupt=$((corrupt + 1))
      cp "$dir/$name" "$dir/$name.corrupt-$round" 2>/dev/null || true
    fi
  done

  echo "$name: $kills kills, $mid_write of them mid-write (a temporary file existed); corrupt or mixed: $corrupt;" \
       "starts that left a temporary file: $dirty_starts (most at once: $most_left)"
  if [ "$corrupt" -ne 0 ] || [ "$dirty_starts" -ne 0 ]; then
    failed=1
    echo "kill-soak: kept $dir for inspection" >&2
  else
    rm -rf "$dir"
  fi
done
exit $failed
