#!/usr/bin/env bash
# Runs each fuzz target once over every file of its corpus (fuzz/corpus/<target>/): a fault once found stays
# fixed. No timed fuzzing. Usage: fuzz/replay.sh [BUILD_DIR], BUILD_DIR configured with -DHOSPITAL_FUZZ=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-fuzz}"
status=0
for dir in fuzz/corpus/*/; do
  target="$(basename "$dir")"
  count="$(find "$dir" -type f | wc -l)"
  echo "== $target: $count inputs"
  if ! find "$dir" -type f -print0 | sort -z | xargs -0 "$build/bin/$target" -rss_limit_mb=4096 > "$build/$target.replay.log" 2>&1; then
    echo "$target failed on its corpus; the end of $build/$target.replay.log:"
    tail -n 40 "$build/$target.replay.log"
    status=1
  fi
done
exit $status
