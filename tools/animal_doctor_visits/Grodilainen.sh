# The visit to the frog (Grodilainen), sourced by tools/animal_doctor_session.sh once the waiting room
# shows it and its place has been tapped (t at the tap).
# treat_Grodilainen: the tube waits for its slide-in and is tapped; the dab (found by its tag, Cream)
# rubbed over each spot in turn with short strokes; whenever a dab has run out the tube, back at the
# right edge, is tapped again (a tap while it is away does nothing); then the feeding, leaving t
# after the clouds.
grodilainen_tube=640,1158
# The spots on screen (window pixels, from the treatment's layout).
grodilainen_spots=(302,659 546,687 140,832 567,887 226,954 427,989)
# Strokes over X,Y: from the dab to the spot, then back and forth 70 px, H frames in all.
grodilainen_rub() {
  local x=${1%,*} y=${1#*,}
  add "$t:@Cream>$x,$y>$((x + 70)),$((y + 8))>$x,$y>$((x - 70)),$((y - 8))>$x,$y>$((x + 70)),$((y + 8))>$x,$y/$2"
}
treat_Grodilainen() {
  local spot
  t=$((t + 820))
  # Every spot, then the first four again: a dab lasts three or so, so two were skipped while the
  # tube came back; the fourth of the second round is the last, and the frog croaks.
  for spot in "${grodilainen_spots[@]}" "${grodilainen_spots[@]:0:4}"; do
    add "$t:$grodilainen_tube"; t=$((t + 36))
    grodilainen_rub "$spot" 70; t=$((t + 84))
  done
  t=$((t + 60))
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=(GrodilainenTubeIn GrodilainenTubePick GrodilainenCreamIn GrodilainenCreamPick GrodilainenRub
  GrodilainenCroakFinal)
