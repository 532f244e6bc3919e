#!/usr/bin/env bash
# Installs the game into a temporary prefix, as a package would, and checks
# what a family gets: a launcher and a software-centre entry that validate,
# a program that answers --help and --version, and one that finds its files
# from any working folder, keeps the user's own top ten and prefers a
# teacher's word list to the shipped one.
set -euo pipefail
BOUW="$1"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
PREFIX="$TMP/prefix"
cmake --install "$BOUW" --prefix "$PREFIX" >/dev/null

PROG="$PREFIX/games/valtekst"
DATA="$PREFIX/share/games/valtekst"
STARTER="$PREFIX/share/applications/nl.zovaro.Valtekst.desktop"
fout() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$PROG" ] || fout "no program at $PROG"
for bestand in Data/woord7.dat Data/scores1.dat Data/Help.txt Beeld/explosie4.gif Geluid/cooleys.mid; do
  [ -f "$DATA/$bestand" ] || fout "$bestand not installed"
done
for maat in 16 32 48 64 128 256; do
  [ -f "$PREFIX/share/icons/hicolor/${maat}x${maat}/apps/nl.zovaro.Valtekst.png" ] || fout "no ${maat}px icon"
done
[ -f "$PREFIX/share/icons/hicolor/scalable/apps/nl.zovaro.Valtekst.svg" ] || fout "no scalable icon"
[ -f "$PREFIX/share/man/man6/valtekst.6.gz" ] || fout "no manual page"

desktop-file-validate "$STARTER" || fout "the launcher does not validate"
grep -qx "Path=$DATA" "$STARTER" || fout "the launcher does not run in $DATA"
# A double-clicked list of words of the week opens in the game.
grep -qx "Exec=$PROG %f" "$STARTER" || fout "the launcher does not start $PROG with the file"
grep -qx "MimeType=application/x-valtekst;" "$STARTER" || fout "the launcher names no file type"
MIME="$PREFIX/share/mime/packages/nl.zovaro.Valtekst.xml"
[ -f "$MIME" ] || fout "no MIME type for .valtekst files"
grep -q 'glob pattern="\*\.valtekst"' "$MIME" || fout "the MIME type does not match *.valtekst"
update-mime-database "$PREFIX/share/mime" >/dev/null 2>&1 || fout "update-mime-database refuses the type"
grep -q "application/x-valtekst" "$PREFIX/share/mime/globs2" || fout "the type is not registered"
appstreamcli validate --no-net "$PREFIX/share/metainfo/nl.zovaro.Valtekst.metainfo.xml" >/dev/null \
  || fout "the metainfo does not validate"

export QT_QPA_PLATFORM=offscreen
timeout 30 "$PROG" --version | grep -q "^Valtekst 1\.0$" || fout "--version"
timeout 30 "$PROG" --help | grep -q -- "--version" || fout "--help"

# From a folder of its own, for a user who never played: the shipped files,
# and a top ten of the user's own, ready to be written.
mkdir -p "$TMP/thuis" "$TMP/elders"
cd "$TMP/elders"
mappen() { env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$TMP/thuis" timeout 30 "$PROG" --mappen; }
EIGEN="$TMP/thuis/.local/share/ZOVARO/Valtekst"
verwacht() { # key, path
  mappen | grep -qxF "$1: $2" || { mappen >&2; fout "$1 not at $2"; }
}
verwacht "Data/woord7.dat" "$DATA/Data/woord7.dat"
verwacht "Data/scores1.dat" "$EIGEN/Data/scores1.dat"
verwacht "Beeld\\explosie4.gif" "$DATA/Beeld/explosie4.gif"
verwacht "Geluid\\cooleys.mid" "$DATA/Geluid/cooleys.mid"
# The game beyond its splash is a module of its own, installed where the
# program looks for it (the text answers above come from it too).
MODULE="$(find "$PREFIX" -name valtekst-spel.so -print -quit)"
[ -n "$MODULE" ] || fout "no game module installed"
verwacht "spel" "$MODULE"
# The rendered tunes are kept in the user's cache, wherever the game runs.
verwacht "muziek" "$TMP/thuis/.cache/ZOVARO/Valtekst/muziek"
[ -w "$EIGEN/Data/scores1.dat" ] || fout "the user's top ten cannot be written"
cmp -s "$EIGEN/Data/scores1.dat" "$DATA/Data/scores1.dat" || fout "the user's top ten is not the shipped one"

# A teacher's own word list comes first; the user's top ten is never reset.
printf 'olifant\r\n' > "$EIGEN/Data/woord7.dat"
printf '"Lotte",12,1\r\n' > "$EIGEN/Data/scores1.dat"
verwacht "Data/woord7.dat" "$EIGEN/Data/woord7.dat"
grep -q Lotte "$EIGEN/Data/scores1.dat" || fout "the user's top ten was replaced"
# A home where no folder can be made (even root cannot make one below a
# file): the game still starts, with the shipped table, whose saves fail.
uit="$(env -u XDG_DATA_HOME HOME=/dev/null/thuis timeout 30 "$PROG" --mappen)" || fout "no start without a user folder"
grep -qxF "Data/scores1.dat: $DATA/Data/scores1.dat" <<<"$uit" || fout "without a user folder: $uit"
echo "installed game: all checks passed"
