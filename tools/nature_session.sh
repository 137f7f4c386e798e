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
# the tree bar opens. At nightfall the glass dropped on a hare flies into the zoom view by it, where
# the animals walk, run, flee, find food, chew, grow and look up in surprise; a tap pulls a growing
# mushroom into the stock and another finds the hare (it calls, the view follows it). Back in the
# overview the finger raises a mountain beside the wood until its top is snowy, plants pines on its
# slope and works the top again, which brings hares, a fox, deer, a bear and a wolf, the wolf born
# high and polar white; the glass dropped on a bird flies to it, a tap on it makes it call and the
# view follows it close up until it flies up to a perch on its pine; the glass dropped on the wolf
# and a tap on it follow the polar animal. Then a day on a fast clock and the zoom view by the wood
# in the next night, where the animals sleep and wake at dawn; back and home to the home menu.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps are timed
# in frames for a 1280 x 720 window, and those on an animal ("@Hare", "@Bird", "@Wolf": each carries
# its kind as its tag) go where the view's camera shows the first animal of the kind. The run
# repeats frame for frame whatever EVERY and LANGUAGE (a fixed step, the seed, and loads waited
# for), unless the log says a wait for a load was given up; look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);700:1084,630;800:1003,418;860:1003,418;920:1003,418" # get started, the icon, the tile
# strokes FRAME FROM TO COUNT [FRAMES]: COUNT quick strokes from FROM to TO and back, FRAMES frames
# each (20 unless given; a tool's work counts only where the finger moves)
strokes() {
  local s="" i n=${5:-20}
  for ((i = 0; i < $4; i++)); do
    if ((i % 2)); then s="$s;$(($1 + i * (n + 4))):$3>$2/$n"; else s="$s;$(($1 + i * (n + 4))):$2>$3/$n"; fi
  done
  echo "$s"
}
taps="$taps;1800:600,330/150;2000:520,420/150"                                # plant and grow pines (held)
taps="$taps;2200:484,632$(strokes 2260 520,360 640,400 10)"                   # raise the land by the wood
taps="$taps;2520:640,632$(strokes 2560 470,430 560,460 10)"                   # dig beside it
taps="$taps;2850:948,632;2910:540,320>660,350/60"                             # the axe through the new wood
taps="$taps;3050:792,632;3110:792,632"                                        # the tree tool: its bar
taps="$taps;3200:332,632>@Hare/60;3420:84,468;3450:@Hare>@Hare/1"            # the glass on a hare; red berries; the hare
# The food bar along the zoom view's bottom (blueberry, red berry, acorn, mushroom, fish boxes): a
# blueberry dragged out onto the grass, one dragged out and back into its box, the fish thrown
# out apart (a fish that finds no room goes back into its box, so four throws) and the empty
# fish box pressed (its dust and its sound).
taps="$taps;3470:332,632>640,420/30;3520:332,632>560,430>332,632/40"
taps="$taps;3580:948,632>760,430/24;3605:948,632>420,330/24;3630:948,632>560,200/24;3655:948,632>640,480/24;3688:948,632"
taps="$taps;3700:40,40"                                                       # back
# A mountain beside the wood: fast strokes of the raise tool, row under row, each row worked over
# and over until its top is snowy (no animal comes: no tree of theirs is near).
taps="$taps;3800:484,632"
for ((row = 0; row < 6; row++)); do
  y=$((425 + row * 8))
  taps="$taps$(strokes $((3840 + row * 168)) 700,$y 860,$y 14 8)"
done
# Pines on its slope (the tree tool opens its bar: the pine), and more strokes over the top: the
# animals this brings are born high, a wolf among them polar.
taps="$taps;4880:792,632;4930:332,456;4980:740,418/60;5050:830,420/60;5120:484,632"
for ((row = 0; row < 2; row++)); do
  y=$((441 + row * 8))
  taps="$taps$(strokes $((5160 + row * 168)) 700,$y 860,$y 14 8)"
done
taps="$taps;5560:332,632>@Bird/60;5810:@Bird>@Bird/1;6120:40,40"              # the glass on the bird, tapped; back
taps="$taps;5880:1220,660;5910:640,360;6060:160,360"                          # the camera: a photo, its print sent away
taps="$taps;6240:332,632>@Wolf/60;6440:@Wolf>@Wolf/1;6620:40,40"              # the glass on the wolf, tapped; back
# The lens out of the zoom button at the middle, 30 % up; grabbed at the right it leans right and
# the camera comes closer over the spot under it; slid back over the island into its button, put back.
taps="$taps;6680:332,632;6760:1100,380>332,632/150"
taps="$taps;7340:332,632>555,330/60;7680:40,40"                               # the next night's wood; back
taps="$taps;7820:40,40"                                                       # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 8020 --seed 1 --time-scale 16@6620 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "nature_session: pictures and log in $out"
# The day's and the night's sound and the birds over the overview, the swoosh off the home screen;
# each tool chosen, its trees planted and growing, the axe's swish, the zoom in and back.
check_sounds "$out/audio.txt" DayOverview NightOverview 'AmbienceOverviewBirds[0-9]' 'LeaveHomeScreenSwosh[0-9]' \
  'SelectMountain[0-9]' 'SelectDig[0-9]' 'SelectAxe[0-9]' 'SelectTreeTool[0-9]' 'SelectMagnifier[0-9]' \
  'TreePlanted[0-9]' 'TreeGrowLoop(Day)?[0-9]' 'CutSwish[0-9]' 'ZoomIn[0-9]' DayZoomview 'ZoomBack[0-9]'
# The animals: the birds', hares', foxes', deer's, bear's and wolf's calls as they come (and the
# hare's, bird's and wolf's when tapped), the bird flying off, footsteps, snow steps on the mountain,
# swim strokes and the splash into the water, the surprise, eating and growing, the mushroom
# pulled out of the ground and the sleepers' tune.
check_sounds "$out/audio.txt" 'BirdAppear[0-9]' 'HareAppear[0-9]' 'FoxAppear[0-9]' 'DeerAppear[0-9]' \
  'BearAppear[0-9]' 'WolfAppear[0-9]' 'BirdFlyOff[0-9]' 'FootStepLight[0-9]' 'FootStepHeavy[0-9]' \
  'FootStepSnow[0-9]' 'AnimalSwim[0-9]' 'AnimalSplash[0-9]' 'AnimalSuprised[0-9]' \
  'HareEatIntense[0-9]' 'AnimalGrow[0-9]' 'FoodPulledOutOfGround[0-9]' 'AnimalSleeping[0-9]'
# The effects: the raise and dig strokes stir dirt (and the water), the planting brush glows, the
# axe's trail follows the finger and its chips fly with the cut, and each new animal comes under
# three trails from the work with a burst a second later.
check_sounds "$out/audio.txt" 'CutTree[0-9]' 'NewAnimalAppeardSwish[0-9]' 'NewAnimalAppeardBoom[0-9]'
# The photo: the camera button's frame, the shot and its print.
check_sounds "$out/audio.txt" 'SelectCamera[0-9]' 'TakePhoto[0-9]'
# The food bar: a food dragged out of its box and landing, and the empty box's sound.
check_sounds "$out/audio.txt" 'FoodDragOut[0-9]' 'FoodLanded[0-9]' 'NoFoodLeft[0-9]'
# The lens put back into its button.
check_sounds "$out/audio.txt" 'PutBackMagnifier[0-9]'
