# The visit to the iguana (Leguan), sourced by tools/animal_doctor_session.sh once the waiting room
# shows it and its place has been tapped (t at the tap).
# treat_Leguan: each fly (found where it buzzes by its tag, Fly; an eaten one has lost it) carried
# on its spring to the iguana's mouth, which it reaches before the finger lifts there (one drag to
# spare, for a fly that slipped away; after the last fly nothing is tagged and it is left out); then
# the feeding, leaving t after the clouds.
leguan_mouth=570,928
treat_Leguan() {
  local i
  t=$((t + 760))
  for i in 1 2 3 4 5 6 7; do
    add "$t:@Fly>$leguan_mouth/80"; t=$((t + 130))
  done
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=(LeguanBuzz 'LeguanPick[01]' 'LeguanGulp[01]' LeguanSmile)
