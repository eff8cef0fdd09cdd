#!/usr/bin/env bash
# Formats our C++ with the tree's .clang-format: every tracked source, or the files given.
#   scripts/format.sh                 the whole tree
#   scripts/format.sh game/ai/*.cpp   only these
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "scripts/format.sh: clang-format is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  "$format" -i --style=file "$@"
else
  git ls-files -z '*.h' '*.hpp' '*.cpp' | xargs -0 "$format" -i --style=file
fi
