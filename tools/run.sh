#!/usr/bin/env bash
# Installs what is missing, builds the app and its content (not the tests or benchmarks), and
# starts Pipkin in a window. Extra arguments go to the app (for example: --portrait, or
# --headless --frames 120 --screenshot shot.png where there is no display).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -x "$root/build/app/pipkin" ]; then
  echo "run: the first build compiles the engine and the app; it takes a few minutes (about five" \
    "with six cores free), later builds only what changed."
fi
"$root/tools/build.sh" "$root/build" pipkin
exec "$root/build/app/pipkin" "$@"
