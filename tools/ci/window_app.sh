#!/usr/bin/env bash
# Enters each of the nine games from its tile in a real window and comes home, as a child on a
# desktop without a graphics card would: every run has an X server of its own (Xvfb, 1920 x 1440),
# SDL's X11 driver and Mesa's software GL, where frames are shown by copying parts of the back
# buffer (the headless runs use the offscreen driver and show none of that). Usage:
#   tools/ci/window_app.sh <build-dir> [game ...]   (default: all nine; PIPKIN_WINDOW_JOBS runs at
# once, 3 unless set)
# First a get-started run makes the data folder every game run starts from (a copy each), then
# each game run: the title's play, the game's icon and its tile, what the game needs before its
# home button shows (the animal doctor's own Play), the home button. A run fails on a crash (its
# exit status), an X error, a warning that the display has no density, or when the game was not
# entered or the home menu not reached again; for the portrait games also when the window did not
# turn upright in the game and back at home (the pictures of a frame in the game and of the last
# one). The taps are timed in frames for a 1280 x 720 window (tools/*_session.sh hold the same);
# on a loaded machine a screen can come up after the tap meant for it, so a run that only missed
# its way (no crash, no X error) is played once more before it counts as failed, as is one that
# crashed before writing a line (its window never came up). Logs and
# pictures: <build-dir>/window-app/<game>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
shift
app="$build/app/pipkin"
out="$build/window-app"
jobs="${PIPKIN_WINDOW_JOBS:-3}"
rm -rf "$out"
mkdir -p "$out"
# The headless runs' driver must not reach these.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# name | module (as the log names it) | orientation in the game | taps after the title's play |
# the home button's frame and place
games=(
  "ghost_house|Wispen|landscape|500:1003,418;560:1003,418;620:1003,418|1200:84,84"
  "inventions|Tinkra|landscape|500:933,630;600:1003,418;660:1003,418;720:1003,418|1000:66,60"
  "nature|Feldra|landscape|500:1084,630;600:1003,418;660:1003,418;720:1003,418|1300:40,40"
  "character_maker|Dolbo|portrait|500:1230,630;600:1003,418;660:1003,418;720:1003,418|1500:103,103"
  "plant_lab|Gruvio|portrait|500:400,630>700,630/40;600:392,630;700:1003,418;760:1003,418;1050:@PlayButton>@PlayButton/2|2200:72,72"
  "elements_lab|Zintra|portrait|500:139,630;600:1003,418;660:1003,418;1030:@PlayButton>@PlayButton/2;1130:@PlayButton>@PlayButton/2;1950:@HomeButton>@HomeButton/2|2100:@HomeButton>@HomeButton/2"
  "animal_doctor|Pawlo|portrait|500:301,630;600:1003,418;660:1003,418;950:360,370|1300:90,90"
  "cooking|Brasko|landscape|500:452,630;600:1003,418;660:1003,418|1100:60,60"
  "sushi|Maroki|landscape|500:603,630;600:1003,418;660:1003,418|1500:72,72"
)

# Starts Xvfb on a free display (it writes the number it took to FILE once it listens); sets
# xvfb_display and xvfb_pid.
start_xvfb() {
  local file=$1 i
  : >"$file"
  Xvfb -displayfd 3 -screen 0 1920x1440x24 -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
  xvfb_pid=$!
  echo "$xvfb_pid" >"$file.pid"
  for i in $(seq 300); do
    if [ "$(wc -l <"$file")" -ge 1 ]; then
      xvfb_display=":$(head -n 1 "$file")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# run_app DIR HOME FRAMES TAPS [SHOT_EVERY]: the app in a window on a server of its own, its log in
# DIR/log.txt, the last frame's picture DIR/last.png, every SHOT_EVERY-th frame's beside it.
run_app() {
  local dir=$1 home=$2 frames=$3 taps=$4 every=${5:-0} status=0
  mkdir -p "$dir"
  if ! start_xvfb "$dir/display"; then
    echo "no X server started" >"$dir/log.txt"
    echo "exit status 1" >>"$dir/log.txt"
    return
  fi
  local shots=()
  if [ "$every" -gt 0 ]; then shots=(--screenshot-every "$every" "$dir"); fi
  DISPLAY="$xvfb_display" PIPKIN_HOME="$home" LANGUAGE=en "$app" --frames "$frames" --seed 1 --taps "$taps" \
    --screenshot "$dir/last.png" "${shots[@]}" >"$dir/log.txt" 2>&1 || status=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  echo "exit status $status" >>"$dir/log.txt"
}
# Servers still running when the script ends (interrupted) are ended with it.
trap 'for f in "$out"/*/display.pid; do if [ -f "$f" ]; then kill "$(cat "$f")" 2>/dev/null || true; fi; done' EXIT

# "portrait" or "landscape": the shape of a PNG (a game may draw a smaller mode, stretched).
png_shape() {
  python3 -c 'import struct,sys
w, h = struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24])
print("portrait" if h > w else "landscape")' "$1" 2>/dev/null || echo "no picture"
}

# check_run DIR MODULE ORIENTATION SHOT: why the run failed, or nothing.
check_run() {
  local dir=$1 module=$2 orientation=$3 shot=$4 log="$1/log.txt"
  grep -q "^exit status 0$" "$log" || { echo "the app ended with $(tail -n 1 "$log")"; return; }
  grep -q "X Error" "$log" && { echo "an X error"; return; }
  grep -q "Invalid dpi" "$log" && { echo "a display without a density was reported"; return; }
  grep -q "Navigate to $module\$" "$log" || { echo "the game was not entered from its tile"; return; }
  grep -q "Navigating to Project from $module;" "$log" || { echo "the home menu was not reached again"; return; }
  [ "$(png_shape "$dir/$(printf 'frame-%05d.png' "$shot")")" = "$orientation" ] ||
    { echo "the window was not $orientation in the game"; return; }
  [ "$(png_shape "$dir/last.png")" = landscape ] || { echo "the window was not landscape at home again"; return; }
}

start=$(date +%s%N)
template="$out/first-run-home"
mkdir -p "$template"
# The grown-up's get-started, as tools/session_start.sh taps it.
year=$(($(date +%Y) - 40))
taps="300:640,580"
for i in 0 1 2 3; do
  digit="${year:$i:1}"
  if [ "$digit" = 0 ]; then d=903,573; else d=$((767 + (digit - 1) % 3 * 137)),$((168 + (digit - 1) / 3 * 135)); fi
  taps="$taps;$((360 + 20 * i)):$d"
done
taps="$taps;560:640,580"
ok=0
for attempt in 1 2; do
  rm -rf "$template"/* "$out/first-run"
  run_app "$out/first-run" "$template" 700 "$taps"
  if grep -q "^exit status 0$" "$out/first-run/log.txt" && ! grep -q "X Error" "$out/first-run/log.txt" &&
    grep -q "Onboarding is complete" "$out/first-run/log.txt"; then
    ok=1
    break
  fi
done
if [ $ok = 0 ]; then
  echo "window app: the get-started run did not reach the home menu"
  tail -n 30 "$out/first-run/log.txt"
  exit 1
fi

# play_game LINE: one game's run (twice at most), its verdict in DIR/verdict.
play_game() {
  local name module orientation taps home at frames dir why attempt first_try=""
  IFS='|' read -r name module orientation taps home <<<"$1"
  at=${home%%:*}
  frames=$((at + 300))
  dir="$out/$name"
  for attempt in 1 2; do
    rm -rf "$dir" "$dir.home"
    mkdir -p "$dir.home"
    cp -r "$template/." "$dir.home/"
    run_app "$dir" "$dir.home" "$frames" "300:877,337;$taps;$home" $((at - 100))
    why="$(check_run "$dir" "$module" "$orientation" $((at - 100)))"
    rm -rf "$dir.home"
    # A crash or an X error is never a missed tap, except a crash before the app wrote its first
    # line (not even the GL driver's): its window never came up, which is the X server's or the
    # loaded machine's doing, and the run is played once more like a missed tap. A game that
    # crashes does so after its start-up lines, and fails.
    if [ -z "$why" ] || grep -q "X Error" "$dir/log.txt"; then break; fi
    if ! grep -q "^exit status 0$" "$dir/log.txt"; then
      [ "$(wc -l <"$dir/log.txt")" -le 1 ] || break
      first_try="$(tail -n 1 "$dir/log.txt") before its first line"
    fi
  done
  if [ -z "$why" ]; then
    echo "ok $name: in from its tile ($orientation) and home again in $frames frames$([ "$attempt" = 2 ] && echo ", on a second try${first_try:+ (the first ended with $first_try)}")" >"$dir/verdict"
  else
    echo "FAILED $name: $why" >"$dir/verdict"
  fi
}

selected=("$@")
running=0
for line in "${games[@]}"; do
  name=${line%%|*}
  if [ ${#selected[@]} -gt 0 ] && [[ " ${selected[*]} " != *" $name "* ]]; then continue; fi
  play_game "$line" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
played=0
for line in "${games[@]}"; do
  name=${line%%|*}
  [ -f "$out/$name/verdict" ] || continue
  played=$((played + 1))
  cat "$out/$name/verdict"
  if grep -q '^FAILED' "$out/$name/verdict"; then
    failed=$((failed + 1))
    echo "---- last lines of $out/$name/log.txt ----"
    grep -v "^pipkin: finger down" "$out/$name/log.txt" | tail -n 25
    echo "----"
  fi
done
seconds=$((($(date +%s%N) - start) / 1000000000))
echo "window app: $((played - failed)) of $played games in from their tiles and home again, in ${seconds} s"
[ "$failed" -eq 0 ]
