#!/usr/bin/env bash
# Plays a first visit to the plant lab headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/plant_lab_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# After the tile the game's intro (white) opens its title (frames 930-1100: the logo, its googly
# eyes following a finger drawn across at 980, the play button rising); play at 1100, the loader
# (white) at about 1170, the lab under white from about 1230; every lab frame below is 300 later.
# The run: the grown-up's get-started; on the home menu the icon bar is dragged right until the
# plant lab's green flower-pot icon shows, then the icon and its tile (the game turns the window
# upright, 720 x 1280, and every tap after is in its pixels; home turns it back). In the lab (open from about
# frame 930 under its fading cover), the pictures show:
#   930-1900  the first visit's tour (every touch is the tour's): the camera visits a spot above the
#         hidden lily, the five station places (each bounces with its chime) and the watering can,
#         then the lily drops in with a poof, grows in and greets with its call;
#   2000  the left edge of the station place behind the lily's left, held a third of a second: it
#         squeezes and presses, and the finger slides slowly off it down the floor before it lets go: it
#         springs back and the lab plays on (let go over it, it would open its station; the lily
#         stands before the lamps, and a finger that near it is the lily's);
#   2150  a finger on the wall dragged left: the camera pans right, springs back from the room's
#         edge and 2 to 3 s later follows the lily again;
# and, each 1000 frames later than a second visit would have them:
#   1400  a tap on the floor at the front left: the lily walks there on its two legs (footsteps,
#         dust), the camera after it, and stands close to the front;
#   1700  a finger on the lily dragged right along the floor: it walks after the finger;
#   1950  the lily slowly lifted above 40 % of the screen: it walks off to the right, where a
#         mushroom throws it into the ceiling (a grunt, the camera shakes), and comes down again;
#   2180  a tap on the floor at the left: it walks out there;
#   2300  a quick fling straight up: it is thrown, bumps the ceiling (a grunt) and lands hard with
#         woozy eyes (frames 2375-2400);
#   2600  lifted again and carried slowly up over the left shelf, let go there: it lands on the
#         shelf's top board among the pots (frames 2850-2950);
#   2950  a quick downward swipe on it: it hops off the shelf and lands on the floor behind it;
#   3000-4650  25 s left alone: it stands and blinks, its idle calls come every 10-20 s;
#   4650  a tap on the floor at the right: it walks back to the right;
#   4900  the chart's handle ("@ChartHandle", top right) pulled down: the chart drops and its scene
#         opens (about 5050) on the lily; at 5300 a tap on the alga's picture: the plant in front
#         turns into the alga (its call); at 5500 back: the chart zooms out, the lab opens on the
#         alga, set up afresh, and the chart rises into place (about 5650); at 5800 a tap on the
#         alga (its surprised voice);
#   5900  the back button: home.
# A second run on the same data folder (the title's play button, the bar, the icon, the tile) opens
# on the alga, which greets with its call. A third, on the same folder with its pot records set by the
# game's tests to potted plants at levels 2, 5 and 12 (the lily, the alga, the lily), opens on the
# pots on the left shelf grown that tall (frames 800-1500 of OUT_DIR/pots), the meter dial on the
# shelf's side.
# Every finger on the plant, the chart's handle or a picture on the chart starts or ends where it
# shows at that frame ("@Plant", "@ChartHandle", "@Chart_AlgaeWaterMelonSnow"), since the lab's camera
# follows the plant; the lifts end at window points that the pictures showed above the floor and over
# the left shelf.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), and OUT_DIR/again/ the
# second run's; the script ends by checking the sounds each run must play. Needs a built app
# (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window (720 x 1280 in
# the game): run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
# The bar dragged right (the plant lab's icon comes in from the left), the icon, the tile (twice:
# a third tap would land in the lab).
into_game() {
  local at=$1
  echo "$at:400,630>700,630/40;$((at + 100)):392,630;$((at + 200)):1003,418;$((at + 260)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;2000:172,770>172,900/60"                                        # a station place held, let go off it: it springs back
taps="$taps;2150:620,420>120,420/40"                                         # a finger on the wall: the camera pans
taps="$taps;2400:140,1100"                                                   # the floor: it walks there
taps="$taps;2700:@Plant>100,1060/90"                                         # dragged along the floor
taps="$taps;2950:@Plant>360,420/120"                                         # lifted: it flies, let down
taps="$taps;3180:100,1100"                                                   # the floor at the left
taps="$taps;3300:@Plant>380,20/20"                                           # flung up: a hard landing
taps="$taps;3600:@Plant>300,400/200"                                         # carried onto the shelf
taps="$taps;3950:@Plant>160,1270/8"                                          # swiped down off the shelf
taps="$taps;5650:640,1100"                                                   # after 25 s: back right
taps="$taps;5900:@ChartHandle>360,900/60"                                    # the chart pulled down
taps="$taps;6300:@Chart_AlgaeWaterMelonSnow>@Chart_AlgaeWaterMelonSnow/2"    # the chart: the alga
taps="$taps;6500:72,72"                                                      # back to the lab
taps="$taps;6800:@Plant>@Plant/2"                                            # the alga touched, its call over
taps="$taps;6900:72,72"                                                      # home
# The game's intro and title come before the lab: a finger across the title (the googly eyes follow
# it) and play; the loader then opens the lab about 300 frames later than the taps above are timed.
title_taps() { echo "$1:60,640>660,640/40;$(($1 + 120)):@PlayButton>@PlayButton/2"; }
# (and, once the logo has popped up, a tap on its sprout, which bends and springs back)
title_taps() { echo "$1:60,640>660,640/40;$(($1 + 70)):@TitleSprout>@TitleSprout/2;$(($1 + 120)):@PlayButton>@PlayButton/2"; }
taps="$(echo "$taps" | tr ';' '\n' | awk -F: -v OFS=: '$1 + 0 >= 900 { $1 = $1 + 300 } { print }' | paste -sd';');$(title_taps 980)"
# (the title asks the next plant set up to greet: the alga greets as it comes in, then is touched)
taps="${taps/6300:@Plant>@Plant\/2/6360:@Plant>@Plant/2}"
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run 7500 "$out" "$taps"
mkdir -p "$out/again"
run 1900 "$out/again" "300:877,337;$(into_game 400);$(title_taps 760)"                         # the title's play, in again
# A visit on a fixture save with potted plants at levels 2, 5 and 12 (the lily, the alga, the lily),
# written over the first run's save by the game's tests: the pots on the left shelf show them grown.
tests="$(find "$root/build" -name games_plant_lab_tests -type f | head -1)"
mkdir -p "$out/pots"
# The watering can taken from the right shelf and carried slowly over the middle pot's plant: it pours
# on it as its spout comes over the pot, and flies home when let go.
# (upright, the can's shelf and the pots' do not show at once: a finger on the wall pans to the can,
# a finger holds it in the middle of the screen and a second one pans the room back to the pots under it)
pour="1500:620,420>120,420/40;1560:@WateringCan>360,700/320;1640:100,300>660,300/90" # (the lab opens at about 1230)
POT_FIXTURE_HOME="$home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$tests" --gtest_also_run_disabled_tests \
  --gtest_filter=PotsHosted.DISABLED_WritesThePottedFixtureSave > "$out/pots/fixture.txt" 2>&1
run 1900 "$out/pots" "300:877,337;$(into_game 400);$(title_taps 760);$pour"              # in again, to the pots
# A visit in developer mode (the fly shows on every visit there, not only every fifth): the fly buzzes
# about over the plant (frames 1300-1900 of OUT_DIR/fly); at 1500 a finger held on the floor left of
# the plant and dragged slowly along it: the plant walks after it and the floor swells into a mound of
# earth under the finger, rustling, that relaxes once it is let go (frames 1550-1800).
mkdir -p "$out/fly"
floor_drag="1500:230,1030>70,1040/150" # (slow: past the tap's time it is the plant's walk, not a camera pan)
# (the developer overlay's console, memory, frame-time and disk windows closed first)
overlay_closed="20:1194,17;25:298,490;30:1258,540;35:1258,58"
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --developer --headless --frames 1900 --seed 1 --screenshot-every "$every" "$out/fly" \
  --audio-trace "$out/fly/audio.txt" --taps "$overlay_closed;300:877,337;$(into_game 400);$(title_taps 760);$floor_drag" \
  > "$out/fly/log.txt" 2>&1
echo "plant_lab_session: pictures and logs in $out, $out/again, $out/pots and $out/fly"
# The lab's ambient music (its snippets) and the lily's call as it greets; its footsteps, the
# pick-up, the throw, the jumps and both landings; its surprised voice when a finger takes it and
# its grunts in the air; an idle breaker's voice while it is left alone; the alga's surprised voice
# when touched; the back button. The second run's
# title music and play button, the snippets and the alga's greeting call.
check_sounds "$out/audio.txt" 'labStationPresented_[0-4]' 'plantFootstepWet[0-9]*' 'Snippet[0-9]+' FlowerLily 'plantFootsteps[A-Za-z]*[0-9]*' plantPickUp1 \
  plantThrown1 plantJump1 plantLandsSoft1 plantLandsHard1 FlowerLily_surprisedHappy \
  'FlowerLily_(jumpGrunt|hurtGrunt)' 'FlowerLily_(feelNice|singing)' 'AlgaeWaterMelonSnow_surprised[A-Za-z]*' \
  backButton
# The station place pressed and let go off it.
check_sounds "$out/audio.txt" labPressStation labPressOutStation
# The chart dropping, the alga's picture pressed and chosen, and the chart rising in the lab again.
check_sounds "$out/audio.txt" chartDown chartPlantDown chartPlantUp chartUp
check_sounds "$out/again/audio.txt" TitleMusic StartSound 'Snippet[0-9]+' AlgaeWaterMelonSnow
# The game's own title in the second run: its music, the leaves' rustle and play's ringing sound.
check_sounds "$out/again/audio.txt" titleMusic titleLeafFade titlePlayButton
# The pots' visit: the title, the snippets and the alga's greeting.
check_sounds "$out/pots/audio.txt" TitleMusic 'Snippet[0-9]+' AlgaeWaterMelonSnow
# The can taken and pouring on the middle pot.
check_sounds "$out/pots/audio.txt" labGrabWateringCan labWateringCanWaters
# The fly's buzz as it flies and the earth's rustle under the dragging finger.
check_sounds "$out/fly/audio.txt" labFlyLoop labDirtTouch
# A visit for the floor's toys (OUT_DIR/toys; the lab opens at about 1230): at 1500 a finger on the
# wall dragged left, and the camera pans to the right of the room; at 1570 a tap on a flower
# ("@Flower") as it shows there: the plant walks to it and the flower lifts off and flies onto the
# plant; at 2050 a finger on the wall dragged right, back to the plant's spot, where the potato
# ball lies (clear of the plant's spot), and at 2110 the ball ("@PotatoBall")
# lifted and thrown up to the right: it falls and bounces.
toys="1500:620,420>120,420/40;1570:@Flower>@Flower/2;2050:120,420>620,420/40;2110:@PotatoBall>620,380/30"
mkdir -p "$out/toys"
run 2500 "$out/toys" "300:877,337;$(into_game 400);$(title_taps 760);$toys"
# The flower lifting off and landing on the plant; the ball's taps as it bounces.
check_sounds "$out/toys/audio.txt" labToyFlowerPicked labToyFlowerAttached labToyCollision
# The chart (OUT_DIR/chart; the lab opens at about 1230): at 1500 the hanging chart's handle
# ("@ChartHandle", top right) pulled down: the chart drops and the chart scene opens (about 1650)
# on the found plants, the others dark; it zooms in on the current plant, its names and care
# icons in the box below; at 1850 a tap on the lily's picture, at 2000 on the alga's (the plant in
# front turns into the alga, lines drawn to what it can become); at 2200 back: the chart zooms out,
# the lab opens and the chart rises into place (about 2350).
chart="1500:@ChartHandle>360,900/60;1850:@Chart_FlowerLily>@Chart_FlowerLily/2;2000:@Chart_AlgaeWaterMelonSnow>@Chart_AlgaeWaterMelonSnow/2;2200:72,72"
mkdir -p "$out/chart"
run 2500 "$out/chart" "300:877,337;$(into_game 400);$(title_taps 760);$chart"
# The chart dropping and lying down, a picture pressed and chosen, back, and the chart rising.
check_sounds "$out/chart/audio.txt" chartDown chartDownEnd chartPlantDown chartPlantUp backButton chartUp
# The cloning station (OUT_DIR/clone, in again; the lab opens at about 1230): at 1400 a finger on the
# wall dragged right pans to the room's left edge, where the first station place stands; at 1445 it is
# held and let go: the cloning station opens (the camera comes in from behind, about 1500-1650); from
# 1750 a finger circles the wheel (24 turns in 600 frames, then 24 more from 2400): it spins, the cog
# turns, the pump bobs, the meter's needle swings, bulges run along the hose, the outlets spray one by
# one and the five seedlings grow and pop out; the gate swings open a second after the last; at 3150
# the back button: the plant and the seedlings walk out through the gate (2.6 s) and the lab opens on
# the plant with its five seedlings and the glowing pots; at 3600 a tap on the shelf's pot at the left
# edge: the seedlings fly into it and it starts growing a potted copy of the plant.
circle() { # centre x, y, radius, turns, start frame, frames: a finger round and round, counter-clockwise
  python3 - "$@" <<'PY'
import math, sys
cx, cy, r, turns, start, frames = map(float, sys.argv[1:])
points = [f"{cx + r * math.cos(-k * math.pi / 6):.0f},{cy + r * math.sin(-k * math.pi / 6):.0f}" for k in range(int(turns * 12) + 1)]
print(f"{int(start)}:" + ">".join(points) + f"/{int(frames)}")
PY
}
clone="1400:20,420>700,420/40;1445:40,790>40,790/20;$(circle 589 695 45 24 1750 600);$(circle 589 695 45 24 2400 600)"
clone="$clone;3150:72,72;3600:65,705"
mkdir -p "$out/clone"
run 3950 "$out/clone" "300:877,337;$(into_game 400);$(title_taps 760);$clone"
# The wheel's whirr, the outlets' spray, the seedlings coming up and popping out, the gate; back in
# the lab the seedlings' flight into the pot.
check_sounds "$out/clone/audio.txt" cloningWheelSpin cloningWaterSpray cloningSeedlingAppear cloningSeedlingFinish \
  cloningGateOpen labPlantingJingle labSeedlingPotted
# A visit to the nutrition station (OUT_DIR/nutrition; the lab opens at about 1230): at 1400 a finger
# on the wall dragged left, the camera pans right, and at 1460 the nutrition station's place
# ("@NutritionPlace", its lamp) held and let go: the station opens (from about 1500) with the plant
# in its wide pot under the shelf of three shakers, the spider at its left; at 1700 the shaker of the
# food the plant likes ("@LikedShaker") taken off the shelf (a clink), carried over the plant and
# shaken up and down for 4 s: it hangs upside down and sprinkles crumbs (a rattle), the plant walks
# under it and eats them (its eating voice); let go at 1940 it flies home (a tock, the shelf wobbles,
# the spider stares), the plant tastes and turns Fast (a thump and a poof, frames 1950-2000) and runs
# from side to side in speed puffs (2200-2500); at 2550 a tap on the lab door in the top right corner
# ("@LabDoor"): the lab, the plant still fast.
nutrition="1400:620,420>120,420/40;1460:@NutritionPlace>@NutritionPlace/20;1700:@LikedShaker>360,520"
for _ in 1 2 3 4 5 6 7 8 9 10; do nutrition="$nutrition>360,440>360,620"; done
nutrition="$nutrition/240;2550:@LabDoor>@LabDoor/2"
mkdir -p "$out/nutrition"
run 2800 "$out/nutrition" "300:877,337;$(into_game 400);$(title_taps 760);$nutrition"
# The shaker taken, its crumbs sprinkled, the plant eating, the shaker home, the Fast trigger's thump.
check_sounds "$out/nutrition/audio.txt" 'nutritionGrabCan_0[1-3]' 'nutritionSprinkle_0[12]|nutritionLiquidShake' \
  '[A-Za-z]+_eating' 'nutritionPutDownCan_0[1-3]' plantLandsHard1
# The grow-light station (OUT_DIR/light; the lab opens at about 1230): at 1500 a tap on the floor at
# the far left walks the plant away from the station places (a finger near it is its own); at 1750 the place behind its
# right ("@StationPlace", its lamp) held and let go: the lab fades out and the grow light's scene
# opens, its camera coming back from close in (about 1780-2050); at 2100 the lamp head
# ("@GrowLightLamp") taken and dragged a little right: it lights (its ray, the low level's hum) and
# swings after the finger, the plant walks into the ray and warms; let go at 2300 it goes out; at
# 2400 a tap on the lever's knob ("@GrowLightLever"): it turns up to the middle level; at 2500 the
# lamp dragged left: the ray in the middle level's orange, humming higher; at 2800 the back button:
# the lab.
light="1500:60,1000;1750:@StationPlace>@StationPlace/20;2100:@GrowLightLamp>430,330/200"
light="$light;2400:@GrowLightLever>@GrowLightLever/2;2500:@GrowLightLamp>200,330/200;2800:72,72"
mkdir -p "$out/light"
run 3100 "$out/light" "300:877,337;$(into_game 400);$(title_taps 760);$light"
# The place let go over, the lamp lit at the low level and humming, out, the lever's clack, the
# middle level's hum, back.
check_sounds "$out/light/audio.txt" labSelectStation lightOn lightRayLowOn lightRayLow lightOff lightLeverGrab \
  lightRayMedium backButton
# The cross-breed station (OUT_DIR/cross; the lab opens at about 1230): at 1400 a finger on the wall
# dragged right pans to the room's left, and at 1445 the second station place ("@CrossBreedPlace")
# held and let go: the station opens (about 1500-1650) with the alga (the first run's plant) in the
# left bottle, the lily in the right one, the lever between them and two seed bags on the rope above
# the rail, and the two round buttons on the machine's front below them (the coral go button and the
# honey change button); at 1700 a tap on the change button ("@CrossBreedChangeButton"): the lily
# sinks out and an alga, the next kind found, comes in (1705-1760); at 1750 a tap on the alga's bag
# ("@SeedBagAlgaeWaterMelonSnow"): a seed pops out, drops onto the rail, rolls into the partner's
# bottle, and the alga sinks out and a new alga comes in (about 1830-1890) (an alga and a lily together
# would make the special plant, the last run); at 1900 the lever's
# grip ("@CrossBreedLever") dragged left all the way ("@CrossBreedLeverPulled"): it snaps, both plants
# spin and sink, the camera pans down along the pipes while the bulges run down them, the grinder
# spins and the door opens (1940-2600); the new cross-bred plant walks out of the door (about
# 2620-2800) and its music starts 5 s after (about 2920); at 3000 the back button: the lab opens on
# the new plant (about 3150).
cross="1400:20,420>700,420/40;1445:@CrossBreedPlace>@CrossBreedPlace/20;1700:@CrossBreedChangeButton>@CrossBreedChangeButton/2"
cross="$cross;1750:@SeedBagAlgaeWaterMelonSnow>@SeedBagAlgaeWaterMelonSnow/2"
cross="$cross;1900:@CrossBreedLever>@CrossBreedLeverPulled/40;3000:72,72"
mkdir -p "$out/cross"
run 3300 "$out/cross" "300:877,337;$(into_game 400);$(title_taps 760);$cross"
# The change button, the bag grabbed, the seed's jump and its arrival in the bottle, the lever, the
# machine, the music after the cross-breeding, back.
check_sounds "$out/cross/audio.txt" buttonDown breedGrabBag breedSeedJumps breedSeedToPlant breedLeverGrab \
  breedAnimation musicAfterCrossbreed backButton
# The water tank (OUT_DIR/water; the lab opens at about 1230): at 1400 and 1500 fingers on the wall
# dragged left pan the camera to the room's right end, and at 1590 the last station place's spot
# ("@WaterTankPlace") held and let go: the water tank's scene opens (about 1650-1900), the hose
# dropping in on its rope over the glass tank with the plant standing in it; at 1950 the nozzle
# ("@WaterTankHose") taken and held over the tank's middle for 5 s: it sprays, the tank fills
# (bubbling), the duck and the ball bob up, the plant floats and swims and gets wet; let go at 2250
# the stream falls on; at 2400 the back button: the lab, the plant dripping wet.
water="1400:700,420>20,420/40;1500:700,420>20,420/30;1590:@WaterTankPlace>@WaterTankPlace/20"
water="$water;1950:@WaterTankHose>360,430/300;2400:72,72"
mkdir -p "$out/water"
run 2700 "$out/water" "300:877,337;$(into_game 400);$(title_taps 760);$water"
# The hose's click and rush, the tank filling, back.
check_sounds "$out/water/audio.txt" waterHoseOnClick waterHoseOnLoop waterBucketFill backButton
# The evolution (OUT_DIR/evolve; the lab opens at about 1230): the lily, chosen on the chart (the
# handle pulled at 1500, the lily's picture at 1850, back at 2100), walked away from the places at
# 2400 and taken to the grow light (its place let go over at 2650: the station opens at about
# 2700-2950); at 3000 the lamp head held over the lily for about 7 s: it warms, and a lily, which
# evolves from warmth, builds up, the camera zooms in and it spits a glowing seed that hovers (about
# 3600-3850); at 3900 a tap on the seed ("@EvolutionSeed"): it flies down, bursts and the alga grows
# out of it; the alga, a kind the child has, fades back into the station (about 4100-4350); at 4450
# the back button: the lab, with the alga.
evolve="1500:@ChartHandle>360,900/60;1850:@Chart_FlowerLily>@Chart_FlowerLily/2;2100:72,72;2400:60,1000"
evolve="$evolve;2650:@StationPlace>@StationPlace/20;3000:@GrowLightLamp>430,330/400;3900:@EvolutionSeed>@EvolutionSeed/2"
evolve="$evolve;4450:72,72"
mkdir -p "$out/evolve"
run 4750 "$out/evolve" "300:877,337;$(into_game 400);$(title_taps 760);$evolve"
# The build-up, the seed's coming and its tap, the change and its jingle, back.
check_sounds "$out/evolve/audio.txt" evoStartAnticipation evoSeedAppears evoSeedClicked evoTransform evoEvolveJingle \
  backButton
# The special pair (OUT_DIR/special; the lab opens at about 1230): the cross-breed station opened as
# in the cross run (1400, 1445) with the alga the evolution left in the left bottle and the lily in
# the right one; at 1900 the lever pulled all the way: both plants spin and sink and the camera pans
# down along the pipes
# (1940-2570), and at about 2310, with the door open, the machine blows out a glowing seed (a puff)
# that flies up and hovers before the door (about 2370 on); at 2700 a tap on the seed
# ("@EvolutionSeed"): it flies down, bursts and the special snow lily (the lily in lilac with the
# alga's mouth) grows out of it (about 2860-2960); new to the child, it is added to the chart, whose
# scene opens on its silhouette, poofs it in and draws the lines from the lily and the alga (about
# 3100-3400); at 3500 the back button: the lab opens on the snow lily (about 3650).
special="1400:20,420>700,420/40;1445:@CrossBreedPlace>@CrossBreedPlace/20"
special="$special;1900:@CrossBreedLever>@CrossBreedLeverPulled/40;2700:@EvolutionSeed>@EvolutionSeed/2;3500:72,72"
mkdir -p "$out/special"
run 3800 "$out/special" "300:877,337;$(into_game 400);$(title_taps 760);$special"
# The lever, the machine, the seed blown out, its coming and its tap, the change, the jingle and the
# chart's tick, back.
check_sounds "$out/special/audio.txt" breedLeverGrab breedAnimation plantSpit evoSeedAppears evoSeedClicked \
  evoTransform evoEvolveJingle evoAddToChart backButton
# The snow lily evolving from Fast (OUT_DIR/fast; the lab opens on the snow lily at about 1230): the
# nutrition station opened as in the nutrition run (1400, 1460); at 1700 the shaker of the food it likes
# taken, carried over it and shaken for 6 s: it stands under it and eats, building up (it does not
# turn Fast, as it evolves from it), and let go at 2080 it evolves: the seed comes out over it (about
# 2300-2600); at 2700 a tap on the seed ("@EvolutionSeed"): it flies down, bursts and a lily grows out;
# the lily, a kind the child has, fades back into the station (about 2850-3050); at 3150 the back
# button: the lab, with the lily.
fast="1400:620,420>120,420/40;1460:@NutritionPlace>@NutritionPlace/20;1700:@LikedShaker>360,520"
for _ in $(seq 16); do fast="$fast>360,440>360,620"; done
fast="$fast/380;2900:@EvolutionSeed>@EvolutionSeed/2;3450:72,72"
mkdir -p "$out/fast"
run 3750 "$out/fast" "300:877,337;$(into_game 400);$(title_taps 760);$fast"
# The shaker and its crumbs, the build-up (it eats without tasting, so no eating voice), the seed's
# coming and its tap, the change, back.
check_sounds "$out/fast/audio.txt" 'nutritionGrabCan_0[1-3]' 'nutritionSprinkle_0[12]|nutritionLiquidShake' \
  evoStartAnticipation evoSeedAppears evoSeedClicked evoTransform backButton
