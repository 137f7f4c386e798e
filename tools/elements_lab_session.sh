#!/usr/bin/env bash
# Plays a first visit to the elements lab headless with a scripted mouse and the developer overlay,
# from a fresh data folder, keeping every N-th frame to look at:
#   tools/elements_lab_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the overlay is minimised and its small windows closed; the grown-up's get-started; on
# the home menu the elements lab's flask icon and its tile's play button. In the lab the lithium
# jelly is dragged up and thrown at the wall; the overlay's "Elements lab" page (docked on the top
# half) holds the heat at its top until the jelly turns into carbon, freezes it, and the ice is
# thrown against the walls until it breaks; then heat and cold go to nothing, "Exploded" is ticked
# and the lab reloaded, so the creature bursts into minis; one is dragged about until they have
# merged and the creature is back; the overlay is closed and the round home button goes home.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
# The overlay's bar: Minimize and Restore, Close; its windows' close boxes (disk, memory, frames).
overlay="20:1132,17;30:1258,57;40:298,489;50:1258,539"
# The flask icon (left of the bar), then its tile's play button (twice, as the tile grows in).
into_game() {
  local at=$1
  echo "$at:139,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
# The page's controls (the window docked on the top half, as it opens on a screen of a tablet's
# size): the heat and cold sliders, the "Exploded" box, Freeze and "Reload the lab"; Minimize,
# Restore and Close are the window's.
minimize=1132,17 restore=1140,17 close=1197,17
heat_from=60,84 heat_top=400,84 heat_none=1,84 cold_from=60,130 cold_none=1,130
exploded=17,199 freeze=32,222 reload=60,245
taps="$overlay;$(first_run_taps);$(into_game 620)"
taps="$taps;950:@Blob>400,330/40;1060:@Blob>1150,300/10"                   # dragged up, thrown right
taps="$taps;1250:$restore;1330:$heat_from>$heat_top/250"                   # heat held high: carbon
taps="$taps;1600:$freeze;1630:$minimize"                                    # frozen
at=1690
for i in 0 1 2 3 4; do                                                      # the ice thrown about
  if [ $((i % 2)) = 0 ]; then x=150; else x=1130; fi
  taps="$taps;$((at + i * 110)):@Blob>$x,380/8"
done
taps="$taps;2300:$restore;2330:$heat_from>$heat_none/40;2380:$cold_from>$cold_none/40"
taps="$taps;2430:$exploded;2450:$reload;2500:$minimize"                     # burst into minis
taps="$taps;2650:640,530>420,470/120;2850:420,470>700,470/120"              # one dragged: they merge
taps="$taps;3010:630,495>400,470/100"
taps="$taps;3300:$close;3400:72,80"                                         # home
PIPKIN_DEVELOPER_PAGE="Elements lab" PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen \
  SDL_AUDIODRIVER=dummy "${pipkin[@]}" --developer --headless --frames 3700 --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "elements_lab_session: pictures and log in $out"
# The lab's music and room; the jelly picked up, thrown and hitting the wall, turning into carbon
# (its anticipation and change), the ice cracking and breaking, the minis sticking and merging
# back with their pop, and the creature saying its new element's name.
check_sounds "$out/audio.txt" labMusic labAmbience 'pickedUp[0-9]+' elementThrown 'hit[0-9]+' \
  'anticipation[0-9]+' elementEvolves 'iceCrack[0-9]+' iceBreak elementSticks elementEvolvesPop C
# A hard landing is a solid element's (the jelly and its minis land softly, above, the ice cracks):
# the session throws no solid one, so it is not heard here; the lab's hosted landing test hears it.
known_missing "$out/audio.txt" "the session throws a solid element" elementHardLands
