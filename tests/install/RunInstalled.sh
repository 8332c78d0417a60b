#!/usr/bin/env bash
# The installed program as a user meets it. The build is installed into a prefix of its own,
# which is then made read-only; with HOME and the XDG folders in a temporary folder and no
# TERON_HOME, the installed sample writer makes a small sample, the installed simulated unit
# opens its line, and the installed program, started under a virtual screen with a window
# manager by the command its installed desktop entry gives for the sample (DesktopExec.sh), as a
# file manager starts it when a user opens the sample, opens the sample in place of the last
# project named in the user's settings file, downloads it to the unit (Communication, Download,
# confirmed; the unit must have received the download's bytes) and is ended from its File menu.
# At its end the settings file under the user's config folder names the sample, and nothing
# under the prefix was written. No key of the virtual screen is down before the program starts
# nor after it ended: a key whose release never came repeats by itself and answers the
# program's next question, so a run that passed with one held would have passed by chance.
#
# usage: RunInstalled.sh BUILD_DIR KEYS_DOWN (the built teron_keys_down)
set -euo pipefail
build=$(cd "$1" && pwd)
keys_down=$2
source "$(dirname "$0")/DesktopExec.sh"
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "RunInstalled.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "RunInstalled.sh: $*" >&2; exit 1; }
# Fails, naming them, when keys of the virtual screen are down.
no_key_down() {
  local held rc=0
  held=$("$keys_down") || rc=$?
  case $rc in
    0) ;;
    1) fail "keys held down on the virtual screen $1: $(echo $held)" ;;
    *) fail "the keys of the virtual screen could not be read $1" ;;
  esac
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1; shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The install lists what it put where in the build's install manifest, from which a user removes
# an install of this build: the list of the user's own install is put back.
prefix=$work/prefix
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$work/users_manifest"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
if [ -f "$work/users_manifest" ]; then cp "$work/users_manifest" "$manifest"; else rm -f "$manifest"; fi
chmod -R a-w "$prefix"
touch "$work/stamp"

export HOME=$work/home
export XDG_CONFIG_HOME= XDG_STATE_HOME= XDG_DATA_HOME= XDG_CACHE_HOME=
unset TERON_HOME TERON_TEST_RECORD QT_QPA_PLATFORM
mkdir -p "$HOME"

"$prefix/libexec/teron/teron_demoproject" --size small "$work/sample.md2" >/dev/null
cp "$work/sample.md2" "$work/last.md2"
"$prefix/libexec/teron/teron_simunit" >"$work/unit.out" 2>&1 &
unit=$!
pids+=("$unit")
wait_for 10 grep -q '^device: ' "$work/unit.out" || fail "the simulated unit named no device"
device=$(sed -n 's/^device: //p' "$work/unit.out")

mkdir -p "$HOME/.config/teron"
printf '[System]\nLanguage=1\n[File]\nDataBase=%s\n[Comm]\nDevice=%s\n' "$work/last.md2" "$device" \
  >"$HOME/.config/teron/Teron.ini"

# The screen takes a display number no other server holds and writes it to the file.
Xvfb -displayfd 3 -screen 0 1600x1200x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "the virtual screen did not start"
export DISPLAY=:$(head -n 1 "$work/display")
wait_for 10 xdotool getmouselocation || fail "the virtual screen does not answer"
openbox >/dev/null 2>&1 &
pids+=($!)
# xdotool tells the desktop only once a window manager that says it runs is there.
wait_for 10 xdotool get_desktop || fail "the window manager did not start"
no_key_down "before the program started"

# The program is started as a file manager starts it for the sample: by the installed desktop
# entry's Exec= line, its field codes replaced by the sample, found on a PATH that leads to the
# prefix's bin folder first. What that starts must be the installed program; the settings at the
# end tell that it was handed the sample.
entry=$prefix/share/applications/teron.desktop
desktop_exec "$entry" "$work/sample.md2" || fail "the desktop entry gives no command"
exec_line=$(desktop_key "$entry" Exec)
exec_program=$(PATH="$prefix/bin:$PATH" command -v "${exec_words[0]}") ||
  fail "the desktop entry's Exec=$exec_line names no program on a PATH that leads to $prefix/bin"
[ "$(readlink -f "$exec_program")" = "$(readlink -f "$prefix/bin/Teron")" ] ||
  fail "the desktop entry's Exec=$exec_line starts $exec_program, not the installed $prefix/bin/Teron"
PATH="$prefix/bin:$PATH" "${exec_words[@]}" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
wait_for 60 xdotool search --name '^Teron PC Setting$' || fail "the main window did not open"
# The keys go to the main window once it has the focus; on a busy machine the first ones may
# come before it takes them, so the menu is asked for again until the confirmation shows.
confirmed=
for ((try = 0; try < 5; try++)); do
  sleep 1
  xdotool search --name '^Teron PC Setting$' windowactivate --sync >/dev/null 2>&1 || true
  xdotool key --delay 100 alt+c d
  if wait_for 10 xdotool search --name '^Teron$'; then confirmed=1; break; fi
  xdotool key Escape Escape
done
[ -n "$confirmed" ] || fail "the download was not confirmed: no box"
sleep 0.5
xdotool key Return
wait_for 30 xdotool search --name '^Communication$' || fail "the download did not start"
# The download ends with its box over the communication window.
wait_for 120 bash -c '[ "$(xdotool search --name "^Teron$" | wc -l)" -ge 1 ]' || fail "the download did not end"
sleep 1
xdotool key Return
# The communication window closes with the box, or takes Escape; then the program is ended
# from its File menu.
no_comm_window() { ! xdotool search --name '^Communication$' >/dev/null 2>&1; }
if ! wait_for 5 no_comm_window; then
  xdotool key Escape
  wait_for 10 no_comm_window || fail "the communication window stayed open"
fi
ended() { ! kill -0 "$program" 2>/dev/null; }
for ((try = 0; try < 5; try++)); do
  sleep 1
  xdotool search --name '^Teron PC Setting$' windowactivate --sync >/dev/null 2>&1 || true
  xdotool key --delay 100 alt+f x
  wait_for 10 ended && break
done
kill -0 "$program" 2>/dev/null && { cat "$work/program.log" >&2; fail "the program did not end from its File menu"; }
wait "$program" || fail "the program ended with $?"
no_key_down "after the program ended"

kill -INT "$unit"
unit_ended() { ! kill -0 "$unit" 2>/dev/null; }
wait_for 10 unit_ended || { cat "$work/unit.out" >&2; fail "the simulated unit did not end within 10 s of SIGINT"; }
wait "$unit" || true
from_pc=$(sed -n 's/^bytes from the PC: \([0-9]*\),.*/\1/p' "$work/unit.out")
[ "${from_pc:-0}" -gt 500 ] || { cat "$work/unit.out" >&2; fail "the unit received ${from_pc:-no} bytes: no download"; }

settings=$HOME/.config/teron/Teron.ini
[ "$settings" -nt "$work/stamp" ] || fail "the settings file was not written at the end"
grep -q "^DataBase=$work/sample.md2\$" "$settings" ||
  { cat "$settings" >&2; fail "the settings do not name the sample: the desktop entry's Exec=$exec_line did not hand it over"; }
written=$(find "$prefix" -newer "$work/stamp" -print)
[ -z "$written" ] || fail "written under the prefix: $written"
for f in Teron.ini Teron.lock Teron.log TeronComm.log; do
  [ ! -e "$prefix/bin/$f" ] && [ ! -e "$prefix/share/teron/$f" ] || fail "$f lies under the prefix"
done
echo "installed program: the download sent $from_pc bytes; settings in $settings"
