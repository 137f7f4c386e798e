#!/usr/bin/env bash
# Plays a first visit to the nature sandbox headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/nature_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started, the home menu's tree icon and its tile; the loader's hare,
# the home screen under the logo and the flight down to a new island. With the overview bar the
# finger plants trees (the tree tool is chosen when the bar shows), raises and digs the land, chops
# a tree with the axe and opens the tree bar; the glass dragged onto the island flies into the zoom
# view, a drag looks about, the back button returns to the overview; then a day on a fast clock
# (dusk, moonlit night, dawn) and home to the home menu.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);700:1084,630;800:1003,418;860:1003,418;920:1003,418" # get started, the icon, the tile
taps="$taps;1800:600,330/150;2000:520,420/150"                                # plant and grow trees (held)
taps="$taps;2200:484,632;2260:700,300>720,330/120"                            # raise the land
taps="$taps;2450:640,632;2510:560,470>600,480/120"                            # dig it
taps="$taps;2700:948,632;2760:400,440>470,470/60"                             # the axe through a wood
taps="$taps;2900:792,632;3000:792,632"                                        # the tree tool: its bar
taps="$taps;3100:332,632>640,360/60"                                          # the glass onto the island
taps="$taps;3300:900,400>700,430/40;3450:40,40"                               # look about, back
taps="$taps;4700:40,40"                                                       # home, after a day on a fast clock
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 5100 --seed 1 --time-scale 16@3800 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "nature_session: pictures and log in $out"
# The day's and the night's sound and the birds over the overview, the swoosh off the home screen;
# each tool chosen, its trees planted and growing, the axe's swish, the zoom in and back.
check_sounds "$out/audio.txt" DayOverview NightOverview 'AmbienceOverviewBirds[0-9]' 'LeaveHomeScreenSwosh[0-9]' \
  'SelectMountain[0-9]' 'SelectDig[0-9]' 'SelectAxe[0-9]' 'SelectTreeTool[0-9]' 'SelectMagnifier[0-9]' \
  'TreePlanted[0-9]' 'TreeGrowLoop(Day)?[0-9]' 'CutSwish[0-9]' 'ZoomIn[0-9]' DayZoomview 'ZoomBack[0-9]'
