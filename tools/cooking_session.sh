#!/usr/bin/env bash
# Plays a visit to the cooking kitchen headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/cooking_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run (frames): the grown-up's get-started; on the home menu the kitchen's tile and its play
# button; in character select the girl (1300), who greets as the kitchen opens (about 1450) on the
# cutting board;
#   2300-2500  the tray button: the tray opens, the salt is carried off it and shaken over the
#              kitchen, the tray button again: the tray closes and the salt goes home;
#   3200       back: the character view;
#   3400-3550  the hose's nozzle pulled down: water runs, the glass drops in with it;
#   3650-3890  the glass lifted to the girl's mouth and held there: she sips through the straw
#              and tastes plain water;
#   3950       the glass slid along the table;
#   4050, 4750 back to character select, then home.
# Fingers on parts that move start or end where the part shows at that frame ("@DrinkingGlass",
# "@HoseNozzle", "@SaltShaker", "@EaterMouth"); the rest are window pixels (1280x720).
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
add "1300:280,300"                                                          # the girl
# The tray: opened by its button, the salt shaken over the kitchen, closed.
add "2300:1208,648"                                                         # the tray button: the tray opens
add "2420:@SaltShaker>75,300>560,300>560,370>560,300>560,370>560,300>560,370/55" # the salt shaken
add "2500:1208,554"                                                         # the tray button (raised): it closes
add "3200:60,60"                                                            # back: the character view
# The drinks: the hose fills the glass, the girl sips from it, the glass slides.
add "3400:@HoseNozzle>1060,480/150"                                         # the hose pulled down: water
add "3650:@DrinkingGlass>595,470$(hold 595 470 80)/240"                     # the straw held at her mouth
add "3950:@DrinkingGlass>720,500/40"                                        # the glass slid to the left
add "4050:60,60"                                                            # back: character select
add "4750:60,60"                                                            # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames "${FRAMES:-5100}" --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "cooking_session: pictures and log in $out"
# Character select's music, its plate's press and the girl's release; the kitchen's music and its
# tools' music, the back buttons; the girl's greeting.
check_sounds "$out/audio.txt" CharacterSelect SelectionDownButton SelectionReleaseButton PlateReleaseGirl \
  KitchenMain KitchenTools ToolBackButton BackButton SelectionBackButton CharacterGirlGreetingEffect
# The tray: its button, opening, the salt's shake, its put-down, closing.
check_sounds "$out/audio.txt" TrayOpenButton TrayOpen 'ShakeRattle[123]|ShakePuff' PutDownTrayItem TrayClose
# The hose and the glass: the tap's loops and release, the glass landing; the sip and the water's taste.
check_sounds "$out/audio.txt" WaterTapLoop WaterTapDragLoop WaterTapRelease GlassHitTable \
  CharacterGirlDrinkGapingEffect CharacterGirlDrinkingEffect CharacterGirlNeutralFoodEffect
