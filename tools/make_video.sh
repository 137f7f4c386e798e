#!/usr/bin/env bash
# Makes a short looping film from one of our SVG pictures: rsvg-convert draws the picture, ffmpeg
# moves a slow camera over it (a gentle push in and back out, so the loop closes without a jump)
# and writes WebM with VP8 pictures, the kind the engine's video player reads. Run by the build.
# Usage: tools/make_video.sh <in.svg> <out.webm> <width> <height> [seconds] [fps]
set -euo pipefail
in=$1 out=$2 width=$3 height=$4 seconds=${5:-2} fps=${6:-24}
for tool in rsvg-convert ffmpeg; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Drawn larger than the film so the push in stays sharp, on the warm backdrop colour.
rsvg-convert -w $((width * 2)) -h $((height * 2)) --keep-aspect-ratio -b '#FFF4E0' "$in" -o "$work/still.png"
frames=$((seconds * fps))
# Zoom 1 -> 1.12 -> 1 over the film, centred.
zoom="1+0.12*sin(PI*on/${frames})"
ffmpeg -v error -y -loop 1 -framerate "$fps" -i "$work/still.png" \
  -vf "scale=${width}*2:${height}*2:force_original_aspect_ratio=decrease,pad=${width}*2:${height}*2:(ow-iw)/2:(oh-ih)/2:color=0xFFF4E0,zoompan=z='${zoom}':x='iw/2-(iw/zoom/2)':y='ih/2-(ih/zoom/2)':d=1:s=${width}x${height}:fps=${fps},format=yuv420p" \
  -frames:v "$frames" -c:v libvpx -b:v 0 -crf 12 -qmin 4 -qmax 30 -auto-alt-ref 0 -g "$fps" -an "$work/film.webm"
mv "$work/film.webm" "$out"
