#!/usr/bin/env bash
# Installs every Debian package Kesh needs to build, run and test. Idempotent:
# it only calls apt-get when a package is missing, and updates the lists once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libjsoncpp-dev libminizip-dev zlib1g-dev libtinyxml2-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libwebp-dev
  xvfb xauth time
  libcairo2-dev libfreetype-dev fonts-dejavu-core libsndfile1-dev libjpeg-dev fonts-wqy-microhei
  fonts-liberation fonts-liberation2 fonts-inconsolata fonts-yanone-kaffeesatz
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Runs apt-get, waiting while another install holds the package manager's
# lock (up to KESH_LOCK_WAIT seconds, five minutes by default) instead of
# failing at once.
apt_waiting() {
  local deadline=$((SECONDS + ${KESH_LOCK_WAIT:-300})) said=0 log status
  log="$(mktemp)"
  while true; do
    status=0
    "$@" 2>"$log" || status=$?
    if [ "$status" -eq 0 ]; then
      cat "$log" >&2
      rm -f "$log"
      return 0
    fi
    if grep -qiE "could not get lock|unable to acquire|another process" "$log" && [ "$SECONDS" -lt "$deadline" ]; then
      if [ "$said" -eq 0 ]; then
        echo "deps: another install holds the package manager's lock; waiting up to ${KESH_LOCK_WAIT:-300} s"
        said=1
      fi
      sleep "${KESH_LOCK_POLL:-5}"
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return "$status"
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  apt_waiting $sudo_cmd apt-get update -qq
  apt_waiting $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "deps: all packages present"
fi
