#!/usr/bin/env bash
# Plays a game's own scripted session (tools/<game>_session.sh) with --report-unplaced and prints
# the game's component types that no loaded scene held in any run of the session, one a line with
# the reason the game gives ("unexplained" where it gives none), then the counts:
#   tools/report_unplaced.sh GAME [OUT_DIR]
# GAME is the game's folder under games/ (ghost_house, plant_lab, ...). OUT_DIR (a fresh temporary
# folder unless given) keeps the session's logs; one picture a run is taken. Needs a built app
# (tools/build.sh build pipkin); a session plays for a few minutes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:?usage: $(basename "$0") GAME [OUT_DIR]}"
case "$game" in
  character_maker) session="$root/tools/character_session.sh" ;;
  *) session="$root/tools/${game}_session.sh" ;;
esac
if [ ! -f "$session" ] || [ ! -d "$root/games/$game" ]; then
  echo "report_unplaced: no game '$game' with a session (games/<game>, tools/<game>_session.sh)" >&2
  exit 2
fi
out="${2:-}"
if [ -z "$out" ]; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
fi
PIPKIN_SESSION_ARGS="${PIPKIN_SESSION_ARGS:-} --report-unplaced $game" "$session" "$out" 1000000 > /dev/null ||
  echo "report_unplaced: $(basename "$session") ended with a failure; its runs' reports still count (logs in $out)" >&2
# Each run of the session reports what it did not see; a type is unplaced when no run saw it.
mapfile -t logs < <(grep -l "^pipkin: .* component types no loaded scene held" -r "$out" --include=log.txt | sort)
if [ "${#logs[@]}" -eq 0 ]; then
  echo "report_unplaced: no run of $session reported (see the logs in $out)" >&2
  exit 1
fi
if grep -q "^pipkin: no loaded scene held any of" "${logs[@]}"; then
  echo "report_unplaced: a run of the session never entered $game (see the logs in $out)" >&2
fi
report="$(grep -h "^unplaced " "${logs[@]}" | sort | uniq -c | awk -v runs="${#logs[@]}" '$1 == runs' |
  sed -E 's/^ *[0-9]+ unplaced //')"
total="$(grep -ho "of $game's [0-9]* component types" "${logs[0]}" | grep -o "[0-9]*")"
[ -n "$report" ] && echo "$report"
unexplained="$(grep -c ": unexplained$" <<< "$report" || true)"
listed="$(grep -c . <<< "$report" || true)"
echo "$game: $listed of $total component types no loaded scene held in ${#logs[@]} run(s): $((listed - unexplained)) explained, $unexplained unexplained"
