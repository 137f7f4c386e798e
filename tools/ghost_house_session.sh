#!/usr/bin/env bash
# Plays a whole first session of the ghost house headless with a scripted mouse, from a fresh data
# folder, to its end by time and back to the menu, keeping every N-th frame to look at:
#   tools/ghost_house_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started (gate passed with a year forty years back) and the home menu's
# ghost-house tile; in the dark attic the lamp is tapped, the ghost dragged into the boxes, the
# victim walks in to them and the boo button scares it out; the view pans on to the attic's far side,
# where it climbs down, and the ghost goes through the door onto the eastern stairs, through the
# northern corridor into the nursery; there it is dragged to the victim and boos, is fed from the
# bowl and boos again, powered up. Then the game's clock runs eight times as fast (the engine's time
# scale; every frame still runs the whole game, and a dragging finger moves at the normal pace) until
# the session's fifteen minutes are out; the ghost goes out to the corridor and back into the
# nursery, where it falls asleep and the session ends, and the home button takes it back to the menu.
# Every drag of the ghost starts where the ghost is ("@Player"), and a drag to the victim ends where
# it is ("@Victim"), so that the ghost's wandering in the fast minutes cannot make a drag miss; the
# doors stand where the rooms put them. The seed fixes the chances (which victim comes).
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin).
# The taps are timed in frames: on a heavily loaded machine a screen can come up after the tap
# meant for it (the gate's first digit is the usual one lost), so run it while the machine is quiet
# and look at the pictures and the log's "drag at frame" lines; "the ghost falls asleep" in the log
# is the session's end.
source "$(dirname "$0")/session_start.sh"
boos() { # the boo button pressed at each frame given
  local f; for f in "$@"; do echo -n ";$f:1190,630"; done
}
taps="$(first_run_taps);760:1003,418;820:1003,418;880:1003,418"         # get started, then the tile
taps="$taps;1400:666,112;1500:@Player>420,470/40"                        # the attic's lamp; into the boxes
taps="$taps$(boos 2500 2700 2900 3100)"                                  # boo once the victim is close
taps="$taps;3900:@Player>553,420/60"                                     # panned: the attic's door
taps="$taps;4500:@Player>167,420/50"                                     # the eastern stairs' far door
taps="$taps;5100:@Player>467,420/50"                                     # the corridor's nursery door
taps="$taps;5800:@Player>@Victim/50$(boos 5860 5960 6060)"               # to the victim, a boo
taps="$taps;6500:1013,640>@Player/50"                                    # food from the bowl
taps="$taps;7000:@Player>@Victim/50$(boos 7060 7160 7260)"               # powered up: a big boo
taps="$taps;13600:@Player>1113,420/50;14100:@Player>467,420/50"          # time is out: out and back in
taps="$taps;14800:84,84"                                                 # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 15400 --seed 1 --time-scale 8@7400 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "ghost_house_session: pictures and log in $out"
# The game's title and house music, the ghost's flight and open mouth (fed from the bowl), the
# victim's sounds as it sits, the northern hallway's clock ticking and the restart button's chime
# as it pops up when the ghost falls asleep.
check_sounds "$out/audio.txt" TitleMusic GameMusic Swoosh OpenMouth 'Intent_.*' ClockTick RestartChime
