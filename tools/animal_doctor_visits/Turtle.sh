# The visit to the turtle, sourced by tools/animal_doctor_session.sh once the waiting room shows the
# turtle and its place has been tapped (t at the tap).
# treat_Turtle: once the curtain has opened and the turtle has settled on its back, its front legs'
# grip (tagged TurtleGripFront) is taken and pulled right and down past its body (2.5 units right,
# 0.9 down: 320 px and 115 px in the 720 x 1280 window), the finger wiggling there a while so the
# spring rolls the turtle over onto its feet; it rests, wins, slides to the middle and jumps, and
# the feeding follows (`feed_animal`), leaving t after the clouds.
treat_Turtle() {
  t=$((t + 850))
  local wiggle="" i
  for i in 1 2 3 4 5 6; do wiggle="$wiggle>599,877>579,877"; done
  add "$t:@TurtleGripFront>579,877$wiggle/130"
  t=$((t + 420))
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run): a leg picked, the jump and the
# chime of the turtle done.
visit_sounds+=(TurtlePick TurtleJump TurtleDone)
