#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pipkin in a window. Extra arguments go to the app
# (for example: --headless --frames 120 --screenshot shot.png).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh" "$root/build"
exec "$root/build/app/pipkin" "$@"
