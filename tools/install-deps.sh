#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: packages already present are skipped; apt-get update runs only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git python3 ccache clang-format
  libsdl2-dev libx11-dev libepoxy-dev libglm-dev libgl1-mesa-dri libegl-mesa0 libglu1-mesa-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev libpng-dev
  libbox2d-dev libbullet-dev libpolyclipping-dev
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libssl-dev
  liblz4-dev liblzf-dev libsqlite3-dev libimgui-dev libstb-dev
  libvorbis-dev libogg-dev libsamplerate0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libdeflate-dev libpcre2-dev
  libcpp-httplib-dev libsecret-1-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  clang libclang-rt-14-dev
  librsvg2-bin sox espeak-ng ffmpeg fluidsynth fluid-soundfont-gm xvfb xauth
  fonts-comfortaa fonts-noto-core fonts-droid-fallback fonts-dejavu-core
  python3-fonttools libharfbuzz-bin
  blender libtinygltf-dev libmeshoptimizer-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
