#!/usr/bin/env bash
# Checks the install and the release as a distribution would: the staged
# install, then the files tools/release makes (made twice, to be the same
# bytes), the package with lintian, its file list, apt, and its own
# autopkgtest.
# Usage: check-package.sh <release build dir> <source dir>
set -euo pipefail
build=$(realpath "$1")
src=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="$src/tests/packaging/expected-files.txt"

echo "-- staged install holds exactly the expected files"
DESTDIR="$work/stage" cmake --install "$build" >/dev/null
(cd "$work/stage" && find . -type f | sort) > "$work/files"
diff -u "$expected" "$work/files"

echo "-- desktop entry and AppStream metadata, named after the newest changelog entry"
desktop-file-validate "$work/stage/usr/share/applications/it.scuola.NumeriRelativi.desktop"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/it.scuola.NumeriRelativi.metainfo.xml"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
grep -q "<release version=\"$version\" date=\"$(date -u -d "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Date)" +%F)\"/>" \
  "$work/stage/usr/share/metainfo/it.scuola.NumeriRelativi.metainfo.xml" || { echo "the metadata does not name release $version" >&2; exit 1; }
zcat "$work/stage/usr/share/man/man1/numeri-relativi.1.gz" | grep -q "\"numeri-relativi $version\"" ||
  { echo "the manual page does not name release $version" >&2; exit 1; }

echo "-- the licence, named alike by the metadata, the manual page and debian/copyright"
licence=$(sed -n 's/^License: //p' "$src/debian/copyright" | head -1)
[[ $licence == GPL-3.0-or-later ]] && grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$src/LICENSE" &&
  grep -q '^ *Version 3, 29 June 2007$' "$src/LICENSE" || { echo "LICENSE is not the text of $licence" >&2; exit 1; }
grep -q "<project_license>$licence</project_license>" "$work/stage/usr/share/metainfo/it.scuola.NumeriRelativi.metainfo.xml" &&
  zcat "$work/stage/usr/share/man/man1/numeri-relativi.1.gz" | grep -q "License $licence" ||
  { echo "the metadata or the manual page names another licence than $licence" >&2; exit 1; }

echo "-- the package, the page and the source, made twice by tools/release: the same bytes"
"$src/tests/packaging/release-twice.sh" "$src" "$work/release" deb page
deb=$(ls "$work"/release/one/numeri-relativi_"$version"_debian*_amd64.deb)
page=$(/usr/bin/python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read("numeri-relativi/index.html").decode())' \
    "$work/release/one/numeri-relativi-$version-pagina-web.zip")
[[ $page == *"\"numeri-relativi $version\""* ]] || { echo "the page does not name release $version" >&2; exit 1; }
# A teacher downloads them by the names the README gives.
for f in "$work"/release/one/*; do
  grep -qF "${f##*/}" "$src/README.md" || { echo "README.md does not name ${f##*/}, which the release makes" >&2; exit 1; }
done
lintian --fail-on error,warning "$deb"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "no computed dependencies" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation' || { echo "the design's fonts are not a dependency" >&2; exit 1; }
# Loaded when the first sound is played, so not found among the binary's libraries.
dpkg-deb -f "$deb" Depends | grep -q 'libcanberra0' || { echo "the sound theme library is not a dependency" >&2; exit 1; }
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort > "$work/packaged"
diff -u "$expected" "$work/packaged"
apt-get install --simulate "$deb" >/dev/null

echo "-- the packaged program passes its autopkgtest"
dpkg-deb -x "$deb" "$work/root"
PATH="$work/root/usr/bin:$PATH" "$src/debian/tests/window-appears"
echo "package checks passed"
