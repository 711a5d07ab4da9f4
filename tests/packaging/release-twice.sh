#!/usr/bin/env bash
# Makes the release's files twice and checks that they are the same bytes:
# first from this tree into DIR/one, then, later, from that release's own
# source archive unpacked in another folder, with another umask, into
# DIR/two. DIR/one is left for the caller to check further.
# Usage: release-twice.sh <source dir> DIR [deb] [page] [windows]
set -euo pipefail
src=$(realpath "$1")
dir=$(realpath -m "$2")
shift 2
targets=(source "$@")
mkdir -p "$dir"
"$src/tools/release" --out "$dir/one" "${targets[@]}" >"$dir/release.log" 2>&1 || { tail -20 "$dir/release.log"; exit 1; }
(cd "$dir/one" && sha256sum --quiet -c SHA256SUMS)
archive=$(ls "$dir"/one/numeri-relativi-*.tar.gz)
mkdir "$dir/again"
tar -C "$dir/again" -xzf "$archive"
(cd "$dir"/again/numeri-relativi-* && umask 002 &&
   tools/release --out "$dir/two" "${targets[@]}" >"$dir/release.log" 2>&1) || { tail -20 "$dir/release.log"; exit 1; }
for f in "$dir"/one/[!S]* "$dir/one/SHA256SUMS"; do
  cmp -s "$f" "$dir/two/${f##*/}" && continue
  echo "${f##*/} differs between two releases of one source" >&2
  command -v diffoscope >/dev/null && diffoscope "$f" "$dir/two/${f##*/}" | head -40 >&2
  exit 1
done
echo "the same bytes twice: $(cd "$dir/one" && ls | tr '\n' ' ')"
