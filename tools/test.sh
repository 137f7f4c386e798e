#!/usr/bin/env bash
# The test command and CI (.ci/run calls it): installs what is missing, then runs every check and
# every test, printing the time of each stage and a summary at the end:
#
#   deps          Debian packages (tools/install-deps.sh)
#   format        clang-format check of every tracked .cpp and .h (tools/ci/check_format.sh)
#   includes      include direction between the layers and the floors, and internal names unique
#                 within each library (tools/ci/check_includes.py, tools/ci/check_internal_names.py)
#   build         build/ with GCC, every warning an error (PIPKIN_WERROR)
#   headers       every header compiles on its own (tools/ci/check_headers.py)
#   ctest         every test case in a process of its own, headless; a failing case runs once more
#                 and fails the stage only if it fails again (tools/ci/ctest_stage.sh)
#   shuffled      every test binary whole, cases shuffled with a fixed, printed seed
#   window-app    the app in a real window on an X server of its own (Xvfb): each of the nine games
#                 entered from its tile and home again (tools/ci/window_app.sh)
#   asan-build    build-asan/ with clang, AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer
#                 and libFuzzer's hooks (the fuzz configuration, -DPIPKIN_FUZZ=ON), warnings as errors
#   asan-ctest    the whole suite on the sanitizer build, with every fuzz target's corpus replayed
#   asan-app      the sanitizer build of the app headless in English, Arabic and Japanese
#   fuzz          tools/fuzz.sh on the sanitizer build: corpus replay, then a bounded run per target
#
# Once build/ is built, two lanes run side by side: its checks and tests (headers, ctest,
# shuffled, with window-app beside them), and the sanitizer build with its own (asan-build,
# asan-ctest and asan-app, fuzz). The tests leave cores idle (they wait for frames and for each
# other), which the sanitizer lane fills; the two share the cores for a few minutes, which costs
# less than waiting for either.
# Both builds are unity builds (PIPKIN_UNITY) with line tables for debug information, which is
# what CI needs of them; they go through ccache (see CMakeLists.txt), so a second run rebuilds
# only what changed.
#
# PIPKIN_JOBS caps the jobs a stage runs at once (default: the number of cores); the light stages
# (format, includes, the headless app) run beside the others. Logs: build-ci/<stage>.log.
# PIPKIN_SHUFFLE_SEED picks another shuffle seed; PIPKIN_FUZZ_SECONDS the fuzzing time per target
# (default 20); PIPKIN_CI_SKIP="asan fuzz" leaves stages out (any stage whose name starts with a
# listed word).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${PIPKIN_JOBS:-$(nproc)}"
logs="$root/build-ci"
rm -rf "$logs"
mkdir -p "$logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
total_start=$(date +%s%N)

# Seconds with one decimal between two `date +%s%N` readings.
tenths() {
  local t=$((($2 - $1) / 100000000))
  echo "$((t / 10)).$((t % 10))"
}

skipped() {
  local word
  for word in ${PIPKIN_CI_SKIP:-}; do
    [[ "$1" == "$word"* ]] && return 0
  done
  return 1
}

# stage <name> <command...>: runs the command with its output in the stage's log and records
# "ok", "FAILED" or "skipped" with the time taken. The status is also the return value.
stage() {
  local name=$1
  shift
  local log="$logs/$name.log" start end seconds status
  if skipped "$name"; then
    echo "skipped 0" >"$logs/$name.status"
    echo "stage $name: skipped"
    return 0
  fi
  echo "stage $name: started"
  start=$(date +%s%N)
  if "$@" >"$log" 2>&1; then status=ok; else status=FAILED; fi
  end=$(date +%s%N)
  seconds=$(tenths "$start" "$end")
  echo "$status $seconds" >"$logs/$name.status"
  echo "stage $name: $status in ${seconds} s"
  if [ "$status" = FAILED ]; then
    echo "---- last lines of $log ----"
    tail -n 60 "$log"
    echo "----"
    return 1
  fi
  tail -n 1 "$log" | sed "s/^/  $name: /"
}

# A stage that cannot run because the one it needs failed.
not_run() {
  echo "not-run 0" >"$logs/$1.status"
  echo "stage $1: not run ($2)"
}

configure_and_build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKIN_UNITY=ON "$@"
  cmake --build "$dir" -j"$jobs"
}

# What CI's builds are compiled with: GCC optimising as the app ships, with line tables only (for
# stack traces); the sanitizer build at -O1, as the sanitizers are usually run.
main_flags="-O2 -g1 -DNDEBUG"
sanitizer_flags="-O1 -gline-tables-only -DNDEBUG"

sanitizer_env() {
  export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0"
  export LSAN_OPTIONS="suppressions=$root/tools/ci/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# Mesa's software driver is loaded with the GL context and unloaded when the last window closes,
# before the leak check at exit runs: what it still held shows as leaks in an unnamed library,
# which no suppression can tell from ours. Loaded from the start, it stays until the end, so its
# memory stays reachable and any report names it (tools/ci/lsan.supp).
mesa_preload() {
  local driver
  driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)"
  if [ -n "$driver" ]; then
    LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}" "$@"
  else
    "$@"
  fi
}

# The GCC build; true when its tests are to run.
main_pipeline() {
  if skipped build; then
    for s in build headers ctest shuffled window-app; do
      if skipped $s; then stage $s true; else not_run $s "it needs build, which was skipped"; fi
    done
    return 1
  fi
  if ! stage build configure_and_build "$root/build" -DPIPKIN_WERROR=ON -DPIPKIN_SANITIZERS= -DPIPKIN_FUZZ=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$main_flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$main_flags"; then
    for s in headers ctest shuffled window-app; do not_run $s "build failed"; done
    return 1
  fi
}

# The GCC build's checks and tests, one after another, and beside them the app in a window (a
# few runs paced at 60 frames a second, which leave most of their cores to the others).
main_tests() {
  stage window-app tools/ci/window_app.sh "$root/build" &
  local window=$!
  stage headers python3 tools/ci/check_headers.py "$root/build" --jobs "$jobs" || true
  stage ctest tools/ci/ctest_stage.sh "$root/build" "$jobs" 600 || true
  stage shuffled python3 tools/ci/shuffled_tests.py "$root/build" --jobs "$jobs" || true
  wait $window || true
}

# The sanitizer build is the fuzz configuration: every library and test with the sanitizers and
# the coverage hooks, so one build serves the suite, the app and the fuzz targets.
sanitizer_pipeline() {
  if skipped asan-build; then
    for s in asan-build asan-ctest asan-app fuzz; do
      if skipped $s; then stage $s true; else not_run $s "it needs asan-build, which was skipped"; fi
    done
    return 0
  fi
  if ! CC=clang CXX=clang++ stage asan-build configure_and_build "$root/build-asan" -DPIPKIN_FUZZ=ON \
      -DPIPKIN_WERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="$sanitizer_flags"; then
    for s in asan-ctest asan-app fuzz; do not_run $s "asan-build failed"; done
    return 0
  fi
  sanitizer_env
  stage asan-app mesa_preload tools/ci/headless_app.sh "$root/build-asan" 120 en ar ja &
  local app=$!
  stage asan-ctest mesa_preload tools/ci/ctest_stage.sh "$root/build-asan" "$jobs" 900 || true
  wait $app || true
  stage fuzz bash tools/fuzz.sh --build "$root/build-asan" --parallel "$jobs" \
    --seconds "${PIPKIN_FUZZ_SECONDS:-20}" || true
}

stage deps tools/install-deps.sh || true
if [ "$(cut -d' ' -f1 "$logs/deps.status")" = FAILED ]; then
  echo "test: the packages could not be installed"
  exit 1
fi

# The checks that read the sources as text: both run, and the stage fails if either does.
source_checks() {
  local status=0
  python3 tools/ci/check_includes.py || status=1
  python3 tools/ci/check_internal_names.py || status=1
  return $status
}

stage format tools/ci/check_format.sh &
stage includes source_checks &
if main_pipeline; then
  main_tests &
fi
sanitizer_pipeline
wait

total=$(tenths "$total_start" "$(date +%s%N)")
echo
echo "stage          status    seconds"
failed=0
for s in deps format includes build headers ctest shuffled window-app asan-build asan-ctest asan-app fuzz; do
  [ -f "$logs/$s.status" ] || continue
  read -r status seconds <"$logs/$s.status"
  printf '%-14s %-9s %7s\n' "$s" "$status" "$seconds"
  case $status in ok | skipped) ;; *) failed=1 ;; esac
done
printf '%-14s %-9s %7s\n' total "" "$total"
if [ $failed -ne 0 ]; then
  echo "test: FAILED (logs in $logs)"
  exit 1
fi
echo "test: all stages passed"
