#!/usr/bin/env bash
# A newer package installs over an older one. The build is packed (cpack -G DEB) for two commits
# of the source's history: the source's HEAD, and a commit made on top of it in a clone of that
# history (a shared clone in a temporary folder: the source's repository is not changed). git
# reads the clone's history where GIT_DIR names it, as it reads any repository's.
#
# Each package carries one version, the source's as cmake/TeronVersion.cmake reads it: MAJOR.MINOR
# and the number of commits up to its commit, with the Debian revision in the control file and
# the first entry of the change log, without it in the manual page and in what the packed program
# prints for --version (the master text database's Version table, which its windows show). The
# control file and the change log are such as dpkg and lintian want them: the required fields,
# share/doc/teron/copyright and changelog.Debian.gz, a change log dpkg-parsechangelog reads, files
# owned by root and written by root alone. The second package's version is higher, and dpkg
# installs it over the first in a root folder of the test's own (dpkg --root), which holds the
# second one's files then. The machine's own packages are not touched.
#
# cpack packs what the build made: for each commit the build writes its version files again
# (data only: the master text database, the manual page, the change log), as a build after a
# commit does, and at the end once more for the source's HEAD; so the test runs alone
# (RUN_SERIAL).
#
# usage: UpgradePackage.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
for tool in cpack dpkg dpkg-deb dpkg-query dpkg-parsechangelog git; do
  command -v "$tool" >/dev/null || { echo "UpgradePackage.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
# dpkg gives the files their owner, root: another user installs under fakeroot.
as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v fakeroot >/dev/null || { echo "UpgradePackage.sh: dpkg --root needs root or fakeroot: not run"; exit 77; }
  as_root=(fakeroot)
fi
if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
  echo "UpgradePackage.sh: $source has no git history, whose commits give the versions: not run"
  exit 77
fi

# What the build makes from the version.
version_targets="teron_masterdb teron_manpage teron_changelog"
work=$(mktemp -d)
manifest=$build/install_manifest.txt
cleanup() {
  # The build's version files of the source's own HEAD, and the list of the user's own install.
  cmake --build "$build" --target $version_targets >/dev/null 2>&1 || true
  if [ -f "$work/users_manifest" ]; then cp "$work/users_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
[ -f "$manifest" ] && cp "$manifest" "$work/users_manifest"
trap cleanup EXIT
fail() { echo "UpgradePackage.sh: $*" >&2; exit 1; }

# The history in a clone of its own, and a commit on top of the source's HEAD with its files.
clone=$work/history
git clone -q --shared --no-checkout "$source" "$clone"
first=$(git -C "$source" rev-parse HEAD)
second=$(git -C "$clone" -c user.name=Test -c user.email=test@teron.example \
  commit-tree -p "$first" -m "A change a user can get" "$first^{tree}")

# Packs the build with the history at commit and checks the package; sets deb and version.
pack() {
  local name=$1 commit=$2 out=$work/$1 count expected control x
  git -C "$clone" update-ref --no-deref HEAD "$commit"
  mkdir "$out"
  GIT_DIR=$clone/.git cmake --build "$build" --target $version_targets >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; fail "the build failed for the $name commit"; }
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >>"$out.log" 2>&1 ||
    { cat "$out.log" >&2; fail "cpack failed for the $name commit"; }
  deb=$(find "$out" -maxdepth 1 -name 'teron_*.deb')
  [ "$(wc -l <<<"$deb")" = 1 ] && [ -n "$deb" ] || fail "cpack wrote no single package for the $name commit: $deb"
  count=$(git -C "$clone" rev-list --count "$commit")
  expected=$(sed -n 's/^project(Teron VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt").$count
  version=$(dpkg-deb -f "$deb" Version)
  [ "$version" = "$expected-1" ] || fail "the $name package is version $version, not $expected-1 ($count commits)"
  [ "$(basename "$deb")" = "teron_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "the $name package is named $(basename "$deb")"
  for field in Package Version Architecture Maintainer Description Depends Section; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the $name package's control file has no $field"
  done

  x=$out/files
  dpkg-deb -x "$deb" "$x"
  local log=$x/usr/share/doc/teron/changelog.Debian.gz
  [ -f "$x/usr/share/doc/teron/copyright" ] && [ -f "$log" ] ||
    fail "the $name package lacks share/doc/teron/copyright or changelog.Debian.gz"
  zcat "$log" >"$out/changelog" || fail "the $name package's change log is no gzip file"
  dpkg-parsechangelog -l "$out/changelog" --all -S Version >/dev/null 2>"$out/parse" &&
    [ ! -s "$out/parse" ] || fail "dpkg-parsechangelog finds faults in the $name change log: $(head -n 4 "$out/parse")"
  [ "$(dpkg-parsechangelog -l "$out/changelog" -S Version)" = "$version" ] ||
    fail "the $name package's change log begins with $(head -n 1 "$out/changelog"), not $version"
  [ "$(dpkg-parsechangelog -l "$out/changelog" -S Source)" = teron ] || fail "the $name change log is not teron's"
  zcat "$x/usr/share/man/man1/Teron.1.gz" | head -n 1 | grep -qF "\"Teron $expected\"" ||
    fail "the $name package's manual page names another version: $(zcat "$x/usr/share/man/man1/Teron.1.gz" | head -n 1)"
  local said
  said=$(env -u TERON_HOME HOME="$work" "$x/usr/bin/Teron" --version 2>&1) ||
    fail "the $name package's Teron --version failed: $said"
  [ "$said" = "Teron $expected" ] || fail "the $name package's Teron --version says '$said', not 'Teron $expected'"

  # Files and folders owned by root, none writable by others than root.
  local odd
  odd=$(dpkg-deb -c "$deb" | grep -v '^[-d]r[-w][-x]r-[-x]r-[-x] root/root ' || true)
  [ -z "$odd" ] || fail "the $name package holds files not owned by root or writable by others: $odd"
}

pack first "$first"
old=$version old_deb=$deb
pack second "$second"
new=$version new_deb=$deb
dpkg --compare-versions "$new" gt "$old" || fail "dpkg does not take $new for newer than $old"
grep -q "^teron ($old)" "$work/second/changelog" || fail "the second change log has no entry of $old"

# A root of the test's own: an empty package database, no maintainer scripts' programs.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
install_into_root() {
  "${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless --force-not-root \
    --log=/dev/null -i "$1" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i $(basename "$1") failed"; }
}
installed() { dpkg-query --root="$root" -W -f='${Version} ${db:Status-Abbrev}' teron; }
install_into_root "$old_deb"
[ "$(installed)" = "$old ii " ] || fail "after the first package, dpkg has teron $(installed)"
install_into_root "$new_deb"
grep -qF "Unpacking teron ($new) over ($old)" "$work/dpkg.log" ||
  { cat "$work/dpkg.log" >&2; fail "dpkg did not unpack $new over $old"; }
[ "$(installed)" = "$new ii " ] || fail "after the second package, dpkg has teron $(installed)"
cmp -s "$root/usr/share/doc/teron/changelog.Debian.gz" "$work/second/files/usr/share/doc/teron/changelog.Debian.gz" ||
  fail "the root holds another change log than the second package's"
echo "teron $new installs over teron $old"
