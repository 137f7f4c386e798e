# The visit to the worm, sourced by tools/animal_doctor_session.sh once the waiting room shows it
# and its place has been tapped (t at the tap).
# treat_Worm: after the curtain, a stroke that pulls the head up and away (the worm cries and gets
# angry), then three pushes of the head down towards the knot in the middle, the last lifted to
# free it; the full body, the kiss and the hearts, then the feeding (`feed_animal`), leaving t
# after the clouds.
treat_Worm() {
  t=$((t + 760))
  add "$t:360,400>360,120/24"; t=$((t + 150))   # stretched up and away: the cry, then angry
  local i
  for i in 1 2 3; do
    add "$t:360,380>360,560/20"; t=$((t + 80))  # pushed down towards the knot
  done
  t=$((t + 260))                                 # freed: the full body, the kiss, the hearts
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=('WormSqueak[0-2]' 'WormOuch[0-1]' 'WormOpen[0-2]' WormOpened WormKiss)
