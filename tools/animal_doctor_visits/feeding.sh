# The feeding after each treatment, sourced by tools/animal_doctor_session.sh.
# feed_animal FRAMES: called with t where the treatment has just ended (its stars about to close);
# plays the feeding and leaves t after the clouds have brought the child back to the waiting room.
# FRAMES is how long the treatment's ending, the stars and the clouds take for that animal (as the
# visits have always given it, with two seconds of the feeding in it). The meal: the finger drags a
# food (the objects tagged "Food") up to the animal's mouth (tagged "FeedMouth"), where the food
# hangs above the finger, lets it go, and comes back for the next bite, FEED_DRAGS times (each drag
# brings a bite or two; a drag once every food has gone finds no food and does nothing); then the
# animal falls asleep and the clouds come.
FEED_DRAGS=${FEED_DRAGS:-9}
FEED_DRAG_FRAMES=${FEED_DRAG_FRAMES:-50}
FEED_DRAG_EVERY=${FEED_DRAG_EVERY:-72}
feed_animal() {
  local i
  t=$((t + $1 - 220))  # the feeding is up
  for ((i = 0; i < FEED_DRAGS; i++)); do
    add "$t:@Food>@FeedMouth/$FEED_DRAG_FRAMES"; t=$((t + FEED_DRAG_EVERY))
  done
  t=$((t + 260))  # asleep, and the clouds back to the room
}
# The meal's sounds: a crunch or a munch at each bite, a knock as food drops on the table.
visit_sounds+=('Feed(Crunch|Munch)[0-9]')
