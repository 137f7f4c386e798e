#!/usr/bin/env bash
# Plays a visit to the cooking kitchen headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/cooking_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the kitchen's tile and its play button;
# in character select the girl; on the cutting board the sausage dragged to the board's open
# middle and a quick downward swipe through it there; the tray button: the tray opens, a sausage half
# carried onto its first plate, the salt shaken over the kitchen, the tray closed; back to the
# character view, back to character select, home.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps are timed
# in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:452,630;720:1003,418;780:1003,418"
taps="$taps;1300:280,300"                                    # the girl
taps="$taps;2300:${DRAG:-800,570>470,420/40}"                # the sausage dragged up and to the left
taps="$taps;2700:${SWIPE:-400,380>405,650/6}"                # a quick downward swipe through its middle
taps="$taps;3000:1208,648"                                   # the tray button: the tray opens
taps="$taps;3040:350,270>700,570/70"                         # a sausage half carried onto the tray's first plate
taps="$taps;3120:@SaltShaker>75,300>560,300>560,370>560,300>560,370>560,300>560,370/55" # the salt shaken over the kitchen
taps="$taps;3185:1208,554"                                   # the tray button (turned, raised): the tray closes
taps="$taps;3200:60,60"                                      # back: the character view
taps="$taps;3400:1122,346>1060,480/150"                      # the hose's nozzle pulled down: water, the glass drops in
taps="$taps;3600:885,520>720,500/40"                         # the glass slid to the left along the table
taps="$taps;3645:720,500>470,460>470,460>470,460/54"         # the glass lifted to the mouth: a sip through the straw
taps="$taps;3700:60,60"                                      # back: character select
taps="$taps;4400:60,60"                                      # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames "${FRAMES:-4800}" --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "cooking_session: pictures and log in $out"
# Character select's music, its plate's press and the girl's release; the kitchen's music and its
# tools' music, the knife's swipe, the tray button and the back buttons. (The food's own sounds, a
# pick-up or a cut, go to hooks that only the tests install today, so none is heard here.)
check_sounds "$out/audio.txt" CharacterSelect SelectionDownButton SelectionReleaseButton PlateReleaseGirl \
  KitchenMain KitchenTools NinjaSwordSwipeLoop TrayOpenButton ToolBackButton BackButton SelectionBackButton
check_sounds "$out/audio.txt" WaterTapLoop WaterTapDragLoop WaterTapRelease GlassHitTable
# The tray: opening, a food put on a plate, the salt's shake, its put-down, closing.
check_sounds "$out/audio.txt" TrayOpen AddFoodToTrayPlate 'ShakeRattle[123]|ShakePuff' PutDownTrayItem TrayClose
# The sip: the glass of hose water lifted to the girl's mouth, drunk through the straw.
check_sounds "$out/audio.txt" CharacterGirlDrinkingEffect
