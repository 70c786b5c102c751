#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments are passed to the program
# (a data file to load, /C to close after loading).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The same configuration as the tests' build, so the two commands share one build folder.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target kzcheck
exec "$root/build/kzcheck" "$@"
