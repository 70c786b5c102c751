#!/usr/bin/env bash
# Proves the README's start command on this machine: runs scripts/run.sh under a private X server with a
# fresh home folder, waits until the main window is on the screen, then ends the program.
# Exit 0 when the main window appeared; non-zero when the build failed or no window showed in time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

home="$(mktemp -d)"
log="$home/run.log"
trap 'rm -rf "$home"' EXIT
# A first-start marker already in place, so the terms-of-use notice does not stand in front of the
# main window (the notice has tests of its own).
mkdir -p "$home/.local/share/Zelmo_DeckPlate"
printf '\x2d\x01\x00\x00' > "$home/.local/share/Zelmo_DeckPlate/kzcheck_type10.dat"

export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0/scripts/run.sh" >"$1" 2>&1 &
  pid=$!
  # The build comes first; the whole wait is bounded.
  deadline=$((SECONDS + 2400))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    if xdotool search --onlyvisible --name "^KZ check ver" >/dev/null 2>&1; then
      echo "start-check: main window shown: $(xdotool search --onlyvisible --name "^KZ check ver" getwindowname %@ | head -1)"
      kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
      exit 0
    fi
    sleep 0.5
  done
  if kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid"; fi
  rc=0; wait "$pid" || rc=$?
  echo "start-check: the start command ended (exit $rc) before the main window showed"; tail -n 40 "$1"
  exit 1
' "$root" "$log"
