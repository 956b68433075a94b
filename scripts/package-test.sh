#!/usr/bin/env bash
# Builds the Debian package from the release build (build/release), checks it with lintian
# and its metadata, installs it with apt, runs the installed programs headless (natalchart on
# the 1980 chart, checked against its report and screens), checks the menu entries, icons,
# manual pages and documents, and removes the package again. The package is left as
# build/release/astrograma_<version>_<arch>.deb.
#   scripts/package-test.sh
# Only apt-get runs as root (through sudo when not root already).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

programs=(natalchart chartanim planetarium biorhythm)
console_programs=(natalchart chartanim biorhythm)
icon_sizes=(16 32 48 64 128)
build="$root/build/release"
doc=/usr/share/doc/astrograma
metainfo=/usr/share/metainfo/org.example.astrograma.metainfo.xml

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 ||
    { echo "package-test: needs root or sudo to install the package with apt-get" >&2; exit 1; }
  as_root=(sudo)
fi
# Other jobs may be using apt at the same moment: wait for the lock instead of failing.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=600 -y -qq)

fail() {
  echo "package-test: FAIL: $*" >&2
  exit 1
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Everything this run writes goes here, so runs side by side do not meet; apt reads the
# package from it as its own unprivileged user.
tmp="$(mktemp -d "${TMPDIR:-/tmp}/astrograma-package.XXXXXX")"
chmod 755 "$tmp"
# A failed removal is reported, not fatal: the temporary folder goes all the same.
cleanup() {
  if installed astrograma; then
    echo "== removing astrograma"
    "${apt_get[@]}" remove astrograma >/dev/null ||
      echo "package-test: could not remove astrograma; remove it by hand" >&2
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# --- the release build and the package
echo "== building the release build in $build"
scripts/setup.sh release
(cd "$build" && cpack -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/cpack/astrograma_*.deb)
[ -f "${debs[0]}" ] || fail "cpack wrote no astrograma_*.deb"
deb="${debs[0]}"
cp "$deb" "$build/"
echo "== $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)" || fail "dpkg-deb cannot read the Depends field"
echo "Depends: $depends"
depend_names="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')"
for dep in libc6 libstdc++6 libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libcairo2 \
  libdate-tz3 fonts-liberation tzdata; do
  grep -qxF "$dep" <<<"$depend_names" || fail "Depends lacks $dep"
done

# --- lintian: errors and warnings fail; info tags (hardening flags, .comment sections of
# binaries that CPack strips with plain strip) are shown but accepted.
echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

# --- documents and metadata, read from the package itself (a system may leave out
# /usr/share/man and /usr/share/doc on install)
echo "== manual pages, copyright, changelog, metainfo"
unpacked="$tmp/unpacked"
dpkg-deb -x "$deb" "$unpacked"
for p in "${programs[@]}"; do
  page="$unpacked/usr/share/man/man1/$p.1.gz"
  [ -f "$page" ] || fail "the package lacks the manual page $p.1.gz"
  warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)" ||
    fail "man cannot show $p.1: $warnings"
  [ -z "$warnings" ] || fail "$p.1: $warnings"
  lexgrog "$page" | grep -qF "\"$p - " || fail "$p.1 has no NAME line for whatis"
done
copyright="$unpacked$doc/copyright"
[ -f "$copyright" ] || fail "the package lacks $doc/copyright"
head -1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "copyright is not in the machine-readable format"
grep -qx "License: GPL-3.0+" "$copyright" || fail "copyright does not name GPL-3.0+"
grep -qx "Files: data/atlas.tsv" "$copyright" || fail "copyright has no stanza for the atlas"
grep -qx "License: CC-BY-4.0" "$copyright" || fail "copyright does not name the atlas's CC-BY-4.0"
changelog="$unpacked$doc/changelog.gz"
[ -f "$changelog" ] || fail "the package lacks $doc/changelog.gz"
changelog_version="$(zcat "$changelog" | dpkg-parsechangelog -l- -S Version)" ||
  fail "cannot read the version from changelog.gz"
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "changelog version $changelog_version is not the package version"
[ -f "$unpacked$metainfo" ] || fail "the package lacks $metainfo"
appstreamcli validate-tree --no-net --pedantic "$unpacked" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log" >&2; fail "the AppStream metadata does not validate"; }
for d in chart-json.md chart-1980.json; do
  [ -f "$unpacked$doc/$d" ] || fail "the package lacks $doc/$d, which natalchart.1 names"
done
echo "four manual pages, copyright, changelog, metainfo, the chart format: ok"

# --- install; the trap removes it again whatever happens next
echo "== installing with apt"
if ! "${apt_get[@]}" install "$deb" >"$tmp/apt.log" 2>&1; then
  # A fresh machine may have no package lists yet for the dependencies.
  "${apt_get[@]}" update
  "${apt_get[@]}" install "$deb" >"$tmp/apt.log" 2>&1 || {
    cat "$tmp/apt.log" >&2
    fail "apt-get install $deb"
  }
fi
installed astrograma || fail "astrograma is not installed after apt-get install"

for p in "${programs[@]}"; do
  [ -x "/usr/bin/$p" ] || fail "/usr/bin/$p missing"
done

# --- the installed natalchart on the 1980 chart, headless
echo "== /usr/bin/natalchart on the 1980 chart"
shots="$tmp/natalchart"
mkdir -p "$shots"
status=0
printf '1\n1\n1980\n12.00\n0\n-26.06\n44.26\n' |
  WINGRAPH_DRIVER=headless WINGRAPH_KEYS=32,32,32,32 WINGRAPH_SNAPSHOTS="$shots" \
    timeout 60 /usr/bin/natalchart >"$tmp/report.txt" || status=$?
[ "$status" -eq 0 ] || fail "natalchart exited with $status"
grep -qF "TIMPUL SIDERAL:18.25190" "$tmp/report.txt" ||
  fail "report lacks the sidereal time 18.25190"
for n in 001 002 003 004; do
  file -b "$shots/screen-$n.png" | grep -q "^PNG image data, 640 x 480" ||
    fail "snapshot screen-$n.png missing or not a 640 x 480 PNG"
done
[ ! -e "$shots/screen-005.png" ] || fail "more than four snapshots"
echo "report and four screens: ok"

# --- the installed atlas and zone database: a place looked up, its zone read
echo "== /usr/bin/natalchart --place and --find-place"
[ -f /usr/share/astrograma/atlas.tsv ] || fail "the package lacks /usr/share/astrograma/atlas.tsv"
status=0
printf '15\n7\n1985\n15.00\n' |
  WINGRAPH_DRIVER=headless WINGRAPH_KEYS=32,32,32,32 timeout 60 /usr/bin/natalchart \
    --place=Bucuresti >"$tmp/place.txt" || status=$?
[ "$status" -eq 0 ] || fail "natalchart --place=Bucuresti exited with $status"
grep -qF "Fus orar: Europe/Bucharest, EEST, UTC+03:00" "$tmp/place.txt" ||
  fail "natalchart --place=Bucuresti did not take Bucharest's summer time"
timeout 60 /usr/bin/chartanim --find-place="Paris, FR" | grep -qF "Europe/Paris" ||
  fail "chartanim --find-place finds no Paris"
/usr/bin/natalchart --version | grep -qF "GeoNames" || fail "--version does not credit GeoNames"
echo "place, zone and listing: ok"

# --- every kind --save writes, through the installed libraries and fonts
echo "== /usr/bin/natalchart --save --format=png,svg,pdf,json"
saved="$tmp/saved"
status=0
printf '1\n1\n1980\n12.00\n0\n-26.06\n44.26\n' |
  WINGRAPH_DRIVER=headless WINGRAPH_KEYS=32,32,32,32 \
    timeout 60 /usr/bin/natalchart --save="$saved" --format=png,svg,pdf,json >/dev/null ||
  status=$?
[ "$status" -eq 0 ] || fail "natalchart --format exited with $status"
for f in 1-names 2-symbols 3-distances 4-angles; do
  file -b "$saved/natalchart-$f.png" | grep -q "^PNG image data, 640 x 480" ||
    fail "natalchart-$f.png missing or not a 640 x 480 PNG"
  file -b "$saved/natalchart-$f.svg" | grep -q "^SVG Scalable Vector Graphics image" ||
    fail "natalchart-$f.svg missing or not an SVG"
done
file -b "$saved/natalchart.pdf" | grep -q "^PDF document" || fail "natalchart.pdf missing or not a PDF"
cmp -s "$saved/natalchart.json" "$unpacked$doc/chart-1980.json" ||
  fail "natalchart.json is not the documented example"
echo "PNG, SVG, PDF and JSON: ok"

# --- the other three start and end cleanly from their installed place
smoke() {  # smoke PROGRAM KEYS INPUT
  local name="$1" keys="$2" input="$3" rc=0
  mkdir -p "$tmp/$name"
  printf '%b' "$input" | WINGRAPH_DRIVER=headless WINGRAPH_KEYS="$keys" \
    WINGRAPH_SNAPSHOTS="$tmp/$name" timeout 60 "/usr/bin/$name" >/dev/null || rc=$?
  [ "$rc" -eq 0 ] || fail "$name exited with $rc"
  [ -e "$tmp/$name/screen-001.png" ] || fail "$name showed no screen"
}
smoke chartanim "32,27" '1\n1\n1980\n12.00\n60\n-26.06\n44.26\n'
smoke planetarium "27" ''
smoke biorhythm "27" 'Ana\n1980\n3\n15\n2024\n1\n1\n'
echo "chartanim, planetarium, biorhythm: ok"

# --- menu entries
echo "== desktop entries"
for p in "${programs[@]}"; do
  entry="/usr/share/applications/$p.desktop"
  [ -f "$entry" ] || fail "$entry missing"
  out="$(desktop-file-validate "$entry" 2>&1)" || fail "$entry does not validate: $out"
  [ -z "$out" ] || fail "$entry: $out"
  grep -qx "Exec=$p" "$entry" || fail "$entry does not start $p"
  grep -qx "Icon=$p" "$entry" || fail "$entry does not name the icon $p"
  grep -q "^Name\[ro\]=" "$entry" || fail "$entry has no Romanian name"
  grep -q "^Comment\[ro\]=" "$entry" || fail "$entry has no Romanian comment"
  terminal=false
  for c in "${console_programs[@]}"; do [ "$c" = "$p" ] && terminal=true; done
  grep -qx "Terminal=$terminal" "$entry" || fail "$entry should have Terminal=$terminal"
done
echo "four entries validate: ok"

# --- icons
echo "== icons"
for p in "${programs[@]}"; do
  for s in "${icon_sizes[@]}"; do
    icon="/usr/share/icons/hicolor/${s}x${s}/apps/$p.png"
    file -b "$icon" 2>/dev/null | grep -q "^PNG image data, $s x $s, 8-bit/color RGBA" ||
      fail "$icon missing or not a $s x $s RGBA PNG"
  done
done
echo "${#programs[@]} programs x ${#icon_sizes[@]} sizes: ok"

# --- remove again
echo "== removing astrograma"
"${apt_get[@]}" remove astrograma >/dev/null
! installed astrograma || fail "astrograma still installed after apt-get remove"
for p in "${programs[@]}"; do
  [ ! -e "/usr/bin/$p" ] || fail "/usr/bin/$p left behind"
done
[ ! -e /usr/share/applications/natalchart.desktop ] || fail "desktop entries left behind"
[ ! -e "$metainfo" ] || fail "$metainfo left behind"
echo "package-test: OK"
