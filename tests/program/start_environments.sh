#!/usr/bin/env bash
# Starts the real program on a virtual display of its own in set-ups that differ from a developer's
# desktop and checks that each shows its main window (or the message it owes the user):
#
#   tests/program/start_environments.sh build/kzcheck folders|second|fonts|limit|names
#
#   folders  no runtime folder (umask 002), a runtime folder with umask 002, a group-writable data
#            folder (made private), symbolic links planted at the marker's and the lock's names (not
#            followed), a read-only home, no HOME at all
#   second   two starts: the second says "既に起動しています。" and ends with 1, the first goes on
#   fonts    the fonts installed, in C.UTF-8 and in a Japanese locale: the main window, no message,
#            nothing on the output; no fonts at all (in both locales), and the Gothic family only: the
#            message names what is missing and the package that brings it, then the main window shows
#   limit    a file-size limit of 0 while the first-start marker is written: the program goes on
#   names    a data file named in Shift-JIS bytes (the caption shows its name in Japanese), and a
#            Shift-JIS name for a file named in UTF-8
#
# The cases of a group run side by side, each waited for a bounded time. Exit 0 when all passed,
# 1 otherwise, 77 (skipped) without Xvfb or xdotool.
set -u

program=$(readlink -f "${1:?usage: $0 path/to/kzcheck group}")
group=${2:?usage: $0 path/to/kzcheck group}
# How long a case waits for a window: generous, since a sanitizer build under a full parallel suite can
# take many seconds to map one; a passing case never waits it out.
wait_s=60
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  for p in $(jobs -p); do kill "$p" 2>/dev/null; done
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number itself and tells it on a descriptor, so that tests running
# side by side never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: the virtual display did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM XAUTHORITY

# The superuser writes to read-only folders: the program runs without that power, as a user would.
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  as_user=(setpriv --bounding-set=-all --inh-caps=-all --)
fi

# A home folder: "marker" puts the first-start marker (301) in its data folder, "empty-marker" an
# empty marker file, anything else none.
make_home() {
  local home="$work/$1"
  mkdir -p "$home"
  case "$2" in
    marker|empty-marker)
      mkdir -m 700 -p "$home/.local/share/Zelmo_DeckPlate"
      if [ "$2" = marker ]; then printf '\055\001\000\000' >"$home/.local/share/Zelmo_DeckPlate/kzcheck_type10.dat"
      else : >"$home/.local/share/Zelmo_DeckPlate/kzcheck_type10.dat"; fi ;;
  esac
  echo "$home"
}

# Starts the program in the background: [limits="shell commands"] start <case> <env assignments...> --
# <program arguments...>. The environment is built from nothing but the display and what the case
# gives; `limits` (umask, ulimit) are set in the shell that then becomes the program. Sets $pid.
start() {
  local name=$1; shift
  local vars=()
  # Sanitizer settings of a sanitizer build pass through (the second start ends with its own code).
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!v:-}" ] && vars+=("$v=${!v}")
  done
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  sh -c "${limits:-:}; exec \"\$@\"" sh \
    env -i DISPLAY="$DISPLAY" PATH="$PATH" LANG=C.UTF-8 "${vars[@]}" "${as_user[@]}" "$program" "$@" \
    >"$work/$name.out" 2>&1 &
  pid=$!
}

# The id of a visible window of process $1 whose title matches $2, waiting at most $3 seconds; fails
# when the process ends first.
window_of() {
  local deadline=$((SECONDS + $3)) id
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

title_of() { xdotool getwindowname "$1" 2>/dev/null; }

# The titles of process $1's visible windows, for a failure's message.
shown_titles() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do printf '"%s" ' "$(title_of "$id")"; done
}

# Cases of a group share the display, and their windows open at the same place: a key or a click is
# sent to its window itself (not to whatever is on top or has the focus), one case at a time.
with_display() { flock "$work/display.lock" "$@"; }

# Presses the default button of a message box.
answer_box() {
  with_display xdotool key --window "$1" Return 2>/dev/null
}

# Presses the default button of process $1's box $2 (title $3) until the box is gone: a key sent while
# the box is still being mapped can be lost, so it is sent again when the box is still there a while
# after the last one. The box counts as gone when three searches in a row miss it: a search can miss
# a window while the other cases' windows come and go on the shared display.
dismiss_box() {
  local id=$2 deadline=$((SECONDS + wait_s)) next=0 misses=0 seen
  while [ "$misses" -lt 3 ] && [ "$SECONDS" -lt "$deadline" ]; do
    if [ -n "$id" ] && [ "$SECONDS" -ge "$next" ]; then
      answer_box "$id"
      next=$((SECONDS + 10))
    fi
    sleep 0.2
    seen=$(xdotool search --all --onlyvisible --pid "$1" --name "$3" 2>/dev/null | head -n 1)
    if [ -n "$seen" ]; then id=$seen; misses=0; else misses=$((misses + 1)); fi
  done
  [ "$misses" -ge 3 ]
}

# Closes the terms-of-use notice with its button (the notice shows while no marker can be had).
# Clicked again while it stays: a window may be replaced by a new one of the same title as it opens.
close_notice() {
  local id deadline=$((SECONDS + wait_s))
  id=$(window_of "$1" "^ご確認下さい$" "$wait_s") || return 1
  while [ -n "$id" ] && [ "$SECONDS" -lt "$deadline" ]; do
    with_display xdotool mousemove --window "$id" 198 330 click --window "$id" 1 2>/dev/null
    sleep 0.5
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "^ご確認下さい$" 2>/dev/null | head -n 1)
  done
  [ -z "$id" ]
}

main_window_of() { window_of "$1" '^KZ check ver\.' "$wait_s"; }

stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

failures="$work/failures"
: >"$failures"
fail() {
  echo "FAIL [$1]: $2"
  echo "--- output of the program:"; cat "$work/$1.out" 2>/dev/null
  echo "$1" >>"$failures"
}
pass() { echo "ok   [$1]: $2 (${SECONDS} s)"; }

mode_of() { stat -c %a "$1"; }

# ----- folders ---------------------------------------------------------------------------------------

case_no_runtime_folder() {
  local home; home=$(make_home no_runtime none)
  # umask 002 as on desktops with a group per user: the folder the program makes is still private.
  limits="umask 002" start no_runtime HOME="$home"
  close_notice "$pid" || { fail no_runtime "the terms-of-use notice did not show"; return; }
  main_window_of "$pid" >/dev/null || { fail no_runtime "no main window"; return; }
  local data="$home/.local/share/Zelmo_DeckPlate"
  [ "$(mode_of "$data")" = 700 ] || { fail no_runtime "data folder made $(mode_of "$data"), not 700"; stop "$pid"; return; }
  [ -e "$data/KZ_check.lock" ] || { fail no_runtime "the lock is not in the private data folder"; stop "$pid"; return; }
  stop "$pid"
  pass no_runtime "main window; data folder 700 holds the lock"
}

case_runtime_folder_umask() {
  local home; home=$(make_home umask002 none)
  mkdir -m 700 "$home/run"
  limits="umask 002" start umask002 HOME="$home" XDG_RUNTIME_DIR="$home/run"
  close_notice "$pid" || { fail umask002 "the terms-of-use notice did not show"; return; }
  main_window_of "$pid" >/dev/null || { fail umask002 "no main window"; return; }
  local data="$home/.local/share/Zelmo_DeckPlate"
  # The marker is written after the notice closes: wait for it a moment.
  for _ in $(seq 20); do [ -s "$data/kzcheck_type10.dat" ] && break; sleep 0.1; done
  [ "$(mode_of "$data")" = 700 ] || { fail umask002 "data folder made $(mode_of "$data"), not 700"; stop "$pid"; return; }
  stop "$pid"
  pass umask002 "main window; data folder made 700 under umask 002"
}

case_group_writable_data_folder() {
  local home; home=$(make_home group_writable marker)
  local data="$home/.local/share/Zelmo_DeckPlate"
  chmod 775 "$data"
  start group_writable HOME="$home"
  main_window_of "$pid" >/dev/null || { fail group_writable "no main window"; return; }
  [ "$(mode_of "$data")" = 700 ] || { fail group_writable "data folder left $(mode_of "$data"), not made 700"; stop "$pid"; return; }
  [ -f "$data/KZ_check.lock" ] || { fail group_writable "the lock is not in the data folder made private"; stop "$pid"; return; }
  stop "$pid"
  pass group_writable "main window; the data folder made 700 holds the lock"
}

# Symbolic links planted at the marker's and the lock's names in a group-writable data folder by
# somebody of the group: one points to a file of the user's, the other nowhere. Nothing is written
# through either and nothing is created; the links stay; the folder is made private; with no file of
# its own at the marker's name the program shows the notice, and it starts without the guard.
planted_links_case() {
  local name=$1 marker_link=$2 lock_link=$3
  local home; home=$(make_home "$name" none)
  local data="$home/.local/share/Zelmo_DeckPlate"
  mkdir -p "$data"
  chmod 775 "$data"
  printf 'export PATH=/usr/bin\n' >"$home/.profile"
  ln -s "$home/$marker_link" "$data/kzcheck_type10.dat"
  ln -s "$home/$lock_link" "$data/KZ_check.lock"
  start "$name" HOME="$home"
  local problems=""
  close_notice "$pid" || problems+="the terms-of-use notice did not show; "
  main_window_of "$pid" >/dev/null || { fail "$name" "${problems}no main window"; return; }
  [ "$(cat "$home/.profile")" = "export PATH=/usr/bin" ] || problems+="the linked file was written; "
  [ -e "$home/nowhere" ] && problems+="the dangling link's target was created; "
  { [ -L "$data/kzcheck_type10.dat" ] && [ -L "$data/KZ_check.lock" ]; } || problems+="a link was replaced; "
  [ "$(mode_of "$data")" = 700 ] || problems+="data folder left $(mode_of "$data"), not made 700; "
  grep -q "without the single-instance check" "$work/$name.out" || problems+="no word of the missing guard; "
  stop "$pid"
  if [ -n "$problems" ]; then fail "$name" "$problems"; else pass "$name" "links not followed, folder made 700"; fi
}

case_planted_marker_link() { planted_links_case marker_link .profile nowhere; }
case_planted_lock_link() { planted_links_case lock_link nowhere .profile; }

case_read_only_home() {
  local home; home=$(make_home read_only marker)
  chmod -R a-w "$home"
  start read_only HOME="$home"
  main_window_of "$pid" >/dev/null || { fail read_only "no main window"; return; }
  stop "$pid"
  pass read_only "main window"
}

case_no_home() {
  start no_home
  # No data folder can be had: the notice shows at every start.
  close_notice "$pid" || { fail no_home "the terms-of-use notice did not show"; return; }
  main_window_of "$pid" >/dev/null || { fail no_home "no main window"; return; }
  stop "$pid"
  pass no_home "main window after the notice"
}

# ----- second start ------------------------------------------------------------------------------------

case_second_start() {
  local home; home=$(make_home second marker)
  mkdir -m 700 "$home/run"
  start first HOME="$home" XDG_RUNTIME_DIR="$home/run"
  local first=$pid
  main_window_of "$first" >/dev/null || { fail first "no main window"; return; }
  start second HOME="$home" XDG_RUNTIME_DIR="$home/run"
  local second=$pid box
  box=$(window_of "$second" '^KZ check$' "$wait_s") || { fail second "no message box"; stop "$first"; return; }
  grep -q "既に起動しています。" "$work/second.out" || { fail second "not the expected message"; stop "$first"; stop "$second"; return; }
  answer_box "$box"
  local rc=0 deadline=$((SECONDS + 10))
  while kill -0 "$second" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  wait "$second" || rc=$?
  [ "$rc" = 1 ] || { fail second "exit code $rc, not 1"; stop "$first"; return; }
  kill -0 "$first" 2>/dev/null && main_window_of "$first" >/dev/null || { fail first "the first instance did not go on"; return; }
  stop "$first"
  pass second "\"既に起動しています。\", exit 1, the first instance goes on"
}

# ----- fonts -------------------------------------------------------------------------------------------

# With the fonts installed, in a locale: the main window shows without a message and the program says
# nothing on its output. (The font system names the IPA fonts in Japanese first under a Japanese
# locale; no locale needs to be installed for that.)
fonts_present_case() {
  local name=$1 locale=$2
  local home; home=$(make_home "$name" marker)
  mkdir -m 700 "$home/run"
  start "$name" HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG="$locale" LC_ALL="$locale"
  main_window_of "$pid" >/dev/null || { fail "$name" "no main window (a message box?)"; stop "$pid"; return; }
  if xdotool search --all --onlyvisible --pid "$pid" --name '^KZ check$' >/dev/null 2>&1; then
    fail "$name" "a message box shows beside the main window"; stop "$pid"; return
  fi
  [ -s "$work/$name.out" ] && { fail "$name" "the program wrote to its output"; stop "$pid"; return; }
  stop "$pid"
  pass "$name" "main window under $locale, no message"
}

case_fonts_c() { fonts_present_case fonts_c C.UTF-8; }
case_fonts_ja() { fonts_present_case fonts_ja ja_JP.UTF-8; }
case_fonts_ja_sjis() { fonts_present_case fonts_ja_sjis ja_JP.SJIS; }

# With fonts hidden from the font system (a configuration of its own that lists only `dirs`), in a
# locale: the message names what is missing and the package that brings it, then the main window shows.
fonts_case() {
  local name=$1 dirs=$2 expect=$3 absent=$4 locale=${5:-C.UTF-8}
  local home; home=$(make_home "$name" marker)
  mkdir -p "$work/$name-cache"
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>%s<cachedir>%s</cachedir></fontconfig>\n' \
    "$dirs" "$work/$name-cache" >"$work/$name.conf"
  start "$name" HOME="$home" FONTCONFIG_FILE="$work/$name.conf" LANG="$locale" LC_ALL="$locale"
  local box
  box=$(window_of "$pid" '^KZ check$' "$wait_s") || { fail "$name" "no message box"; stop "$pid"; return; }
  grep -q "Install: sudo apt install $expect" "$work/$name.out" || { fail "$name" "the message does not name $expect"; stop "$pid"; return; }
  if [ -n "$absent" ] && grep -q "$absent" "$work/$name.out"; then
    fail "$name" "the message names $absent, which is installed"; stop "$pid"; return
  fi
  dismiss_box "$pid" "$box" '^KZ check$' || { fail "$name" "the message box stays"; stop "$pid"; return; }
  main_window_of "$pid" >/dev/null || { fail "$name" "no main window after the message (shown: $(shown_titles "$pid"))"; stop "$pid"; return; }
  stop "$pid"
  pass "$name" "message names $expect, then the main window"
}

case_no_fonts() { fonts_case no_fonts "" "fonts-ipafont-gothic fonts-ipafont-mincho" ""; }
case_no_fonts_ja() { fonts_case no_fonts_ja "" "fonts-ipafont-gothic fonts-ipafont-mincho" "" ja_JP.UTF-8; }
case_gothic_only() {
  fonts_case gothic_only "<dir>/usr/share/fonts/opentype/ipafont-gothic</dir>" "fonts-ipafont-mincho" "IPAGothic"
}

# ----- file-size limit ---------------------------------------------------------------------------------

case_file_size_limit() {
  # The marker is empty, so the start writes its four bytes: past the limit of 0.
  local home; home=$(make_home limit empty-marker)
  limits="ulimit -f 0" start limit HOME="$home"
  main_window_of "$pid" >/dev/null || { fail limit "no main window (ended by the file-size limit?)"; return; }
  stop "$pid"
  pass limit "main window under a file-size limit of 0"
}

# ----- command-line names ------------------------------------------------------------------------------

sjis() { printf "$1"; }  # octal escapes of the Shift-JIS bytes

case_shift_jis_file_name() {
  local home; home=$(make_home sjis_name marker)
  # "床版.kd10" in Shift-JIS bytes (8F B0 94 C5), as copied from a Windows machine.
  local file; file="$home/$(sjis '\217\260\224\305').kd10"
  cp "$source_dir/tests/datafile/fixtures/default.kd10" "$file"
  start sjis_name HOME="$home" -- "$file"
  local id; id=$(main_window_of "$pid") || { fail sjis_name "no main window"; return; }
  local title; title=$(title_of "$id")
  # Loaded, and the caption shows the name as the Japanese it is.
  case "$title" in
    *"[$home/床版.kd10]"*) pass sjis_name "loaded: $title" ;;
    *) fail sjis_name "not loaded, or the name not shown in Japanese: $title" ;;
  esac
  stop "$pid"
}

case_shift_jis_argument() {
  local home; home=$(make_home sjis_arg marker)
  cp "$source_dir/tests/datafile/fixtures/default.kd10" "$home/床版.kd10"
  start sjis_arg HOME="$home" -- "$home/$(sjis '\217\260\224\305').kd10"
  local id; id=$(main_window_of "$pid") || { fail sjis_arg "no main window"; return; }
  local title; title=$(title_of "$id")
  case "$title" in
    *"[$home/床版.kd10]"*) pass sjis_arg "loaded: $title" ;;
    *) fail sjis_arg "not loaded: $title" ;;
  esac
  stop "$pid"
}

case "$group" in
  folders) cases="case_no_runtime_folder case_runtime_folder_umask case_group_writable_data_folder case_planted_marker_link case_planted_lock_link case_read_only_home case_no_home" ;;
  second) cases="case_second_start" ;;
  fonts) cases="case_fonts_c case_fonts_ja case_fonts_ja_sjis case_no_fonts case_no_fonts_ja case_gothic_only" ;;
  limit) cases="case_file_size_limit" ;;
  names) cases="case_shift_jis_file_name case_shift_jis_argument" ;;
  *) echo "unknown group: $group"; exit 2 ;;
esac

runners=()
for c in $cases; do
  "$c" &
  runners+=($!)
done
for r in "${runners[@]}"; do wait "$r"; done

if [ -s "$failures" ]; then
  # A program that could not reach the virtual display says nothing of the program: the group runs once
  # more on a new display, and fails for good when anything fails again.
  if [ -z "${KZ_START_RETRIED:-}" ] && grep -qs "could not connect to display" "$work"/*.out; then
    echo "the virtual display was lost: the group runs once more"
    cleanup; trap - EXIT
    KZ_START_RETRIED=1 exec bash "$0" "$program" "$group"
  fi
  exit 1
fi
exit 0
