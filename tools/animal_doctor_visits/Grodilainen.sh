# The visit to Grodilainen, sourced by tools/animal_doctor_session.sh once the waiting room shows Grodilainen and
# its place has been tapped (t at the tap).
# treat_Grodilainen: plays the treatment with `add`, then the feeding (`feed_animal`), leaving t after
# the clouds. For now the treatment is the stand-in: its button in the middle goes on to the feeding.
treat_Grodilainen() {
  t=$((t + 700))
  add "$t:360,640"; t=$((t + 60))
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=()
