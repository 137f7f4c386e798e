#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless (GL on Mesa through SDL's
# offscreen driver, no sound device).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh" "$root/build"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$root/build" -j"$(nproc)" --output-on-failure --timeout 600
