# The visit to the budgie, sourced by tools/animal_doctor_session.sh once the waiting room shows it
# and its place has been tapped (t at the tap).
# treat_Undulat: after the curtain, five strands pulled from the lump on its beak (down on the lump
# in the middle of the window, drawn down well past the snap, up), one let go too early first so
# that it springs back; the flight, then the feeding (`feed_animal`), leaving t after the clouds.
treat_Undulat() {
  t=$((t + 760))
  add "$t:360,672>360,820/20"; t=$((t + 60))   # let go too early: the strand springs back
  local i
  for i in 1 2 3 4 5; do
    add "$t:360,672>360,1110/30"; t=$((t + 70))  # pulled down until it snaps
  done
  t=$((t + 160))                                 # the bird flies off with its long chirp
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=(UndulatGumPick UndulatGumSnap 'UndulatChirp[0-4]' UndulatChirpLong)
