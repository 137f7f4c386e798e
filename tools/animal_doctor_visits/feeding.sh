# The feeding after each treatment, sourced by tools/animal_doctor_session.sh.
# feed_animal FRAMES: called with t where the treatment has just ended (its stars about to close);
# plays the feeding and leaves t after the clouds have brought the child back to the waiting room.
# FRAMES is how long the stars, the feeding's stand-in (the healed animal for two seconds) and the
# clouds take for that animal; for now the feeding needs no taps and only that wait passes.
feed_animal() {
  t=$((t + $1))
}
