#!/usr/bin/env bash
# The package check of scripts/install-deps.sh, with stand-ins for dpkg-query, apt-get and sudo first
# on PATH: one query for all packages; nothing installed when nothing is missing; a package the system
# does not know, or one removed with its settings kept, is installed, and only those. Then the same
# script against the real package database (when there is one), with only apt-get and sudo stood in:
# what it would install is what asking for each package alone says is missing.
#
#   tests/scripts/install_deps_test.sh scripts/install-deps.sh
set -u

script=$(readlink -f "${1:?usage: $0 path/to/install-deps.sh}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fakes="$work/bin"
mkdir -p "$fakes"

# dpkg-query -W -f=FORMAT names...: each name in $ABSENT is unknown (a word on stderr, exit 1), each in
# $REMOVED is "deinstall ok config-files", the rest "install ok installed"; listed in the reverse order
# of the names, as the real one lists them in its own order. Every call logs the names it was given.
cat >"$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
format=""
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    -W|--show) ;;
    -f|--showformat) shift; format=$1 ;;
    -f=*|--showformat=*) format=${1#*=} ;;
    -*) echo "dpkg-query: unknown option $1" >&2; exit 2 ;;
    *) names+=("$1") ;;
  esac
  shift
done
echo "${names[*]}" >>"$LOG/dpkg-query"
rc=0
for ((i = ${#names[@]} - 1; i >= 0; i--)); do
  name=${names[$i]}
  if [[ " ${ABSENT:-} " == *" $name "* ]]; then
    echo "dpkg-query: no packages found matching $name" >&2; rc=1; continue
  fi
  status="install ok installed"
  [[ " ${REMOVED:-} " == *" $name "* ]] && status="deinstall ok config-files"
  line=${format//'${Package}'/$name}
  line=${line//'${binary:Package}'/$name}
  line=${line//'${Status}'/$status}
  printf '%b' "$line"
done
exit $rc
FAKE
cat >"$fakes/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$LOG/apt-get"
FAKE
cat >"$fakes/sudo" <<'FAKE'
#!/usr/bin/env bash
exec "$@"
FAKE
chmod +x "$fakes"/*

failures=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }
pass() { echo "ok   [$1]"; }

# Runs the script with the stand-ins; the case's logs go to $work/<case>/.
run() {
  local name=$1; shift
  mkdir -p "$work/$name"
  env "$@" LOG="$work/$name" PATH="$fakes:$PATH" bash "$script" >"$work/$name/out" 2>&1
}

# The names the script asked dpkg-query about first, in its order.
asked() { head -n 1 "$work/$1/dpkg-query"; }

# --- nothing missing: one query, no apt-get -----------------------------------------------------------
if ! run nothing_missing; then
  fail nothing_missing "exit $?: $(cat "$work/nothing_missing/out")"
elif [ "$(wc -l <"$work/nothing_missing/dpkg-query")" != 1 ]; then
  fail nothing_missing "$(wc -l <"$work/nothing_missing/dpkg-query") queries, not 1"
elif [ -e "$work/nothing_missing/apt-get" ]; then
  fail nothing_missing "apt-get ran: $(cat "$work/nothing_missing/apt-get")"
else
  pass nothing_missing
fi

# --- one unknown, one removed: those two are installed, in the list's order ---------------------------
if ! run two_missing ABSENT=xdotool REMOVED=imagemagick; then
  fail two_missing "exit $?: $(cat "$work/two_missing/out")"
elif [ "$(wc -l <"$work/two_missing/dpkg-query")" != 1 ]; then
  fail two_missing "$(wc -l <"$work/two_missing/dpkg-query") queries, not 1"
elif [ "$(cat "$work/two_missing/apt-get" 2>/dev/null)" != "update -qq
install -y --no-install-recommends xdotool imagemagick" ]; then
  fail two_missing "apt-get was asked: $(cat "$work/two_missing/apt-get" 2>/dev/null)"
else
  pass two_missing
fi

# --- a system that knows none of them: every package asked about is installed -------------------------
run none_known ABSENT="$(asked nothing_missing)" || fail none_known "exit $?: $(cat "$work/none_known/out")"
if [ -z "$(asked nothing_missing)" ]; then
  fail none_known "no package list was asked about"
elif [ "$(tail -n 1 "$work/none_known/apt-get" 2>/dev/null)" != "install -y --no-install-recommends $(asked nothing_missing)" ]; then
  fail none_known "apt-get was asked: $(cat "$work/none_known/apt-get" 2>/dev/null)"
else
  pass none_known
fi

# --- the real package database -------------------------------------------------------------------------
real=$(command -v dpkg-query || true)
if [ -n "$real" ]; then
  mkdir -p "$work/real_bin"
  cp "$fakes/apt-get" "$fakes/sudo" "$work/real_bin/"
  mkdir -p "$work/real"
  if ! env LOG="$work/real" PATH="$work/real_bin:$PATH" bash "$script" >"$work/real/out" 2>&1; then
    fail real_database "exit $?: $(cat "$work/real/out")"
  else
    expected=""
    for p in $(asked nothing_missing); do
      "$real" -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || expected="$expected $p"
    done
    got=$(tail -n 1 "$work/real/apt-get" 2>/dev/null | sed -e 's/^install -y --no-install-recommends//')
    if [ "$got" != "$expected" ]; then
      fail real_database "would install \"$got\", missing are \"$expected\""
    else
      pass real_database
    fi
  fi
else
  echo "skip [real_database]: no dpkg-query here"
fi

[ "$failures" -eq 0 ]
