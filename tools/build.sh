#!/usr/bin/env bash
# Installs what is missing, then configures and builds. Without targets it builds everything
# (app, tools, content, tests, benchmarks); with targets only those and what they need.
# Usage: tools/build.sh [build-dir] [target ...]   (default: build, everything)
# PIPKIN_JOBS caps the compile jobs (default: the number of cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift $(($# > 0 ? 1 : 0))
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$build" -j"${PIPKIN_JOBS:-$(nproc)}" --target "$@"
else
  cmake --build "$build" -j"${PIPKIN_JOBS:-$(nproc)}"
fi
