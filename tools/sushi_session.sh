#!/usr/bin/env bash
# Plays a visit to the sushi restaurant headless with a scripted finger, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/sushi_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100 unless
# given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the restaurant's icon and its tile; the
# loader brings the restaurant in at the door (the first visit: the home button waits); a finger
# slides the view on from the door past its empty corner to the fridge; two taps on the fridge's
# box put two foods on the tray; a tap above the drum turns it a row, a tap on a box of that row
# takes a third food, which is dragged off the tray back over the fridge and flies home into its
# box; the right corner arrow steps on to the bench, where the tray steps aside and its round button
# brings it back; a finger drags the first food off the tray onto the bench's
# table, where it tumbles, then onto the hot plate's button, which zooms into the frying pan: the
# flame lights, the pan bounces and browns the food, and a finger moved across the pan beside the
# food draws the frying tool's sparkles under it (the hot plate chose its tool as the view
# arrived, its round button showing it chosen); the back button zooms out with the food on
# the tray again; the first food on the tray is dragged straight onto the roll mat's button, which
# zooms into the roll mat with it: the food lands on the mat's counter, the mat's round tool button
# shows its tool chosen and is pressed, a nori sheet is pulled from the dispenser onto the mat and
# the rice button held (the hose drops rice with a splash), a finger drags across the mat and
# rolls the sheet with the rice and the food into a maki, and the back button brings the roll
# back to the tray; the
# radio is tapped (next station); the left corner arrow leads to the fridge, a
# slide back to the serving counter, where the customer who came in by the back door and sat down
# waits; the right corner arrow thrice on to the plating table, where the maki is dragged off the
# tray onto the table; the left corner arrow thrice back to the counter, where the belt's
# turntable travels to the counter with its motor humming, tips the plate off and the plate rides
# to the customer's place with the food on it; a photo of the counter (the flash, the polaroid
# while the game stands still), put away by a tap; the change-customer button sends the customer
# out and the next one of the rotation comes in; on by the right arrows to the plating table for
# its photo, put away; back by the left arrows to the door, where the home button now shows and
# goes home. The tray's plates scroll under a finger at the bench, a food left on the bench's table
# waits on a temporary plate while the view is in the pan, and seven foods from the fridge at the
# end fill the plates, the last on its like.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), OUT_DIR/knife the same of a
# second, short visit to the cutting board, OUT_DIR/leaf of a visit to the roll mat with the leaf,
# OUT_DIR/roll of one rolling two foods and a cone, OUT_DIR/vegan of one with the vegan food on and
# OUT_DIR/plating of one at the plating table (below); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps are timed
# in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
# True when TRACE has a start of a clip matching CLIP (an extended regular expression) at a frame
# from FIRST to LAST.
started_between() {
  [ "${PIPKIN_SESSION_SOUNDS:-}" = skip ] && return 1
  awk -F'\t' -v first="$2" -v last="$3" -v clip="$4" '!/^#/ && $3 == "start" && $1 + 0 >= first &&
    $1 + 0 <= last && $4 ~ ("^(" clip ")$") && $7 + 0 > 0 { found = 1; exit } END { exit !found }' "$1"
}
sound_between() {
  [ "${PIPKIN_SESSION_SOUNDS:-}" = skip ] && return 0
  started_between "$@" || { echo "$(basename "$0"): no $4 between frames $2 and $3 in $1" >&2; exit 1; }
}
no_sound_between() {
  if started_between "$@"; then echo "$(basename "$0"): $4 between frames $2 and $3 in $1" >&2; exit 1; fi
}
no_sound_after() { no_sound_between "$1" "$2" 999999999 "$3"; }
taps="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
taps="$taps;1300:900,400>380,400/12"      # slide on from the door: the fridge
taps="$taps;1500:640,262;1570:640,262"    # the fridge, twice: two foods on the tray
taps="$taps;1610:640,170"                 # above the fridge's drum: it turns a row
taps="$taps;1640:640,262"                 # a box of the row come round: a third food on the tray
taps="$taps;1665:640,627>640,262/10"      # the third food off the tray back over the fridge: home
taps="$taps;1700:1196,384"                # the right corner arrow: the bench
taps="$taps;1850:1160,640"              # the tray's button: the tray comes back
taps="$taps;1950:500,627>640,300/20"      # the first food off the tray onto the table
taps="$taps;2030:500,627>560,330/40"      # the second food off the tray onto the table: it lands with a knock
taps="$taps;2035:272,584"                 # the tray's flap: the condiments' row comes up for the plates
taps="$taps;2060:536,526>780,420>780,460>780,420>780,460>780,420>840,420/70" # the soy sauce lifted
                                          # off the tray's shelf, carried over the first food and shaken
                                          # (down, then up): its drops season and tint the food
taps="$taps;2133:272,584"                 # the flap again: the plates are back
taps="$taps;2140:876,460>876,390/25;2140:560,450>560,380/25" # two fingers at once lift both foods; they drop and knock
taps="$taps;2180:1160,640"              # the tray's button: the tray steps aside from the bench's buttons
taps="$taps;2200:780,462>484,612/20"     # the food, come to rest against the radio, onto the hot plate's button
taps="$taps;2600:500,300>700,280/60"      # a finger moved across the pan: the frying sparkles
taps="$taps;2900:84,636"                  # the back button: out to the bench, the food on the tray
taps="$taps;3050:500,627>644,600/20"      # the food off the tray onto the roll mat's button
taps="$taps;3350:1000,330"                # the roll mat's tool button
taps="$taps;3380:340,330>640,360/20"      # the top nori sheet pulled out of the dispenser onto the mat
taps="$taps;3430:870,320>870,322/60"      # the rice button held: the hose comes down and drops rice with a splash
taps="$taps;3570:530,384>530,224/30"      # a drag across the mat, from its near edge, once the hose is back up
                                          # (~3555; a press while the rice lands starts no roll): the
                                          # sheet, rice and food roll into a maki, which rests on the mat
taps="$taps;3700:84,636"                  # the back button: out to the bench, the maki on the tray
taps="$taps;3810:500,630>172,488/20"      # the second food off the tray into the tray's trash can: swallowed
taps="$taps;3960:832,410"                 # the radio
taps="$taps;4160:84,384"                  # the left corner arrow: the fridge
taps="$taps;4460:380,400>900,400/12"      # slide back: the serving counter
taps="$taps;4660:1196,384;4810:1196,384;4960:1196,384" # the right corner arrow thrice: the plating table
taps="$taps;5160:500,627>640,430/20"      # the maki off the tray onto the plating table
taps="$taps;5410:84,384;5560:84,384;5710:84,384" # the left corner arrow thrice: the serving counter,
                                          # where the belt brings the plate with the food on it
                                          # (~5860); the seated customer looks at the plate and
                                          # eats the food (~5990), then puts the plate on the pile (~6050)
taps="$taps;6260:1196,228"                # the photo button: a photo of the counter
taps="$taps;6510:640,360"                 # a tap: the polaroid put away
taps="$taps;6610:1196,84"                 # the change-customer button: the customer goes, the next comes in
taps="$taps;6810:1196,384;7010:1196,384"  # the right corner arrow twice: the fridge, the bench
taps="$taps;7210:1196,384"                # the right corner arrow: the plating table
taps="$taps;7410:1196,228"                # the photo button: a photo of the plate on its backdrop
taps="$taps;7660:640,360"                 # a tap: the polaroid put away
taps="$taps;7860:84,384;8060:84,384"      # the left corner arrow twice: the bench, the fridge
taps="$taps;8260:84,384;8460:84,384"      # the left corner arrow twice: the serving counter, the door
taps="$taps;8860:72,72"                   # home
# The tray's plates: the row scrolled by a finger on an empty plate, left then back; the second
# food, left on the bench's table (2030), waits on a temporary plate while the tuna zooms into the
# pan and is back in its place on the bench as the view comes out.
taps="$taps;1880:772,627>420,627/10;1905:420,627>800,627/10"
# Back at the fridge at the end, seven taps: six foods fill the plates and a second cucumber lands
# on the first.
taps="$taps;8120:640,262;8140:640,262;8160:640,262;8180:640,262;8200:640,262;8220:640,262;8240:640,262"
# The tray's throw-into-tray button (above the tray's button) back on the bench: the salmon left on
# the table is swept into the tray; then the tray's flap, twice: the condiments' row slides up in
# place of the plates, and the plates come back.
taps="$taps;3780:1080,480;3840:272,584;3920:272,584"
taps="$taps;8250:904,440"                 # the shelf of boxes beside the fridge: a cucumber onto the tray
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 9160 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "sushi_session: pictures and log in $out"
# A second visit from a fresh data folder, to the cutting board: one food from the fridge, off the
# bench's tray onto the table and, the tray stepped aside, onto the board's button (the first of the
# bench's buttons; the tray covers them while it is up), which zooms in with it;
# a quick swipe down that starts on the food cuts it in two (the food's cut sound), a quick sweep
# across the board swooshes, and a quick stroke down to the bottom of the view cuts a piece again,
# the blade knocking on the board; a slow drag from a piece only carries it across the board. Its
# pictures, log and audio trace are in OUT_DIR/knife.
mkdir -p "$out/knife"
rm -rf "$home" && mkdir -p "$home"
knife="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
knife="$knife;1300:900,400>380,400/12"      # slide on from the door: the fridge
knife="$knife;1500:640,262"                 # a food from the fridge onto the tray
knife="$knife;1700:1196,384;1850:1160,640"  # the right corner arrow: the bench; the tray comes back
knife="$knife;1950:500,627>640,300/20"      # the food thrown off the tray onto the table: it rests by the radio
knife="$knife;2120:1160,640"                # the tray's button: the tray steps aside from the bench's buttons
knife="$knife;2150:875,455>320,620/20"      # the food off the table onto the cutting board's button
knife="$knife;2450:636,285>652,440/6"       # a quick swipe down from the food: two pieces
knife="$knife;2600:420,240>860,330/5"       # a quick sweep across the board: the swoosh
knife="$knife;2700:900,300>900,650/5"       # a quick stroke down to the bottom: a cut and the knock
knife="$knife;2760:330,316>460,316>460,316/60" # a slow drag across the board from the piece on its left:
                                              # the piece is only carried along, nothing is cut
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 2950 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/knife" --audio-trace "$out/knife/audio.txt" --taps "$knife" > "$out/knife/log.txt" 2>&1
echo "sushi_session: the knife's pictures and log in $out/knife"
# A fourth visit from a fresh data folder, to the roll mat with the leaf: a food from the fridge
# thrown off the tray onto the bench's table, where it comes to rest against the radio; the tray's
# button sends the tray aside from the bench's buttons and the food is dragged from the table onto
# the roll mat's button (a food let go over the buttons while the tray covers them goes back to the
# tray). At the mat a tap on the dispenser's top sheet switches its stack to the leaf, which is
# pulled onto the mat; the rice button is held, and a drag across the mat rolls the leaf, the rice
# and the food. Back at the bench the finished roll goes the same way (the table, then the button)
# onto the cutting board, where a quick swipe cuts it and a stroke to the bottom knocks on the
# board. Its pictures, log and audio trace are in OUT_DIR/leaf.
mkdir -p "$out/leaf"
rm -rf "$home" && mkdir -p "$home"
leaf="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
leaf="$leaf;1300:900,400>380,400/12"      # slide on from the door: the fridge
leaf="$leaf;1500:640,262"                 # a food from the fridge onto the tray
leaf="$leaf;1700:1196,384;1850:1160,640"  # the right corner arrow: the bench; the tray comes back
leaf="$leaf;1950:500,627>640,300/20"      # the food thrown off the tray onto the table: it rests by the radio
leaf="$leaf;2120:1160,640"                # the tray's button: the tray steps aside from the bench's buttons
leaf="$leaf;2150:875,455>640,620/20"      # the food off the table onto the roll mat's button: into the mat
leaf="$leaf;2450:1000,330"                # the roll mat's tool button
leaf="$leaf;2480:340,330"                 # a tap on the dispenser's top sheet: the stack switches to the leaf
leaf="$leaf;2600:340,330>640,360/20"      # the leaf pulled out of the dispenser onto the mat
leaf="$leaf;2650:870,320>870,322/60"      # the rice button held: rice drops with a splash
leaf="$leaf;2800:530,384>530,224/30"      # a drag across the mat: the leaf, rice and food roll up
leaf="$leaf;2950:84,636"                  # the back button: out to the bench, the roll on the tray
leaf="$leaf;3150:500,627>640,300/20"      # the roll thrown off the tray onto the table, by the radio
leaf="$leaf;3320:1160,640"                # the tray's button: the tray steps aside again
leaf="$leaf;3400:905,420>320,620/20"      # the roll off the table onto the cutting board's button
leaf="$leaf;3700:636,285>652,440/6"       # a quick swipe down from the roll: it is cut
leaf="$leaf;3780:900,300>900,650/5"       # a quick stroke down to the bottom: the blade knocks on the board
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 3900 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/leaf" --audio-trace "$out/leaf/audio.txt" --taps "$leaf" > "$out/leaf/log.txt" 2>&1
echo "sushi_session: the leaf visit's pictures and log in $out/leaf"
# A fifth visit from a fresh data folder, to the roll mat with two foods: both foods from the
# fridge onto the tray, the first carried from the bench's table onto the roll mat's button as in
# the leaf visit; at the mat a nori sheet is pulled onto the mat and the rice button held; the tray's
# button opens the tray and the second food is dragged off it onto the rice, and the first, held
# still until its dragger takes it, is moved on the rice beside it. A finger moved a little way
# across the mat and lifted early lets the roll go back (the unroll); a drag across the mat then
# rolls the sheet, the rice and both foods into one maki, which rests on the mat. A second sheet
# pulled out sends the maki to the tray (the tray opens; its button closes it again), and a drag from
# the sheet's near left corner rolls it into a cone, a hand roll. Its pictures, log and audio trace
# are in OUT_DIR/roll.
mkdir -p "$out/roll"
rm -rf "$home" && mkdir -p "$home"
roll="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
roll="$roll;1300:900,400>380,400/12"      # slide on from the door: the fridge
roll="$roll;1500:640,262;1570:640,262"    # the fridge, twice: two foods on the tray
roll="$roll;1700:1196,384;1850:1160,640"  # the right corner arrow: the bench; the tray comes back
roll="$roll;1950:500,627>640,300/20"      # the first food thrown off the tray onto the table, by the radio
roll="$roll;2120:1160,640"                # the tray's button: the tray steps aside from the bench's buttons
roll="$roll;2150:875,455>640,620/20"      # the food off the table onto the roll mat's button: into the mat
roll="$roll;2600:340,330>640,360/20"      # the top nori sheet pulled out of the dispenser onto the mat
roll="$roll;2650:870,320>870,322/60"      # the rice button held: rice drops with a splash
roll="$roll;2760:1090,640"                # the tray's button at the mat: the tray opens
roll="$roll;2860:500,627>700,330/20"      # the second food off the tray onto the rice (the tray closes)
roll="$roll;2950:640,310>640,310>580,330/40" # the first food held, then moved on the rice beside it
roll="$roll;3050:760,384>760,372/20"      # a finger moved a little way across the mat, lifted early: the
                                          # roll goes back and the sheet lies flat again
roll="$roll;3200:530,384>530,224/30"      # a drag across the mat: sheet, rice and both foods roll into a maki
roll="$roll;3400:340,330>640,360/20"      # a second sheet pulled out: the maki goes to the tray, which opens
roll="$roll;3500:1090,640"                # the tray's button: the tray closes
roll="$roll;3600:459,387>700,300/90"      # a drag from the sheet's near left corner (within its reach: a
                                          # finger further in rolls straight along the mat) round
                                          # to the far edge: it rolls into a cone, a hand roll
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 3800 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/roll" --audio-trace "$out/roll/audio.txt" --taps "$roll" > "$out/roll/log.txt" 2>&1
echo "sushi_session: the two-food roll's pictures and log in $out/roll"
# A sixth visit from a fresh data folder, to the shaping station and the hot plate: a food from the
# fridge, off the bench's table onto the shape machine's button (the last of the bench's buttons),
# which zooms in with it and lays it on the counter beside the machine; the food is lifted over the
# machine's top (a finger cannot yet let it down into the box: it rolls off the top); the extrusion
# lever held starts the machine, which runs empty; the rice button held squeezes the hose, which spits
# rice. The back button brings the food back to the tray, from where it is dragged onto the hot
# plate's button: two taps on the fire knob step the fire, and a finger drags the pan by its handle.
# Its pictures, log and audio trace are in OUT_DIR/shape.
mkdir -p "$out/shape"
rm -rf "$home" && mkdir -p "$home"
shape="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
shape="$shape;1300:900,400>380,400/12"      # slide on from the door: the fridge
shape="$shape;1500:640,262"                 # a food from the fridge onto the tray
shape="$shape;1700:1196,384;1850:1160,640"  # the right corner arrow: the bench; the tray comes back
shape="$shape;1950:500,627>640,300/20"      # the food thrown off the tray onto the table, by the radio
shape="$shape;2120:1160,640"                # the tray's button: the tray steps aside from the bench's buttons
shape="$shape;2150:875,455>960,620/20"      # the food off the table onto the shape machine's button
shape="$shape;2600:410,300>410,2>520,2>640,2>640,2>640,2>640,2/120" # the food lifted off the counter up to the
                                            # machine's top and across it: the machine wakes to it, but it rolls
                                            # off the far side onto the counter before the box takes it
shape="$shape;2800:424,196>424,198/100"     # the extrusion lever held: the machine starts and runs empty
shape="$shape;2960:524,106>524,108/60"      # the rice button held: the hose squeezes and spits rice
shape="$shape;3100:84,636"                  # the back button: out to the bench, the food and the rice on the tray
shape="$shape;3300:500,627>484,612/20"      # the food off the tray onto the hot plate's button: into the pan
shape="$shape;3700:380,340;3760:380,340"    # two taps on the fire knob: the fire steps on twice, each step clicking
shape="$shape;3850:900,268>820,268>740,268>740,268/60" # the pan dragged by its handle: lifted, it slides and is let down
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 4000 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/shape" --audio-trace "$out/shape/audio.txt" --taps "$shape" > "$out/shape/log.txt" 2>&1
echo "sushi_session: the shaping station's pictures and log in $out/shape"
# A third visit from a fresh data folder with the vegan food switched on (as the grown-ups' setting
# stores it): the fridge shows its vegan rows, with no fish; a food is taken onto the tray. Its
# pictures and log are in OUT_DIR/vegan.
mkdir -p "$out/vegan"
rm -rf "$home" && mkdir -p "$home/data"
python3 - "$home/data/prefs.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
db.execute("INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('maroki_vegan_food_enabled', 0, 1)")
db.commit()
PY
vegan="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
vegan="$vegan;1300:900,400>380,400/12"      # slide on from the door: the fridge
vegan="$vegan;1500:640,262"                 # a box of the vegan rows: a food onto the tray
vegan="$vegan;1560:640,170"                 # above the drum: it turns a row
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 1800 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/vegan" --audio-trace "$out/vegan/audio.txt" --taps "$vegan" > "$out/vegan/log.txt" 2>&1
echo "sushi_session: the vegan visit's pictures and log in $out/vegan"
# The radio's station, the room's ambience indoors and out, the camera's slides and the station
# buttons; the fridge, the foods picked up and laid on the tray, the tray opening and closing, the
# stove's gas lit and a food sizzling in the pan, the roll mat's tool button; the radio tapped to its next
# station; the belt's motor, the turntable tipping the plate off and the plate landing on the belt;
# the photo's flash, the polaroid coming and going; the first customer's greeting by the fridge and
# its goodbye as the button sends it out; the customer eating the served food (its plate reaction,
# the chopsticks taken up, the bite's reaction) and the plate put on the pile, and the pile's tray
# riding out and back as the customer leaves.
# Which customers came depends on the run's random draws (seed 1 and everything drawn before them): the
# first is the one who greets first, the next the first other one to sit down.
first=$(awk -F'\t' '$3 == "start" && $4 ~ /^Character_[A-Z]_greeting$/ { print substr($4, 11, 1); exit }' "$out/audio.txt")
next=$(awk -F'\t' -v first="$first" '$3 == "start" && $4 ~ /^Character_[A-Z]_sitDown$/ && substr($4, 11, 1) != first { print substr($4, 11, 1); exit }' "$out/audio.txt")
first=${first:-B} next=${next:-C}
check_sounds "$out/audio.txt" RadioStation1 indoorAmbience outdoorAmbience cameraTransitionIn cameraTransitionOut \
  buttonSelectStationTwinkle fridgeOpen foodPickedUp FoodOnTraySpot_effect TrayOpen_effect TrayClose_effect \
  gasStart foodInPanLoop NormalSmall LiftCondimentSoy_effect ShakeSoy_effect PutBackCondimentSoy_effect buttonToolSelect radioTouchIn radioJump RadioStation2 \
  conveyorBeltLoop turntableThrowingOffPlate platePorcelainOnConveyorBeltImpact \
  photoCameraFlash photoPolaroidBigAppear photoPolaroidBigRemove \
  "Character_${first}_greeting" "Character_${first}_goodbye" \
  "Character_${first}_plateIndiffrent" chopsticksGrab "Character_${first}_biteLike" plateImpactPorcelain servingTrayOut servingTrayIn
# The first customer's own loops: its steps as it walks in and its munching as it chews.
check_sounds "$out/audio.txt" "Character_${first}_walkingLoop" "Character_${first}_chewingLoop"
# The first customer's own sound pack as it sits, idles and eats: its sitting down and the chair
# under it, its idle break with the phone's chime and photo, the plate's effect, the bite picked up
# with the chopsticks' click, the liked bite's effect; the next customer sitting down.
check_sounds "$out/audio.txt" "Character_${first}_sitDown" "Character_${first}_sitDownFX" \
  "Character_${first}_idleBreakEffect" "Character_${first}_phoneFX" "Character_${first}_phonePhotoFX" \
  "Character_${first}_plateEnterIndifirenFX" "Character_${first}_pickUpFoodFX" \
  "Character_${first}_likeReactionFX" "Character_${next}_sitDown"
# The served plate (porcelain) taken up in the customer's hand and put down, and touching down as
# the first plate on the pile's tray.
check_sounds "$out/audio.txt" plateGrabPorcelain plateImpactPorcelain plateStackTouchDownPorcelain
# The fridge's drum turned by a tap above it (its touch and rolling), and a piece put back into
# its box.
check_sounds "$out/audio.txt" fridgeTumblerTouchStart fridgeTumblerTouchEnd fridgeTumblerLoop fridgeClose foodPutBackLarge
# The fridge's hum while the view rests on it, and its glass door opening as the view comes.
check_sounds "$out/audio.txt" fridgeStaticLoop fridgeOpen
# The roll mat: the sheet grabbed from the dispenser and landing on the mat, the rice button pressed
# and let go, the rice's splash.
check_sounds "$out/audio.txt" PutSheetGrab_effect PutSheetEnd_effect PutRicePress_effect PutRiceRelease_effect PutRiceSplash_effect
# The roll: the finger starting it, the rolling loop under it, and the finished roll.
check_sounds "$out/audio.txt" StartRollingTouch_effect RollingLoop_loop EndRollingFinished_effect
# The food thrown back into the tray as the view zooms out of the pan and of the roll mat.
check_sounds "$out/audio.txt" foodThrown
# The food let go over the tray's trash can: its lid opening and closing, the throw and the next
# note of the trash tune.
check_sounds "$out/audio.txt" TrashCanOpen_effect TrashingFood_large_effect TrashingMusicality_effects_1 TrashCanClose_effect
# The tray's plates: a finger starting to scroll them and the scrolling loop, the ring's spot
# indication as each food jumps onto its plate.
check_sounds "$out/audio.txt" TrayTouchStartScroll_effect TrayScrollingLoop_loop TraySpotIndication_effect
# The tray's flap swapping the rows.
check_sounds "$out/audio.txt" SwitchBetweenFoodCondiments_effect
# The knife on the cutting board: the food's cut, the swoosh of a sweep and the blade's knock on the
# board.
check_sounds "$out/knife/audio.txt" 'cut(Squishy|Dry|Layered)' knifeSwoosh cuttingBoardHit
# The leaf visit: the food carried from the table into the mat (the station button's hover and the
# zoom), the dispenser's switch to the leaf, the leaf pulled out and landing, the rice, the roll
# started, the finger lifted and the roll finished; the roll cut on the board and the blade's knock.
check_sounds "$out/leaf/audio.txt" 'cut(Squishy|Dry|Layered)' cuttingBoardHit buttonSelectStationHover cameraTransitionIn buttonToolSelect SwitchSheet_effect \
  PutSheetGrab_effect PutSheetEnd_effect PutRicePress_effect PutRiceSplash_effect StartRollingTouch_effect \
  RollingLoop_loop EndRollingTouch_effect EndRollingFinished_effect
# The knife visit's slow drag: the piece picked up, and no cut from the drag's start on.
check_sounds "$out/knife/audio.txt" foodPickedUp
no_sound_after "$out/knife/audio.txt" 2760 'cut(Squishy|Dry|Layered)'
# The two-food roll: the sheet and the rice, the tray opening at the mat and a food laid on the rice;
# the early let-go's unroll (the roll goes back, nothing is baked until the next drag); the maki
# finished, sent to the tray with the next sheet (thrown, landing on a plate); the cone rolled and
# finished.
check_sounds "$out/roll/audio.txt" PutSheetGrab_effect PutSheetEnd_effect PutRicePress_effect PutRiceSplash_effect \
  TrayOpen_effect TrayClose_effect foodPickedUp StartRollingTouch_effect RollingLoop_loop Unroll_effect \
  EndRollingTouch_effect EndRollingFinished_effect foodThrown FoodOnTraySpot_effect
sound_between "$out/roll/audio.txt" 3050 3199 Unroll_effect
no_sound_between "$out/roll/audio.txt" 3050 3199 EndRollingFinished_effect
sound_between "$out/roll/audio.txt" 3200 3399 EndRollingFinished_effect
sound_between "$out/roll/audio.txt" 3600 3799 StartRollingTouch_effect
sound_between "$out/roll/audio.txt" 3600 3799 EndRollingFinished_effect
# The vegan visit: the fridge's door as the view comes, and the food taken onto the tray.
check_sounds "$out/vegan/audio.txt" fridgeOpen fridgeTumblerLoop FoodOnTraySpot_effect
# A seventh visit from a fresh data folder, to the plating table: a food from the fridge onto the tray,
# the right corner arrow twice (the bench, the plating table), where the food is dragged off the tray
# onto the turntable's plate and the sticker boxes open; a sticker pulled up out of the middle box
# and let go on the food sticks on it; a finger swept along the turntable's front rim turns the plate with the
# food; a pull to the right from the spare plates' stack (left of the turntable) brings its top
# plate in, and a tap on the stack throws the next one away. Its pictures, log and audio trace are in
# OUT_DIR/plating.
mkdir -p "$out/plating"
rm -rf "$home" && mkdir -p "$home"
plating="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
plating="$plating;1300:900,400>380,400/12"    # slide on from the door: the fridge
plating="$plating;1500:640,262"               # a food from the fridge onto the tray
plating="$plating;1700:1196,384;1850:1196,384" # the right corner arrow twice: the bench, the plating table
plating="$plating;2050:500,627>640,430/20"    # the food off the tray onto the plate: the sticker boxes open
plating="$plating;2250:692,336>692,280>530,345/30" # a sticker pulled up out of the middle box onto the food
plating="$plating;2450:590,350>575,362>550,372>520,377>490,377>460,372>435,362>415,350/8" # a sweep along
                                              # the turntable's front rim, clear of the food: the plate turns
plating="$plating;2650:380,382>760,382/10"    # a pull to the right from the spare stack: its top plate comes in
plating="$plating;2850:380,382"               # a tap on the stack: the next plate is thrown away
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 3050 --seed 1 ${DEVICE:+--device "$DEVICE"} \
  --screenshot-every "$every" "$out/plating" --audio-trace "$out/plating/audio.txt" --taps "$plating" > "$out/plating/log.txt" 2>&1
echo "sushi_session: the plating visit's pictures and log in $out/plating"
# The plating visit: the food taken off the tray and landing in a cell of the plate; the sticker
# boxes' lids opening, the box pressed and let go, the sticker taken and placed on the food; the
# finger on the stack by the plate's kind, the plate thrown in and landing, the next one thrown
# away and dropping.
check_sounds "$out/plating/audio.txt" foodPickedUp 'gridCellIndication(Asc|Desc|Flat)' stickerBoxLidOpen \
  stickerBoxTouchDown stickerBoxTouchDownRelease stickerTouchDown stickerPlacedOnFood \
  'plateStackTouchDown(Porcelain|Wood)' plateThrowIn '(platePorcelain|plateWood)Impact' plateStackThrowAway \
  '(platePorcelain|plateWood)StackDropPlate'
sound_between "$out/plating/audio.txt" 2250 2449 stickerPlacedOnFood
no_sound_between "$out/plating/audio.txt" 2250 2449 stickerFlyingAway
sound_between "$out/plating/audio.txt" 2650 2849 plateThrowIn
sound_between "$out/plating/audio.txt" 2650 2849 '(platePorcelain|plateWood)Impact'
no_sound_between "$out/plating/audio.txt" 2650 2849 plateStackThrowAway
sound_between "$out/plating/audio.txt" 2850 3049 plateStackThrowAway
no_sound_between "$out/plating/audio.txt" 2850 3049 plateThrowIn
# The turntable lifted under the finger, humming as it turns, and let down.
check_sounds "$out/plating/audio.txt" turntableLift turntableSpinLoop turntableDrop
# The shaping station: the extrusion lever's start and end and the empty machine's loop; the rice
# button's press and release, the hose's loop and its spit of rice. The hot plate: the fire knob's
# touch, its click and the gas of its step, the stove lit as the view arrives, the pan lifted, slid
# and let down.
check_sounds "$out/shape/audio.txt" buttonSelectStationHover cameraTransitionIn StartExtruding_effect ExtrudingLoopEmpty_loop \
  endExtruding_effect RiceHoseOnTouch_effect RiceHoseLoop RiseHoseSpitRice_effect RiceHoseTouchRelease_effect \
  knobTouchStart knobIntensityLevelClick knobTouchEnd 'gasLoops_[0-9]+' gasStart fryingPanLoop liftPan panMoveLoop dropPan
sound_between "$out/shape/audio.txt" 2960 3099 RiseHoseSpitRice_effect
sound_between "$out/shape/audio.txt" 3850 3999 liftPan
known_missing "$out/shape/audio.txt" "a food let down over the machine's top stays in its box" ExtrudingLoop_loop SpitOutShape_effect
