# The visit to the snake (Snakey), sourced by tools/animal_doctor_session.sh once the waiting room
# shows it and its place has been tapped (t at the tap).
# treat_Snakey: the egg tapped five times: the lowest piece on the right, the top, the top again (a
# cracked piece: the highest whole one cracks instead), a piece on the left, one on the right; the
# fifth crack bursts the egg, the pieces fall aside, the snake whistles, and the stars bring the
# feeding (`feed_animal`), leaving t after the clouds. The pieces' middles in the 720 x 1280 window:
# the top 360,631; then 259,765 473,765; 245,901 461,901; 263,1031 463,1031.
treat_Snakey() {
  t=$((t + 700))
  local piece
  for piece in 463,1031 360,631 360,631 245,901 461,901; do
    add "$t:$piece"; t=$((t + 30))
  done
  t=$((t + 270)) # the burst: the pieces tilt, fall and go aside, the whistle, then the stars
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run).
visit_sounds+=('SnakeyCrack[1-3]' SnakeyBurst SnakeyWhistle)
