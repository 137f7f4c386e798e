#!/usr/bin/env bash
# Plays a first visit to the character maker headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/character_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started, the home menu's pink icon and its tile, where three ready-made
# characters idle and blink as the tile's camera sways; the intro and the start menu in portrait,
# whose hidden button dresses its three characters again and whose play button spins away as the
# camera pans and the screen goes white; the loader and the editor, where the character climbs out
# of its box. A flick spins it creaking until it is dizzy. A tap on the head zooms onto it (the
# character poses); a swipe on the colour picker and a deep colour (the check mark moves), an
# up-and-down stroke paints a band round the head while the pose holds; the stickers' tab opens the
# colour wheel by itself, a wheel colour and a drag that spins it; a mirrorable sticker flips and is
# pulled onto the head, a plain one only jumps; the face parts' tab folds the wheel away and an eye
# pulled onto the face pulls a face. A tap beside the head goes back to the whole body (the head is
# saved, the character reacts), a flick the other way, the pattern button scrolls the box's pattern
# on, and the clear sends the character off in its box and back clean. A second zoom paints the head
# again; the camera button flashes and the photo with the logotype slides in and goes to the album,
# a tap puts it away, and the back key leaves for home, where the tile shows its characters again.
# A second run on the same data folder (the title's play button, the icon, the tile) finds the head
# as it was left.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), album/ (the photos), and
# OUT_DIR/again/ the second run's; the script ends by checking the sounds each run must play. Needs a
# built app (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window that
# turns to 720 x 1280 in the game: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
into_game="700:1230,630;800:1003,418;860:1003,418;920:1003,418"          # the pink icon, the tile
taps="$(first_run_taps);$into_game"
taps="$taps;1000:360,100"                                                  # the start menu's hidden button
taps="$taps;1100:360,1040"                                                 # play
taps="$taps;1450:650,700>90,700/4"                                         # a flick: a spin, then dizzy
taps="$taps;1600:360,510"                                                  # the head: zoom onto it
taps="$taps;1720:600,1021>150,1021/30;1820:437,1096"                       # the picker swiped, a deep colour
taps="$taps;1880:300,450>300,850/40"                                       # a stroke: a band of paint
taps="$taps;2000:360,1218"                                                 # the stickers' tab: the wheel opens
taps="$taps;2100:169,794;2160:185,734>185,540/8"                           # a wheel colour, a spin
taps="$taps;2350:638,1021;2450:638,1021>360,613/40"                        # the cloud flips; onto the head
taps="$taps;2600:310,1021"                                                 # the heart only jumps
taps="$taps;2700:485,1218"                                                 # the face parts' tab
taps="$taps;2800:419,1021;2900:419,1021>330,540/40"                        # an eye onto the face
taps="$taps;3050:640,200"                                                  # beside the head: the whole body
taps="$taps;3200:90,700>650,700/4"                                         # a flick the other way
taps="$taps;3400:459,1196"                                                 # the pattern button
taps="$taps;3500:103,1196"                                                 # clear: off in the box, back clean
taps="$taps;3950:360,510;4030:235,1218;4080:300,450>300,850/40;4200:640,200" # the head, its paint tab, paint
taps="$taps;4350:617,1196;4700:360,640"                                    # a photo; tapped away
taps="$taps;4900:back"                                                     # the back key: home
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run 5200 "$out" "$taps"
rm -rf "$out/album"
if [ -d "$home/pictures" ]; then cp -r "$home/pictures" "$out/album"; fi
mkdir -p "$out/again"
run 1500 "$out/again" "300:877,337;$into_game"                            # the title's play, in again
echo "character_session: pictures and logs in $out and $out/again"
# The start menu's music and play button; the editor's music; the box's climb-out; the creaks of a
# spin; the head's tap, the picker's buttons and swipes, the wheel opened, turned and closed, a
# sticker's jump, the tabs, a sticker and a face part taken; the pattern, the clear's goodbye, the
# camera's click and the papers out and in.
check_sounds "$out/audio.txt" MenuMusic PlayButtonClip EditorMusic 'boxIntro.*' 'rotateClips_.*' charTapClip \
  colorPickerButtonClip 'swipe_.*' palettebOpenClip 'palettebRotate_.*' palettebCloseClip stickerJump \
  menuButtonClip stampTakeClip facepartTakeClip patternChangeClip 'boxEnding.*' cameraClip toolsPapersOutClip \
  toolsPapersInClip
# The babble of a face is voiced by a mouth only: the run places eyes.
known_missing "$out/audio.txt" "a mouth is placed" 'happyClips_.*' 'surprisedClips_.*' 'pleasedClips_.*'
