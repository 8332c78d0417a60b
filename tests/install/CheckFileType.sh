#!/usr/bin/env bash
# The project files' type as a desktop sees it once the program is installed: the build is
# installed into a prefix of its own, whose type and desktop entry databases are built as the
# package's triggers build them under /usr (update-mime-database, update-desktop-database);
# with the prefix's share folder in XDG_DATA_DIRS, xdg-mime names the program's type for a
# sample the installed sample writer made, by its name and, under another name, by the mark in
# its SQLite header; a file named *.md2 is the type by its name; another SQLite file is not;
# and the type opens with the installed desktop entry.
#
# usage: CheckFileType.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in xdg-mime mimetype update-mime-database update-desktop-database sqlite3; do
  command -v "$tool" >/dev/null || { echo "CheckFileType.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "CheckFileType.sh: $*" >&2; exit 1; }

# The install lists what it put where in the build's install manifest, from which a user removes
# an install of this build: the list of the user's own install is put back.
prefix=$work/prefix
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$work/users_manifest"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
if [ -f "$work/users_manifest" ]; then cp "$work/users_manifest" "$manifest"; else rm -f "$manifest"; fi
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused $prefix/share/mime"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database refused $prefix/share/applications"

export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_DIRS=$prefix/share:/usr/share
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
mkdir -p "$HOME"

"$prefix/libexec/teron/teron_demoproject" --size small "$work/sample.md2" >/dev/null
cp "$work/sample.md2" "$work/sample-renamed"
printf 'a note\n' >"$work/note.md2"
sqlite3 "$work/other.sqlite" 'CREATE TABLE t(a)'

type=application/x-teron-project
expect_type() {
  local got
  got=$(xdg-mime query filetype "$1")
  [ "$got" = "$2" ] || fail "xdg-mime query filetype $(basename "$1") gives $got, not $2"
}
expect_type "$work/sample.md2" "$type"
expect_type "$work/sample-renamed" "$type"
expect_type "$work/note.md2" "$type"
expect_type "$work/other.sqlite" application/vnd.sqlite3
default=$(xdg-mime query default "$type")
[ "$default" = teron.desktop ] || fail "xdg-mime query default $type gives '$default', not teron.desktop"
echo "project files: $type, opened by $default"
