#!/usr/bin/env bash
# Plays a whole day at the animal doctor headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/animal_doctor_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the animal doctor's paw icon and its tile
# (the game turns the window portrait, 720 x 1280); the menu's Play; then in the waiting room each
# of the seven animals in turn, as a child visits them: the row dragged back to its start, then
# along to the animal (one drag a room), the animal tapped, its treatment played with the mouse
# until the stars, the feeding and the clouds bring the child back to the room with it healed:
#   the cat (the pad rubbed over its dirt, the bottle held over the scratch, the patch laid on),
#   the canary (the ice bag on the bump, the band-aid rubbed on), the dog (every flea carried to
#   the jar), the pigeon (its bones into the wing, the bandage rubbed on), the rabbit (the patches
#   on its sore spots), the spider (the eye-drop flask held above each eye), the mouse (every
#   bubble of its bath tapped);
# then the eight of the later rooms, each from its own file animal_doctor_visits/<Name>.sh (which
# defines treat_<Name> and adds the sounds its visit must play to visit_sounds): the frog
# (Grodilainen), the iguana (Leguan), the guinea pig (Marsvin), the snake (Snakey), the snail
# (Snigel), the turtle, the budgie (Undulat) and the worm; every treatment ends in the feeding
# (feed_animal, animal_doctor_visits/feeding.sh);
# after the fifteenth the night: the room pans along asleep and snoring, the panel rises with the
# reset button, whose tap wakes every animal sick again in the day; then home.
# OUT_DIR gets frame-NNNNN.png, taps.txt, log.txt and audio.txt (the audio trace); the script ends by
# checking the sounds the run must play. Needs a built app (tools/build.sh build pipkin content). The taps are timed in frames (the run is in lockstep, so the same every time);
# look at the pictures.
source "$(dirname "$0")/session_start.sh"
# The paw icon, then its tile's play button twice.
into_game() {
  local at=$1
  echo "$at:301,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;1300:360,370" # the menu's Play
t=2000
add() { taps="$taps;$1"; }
visits="$(dirname "$0")/animal_doctor_visits"
visit_sounds=()
source "$visits/feeding.sh"
# The row back to its start (three quick drags to the right; three more than the last visit's drags
# for the later rooms, whose start must be the row's own), then `rooms` drags to the left (each
# takes the row about as far as the finger goes, 4.7 units, and it glides on a little), then PART
# pixels more when given, then, once the row has come to rest, the animal tapped at X,Y. Leaves t
# at the tap.
last_rooms=0
visit() {
  local rooms=$1 at=$2 part=${3:-0} i back=3
  if [ "$rooms" -gt 5 ]; then back=$((last_rooms + 3)); fi
  last_rooms=$((rooms + 1))
  for ((i = 0; i < back; i++)); do add "$t:50,900>650,900/20"; t=$((t + 100)); done
  t=$((t + 100))
  for ((i = 0; i < rooms; i++)); do add "$t:650,900>50,900/40"; t=$((t + 200)); done
  if [ "$part" -gt 0 ]; then add "$t:650,900>$((650 - part)),900/40"; t=$((t + 200)); fi
  t=$((t + 200))
  add "$t:$at"
}
# Rubs X,Y back and forth with strokes 80 px long, starting from px,py (the pad's place).
px=0 py=0
rub() {
  local x=$1 y=$2 i
  add "$t:$px,$py>$x,$y/16"; t=$((t + 18))
  for i in 1 2 3 4 5 6 7 8; do
    if [ $((i % 2)) = 1 ]; then add "$t:$x,$y>$((x + 80)),$((y + 10))/8"; px=$((x + 80)) py=$((y + 10))
    else add "$t:$((x + 80)),$((y + 10))>$x,$y/8"; px=$x py=$y; fi
    t=$((t + 10))
  done
}

# The cat.
visit 0 340,960; t=$((t + 1500))
px=136 py=1165
rub 370 486; rub 440 858; rub 420 1011
t=$((t + 300))
add "$t:578,269>268,717/30"; t=$((t + 32))   # the bottle over the scratch
add "$t:268,717/150"; t=$((t + 292))         # held: the drops fall
add "$t:584,1165>268,965/30"; t=$((t + 32))  # the patch on the scratch
feed_animal 1000                             # the stars, the feeding, the clouds

# The canary.
visit 1 345,900; t=$((t + 1500))
add "$t:565,1178>414,599/30"; t=$((t + 372))  # the ice bag on the bump
for i in 1 2 3 4 5 6 7; do                    # the band-aid rubbed on
  if [ $((i % 2)) = 1 ]; then add "$t:80,820>650,860/20"; else add "$t:650,860>80,820/20"; fi
  t=$((t + 24))
done
feed_animal 1000

# The dog: each flea carried to the jar as it comes.
visit 2 380,900; t=$((t + 300))
for ((i = 0; i < 34; i++)); do add "$t:@Flea>360,1140/30"; t=$((t + 60)); done
feed_animal 1500

# The pigeon: one bone dropped short first, the three into the wing, the bandage rubbed on.
visit 3 420,880; t0=$((t + 750))
for step in 0:174,1082\>300,850/60 150:174,1082\>397,721/120 350:366,1069\>487,703/120 \
  550:552,1088\>577,678/120 900:380,700\>680,700/60 980:680,700\>380,700/60 1060:380,700\>680,700/60 \
  1140:680,700\>380,700/60 1220:380,700\>680,700/60; do
  add "$((t0 + ${step%%:*})):${step#*:}"
done
t=$t0
feed_animal 2400

# The rabbit: one patch dropped short first, then the four on its sore spots; the saucer passes.
visit 4 460,900; t0=$((t + 750))
for step in 0:130,1114\>200,950/60 100:130,1114\>243,778/120 280:283,1120\>475,744/120 \
  460:437,1114\>288,902/120 640:590,1120\>441,882/120; do
  add "$((t0 + ${step%%:*})):${step#*:}"
done
t=$t0
feed_animal 2300

# The spider: the flask carried above each eye and held there while the drops fall.
visit 4 495,910; t=$((t + 900))
fx=550 fy=1060
for eye in 255,395 465,395 160,275 558,275 288,220 432,220; do
  add "$t:$fx,$fy>$eye/30"; t=$((t + 32))
  add "$t:$eye/150"; t=$((t + 152))
  fx=${eye%,*} fy=${eye#*,}
done
feed_animal 1500

# The mouse: a tap beside it that misses, then every bubble where it drifted.
visit 5 330,900; t=$((t + 800))
add "$t:200,1150"; t=$((t + 100))
for i in 1 2 3 4 5 6 7 8; do add "$t:@Bubble>@Bubble/2"; t=$((t + 60)); done
feed_animal 1400

# The eight of the later rooms: the rooms dragged past (and a part of one, to bring the animal to
# the middle) and the place tapped, then each one's own visit file plays its treatment and its
# feeding. (name:drags:part pixels:tap point)
for visit_line in Grodilainen:7:227:360,900 Leguan:8:293:360,900 Marsvin:9:307:360,900 Snakey:10:373:360,900 \
  Snigel:11:387:360,900 Turtle:12:453:360,900 Undulat:13:467:360,900 Worm:14:0:445,900; do
  IFS=: read -r name rooms part at <<< "$visit_line"
  source "$visits/$name.sh"
  visit "$rooms" "$at" "$part"
  "treat_$name"
done

# The night falls by itself; the panel rises; the reset button wakes everyone sick in the day.
t=$((t + ${NIGHT_WAIT:-1100}))
add "$t:${RESET_AT:-565,750}"; t=$((t + 600))
add "$t:90,90"; t=$((t + 300)) # home
frames=$t
echo "$taps" | tr ';' '\n' > "$out/taps.txt"
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames "$frames" --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "animal_doctor_session: pictures and log in $out ($frames frames)"
# The menu's and the waiting room's music, Play's press and release, the curtains, the treatment's
# music and the stars' jingle; each animal's treatment as the run plays it; the night's snore and
# the alarm clock of the reset.
check_sounds "$out/audio.txt" WaitingRoomMusic ButtonDown ButtonUp GardinOpen GardinClose MinigameMusicIntro \
  MinigameMusic Jingle CatTreatmentRub CatTreatmentPick CatTreatmentDrip CatTreatmentPlace CanaryTreatmentPick \
  CanaryTreatmentCool DogFleaCatch 'DogFleaJar[0-9]' DuvaBonePick DuvaBoneIn DuvaBandageIn KaninPatchPick \
  KaninPatchOn SpiderFlaskPick SpiderDrip 'MusPop[0-9]' "${visit_sounds[@]}" Snore WakerKlocken
