#!/usr/bin/env bash
# The project files' type as a desktop sees it once the program is installed, against what the
# program does with the same files. The build is installed into a prefix of its own, whose type
# and desktop entry databases are built as the package's triggers build them under /usr
# (update-mime-database, update-desktop-database); with the prefix's share folder in
# XDG_DATA_DIRS, each file of the table below is looked up as xdg-mime looks it up without a
# known desktop (mimetype, of File::MimeInfo) and as GIO looks it up (what xdg-mime asks in a
# GNOME session, and what GNOME's and Xfce's file managers show), and opened by the installed
# program, started by the command its installed desktop entry gives for the file
# (DesktopExec.sh), as a file manager starts it.
#
# One rule ties the two: the type claims a file by its name alone, *.md2 in lower case, the
# only name the program opens a project by; so whatever a file manager shows as a project, the
# program opens, or refuses for what the file holds, never for its name. A project under another
# name is an SQLite file to the desktop and refused by its name by the program. (The look-up
# without a desktop reads the type's names without their letter case, so to it SITE1.MD2 is a
# project too; the file managers tell the case apart.)
#
# Then the install is removed as the README says, and the desktop no longer knows the type or
# the program.
#
# The desktop of the test is its own: its XDG folders hold the install's share folder and a
# system folder of the test's, whose type database is built from shared-mime-info's base types
# alone, and no menu entries or default programs. None of the machine's own type database, menu
# entries or defaults is read, so that a package of the program installed on the machine (whose
# type and entry under /usr would answer for the install under test, and stay after its removal)
# changes no answer.
#
# usage: CheckFileType.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
readme=$here/../../README.md
for tool in xdg-mime mimetype gio update-mime-database update-desktop-database sqlite3; do
  command -v "$tool" >/dev/null || { echo "CheckFileType.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
source "$here/DesktopExec.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "CheckFileType.sh: $*" >&2; exit 1; }

# The install lists what it put where in the build's install manifest, from which a user removes
# an install of this build: this install's list is kept for its removal below, and the list of
# the user's own install is put back.
prefix=$work/prefix
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$work/users_manifest"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
cp "$manifest" "$work/manifest"
if [ -f "$work/users_manifest" ]; then cp "$work/users_manifest" "$manifest"; else rm -f "$manifest"; fi

export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
system=$work/system
export XDG_DATA_DIRS=$prefix/share:$system/share XDG_CONFIG_DIRS=$system/etc/xdg
base_types=/usr/share/mime/packages/freedesktop.org.xml
[ -f "$base_types" ] || fail "$base_types is missing (shared-mime-info, which scripts/setup.sh installs)"
mkdir -p "$system/share/mime/packages" "$system/share/applications" "$system/etc/xdg"
cp "$base_types" "$system/share/mime/packages/"
update-mime-database "$system/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the base types"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION TERON_HOME
mkdir -p "$HOME"
entry=$prefix/share/applications/teron.desktop
type=application/x-teron-project
sqlite=application/vnd.sqlite3 access=application/vnd.ms-access

# name, its type without a desktop and to GIO, and what the program does with it:
# opens it (as the file named after "opens"), refuses it by its name, or refuses it for what it
# holds (naming it).
table="
site1.md2  $type  $type  opens site1.md2
site1      $sqlite $sqlite by-name
site1.db   $sqlite $sqlite by-name
SITE1.MD2  $type  $sqlite by-name
notes.txt  text/plain text/plain by-name
older.mdb  $access $access opens older.md2
x.md2      inode/directory inode/directory refused
empty.md2  $type  text/plain refused
note.md2   $type  $type  refused
"
names=() generic=() gnome=() program=()
while read -r name a b c; do
  [ -n "$name" ] || continue
  names+=("$name") generic+=("$a") gnome+=("$b") program+=("$c")
done <<<"$table"

# The files: a project under several names, an older project, a folder, an empty file and a
# note under the project's name.
files=$work/files
mkdir "$files"
"$prefix/libexec/teron/teron_demoproject" --size small "$files/site1.md2" >/dev/null
for name in site1 site1.db SITE1.MD2 notes.txt older.mdb; do cp "$files/site1.md2" "$files/$name"; done
mkdir "$files/x.md2"
: >"$files/empty.md2"
printf 'a note\n' >"$files/note.md2"
# A project as an older version wrote it: without the program's mark, the record of its layout
# and the later columns.
make_older() {
  local sql="PRAGMA application_id=0; DROP TABLE teron_layout; ALTER TABLE rmsw_tbl DROP COLUMN TimeoutPass;
    ALTER TABLE cin_tbl DROP COLUMN CinFaultCheck;" n
  for n in $(seq 16); do sql+=" ALTER TABLE svfact_tbl DROP COLUMN ExtFaultCin$n; ALTER TABLE svfact_tbl DROP COLUMN CinFault$n;"; done
  sqlite3 "$1" "BEGIN; $sql COMMIT;"
}

# Each file is opened at once, each program run in its own home (one copy runs per user), the
# older project once it is made; meanwhile the type and desktop entry databases are built; then
# each look-up takes every file in one run: xdg-mime asks
# `mimetype --brief --dereference FILE` without a desktop and `gio info FILE` in a GNOME session,
# one file a run. xdg-mime itself is asked once, for the project.
run_program() {
  local home=$1 file=$2
  printf '[System]\nLanguage=1\n[File]\nDataBase=\n[Comm]\nDevice=%s\n' "$home/no-port" >"$home/.config/teron/Teron.ini"
  [[ $file != *.mdb ]] || make_older "$file" || return 1
  desktop_exec "$entry" "$file" || return 1
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_STATE_HOME=$home/.local/state \
    QT_QPA_PLATFORM=offscreen TERON_TEST_RECORD=$home/messages.txt PATH="$prefix/bin:$PATH" \
    timeout 60 "${exec_words[@]}" >"$home/program.log" 2>&1
}
answers=$work/answers
for i in "${!names[@]}"; do echo "$answers/$i/home/.config/teron"; done | xargs mkdir -p
for i in "${!names[@]}"; do
  run_program "$answers/$i/home" "$files/${names[i]}" >"$answers/$i/run" 2>&1 &
  pids+=($!)
done
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused $prefix/share/mime"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database refused $prefix/share/applications"
xdg-mime query filetype "$files/site1.md2" >"$work/xdg-mime.out" 2>&1 &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid" || true; done
pids=()
mapfile -t generic_types < <(mimetype --brief --dereference "${names[@]/#/$files/}")
mapfile -t gio_types < <(gio info -a standard::content-type "${names[@]/#/$files/}" | sed -n 's/^  standard::content-type: //p')

faults=()
for i in "${!names[@]}"; do
  name=${names[i]} out=$answers/$i
  got=${generic_types[i]-}
  [ "$got" = "${generic[i]}" ] || faults+=("without a desktop, xdg-mime gives $name the type $got, not ${generic[i]}")
  got=${gio_types[i]-}
  [ "$got" = "${gnome[i]}" ] || faults+=("GIO gives $name the type $got, not ${gnome[i]}")
  messages=
  [ ! -f "$out/home/messages.txt" ] || messages=$(<"$out/home/messages.txt")
  database=
  while IFS= read -r line; do [[ $line != DataBase=* ]] || database=${line#DataBase=}; done <"$out/home/.config/teron/Teron.ini"
  if [ -n "$database" ]; then
    did="opens ${database#"$files/"}"
  elif [[ $messages == *"(*.md2, or an older *.mdb)"* ]]; then
    did=by-name
  elif [[ $messages == *"$files/$name"* ]]; then
    did=refused
  else
    did="nothing (its boxes: ${messages:-none}; $(<"$out/run"))"
  fi
  [ "$did" = "${program[i]}" ] || faults+=("the program started by its desktop entry for $name: $did, not ${program[i]}")
done
got=$(<"$work/xdg-mime.out")
[ "$got" = "$type" ] || faults+=("xdg-mime query filetype site1.md2 gives $got, not $type")
[ "${#faults[@]}" -eq 0 ] ||
  { printf '%s\n' "${faults[@]}" >&2; fail "${#faults[@]} answers differ (the desktop entry's Exec=$(desktop_key "$entry" Exec))"; }
default=$(xdg-mime query default "$type")
[ "$default" = teron.desktop ] || fail "xdg-mime query default $type gives '$default', not teron.desktop"
echo "project files: $type by the name *.md2, opened by $default"

# The README's removal of a `cmake --install`, run on this install: its commands with this
# install's list and prefix, without sudo.
removal=$(awk '/^```/ { if (open && block ~ /install_manifest/) { printf "%s", block; exit }
  open = !open; block = ""; next } open { block = block $0 "\n" }' "$readme")
[ -n "$removal" ] || fail "the README shows no removal by build/install_manifest.txt"
removal=${removal//sudo /}
removal=${removal//build\/install_manifest.txt/$work/manifest}
removal=${removal//\/usr\/local/$prefix}
bash -euo pipefail -c "$removal" >"$work/removal.log" 2>&1 || { cat "$work/removal.log" >&2; fail "the README's removal failed"; }
[ ! -e "$prefix/bin/Teron" ] || fail "the README's removal left $prefix/bin/Teron"
got=$(mimetype --brief --dereference "$files/site1.md2")
[ "$got" = "$sqlite" ] || fail "after the README's removal, xdg-mime without a desktop gives site1.md2 the type $got, not $sqlite"
got=$(gio info -a standard::content-type "$files/site1.md2" | sed -n 's/^  standard::content-type: //p')
[ "$got" = "$sqlite" ] || fail "after the README's removal, GIO gives site1.md2 the type $got, not $sqlite"
default=$(xdg-mime query default "$type")
[ -z "$default" ] || fail "after the README's removal, xdg-mime query default $type still gives $default"
echo "removed as the README says: the type and its program are gone"
