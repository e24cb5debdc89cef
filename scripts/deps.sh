#!/usr/bin/env bash
# Installs every Debian package Kesh needs to build, run and test. Idempotent:
# it only calls apt-get when a package is missing, and updates the lists once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libjsoncpp-dev libminizip-dev zlib1g-dev libtinyxml2-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libwebp-dev
  xvfb xauth
  libcairo2-dev libfreetype-dev fonts-dejavu-core libsndfile1-dev libjpeg-dev fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "deps: all packages present"
fi
