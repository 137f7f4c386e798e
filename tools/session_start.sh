# Sourced by the scripted headless sessions (tools/*_session.sh OUT_DIR [EVERY] [LANGUAGE]): reads
# their arguments into out, every and language, makes a fresh home folder that goes when the script
# ends, and gives first_run_taps, the taps of the grown-up's get-started on a first run (the gate
# passed with a year forty years back), ending on the home menu after frame 560.
# Each run writes its audio trace beside its pictures (--audio-trace OUT/audio.txt; a second run's
# in OUT/again); check_sounds TRACE CLIP... ends a session by failing, with the name of each, when
# a sound its loop must play is not heard in the trace, and known_missing TRACE WHY CLIP... names
# the sounds a game is known not to play yet without failing.
# The app is started as "${pipkin[@]}": PIPKIN_SESSION_APP names another binary (default: the
# built app) and PIPKIN_SESSION_ARGS adds switches to every run of the session (word-split), so a
# tool can play a game's own session with its own switches. PIPKIN_SESSION_SOUNDS=skip leaves the
# sound checks out, for a tool whose switches end the runs before the session's loop does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?usage: $(basename "$0") OUT_DIR [EVERY] [LANGUAGE]}"
every="${2:-100}"
language="${3:-en}"
mkdir -p "$out"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# shellcheck disable=SC2206
pipkin=("${PIPKIN_SESSION_APP:-$root/build/app/pipkin}" ${PIPKIN_SESSION_ARGS:-})
first_run_taps() {
  local year=$(($(date +%Y) - 40)) taps="300:640,580" i d digit
  for i in 0 1 2 3; do
    digit="${year:$i:1}"
    # the gate's keypad: 1 2 3 / 4 5 6 / 7 8 9 / _ 0
    if [ "$digit" = 0 ]; then d=903,573; else d=$((767 + (digit - 1) % 3 * 137)),$((168 + (digit - 1) / 3 * 135)); fi
    taps="$taps;$((360 + 20 * i)):$d"
  done
  echo "$taps;560:640,580"
}

# True when TRACE has a line of a clip whose whole name matches the extended regular expression CLIP
# at a volume above 0 (the trace's columns: frame, time, event, clip, source, path, volume, ...).
heard() {
  awk -F'\t' -v clip="$2" '!/^#/ && $4 ~ ("^(" clip ")$") && $7 + 0 > 0 { found = 1; exit }
    END { exit !found }' "$1"
}
check_sounds() {
  local trace=$1 clip missing=0
  shift
  if [ "${PIPKIN_SESSION_SOUNDS:-}" = skip ]; then
    echo "$(basename "$0"): sound checks left out (PIPKIN_SESSION_SOUNDS=skip)"
    return 0
  fi
  if [ ! -s "$trace" ]; then
    echo "$(basename "$0"): no audio trace at $trace" >&2
    exit 1
  fi
  for clip in "$@"; do
    if ! heard "$trace" "$clip"; then
      echo "$(basename "$0"): missing sound $clip in $trace" >&2
      missing=1
    fi
  done
  [ "$missing" = 0 ] || exit 1
  echo "$(basename "$0"): heard all $# sounds checked in $trace"
}
known_missing() {
  local trace=$1 why=$2 clip
  shift 2
  for clip in "$@"; do
    if heard "$trace" "$clip"; then echo "$(basename "$0"): $clip is heard now: check it with the others"
    else echo "$(basename "$0"): $clip known missing until $why"; fi
  done
}
