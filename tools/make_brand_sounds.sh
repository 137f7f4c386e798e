#!/usr/bin/env bash
# Makes the intro's and the title's sounds with sox (our own sounds, nothing recorded): the brand
# sound (a soft pop and a bright two-note chime as the badge lands), the title's start sound (a
# short rising blip) and the title music (a gentle eight-bar loop of plucked notes over a warm
# drone, in a major pentatonic, as Ogg Vorbis). The files are small and kept in content/; run this again only to
# change them.
# Usage: tools/make_brand_sounds.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/Assets/Pipkin/Intro/_Resources_/PipkinIntro/Sounds"
mkdir -p "$out"
command -v sox >/dev/null || { echo "sox is missing: run tools/install-deps.sh" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A plucked note: a sine with a quick attack and an exponential-like fade.
note() { # frequency seconds file
  sox -q -n -r 22050 -c 1 -b 16 "$3" synth "$2" pluck "$1" fade q 0.005 "$2" "$(awk "BEGIN{print $2 * 0.8}")" gain -n -6
}

# The brand sound: a low pop, then two chime notes a fifth apart.
sox -q -n -r 22050 -c 1 -b 16 "$tmp/pop.wav" synth 0.12 sine 220-90 fade q 0.003 0.12 0.09 gain -n -4
note 1318.5 0.5 "$tmp/c1.wav"
note 1975.5 0.7 "$tmp/c2.wav"
sox -q "$tmp/c1.wav" -p pad 0.06 0 | sox -q - "$tmp/c1p.wav"
sox -q "$tmp/c2.wav" -p pad 0.2 0 | sox -q - "$tmp/c2p.wav"
sox -q -m "$tmp/pop.wav" "$tmp/c1p.wav" "$tmp/c2p.wav" "$out/BrandSound.wav" gain -n -3

# The start sound: a quick rising blip.
sox -q -n -r 22050 -c 1 -b 16 "$out/StartSound.wav" synth 0.18 sine 520-1040 fade q 0.005 0.18 0.1 gain -n -6

# The title music: eight bars of quarter notes at 100 beats a minute over a soft drone.
melody=(523.25 659.25 783.99 659.25  587.33 783.99 880.00 783.99
        659.25 523.25 587.33 659.25  783.99 659.25 587.33 523.25
        523.25 659.25 783.99 880.00  1046.5 880.00 783.99 659.25
        587.33 659.25 587.33 523.25  440.00 523.25 587.33 523.25)
beat=0.6
parts=()
i=0
for f in "${melody[@]}"; do
  note "$f" "$beat" "$tmp/n$i.wav"
  parts+=("$tmp/n$i.wav")
  i=$((i + 1))
done
sox -q "${parts[@]}" "$tmp/melody.wav"
length=$(soxi -D "$tmp/melody.wav")
sox -q -n -r 22050 -c 1 -b 16 "$tmp/drone.wav" synth "$length" sine 130.81 sine 196.00 remix 1,2 tremolo 0.25 30 gain -n -22
sox -q -m "$tmp/melody.wav" "$tmp/drone.wav" -C 3 "$out/TitleMusic.ogg" gain -n -4
echo "wrote $out/BrandSound.wav, StartSound.wav and TitleMusic.ogg"
