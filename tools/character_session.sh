#!/usr/bin/env bash
# Plays a first visit to the character maker headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/character_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started, the home menu's pink icon and its tile; the intro, the
# loader and the editor in portrait. A tap on the head zooms onto it, a yellow from the colour
# strip and an up-and-down stroke paint a band round it, the stickers' tab and a sticker pulled
# onto the head, the face parts' tab and two eyes pulled onto the face; a tap beside the head goes
# back to the whole body (the head is saved), and the home button goes home. A second run on the
# same data folder (the title's play button, the icon, the tile) finds the head as it was left.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), and OUT_DIR/again/ the
# second run's; the script ends by checking the sounds each run must play. Needs a built app
# (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window that turns
# to 720 x 1280 in the game: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
into_game="700:1230,630;800:1003,418;860:1003,418;920:1003,418"          # the pink icon, the tile
taps="$(first_run_taps);$into_game"
taps="$taps;1600:360,510"                                                  # the head: zoom onto it
taps="$taps;1720:380,1021"                                                 # yellow, from the colour strip
taps="$taps;1780:300,450>300,850/40"                                       # a stroke: a band of paint
taps="$taps;1900:360,1218"                                                  # the stickers' tab
taps="$taps;2000:200,1021>360,613/40"                                      # a sticker onto the head
taps="$taps;2100:485,1218"                                                  # the face parts' tab
taps="$taps;2200:200,1021>320,540/40;2300:309,1021>400,540/40"            # two eyes onto the face
taps="$taps;2450:640,200"                                                  # beside the head: the whole body
taps="$taps;2600:103,103"                                                  # home
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run 2800 "$out" "$taps"
mkdir -p "$out/again"
run 1500 "$out/again" "300:877,337;$into_game"                            # the title's play, in again
echo "character_session: pictures and logs in $out and $out/again"
# The editor's music; the head's tap, the colour strip's button, the tabs, a sticker and two face
# parts taken; the second run's title music and play button.
check_sounds "$out/audio.txt" EditorMusic charTapClip colorPickerButtonClip palettebOpenClip menuButtonClip \
  stampTakeClip facepartTakeClip
check_sounds "$out/again/audio.txt" TitleMusic StartSound EditorMusic
