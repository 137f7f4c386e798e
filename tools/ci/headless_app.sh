#!/usr/bin/env bash
# Runs the built app headless in several languages and checks that each run ends well and writes
# its screenshot. Usage: tools/ci/headless_app.sh <build-dir> [frames] [language ...]
# (default: 120 frames; en ar ja). Screenshots land in <build-dir>/headless/<language>.png.
set -euo pipefail
build="$(cd "$1" && pwd)"
frames="${2:-120}"
shift $(( $# >= 2 ? 2 : 1 ))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en ar ja)
mkdir -p "$build/headless"
for lang in "${languages[@]}"; do
  shot="$build/headless/$lang.png"
  rm -f "$shot"
  start=$(date +%s%N)
  if ! LANGUAGE="$lang" "$build/app/pipkin" --headless --frames "$frames" --screenshot "$shot"; then
    echo "headless app ($lang): the run failed"
    exit 1
  fi
  if [ ! -s "$shot" ]; then
    echo "headless app ($lang): no screenshot at $shot"
    exit 1
  fi
  ms=$((($(date +%s%N) - start) / 1000000))
  echo "headless app ($lang): $frames frames, screenshot $shot ($(stat -c %s "$shot") bytes) in ${ms} ms"
done
