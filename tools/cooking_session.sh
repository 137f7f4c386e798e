#!/usr/bin/env bash
# Plays a visit to the cooking kitchen headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/cooking_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run (frames): the grown-up's get-started; on the home menu the kitchen's tile and its play
# button; in character select the girl (1300); the kitchen opens on the character view (about 1450),
# where she greets and the fridge slides open by itself (about 1600). Then:
#   1700       the fridge's carrot held to her mouth: eaten, chewed, liked;
#   1900-6810  each tool through its button: a fridge food carried out to the shelf's strip at the
#              right (the shelf slides open) and let go on the tool's button, the fridge tapped open
#              again before each but the first; back after each, the food coming to the table:
#              1900 the frying pan (sausage: it fries, the butter melts), 2690 the boiler (carrot:
#              the water warms), 3480 the deep fryer (fish: the basket tapped down into the oil at
#              3870, up at 4070), 4350 the oven (bread: the door tapped shut at 4740, the egg clock
#              winds), 5140 the cutting board (pear: a swipe through it at 5530), 5830 the juicer
#              (tomato: its button at 6250 blends it and pours the juice);
#   6840-7180  back at the table the glass drops in with the juice; from 7010 its straw held at her
#              mouth: she sips and likes it;
#   7310-7460  the hose's nozzle pulled down: water runs into the glass; 7510 the glass slid;
#   7610-7930  the tray button: the tray opens, a table food (the bread) carried onto its first plate,
#              the salt carried off the tray and shaken over the food on the table (the bread and the
#              sausage under it: the log says which it seasons), the tray button again: it closes;
#   8030, 8730 back to character select, then home.
# Fingers on parts that move start or end where the part shows at that frame ("@Fridge<Food>",
# "@EaterMouth", "@DeepFryerBasket", "@OvenHatch", "@JuicerButton", "@DrinkingGlass", "@HoseNozzle",
# "@SaltShaker"); the rest are window pixels (1280x720): the open shelf's buttons, the fridge's edge,
# the tray's button and plate, the back buttons.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds each step must play. Needs a built app (tools/build.sh build pipkin content). The taps
# are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:452,630;720:1003,418;780:1003,418"
add() { taps="$taps;$1"; }
# A finger kept N short wiggles on the spot X,Y (a drag's points are walked at one speed, so a
# drag ending in these spends its last frames there, as a finger held still does).
hold() {
  local x=$1 y=$2 n=$3 i p=""
  for ((i = 0; i < n; i++)); do p="$p>$((x + 2)),$y>$x,$y"; done
  echo "$p"
}
add "1300:280,300"                                          # the girl: the kitchen opens on the character view
add "1700:@FridgeCarrot>@EaterMouth/50"                     # the open fridge's carrot fed to the girl
# A tool through its button: the fridge tapped open (unless OPEN is "open"), the fridge's FOOD
# carried out to the shelf's strip at the right, held there while the shelf slides open, then onto
# the button at height Y of the open shelf and let go: the button's tool opens with the food in it.
t=1900
tool() {
  local food=$1 y=$2 open=${3:-}
  if [ "$open" != open ]; then add "$t:12,360"; t=$((t + 90)); fi
  add "$t:@Fridge$food>1250,360$(hold 1250 360 40)>1104,$y$(hold 1104 "$y" 10)/200"
  t=$((t + 330))
}
back() { add "$t:60,60"; t=$((t + ${1:-120})); }
tool Sausage 310 open; t=$((t + 250)); back       # the frying pan: the sausage fries, the butter melts
tool Carrot 230; t=$((t + 250)); back             # the boiler: the water warms and tints
tool Fish 545                                     # the deep fryer: the basket tapped down into the oil,
add "$((t + 60)):@DeepFryerBasket>@DeepFryerBasket/2"; add "$((t + 260)):@DeepFryerBasket>@DeepFryerBasket/2"
t=$((t + 330)); back                              # then up again
tool Bread 465                                    # the oven: its door tapped shut, the egg clock winds
add "$((t + 60)):@OvenHatch>@OvenHatch/2"; t=$((t + 250)); back
tool Pear 150                                     # the cutting board: a swipe through the pear
add "$((t + 60)):640,150>645,650/6"; t=$((t + 150)); back
tool Tomato 385                                   # the juicer: its button blends the tomato into the glass
add "$((t + 90)):@JuicerButton>@JuicerButton/2"; t=$((t + 650)); back 200
juice=$t
# The drinks: the girl sips the juice, the hose adds water, the glass slides.
add "$t:@DrinkingGlass>595,470$(hold 595 470 80)/240"; t=$((t + 300))   # the straw held at her mouth
add "$t:@HoseNozzle>1060,480/150"; t=$((t + 200))                      # the hose pulled down: water
add "$t:@DrinkingGlass>720,500/40"; t=$((t + 100))                     # the glass slid to the left
# The tray: opened by its button, the salt shaken over the food on the table, closed.
tray=$t
add "$t:1208,648"; t=$((t + 120))                                             # the tray opens
add "$t:470,235>700,570/70"; t=$((t + 120))                                   # the fish carried onto a plate
add "$t:@SaltShaker>75,300>560,130>560,200>560,130>560,200>560,130>560,200/55" # the salt shaken on the food
t=$((t + 80)); add "$t:1208,554"; t=$((t + 100))                              # the tray button: it closes
add "$t:60,60"; t=$((t + 700))                                                # back: character select
add "$t:60,60"; t=$((t + 300))                                                # home
echo "cooking_session: the tools from 1900, the juice sipped at $juice, the tray at $tray, home at $((t - 300))"
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames "${FRAMES:-$t}" --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "cooking_session: pictures and log in $out"
# Character select's music, its plate's press and the girl's release; the kitchen's music and its
# tools' music, the back buttons; the girl's greeting and the fridge opening by itself.
check_sounds "$out/audio.txt" CharacterSelect SelectionDownButton SelectionReleaseButton PlateReleaseGirl \
  KitchenMain KitchenTools ToolBackButton BackButton SelectionBackButton CharacterGirlGreetingEffect FridgeOpen
# The carrot fed: picked out of the fridge, bitten, chewed, liked.
check_sounds "$out/audio.txt" FoodSelectPop CharacterGirlBiteEffect CharacterGirlChewSmallEffect \
  CharacterGirlLikeFoodEffect
# The shelf and the tools: each button's chime; the pan's knock and loops, the pot's splash and boil,
# the fryer's basket and oil, the oven's door and egg clock, the board's swipe and cut, the juicer's blend
# and pour.
check_sounds "$out/audio.txt" ShelfOpen FridgeClose ToolSelectedFryingPan ToolSelectedBoiler ToolSelectedDeepFryer \
  ToolSelectedOven ToolSelectedCuttingBoard ToolSelectedJuicer 'FoodHitsPan[0-9]*' FryingLoop MovementInPan \
  WaterSplash BoilingWaterLoop TouchDeepFryerBasket LiftDeepFryerBasket LowerDeepFryerBasket ElectricalHuming \
  DeepFryingLoop OvenOpen OvenClose EggClockWind NinjaSwordSwipeLoop 'PerformedCutFood[0-9]*' JuicerButton FoodInJuicer JuicerCloseLid \
  BlendingFoodLoop JuicerPourLoop
# The juice sipped: the glass dropping in, the sip, the taste.
check_sounds "$out/audio.txt" GlassHitTable CharacterGirlDrinkGapingEffect CharacterGirlDrinkingEffect
# The hose's loops and release; the tray: its button, opening, a food on a plate, the salt's shake,
# its put-down, closing.
check_sounds "$out/audio.txt" WaterTapLoop WaterTapDragLoop WaterTapRelease TrayOpenButton TrayOpen \
  AddFoodToTrayPlate 'ShakeRattle[123]|ShakePuff' PutDownTrayItem TrayClose
# The salt's shake seasons a food on the table: the log names the spice and the kind of food.
grep -q "A shake of SALT seasons a food" "$out/log.txt" || {
  echo "cooking_session.sh: the salt seasoned no food ($out/log.txt)" >&2
  exit 1
}
grep -m1 "A shake of SALT seasons a food" "$out/log.txt"
