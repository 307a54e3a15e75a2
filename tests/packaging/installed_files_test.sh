#!/usr/bin/env bash
# installed_files_test.sh BUILD_DIR VERSION
#
# Installs the build into a scratch root under /usr, as the Debian package
# does, and checks what a desktop reads from it: the desktop entry, the
# AppStream metadata, the icons and the manual pages, with the validators
# software centres and lintian use, and that the metadata, the changelog and
# the project agree on the version. Exits 77 (skipped) when a validator is
# missing and nothing else failed.
set -uo pipefail

build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

failures=0
missing=()
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
have() {
  command -v "$1" >/dev/null 2>&1 || { missing+=("$1"); return 1; }
}

if ! out=$(DESTDIR=$root cmake --install "$build" --prefix /usr 2>&1); then
  echo "$out"
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$root/usr

desktop=$usr/share/applications/zemrik.desktop
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ -f "$desktop" ] || fail "no desktop entry at ${desktop#"$root"}"
[ "$(printf '%s\n' "$metainfo" | grep -c .)" -eq 1 ] || fail "expected one metainfo file, found: ${metainfo:-none}"
for help in zemrik.hlp zemrik_sr.hlp zemrik_sr@latin.hlp zemrik_en.hlp; do
  [ -f "$usr/share/zemrik/$help" ] || fail "no help file $help under /usr/share/zemrik"
done
# The compiled translations, the design's own file (Qt's texts) among them.
for qm in zemrik.qm zemrik_sr.qm zemrik_sr@latin.qm zemrik_en.qm; do
  [ -s "$usr/share/zemrik/translations/$qm" ] || fail "no translation $qm under /usr/share/zemrik/translations"
done
for doc in copyright changelog.gz; do
  [ -f "$usr/share/doc/zemrik/$doc" ] || fail "no /usr/share/doc/zemrik/$doc"
done

# The desktop entry names a program and an icon that are installed.
if [ -f "$desktop" ]; then
  if have desktop-file-validate; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
  fi
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$usr/bin/$exec_name" ] || [ -x "$usr/games/$exec_name" ] ||
    fail "Exec=$exec_name is not installed in /usr/bin or /usr/games"
  # Named and described in each of the game's languages.
  for key in 'Name[sr]' 'Name[sr@latin]' 'GenericName[sr]' 'GenericName[sr@latin]' 'Comment[sr]' 'Comment[sr@latin]'; do
    awk -F= -v key="$key" '$1 == key { found = 1 } END { exit !found }' "$desktop" ||
      fail "the desktop entry has no $key"
  done
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"
fi

# Every fixed-size icon is as large as the folder it lies in says; the PNG
# header holds the width and height as big-endian numbers at bytes 16 to 23.
pngs=0
for png in "$usr"/share/icons/hicolor/*x*/apps/*.png; do
  [ -f "$png" ] || continue
  pngs=$((pngs + 1))
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  size="$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
  [ "$size" = "$folder" ] || fail "${png#"$root"} is $size"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "${png#"$root"} is not a PNG"
done
[ "$pngs" -ge 4 ] || fail "only $pngs fixed-size icons installed"

# What appstreamcli 1.0 reports that the metadata cannot mend while it stays
# valid under appstream 0.16 (Debian 12), accepted when nothing else is
# reported:
#  - url-homepage-missing: 1.0 fails on a missing homepage, which 0.16 did
#    not ask for; the game has no web page, and an address that leads
#    nowhere would be worse than none;
#  - developer-name-tag-deprecated, developer-info-missing: 1.0 wants
#    <developer id=...><name>, which 0.16 does not know (unknown-tag), in
#    place of <developer_name>.
# True when OUTPUT lists issues and all of them are among these.
appstream_ok() {
  local issues
  issues=$(printf '%s\n' "$1" | grep -E '^[[:space:]]*[EWIP]: ' || true)
  [ -n "$issues" ] || return 1
  ! printf '%s\n' "$issues" | grep -Evq ': (url-homepage-missing|developer-name-tag-deprecated|developer-info-missing)$'
}

# The AppStream metadata is valid on its own and together with the entry
# and icons it points to, and its newest release is this version.
if [ -n "$metainfo" ] && [ -f "$metainfo" ]; then
  if have appstreamcli; then
    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) || appstream_ok "$out" || fail "appstreamcli validate: $out"
    out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || appstream_ok "$out" || fail "appstreamcli validate-tree: $out"
  fi
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$usr/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
  for lang in sr sr@latin; do
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no summary in $lang"
  done
  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
  [ "$release" = "$version" ] || fail "newest release in the metainfo is '$release', the project is $version"
fi

changelog=$(gzip -dc "$usr/share/doc/zemrik/changelog.gz" 2>/dev/null | head -n 1)
[[ "$changelog" == "zemrik ($version) "* ]] || fail "changelog starts '$changelog', the project is $version"

# Manual pages: groff reports no problem, and the NAME section gives the
# one-line summary that whatis and apropos show.
for page in "$usr/share/man/man6/zemrik.6.gz" "$usr/share/man/sr@latin/man6/zemrik.6.gz" \
            "$usr/share/man/sr/man6/zemrik.6.gz"; do
  if [ ! -f "$page" ]; then
    fail "no manual page ${page#"$root"}"
    continue
  fi
  if have man; then
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || fail "man --warnings ${page#"$root"}: $out"
  fi
  if have lexgrog; then
    lexgrog "$page" | grep -q ': "zemrik - ' || fail "no whatis entry in ${page#"$root"}: $(lexgrog "$page" 2>&1)"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped the checks that need: $(printf '%s\n' "${missing[@]}" | sort -u | tr '\n' ' ')"
  exit 77
fi
echo "installed files check passed"
