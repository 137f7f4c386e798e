#!/usr/bin/env bash
# Plays the shell around the games headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/shell_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The first run: the brand intro, the grown-up's get-started through the gate (a year forty years
# back) and the welcome screen, onto the home menu, whose chosen tile plays its game's music; two
# icons of the bar are tapped (each a tap sound and its tile's music); the lock opens the grown-up
# gate again, passed into the parents area, whose games tab is opened; closed, the menu's music
# comes back, and a third icon is tapped. The second run, in the
# same data folder: the title with its music, its play button, the home menu again and an icon.
# The gate and the parents area play nothing.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), OUT_DIR/again/ the second
# run's; the script ends by checking the sounds each run must play. Needs a built app
# (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window: run it while
# the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
gate() { # the grown-up gate's year, from frame $1 on
  first_run_taps | tr ';' '\n' | sed -n '2,5p' | while IFS=: read -r f at; do
    echo -n ";$((f - 360 + $1)):$at"
  done
}
taps="$(first_run_taps)"
taps="$taps;700:1084,630;900:1230,630"   # the tree icon, the face icon
taps="$taps;1100:70,60$(gate 1300)"      # the lock: the gate again, into the parents area
taps="$taps;1700:555,60;1900:1210,60"    # its games tab; closed, back to the menu
taps="$taps;2200:603,630"                # the sushi icon
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run 2500 "$out" "$taps"
mkdir -p "$out/again"
run 1000 "$out/again" "300:877,337;700:139,630"
echo "shell_session: pictures and logs in $out and $out/again"
# The brand's sound, the chosen tile's music (each tile's clip is named after its game), the icon's
# tap and the music of each tile it brings; the title's music and its play button's sound.
check_sounds "$out/audio.txt" BrandSound Wispen IconTap Feldra Dolbo Maroki
check_sounds "$out/again/audio.txt" BrandSound TitleMusic StartSound Wispen IconTap Zintra
