# The visit to the guinea pig (Marsvin), sourced by tools/animal_doctor_session.sh once the waiting
# room shows it and its place has been tapped (t at the tap).
# treat_Marsvin: the toothpaste tray pressed at the bottom of the screen; once the real brush lies
# where the drawn one was, it is taken by its grip and, in one long stroke, its bristles rubbed back
# and forth over each bit of junk between the teeth in turn (twice round, so that every bit pops),
# then let go: the brush flies off, the sparkles play and the stars bring the feeding
# (`feed_animal`), leaving t after the clouds.
# The places are the scene's, in the 720 x 1280 window: the tray's middle at 360,1110, the brush's
# grip at 200,1116; held, the bristles stand 7 px right of and 156 px above the finger, so the
# finger goes 156 px below each bit (the bits at 298,754 424,756 330,794 396,796).
treat_Marsvin() {
  t=$((t + 700))
  add "$t:360,1110"; t=$((t + 10))
  t=$((t + 130)) # the paste comes out; the brush a second and a quarter later
  local path="200,1116" round bit x y i
  for round in 1 2; do
    for bit in 291,910 323,950 389,952 417,912; do
      x=${bit%,*} y=${bit#*,}
      for i in 1 2 3 4 5 6; do path="$path>$((x - 20)),$y>$((x + 20)),$y"; done
    done
  done
  add "$t:$path/420"; t=$((t + 430))
  t=$((t + 180)) # the brush flies off, the sparkles one by one, then the stars
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=(MarsvinSqueeze 'MarsvinPick[12]' MarsvinJunkAway 'MarsvinTwinkle[1-3]' MarsvinTrayAway)
