#!/usr/bin/env bash
# Renders one of our MIDI tunes to a mono sound at build time, at the mixer's own rate so that
# playing it needs no resampling: FluidSynth plays it with the General MIDI soundfont from Debian
# (fluid-soundfont-gm), ffmpeg brings it to a common loudness and cuts it to the tune's length (so
# a loop joins without a gap). OUT's ending picks the format: ".wav" 16-bit PCM, ".ogg" Ogg Vorbis
# (quality 4, for music).
# Usage: tools/render_tune.sh IN.mid OUT.wav|OUT.ogg SECONDS
set -euo pipefail
in=$1 out=$2 seconds=$3
font=""
for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf2/default-GM.sf2; do
  [ -f "$f" ] && font=$f && break
done
[ -n "$font" ] || { echo "no General MIDI soundfont: install fluid-soundfont-gm" >&2; exit 1; }
command -v fluidsynth >/dev/null || { echo "fluidsynth is missing: run tools/install-deps.sh" >&2; exit 1; }
# (bitexact: no encoder version and a fixed stream serial, so the same tune gives the same bytes)
case "$out" in
  *.ogg) codec=(-c:a libvorbis -q:a 4 -fflags +bitexact -flags:a +bitexact) ;;
  *) codec=(-c:a pcm_s16le) ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fluidsynth -ni -q -g 0.7 -r 44100 -o synth.reverb.active=0 -F "$work/raw.wav" "$font" "$in" >/dev/null 2>&1
ffmpeg -nostdin -loglevel error -y -i "$work/raw.wav" -af "loudnorm=I=-20:TP=-3:LRA=11,atrim=0:$seconds,afade=t=out:st=$(awk "BEGIN{print $seconds-0.03}"):d=0.03" \
  -ar 48000 -ac 1 "${codec[@]}" "$out"
