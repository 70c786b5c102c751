#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its tools need. Idempotent: packages already
# present are left alone. Runs as root directly, otherwise through sudo.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
  googletest libgtest-dev libgmock-dev libbenchmark-dev libemf-dev
  poppler-utils xvfb xauth dbus-daemon xdotool imagemagick libx11-dev libxext-dev libxtst-dev libxdamage-dev
)

# One query for all of them, as this runs before every start. It lists each package the system knows
# with its state; one it does not know is only named on the error stream and makes the query end with
# 1, so the answer is read whatever the exit code.
declare -A installed=()
while read -r name state; do
  if [ "$state" = "install ok installed" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)

missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
