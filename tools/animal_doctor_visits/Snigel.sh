# The visit to Snigel, sourced by tools/animal_doctor_session.sh once the waiting room shows Snigel and
# its place has been tapped (t at the tap).
# treat_Snigel: once the curtain has opened, each of the four worms (tagged Snailworm1 to Snailworm4,
# found where they lie) is dragged on its spring down to its own hole in the earth bed (holes at
# x 130, 283, 437 and 590, y 1101 in the 720 x 1280 window), the finger wiggling a little there
# while the worm catches up and drops in; the feeding follows 3.5 s after the last
# (`feed_animal`), leaving t after the clouds.
treat_Snigel() {
  local i x
  t=$((t + 750))
  i=1
  for x in 130 283 437 590; do
    add "$t:@Snailworm$i>$x,1110>$((x + 16)),1110>$x,1110>$((x + 16)),1110>$x,1110/90"
    t=$((t + 150))
    i=$((i + 1))
  done
  t=$((t + 260))
  feed_animal 900
}
# The sounds this visit must play (checked at the end of the run): a worm picked, one dropping home
# and the snail's happy slurp.
visit_sounds+=('SnigelPick[0-9]' 'SnigelDrop[0-9]' SnigelHappy)
