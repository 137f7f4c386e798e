#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, replays every target's checked-in corpus,
# then fuzzes each target for a bounded time, several at once. Prints each target's executions and
# exits non-zero when any input crashes, hangs or runs out of memory.
#
# Usage: tools/fuzz.sh [--seconds N] [--parallel N] [--only a,b] [--build DIR] [--seeds]
#   --seconds N   fuzzing time per target in seconds (default 20; 0 replays the corpus only)
#   --parallel N  targets fuzzed at once (default: the number of cores, at most 6)
#   --only a,b    just these targets (names as in fuzz/corpus/)
#   --build DIR   the build folder (default build-fuzz)
#   --seeds       rewrites the generated seeds in fuzz/corpus (bundles, meshes, string tables,
#                 preference files, sounds) and stops
#
# What a run finds is kept in the build folder: crash-*, timeout-* and oom-* inputs under
# fuzz-findings/<target>/, inputs that reached new code under fuzz-corpus/<target>/ (a later run
# starts from them). A finding becomes a checked-in corpus file once its fault is fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds=20
parallel=$(nproc)
((parallel > 6)) && parallel=6
only=""
seeds=0
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --build) build="$(realpath -m "$2")"; shift 2 ;;
    --seeds) seeds=1; shift ;;
    *) echo "fuzz: unknown argument $1" >&2; exit 2 ;;
  esac
done

"$root/tools/install-deps.sh"
started=$SECONDS
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKIN_FUZZ=ON >/dev/null
cmake --build "$build" -j"$parallel" --target fuzz_targets fuzz_seed_corpus >/dev/null
echo "fuzz: built in $((SECONDS - started)) s"
bin="$build/fuzz"
corpus="$root/fuzz/corpus"

if ((seeds)); then
  "$bin/fuzz_seed_corpus" "$root" "$corpus"
  command -v sox >/dev/null || { echo "fuzz: sox is missing: run tools/install-deps.sh" >&2; exit 1; }
  a="$corpus/audio"
  mkdir -p "$a"
  tone=(synth 0.02 sine 440)
  sox -q -n -r 8000 -c 1 -b 8 -e unsigned-integer "$a/u8.wav" "${tone[@]}"
  sox -q -n -r 8000 -c 2 -b 16 "$a/s16-stereo.wav" "${tone[@]}"
  sox -q -n -r 11025 -c 1 -b 24 "$a/s24.wav" "${tone[@]}"
  sox -q -n -r 8000 -c 1 -b 32 -e signed-integer "$a/s32.wav" "${tone[@]}"
  sox -q -n -r 8000 -c 1 -b 32 -e floating-point "$a/f32.wav" "${tone[@]}"
  sox -q -n -r 8000 -c 1 -b 64 -e floating-point "$a/f64.wav" "${tone[@]}"
  sox -q -n -r 8000 -c 1 -b 16 "$a/s16.aiff" "${tone[@]}"
  sox -q -n -r 8000 -c 2 -b 32 -e floating-point "$a/f32.aifc" "${tone[@]}"
  sox -q -n -r 8000 -c 1 -C 0 "$a/mono.ogg" synth 0.05 sine 440
  echo "fuzz: seeds written under $corpus"
  exit 0
fi

targets=()
for dir in "$corpus"/*/; do
  name="$(basename "$dir")"
  if [[ -n "$only" && ",$only," != *",$name,"* ]]; then continue; fi
  [[ -x "$bin/fuzz_$name" ]] || { echo "fuzz: no target fuzz_$name for corpus $name" >&2; exit 1; }
  targets+=("$name")
done
((${#targets[@]})) || { echo "fuzz: no targets" >&2; exit 1; }

logs="$build/fuzz-logs"
findings="$build/fuzz-findings"
work="$build/fuzz-corpus"
rm -rf "$logs"
mkdir -p "$logs"
# Leaks are findings too; the engine's process-wide objects are reachable at exit and not reported.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# One target: replay its corpus, then fuzz it. Writes <target>.replay.log and <target>.fuzz.log.
run_one() {
  local name="$1" dict=()
  case "$name" in
    svg) dict=(-dict="$root/fuzz/dict/svg.dict") ;;
    bundle | mesh | audio | binary_string_table | composite_format | player_prefs | web_token) ;;
    *) dict=(-dict="$root/fuzz/dict/json.dict") ;;
  esac
  mkdir -p "$findings/$name"
  if ! "$bin/fuzz_$name" -runs=0 -artifact_prefix="$findings/$name/" "${dict[@]}" "$corpus/$name" \
      >"$logs/$name.replay.log" 2>&1; then
    echo "replay-failed" >"$logs/$name.status"
    return 0
  fi
  if ((seconds == 0)); then
    echo "replayed" >"$logs/$name.status"
    return 0
  fi
  mkdir -p "$work/$name"
  # -timeout: one input that runs for 10 s is a hang; -rss_limit_mb: 2 GB is out of memory.
  if "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$name/" "${dict[@]}" \
      "$work/$name" "$corpus/$name" >"$logs/$name.fuzz.log" 2>&1; then
    echo "ok" >"$logs/$name.status"
  else
    echo "crashed" >"$logs/$name.status"
  fi
}
export -f run_one
export root bin corpus logs findings work seconds

fuzz_started=$SECONDS
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {}

failed=0
printf '%-22s %-14s %12s %10s\n' target result executions "corpus"
for name in "${targets[@]}"; do
  status="$(cat "$logs/$name.status" 2>/dev/null || echo "not-run")"
  runs="$( (grep -ho 'stat::number_of_executed_units: [0-9]*' "$logs/$name.fuzz.log" 2>/dev/null || true) | awk '{print $2}' | tail -1)"
  inputs="$(find "$corpus/$name" -type f | wc -l)"
  printf '%-22s %-14s %12s %10s\n' "$name" "$status" "${runs:--}" "$inputs"
  case "$status" in
    ok | replayed) ;;
    *)
      failed=1
      log="$logs/$name.fuzz.log"
      [[ "$status" == replay-failed ]] && log="$logs/$name.replay.log"
      echo "---- $name ($log)"
      grep -E "ERROR:|SUMMARY:|runtime error|fuzz target:|Test unit written|ALARM|Slowest unit" "$log" | head -20 || tail -20 "$log"
      ;;
  esac
done
echo "fuzz: ${#targets[@]} targets in $((SECONDS - fuzz_started)) s of fuzzing, $((SECONDS - started)) s in all"
exit "$failed"
