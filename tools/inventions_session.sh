#!/usr/bin/env bash
# Plays a first visit to the inventions workshop headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/inventions_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started (gate passed with a year forty years back), the home menu's
# workshop icon and its tile; the camera flies to the grid of levels and the new-level tile opens the
# first level on the island. The camera pans down to the jump man, who plays the one-time tutorial
# (he walks, turns, builds two pillars and falls down stairs) and is given his controls; used a
# little (walk, jump, the lever), they bring in the bar's toggle. Then each of the eight machines is
# chosen from the row the toggle opens, in the row's order, and driven with its own controls: the
# furry ball rolled up and left, painting the ground; the block carrier and the old block man
# walking with their walk buttons held, laying blocks; the painter aimed and firing twice; the
# stomper jumping, diving and steered; the crane setting its block down, walking and lifting it
# again; the jump man jumping onto a block and walking; the stretch man raised and making a block.
# The paint button opens the colour wheel, where an outer and an inner swatch are tapped and a tap
# beyond the rings closes it; the photo button takes a photo, and a tap on its frame closes it.
# Back saves the level with its thumbnail and returns to the grid, where the saved level's tile (the
# second slot) opens the same world again with all eight machines where they were left; back once
# more, then the grid's delete mode, the tile's delete button twice (armed, then gone), and the
# home button leaves for the home menu.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);700:933,630;800:1003,418;860:1003,418;920:1003,418" # get started, the icon, the tile
taps="$taps;1500:387,228"                                                    # the new-level tile
taps="$taps;2650:1195,527;2700:1195,527;2750:1195,360;2800:1195,360"        # after the tutorial: walk twice, jump twice
taps="$taps;2900:315,628>400,628/30"                                         # the lever: a turn; the toggle comes in
# The row (the toggle at the bottom's middle), then its button, then the machine's own controls.
taps="$taps;3000:640,645;3080:170,680;3130:1061,586>1061,420/90;3240:1061,586>915,586/90"    # the ball: up, then left
taps="$taps;3360:640,645;3440:304,680;3490:1195,527/100;3610:315,628>400,628/40;3720:1195,527/100" # the carrier: walk, turn round, stomp
taps="$taps;3860:640,645;3940:438,680;3990:1195,527/120"                                     # the old block man: walk held
taps="$taps;4160:640,645;4240:572,680;4290:1061,586>1000,520/40;4350:84,393;4390:84,393"     # the painter: aimed, two shots
taps="$taps;4460:640,645;4540:706,680;4590:84,393;4620:84,393;4660:1061,586>1100,520/40"     # the stomper: jump, dive, steered
taps="$taps;4760:640,645;4840:840,680;4890:1195,360;5090:1061,586>1061,480/40;5180:1195,360" # the crane: down, walk, lift
taps="$taps;5360:640,645;5440:975,680;5490:1195,360;5560:1195,527/60"                        # the jump man: a jump, a walk
taps="$taps;5660:640,645;5740:1110,680;5790:82,333>82,200/40;5880:1195,346"                  # the stretch man: up, a block
taps="$taps;6000:232,78;6100:784,335;6200:520,381;6300:884,360"             # the wheel: a colour, another, closed
taps="$taps;6400:366,78;6800:640,360"                                        # a photo, framed, closed
taps="$taps;7000:66,60"                                                      # back: saved, to the grid
taps="$taps;7600:640,229"                                                    # the saved level's tile
taps="$taps;8500:66,60"                                                      # back again
taps="$taps;9100:1214,669;9300:745,124;9450:745,124"                         # delete mode; the tile's delete, twice
taps="$taps;9900:66,60"                                                      # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 10500 --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "inventions_session: pictures and log in $out"
# The menu's music and each machine's track; the tutorial's and the machines' own sounds; the
# wheel's colour choice; the controls' press.
check_sounds "$out/audio.txt" MenuMusic Track0 Track1 Track2 Track3 Track4 Track5 Track6 Track7 \
  ballRolling footstep1 footstep2 rotate 'blockBreak[0-2]' jumping blockPlacedVertical falling landing 'blockPlaced[0-3]' \
  'paintShot[01]' 'craneLower' 'craneRise' stretchOneStep blockPlacedStretch colorSelect buttonPressed
