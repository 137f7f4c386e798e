#!/usr/bin/env bash
# Makes the two short sounds of the circle-wipe transition with sox (our own sounds, nothing
# recorded): a soft falling glide as the circle closes and a rising one as it opens. The WAVs are
# small and kept in content/; run this again only to change them.
# Usage: tools/make_transition_sounds.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/Assets/Framework/VumoNavigation/Resources/VumoNavigation"
mkdir -p "$out"
command -v sox >/dev/null || { echo "sox is missing: run tools/install-deps.sh" >&2; exit 1; }

# Two sine glides a fifth apart, mixed, with a quick rise and a long soft tail.
glide() {
  local from=$1 to=$2 file=$3
  sox -q -n -r 22050 -c 1 -b 16 "$file" \
    synth 0.42 sine "$from-$to" sine "$((from * 3 / 2))-$((to * 3 / 2))" remix 1,2 \
    fade q 0.015 0.42 0.26 gain -n -9
}
glide 660 240 "$out/CircleWipeClose.wav"
glide 240 660 "$out/CircleWipeOpen.wav"
echo "wrote $out/CircleWipeClose.wav and $out/CircleWipeOpen.wav"
