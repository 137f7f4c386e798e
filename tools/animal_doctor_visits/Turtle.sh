# The visit to Turtle, sourced by tools/animal_doctor_session.sh once the waiting room shows Turtle and
# its place has been tapped (t at the tap).
# treat_Turtle: plays the treatment with `add`, then the feeding (`feed_animal`), leaving t after
# the clouds. For now the treatment is the stand-in: its button in the middle goes on to the feeding.
treat_Turtle() {
  t=$((t + 700))
  add "$t:360,640"; t=$((t + 60))
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=()
