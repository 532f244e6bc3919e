# Shared by the scripts: makes sure Debian's packages are there, then
# configures and builds in build/. Sourced, not run.

set -euo pipefail

BRON="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BOUW="$BRON/build"

# Everything the build, the game and the tests need.
PAKKETTEN=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql libpq-dev postgresql qt6-charts-dev libqt6opengl6-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libespeak-ng-dev espeak-ng-data
  libhunspell-dev hunspell-nl
  libhyphen-dev hyphen-nl
  fonts-liberation2 fonts-dejavu-core
  wdutch
  libgif-dev imagemagick
  qt6-svg-dev
  desktop-file-utils appstream dpkg-dev shared-mime-info
  # the tests read the printed pages back (pdftotext, pdfinfo, pdffonts)
  poppler-utils
  # the scale is read from the X server; the screen tests start their own
  libxcb1-dev libxcb-randr0-dev xvfb
)

ontbrekende_pakketten() {
  local p
  for p in "${PAKKETTEN[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != "installed" ]; then
      echo "$p"
    fi
  done
}

installeer_pakketten() {
  local ontbrekend
  mapfile -t ontbrekend < <(ontbrekende_pakketten)
  [ ${#ontbrekend[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${ontbrekend[*]}" >&2
    echo "Install them as root, then run this command again:" >&2
    echo "  apt-get update && apt-get install -y ${ontbrekend[*]}" >&2
    exit 1
  fi
  echo "Installing ${ontbrekend[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${ontbrekend[@]}"
}

bouw() {
  cmake -S "$BRON" -B "$BOUW" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$BOUW" -j2
}
