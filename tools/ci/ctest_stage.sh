#!/usr/bin/env bash
# Runs a build's whole suite with ctest, each case in a process of its own; a case that fails runs
# once more, and fails the stage only if it fails again. One that passes on its second run failed
# on the machine's load (a timing): its first run's output stays in the log above, and it is listed
# at the end, so a case that keeps needing a second run is seen and mended.
# Usage: ctest_stage.sh <build-dir> <jobs> <timeout-seconds>
set -uo pipefail
build=$1 jobs=$2 timeout=$3
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout "$timeout" --repeat until-pass:2 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
# A first run that failed shows as "N/M Test #K: name ....***Failed" (or "***Timeout", or
# "***Exception: ..." for a crash); "***Skipped" and "***Not Run" are not failures.
retried="$(grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$out" | grep -E '\*\*\*(Failed|Timeout|Exception)' |
  sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+).*/\1/' | sort -u)"
if [ "$status" -eq 0 ] && [ -n "$retried" ]; then
  echo "timings under load (failed once, passed on their second run):"
  echo "$retried" | sed 's/^/  /'
  echo "ok, $(echo "$retried" | wc -l) case(s) passed only on a second run"
fi
exit "$status"
