#!/bin/sh
# Whole-process start-up of the program on an X display, as a user starts it: the time from starting
# the program to its main window on the screen, less the splash box's fixed one-second wait.
#
#   bench/startup_process.sh build/kzcheck [runs]
#
# Runs under its own virtual display (xvfb-run) unless DISPLAY is set. "warm" runs follow one another;
# before each "cold" run the program, the libraries it loads, the Qt plugins and the fonts are dropped
# from the page cache (only what no other process has mapped can be dropped). Each run gets a fresh
# data folder with the first-start marker in place, so no notice shows. Prints every run and the median
# of each kind, in milliseconds. Needs xdotool; the window is looked for every few milliseconds, which
# bounds the resolution.
set -eu

program=$(readlink -f "${1:?usage: $0 path/to/kzcheck [runs]}")
runs=${2:-7}
splash_ms=1000

if [ -z "${DISPLAY:-}" ]; then
  # A server number of its own, away from the low numbers other virtual displays take first.
  exec xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24" "$0" "$@"
fi

now_ms() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }

drop_from_cache() {
  for f in "$program" $(ldd "$program" | awk '/=> \// { print $3 }') \
           $(find /usr/lib/x86_64-linux-gnu/qt6/plugins -name '*.so' 2>/dev/null) \
           $(find /usr/share/fonts -type f 2>/dev/null); do
    dd if="$f" iflag=nocache count=0 status=none 2>/dev/null || true
  done
}

one_run() {
  home=$(mktemp -d)
  mkdir -p "$home/data/Zelmo_DeckPlate" "$home/run"
  chmod 700 "$home/run"
  printf '\055\001\000\000' > "$home/data/Zelmo_DeckPlate/kzcheck_type10.dat"  # marker 301
  start=$(now_ms)
  XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
  pid=$!
  shown=""
  while kill -0 "$pid" 2>/dev/null; do
    if xdotool search --onlyvisible --name '^KZ check ver\.' >/dev/null 2>&1; then
      shown=$(now_ms)
      break
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  [ -n "$shown" ] || return 1
  awk -v a="$start" -v b="$shown" -v s="$splash_ms" 'BEGIN { printf "%.1f\n", b - a - s }'
}

# A run whose program ended without showing its window (the display went away under it) is run again,
# twice at most.
timed_run() {
  one_run || one_run || one_run || { echo "the main window never showed" >&2; exit 1; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

timed_run >/dev/null  # the first start after a build fills the caches
warm=""
cold=""
i=0
while [ "$i" -lt "$runs" ]; do
  warm="$warm $(timed_run)"
  drop_from_cache
  cold="$cold $(timed_run)"
  i=$((i + 1))
done
echo "warm runs (ms):$warm"
echo "cold runs (ms):$cold"
echo "warm median: $(echo $warm | tr ' ' '\n' | median) ms"
echo "cold median: $(echo $cold | tr ' ' '\n' | median) ms"
