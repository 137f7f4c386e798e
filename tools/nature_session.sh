#!/usr/bin/env bash
# Plays a first visit to the nature sandbox headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/nature_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started, the home menu's tree icon and its tile; the loader's hare,
# the home screen under the logo and the flight down to a new island. With the overview bar the
# finger plants pines (the tree tool is chosen when the bar shows), and a bird flies in to perch on
# them; quick strokes of the raise and dig tools beside the new wood bring hares and foxes, which
# fade in where the work was done; the axe cuts through the wood (the bird flies off its tree) and
# the tree bar opens; the glass dropped by the wood flies into the zoom view at night, where the
# animals walk, run, swim, flee, find food, chew, grow and look up in surprise; back to the
# overview, a day on a fast clock, and into the zoom view again at the next night, where a tap
# picks berries into the stock, another finds an animal (it calls, the view follows it) and the
# animals go to sleep; back and home to the home menu.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);700:1084,630;800:1003,418;860:1003,418;920:1003,418" # get started, the icon, the tile
# strokes FRAME FROM TO COUNT: COUNT quick strokes from FROM to TO and back, 20 frames each (a tool's
# work counts only where the finger moves)
strokes() {
  local s="" i
  for ((i = 0; i < $4; i++)); do
    if ((i % 2)); then s="$s;$(($1 + i * 24)):$3>$2/20"; else s="$s;$(($1 + i * 24)):$2>$3/20"; fi
  done
  echo "$s"
}
taps="$taps;1800:600,330/150;2000:520,420/150"                                # plant and grow pines (held)
taps="$taps;2200:484,632$(strokes 2260 520,360 640,400 10)"                   # raise the land by the wood
taps="$taps;2520:640,632$(strokes 2560 470,430 560,460 10)"                   # dig beside it
taps="$taps;2850:948,632;2910:540,320>660,350/60"                             # the axe through the new wood
taps="$taps;3050:792,632;3110:792,632"                                        # the tree tool: its bar
taps="$taps;3200:332,632>555,330/60;3800:40,40"                               # the glass by the wood, back
taps="$taps;4620:332,632>555,330/60"                                          # the next night's wood
taps="$taps;4750:550,580;4850:690,413"                                        # berries, a sleeping hare
taps="$taps;4880:806,361;4960:40,40"                                          # a mushroom; back
taps="$taps;5100:40,40"                                                       # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 5300 --seed 1 --time-scale 16@3900 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "nature_session: pictures and log in $out"
# The day's and the night's sound and the birds over the overview, the swoosh off the home screen;
# each tool chosen, its trees planted and growing, the axe's swish, the zoom in and back.
check_sounds "$out/audio.txt" DayOverview NightOverview 'AmbienceOverviewBirds[0-9]' 'LeaveHomeScreenSwosh[0-9]' \
  'SelectMountain[0-9]' 'SelectDig[0-9]' 'SelectAxe[0-9]' 'SelectTreeTool[0-9]' 'SelectMagnifier[0-9]' \
  'TreePlanted[0-9]' 'TreeGrowLoop(Day)?[0-9]' 'CutSwish[0-9]' 'ZoomIn[0-9]' DayZoomview 'ZoomBack[0-9]'
