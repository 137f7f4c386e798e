#!/usr/bin/env bash
# Plays a whole first session of the ghost house headless with a scripted mouse, from a fresh data
# folder, and keeps every N-th frame to look at:
#   tools/ghost_house_session.sh OUT_DIR [EVERY]      (EVERY: frames between pictures, 100 unless given)
# The run: the grown-up's get-started (gate passed with a year forty years back) and the home menu's
# ghost-house tile; in the dark attic the lamp is tapped, the ghost dragged into the boxes, the
# victim walks in to them and the boo button scares it out; the ghost goes through the door onto the
# eastern stairs, through the corridor into the nursery, boos at the victim there and is fed from
# the bowl; then the game's clock runs eight times as fast (the engine's time scale, every frame
# still running the whole game) until the session's time is out; the ghost goes out to the corridor
# and back into the nursery, where the session ends, and the home button takes it back to the
# menu. The seed fixes the chances (which victim comes), so that the taps meet the same game.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin).
# The taps are timed in frames: on a heavily loaded machine a screen can come up after the tap
# meant for it (the gate's first digit is the usual one lost), so run it while the machine is quiet
# and look at the pictures; the ghost's places after the fast minutes are where it last floated,
# so the last two drags may miss it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: ghost_house_session.sh OUT_DIR [EVERY]}"
every="${2:-100}"
mkdir -p "$out"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
year=$(($(date +%Y) - 40))
key() { # the gate's keypad: 1 2 3 / 4 5 6 / 7 8 9 / _ 0
  if [ "$1" = 0 ]; then echo 903,573; else local d=$(($1 - 1)); echo $((767 + d % 3 * 137)),$((168 + d / 3 * 135)); fi
}
taps="300:790,580"
for i in 0 1 2 3; do taps="$taps;$((360 + 20 * i)):$(key "${year:$i:1}")"; done
taps="$taps;560:640,580;760:1003,418"                                    # get started, then the tile
taps="$taps;1400:666,112;1500:640,400>420,470/40"                        # the attic's lamp; into the boxes
taps="$taps;2500:1190,630;2700:1190,630;2900:1190,630;3100:1190,630"     # boo once the victim is close
taps="$taps;3300:405,420>985,400/60;3900:965,340>165,400/50"             # the attic's door; the stairs' door
taps="$taps;4500:965,340>467,400/50"                                     # from the corridor into the nursery
taps="$taps;5000:1190,630;5300:975,490>735,300/40;5700:1190,630"         # boo, food from the bowl, boo
taps="$taps;12600:1250,390>1113,380/40;13000:465,340>467,420/40"         # time is out: out and back in
taps="$taps;13500:84,84"                                                 # home
PIPKIN_HOME="$home" LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 14200 --seed 1 --time-scale 8@6000 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "ghost_house_session: pictures and log in $out"
