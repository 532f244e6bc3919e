#!/usr/bin/env bash
# What the running game costs a child's machine, next to what Tux Typing, the
# typing game Debian ships for children, costs on the same machine: resident
# memory 10 s after start with the start-up music playing, the share of one
# core while the main screen idles, while a word falls, while the help text
# scrolls and while a word explodes, and the time to the first window.
# Each program runs alone on its own Xvfb, one after the other, so neither
# takes the other's core; the sound goes to SDL's disk driver, so the
# synthesizer and the mixer work as they would for a sound card. Every figure
# is the median of three rounds, each from a fresh start. Reports; never fails
# on a figure.
set -uo pipefail
export LC_ALL=C                 # decimal points, whatever the machine's language
BOUW="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
# Whole paths, as the rounds run from inside the build folder.
absoluut() { if [ -d "$1" ]; then (cd "$1" && pwd); else echo "$1"; fi; }
BOUW=$(absoluut "$BOUW")
TUXTYPE=/usr/games/tuxtype
RONDES=3
AUDIO=${BENCH_AUDIO:-disk}
TIK=$(getconf CLK_TCK)
# The timing tools may come from another build folder, so a game's build that
# must stay as it is can still be measured.
GEREEDSCHAP=$(absoluut "${BENCH_GEREEDSCHAP:-$BOUW/bench}")
WACHT="$GEREEDSCHAP/wacht_op_scherm"
WERK=$(mktemp -d)
# Valtekst keeps each tune it rendered in its cache folder; a folder of the
# run's own, so the first round renders as at a child's first start and the
# later rounds play the kept tune as at every start after.
export XDG_CACHE_HOME="$WERK/cache"
XVFB=""
SPEL=""
SPEELMAP=""
NU=""
declare -A UITKOMST=()
NOTITIES=()

# BENCH_SCHAAL=WxH runs Valtekst scaled to fill a screen of that size, as it
# starts on a real one; without it the game runs at its design size ("Ware
# grootte"), on a screen of 1366 x 900, as before scaling was there.
SCHERM=${BENCH_SCHAAL:-1366x900}
mkdir -p "$WERK/instellingen/ZOVARO"
if [ -z "${BENCH_SCHAAL:-}" ]; then
  printf '[scherm]\nware_grootte=true\n' >"$WERK/instellingen/ZOVARO/Valtekst.conf"
fi
# The game's own rule for its scale: the field of 801 x 561 below a title bar
# of 32 pixels, to the hundredth below; the window fills the screen and the
# field stands in its middle.
read -r FACTOR VELD_X VELD_Y < <(awk -v s="$SCHERM" -v ontwerp="${BENCH_SCHAAL:-}" 'BEGIN {
  split(s, m, "x")
  if (ontwerp == "") { print 1, 0, 0; exit }
  f = m[1] / 801; g = (m[2] - 32) / 561; if (g < f) f = g
  f = int(f * 100) / 100
  bw = int(m[1] / f); bh = int(m[2] / f)
  printf "%.2f %d %d\n", f, int((bw - 801) / 2) * f, int((bh - 561) / 2) * f
}')
# A point of the design's field on the screen.
plek() { awk -v f="$FACTOR" -v ox="$VELD_X" -v oy="$VELD_Y" -v x="$1" -v y="$2" \
  'BEGIN { printf "%d %d\n", ox + x * f, oy + y * f }'; }
maat() { awk -v f="$FACTOR" -v w="$1" 'BEGIN { printf "%d\n", w * f }'; }

stop_spel() {
  [ -n "$SPEL" ] || return 0
  # A program gone before its round ends leaves that round's later figures
  # out, and the reader should know why they are fewer.
  if ! kill -0 "$SPEL" 2>/dev/null; then
    wait "$SPEL" 2>/dev/null
    NOTITIES+=("$NU ended on its own before the end of its round, exit status $?")
    SPEL=""
    return 0
  fi
  # Valtekst ends cleanly on SIGTERM; what still runs after 2 s is stuck.
  kill "$SPEL" 2>/dev/null
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$SPEL" 2>/dev/null || break
    sleep 0.2
  done
  kill -KILL "$SPEL" 2>/dev/null
  wait "$SPEL" 2>/dev/null
  SPEL=""
}
stop_xvfb() {
  stop_sessiebus
  [ -n "$XVFB" ] || return 0
  kill "$XVFB" 2>/dev/null
  wait "$XVFB" 2>/dev/null
  XVFB=""
}
# A desktop session has its message bus (and the accessibility bus a screen
# reader listens on) before any program starts, and tells every program its
# address. A bare Xvfb has none: a program that speaks to the bus, as Qt does
# for accessibility, would then ask dbus-launch for one at every start, a
# cost no child's desktop has. So each server gets a session bus of its own,
# for both programs alike. BENCH_SESSIEBUS=0 measures without one.
SESSIEBUS_PID=""
nakomelingen() {
  local kind
  for kind in $(pgrep -P "$1"); do
    nakomelingen "$kind"
    echo "$kind"
  done
}
start_sessiebus() {
  [ "${BENCH_SESSIEBUS:-1}" != 0 ] || return 0
  command -v dbus-daemon >/dev/null || { NOTITIES+=("no dbus-daemon: measured without a session bus"); return 0; }
  local uit
  uit=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) || return 0
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$uit")
  SESSIEBUS_PID=$(sed -n 2p <<<"$uit")
  export DBUS_SESSION_BUS_ADDRESS
  # The accessibility bus is started by the session, as a desktop's is.
  command -v dbus-send >/dev/null &&
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1
  return 0
}
stop_sessiebus() {
  [ -n "$SESSIEBUS_PID" ] || return 0
  # The accessibility bus launcher, its bus and registry end with their
  # session.
  kill $(nakomelingen "$SESSIEBUS_PID") "$SESSIEBUS_PID" 2>/dev/null
  SESSIEBUS_PID=""
  unset DBUS_SESSION_BUS_ADDRESS
}
opruimen() {
  stop_spel
  stop_xvfb
  rm -rf "$WERK"
  [ -z "$SPEELMAP" ] || rm -rf "$SPEELMAP"
}
trap opruimen EXIT
trap 'exit 130' INT TERM

# A fresh server for each start, on a free display number: another run or a
# test on this machine may hold any fixed one.
start_xvfb() {
  stop_xvfb
  rm -f "$WERK/scherm"
  Xvfb -displayfd 3 -screen 0 "${SCHERM}x24" 3>"$WERK/scherm" >/dev/null 2>&1 &
  XVFB=$!
  for _ in $(seq 50); do
    [ -s "$WERK/scherm" ] && break
    sleep 0.1
  done
  [ -s "$WERK/scherm" ] || { NOTITIES+=("Xvfb did not start"); return 1; }
  DISPLAY=":$(head -n1 "$WERK/scherm")"
  export DISPLAY
  start_sessiebus
}

# Run from its build folder, the game keeps its learning record (and what
# else it writes) in the Data folder beside it. Each start plays from a
# folder of its own beside the build's instead, with a fresh copy of Data and
# no record in it: every round is a first start alike, and no child "Bench"
# lands in the record of whoever plays from that build. The program is the
# build's own file, hard-linked where it can be, so its pages are the same.
verse_speelmap() {
  [ -z "$SPEELMAP" ] || rm -rf "$SPEELMAP"
  SPEELMAP=$(mktemp -d "$BOUW/.budget-XXXXXX") || { SPEELMAP=""; return 1; }
  ln "$BOUW/valtekst" "$SPEELMAP/valtekst" 2>/dev/null || cp "$BOUW/valtekst" "$SPEELMAP/valtekst" || return 1
  # The game beyond its splash, which the program looks for beside itself.
  if [ -f "$BOUW/valtekst-spel.so" ]; then
    ln "$BOUW/valtekst-spel.so" "$SPEELMAP/" 2>/dev/null || cp "$BOUW/valtekst-spel.so" "$SPEELMAP/" || return 1
  fi
  cp -r "$BOUW/Data" "$SPEELMAP/Data" || return 1
  rm -f "$SPEELMAP"/Data/leerboek*
  ln -s "$BOUW/Beeld" "$SPEELMAP/Beeld"
  ln -s "$BOUW/Geluid" "$SPEELMAP/Geluid"
  cd "$SPEELMAP"
}

nu_ns() { date +%s%N; }
# Sleeps until $2 seconds after the moment $1 (in ns).
slaap_tot() {
  sleep "$(awk -v a="$1" -v b="$(nu_ns)" -v s="$2" 'BEGIN { r = s - (b - a) / 1e9; printf "%.3f", (r > 0 ? r : 0) }')"
}

# The program's CPU use so far: the wall clock, the nanoseconds its live
# threads ran, its ticks, and which threads those are. Nothing once it ended.
stand() {
  local ns=0 t draden="" d tikken
  for d in /proc/"$SPEL"/task/*; do
    read -r t _ 2>/dev/null <"$d/schedstat" || continue
    ns=$((ns + t))
    draden+="${d##*/},"
  done
  tikken=$(awk '{ print $14 + $15 }' "/proc/$SPEL/stat" 2>/dev/null) || return 0
  [ -n "$tikken" ] && echo "$(nu_ns) $ns $tikken $draden"
}
# The share of a core in % between two stands. The threads' nanoseconds are
# exact, but a thread that ended in between takes its time with it; then, or
# on a kernel without them, the process's ticks, which keep it, count
# instead, at 10 ms grain.
aandeel() {
  [ -n "$1" ] && [ -n "$2" ] || return 0
  local ta na ka da tb nb kb db
  read -r ta na ka da <<<"$1"
  read -r tb nb kb db <<<"$2"
  if [ -n "$da" ] && [ "$da" = "$db" ]; then
    awk -v a="$na" -v b="$nb" -v s="$((tb - ta))" 'BEGIN { printf "%.2f", 100 * (b - a) / s }'
  else
    awk -v a="$ka" -v b="$kb" -v t="$TIK" -v s="$((tb - ta))" 'BEGIN { printf "%.2f", 100 * (b - a) / t / (s / 1e9) }'
  fi
}
over() { # the share over the next $1 seconds
  local a b
  a=$(stand)
  sleep "$1"
  b=$(stand)
  aandeel "$a" "$b"
}
mb() { awk -v veld="$2:" '$1 == veld { printf "%.1f", $2 / 1024 }' "/proc/$SPEL/$1" 2>/dev/null; }
rss() { mb status VmRSS; }
# What of the resident memory is the program's own (heap, stacks) and what is
# mapped files, the libraries first of all, or shared with the X server. Pss
# divides a shared page among the processes that map it, so it depends on
# what else runs; the Rss parts do not.
geheugen() {
  noteer rss "$1" "$(rss)"
  noteer rss_totaal "$1" "$(mb smaps_rollup Rss)"
  noteer rss_anon "$1" "$(mb status RssAnon)"
  noteer rss_file "$1" "$(mb status RssFile)"
  noteer rss_shmem "$1" "$(mb status RssShmem)"
  noteer pss_anon "$1" "$(mb smaps_rollup Pss_Anon)"
  noteer pss_file "$1" "$(mb smaps_rollup Pss_File)"
}
duur() { [ -n "$1" ] && [ -n "$2" ] && awk -v a="${1%% *}" -v b="${2%% *}" 'BEGIN { printf "%.2f", (b - a) / 1e9 }'; }

noteer() { # figure, program, value; an empty value is a missed sample
  [ -n "$3" ] && UITKOMST[$1,$2]+="$3 "
  return 0
}
# With BENCH_SCHERMEN set to a folder, the screen of every measured state is
# kept there, so a reader can check the game was where the figure says.
schermafdruk() {
  [ -n "${BENCH_SCHERMEN:-}" ] || return 0
  mkdir -p "$BENCH_SCHERMEN"
  import -window root "$BENCH_SCHERMEN/$1.png" 2>/dev/null || true
}

# The first window: each program started in turn on one Xvfb of the run's
# screen size, Valtekst at its default (scaled to fill the screen) and at
# "Ware grootte", then Tux Typing, and again, so a change in what else the
# machine does falls on all three alike. Each program's window is timed from
# the fork to the X server's first MapNotify.
VENSTERSTARTS=${BENCH_VENSTERSTARTS:-5}
eerste_venster() { # figure, program, home, then the command
  local figuur=$1 naam=$2 thuis=$3 t
  shift 3
  # timeout ends the program too if it never shows a window.
  t=$(HOME=$thuis SDL_AUDIODRIVER=$AUDIO SDL_DISKAUDIOFILE=/dev/null \
      timeout 30 "$GEREEDSCHAP/eerste_venster" "$@" 2>/dev/null)
  noteer "$figuur" "$naam" "$t"
}
eerste_vensters() {
  local i
  mkdir -p "$WERK/vol/ZOVARO" "$WERK/ware/ZOVARO" "$WERK/thuis"
  printf '[scherm]\nware_grootte=true\n' >"$WERK/ware/ZOVARO/Valtekst.conf"
  start_xvfb || return 0
  for i in $(seq "$VENSTERSTARTS"); do
    if [ -n "$SPEELMAP" ]; then
      XDG_CONFIG_HOME="$WERK/vol" eerste_venster venster_vol valtekst "${HOME:-$WERK}" ./valtekst
      XDG_CONFIG_HOME="$WERK/ware" eerste_venster venster_ware valtekst "${HOME:-$WERK}" ./valtekst
    fi
    [ -x "$TUXTYPE" ] && eerste_venster venster tux "$WERK/thuis" "$TUXTYPE" --window
  done
  # What the game did before its first window, from one more start of each
  # kind that writes its own times (VALTEKST_STARTTIJD); the splash is drawn
  # and the rest of the game loaded within a second.
  if [ -n "$SPEELMAP" ]; then
    for soort in vol ware; do
      XDG_CONFIG_HOME="$WERK/$soort" VALTEKST_STARTTIJD=1 SDL_AUDIODRIVER=$AUDIO SDL_DISKAUDIOFILE=/dev/null \
        timeout 2 ./valtekst 2>"$WERK/starttijd-$soort" >/dev/null
    done
  fi
  stop_xvfb
}

valtekst_ronde() {
  local r=$1 begin a b c
  NU="Valtekst (round $r)"
  verse_speelmap || { NOTITIES+=("no play folder for round $r in $BOUW"); return 0; }
  start_xvfb || return 0
  begin=$(nu_ns)
  XDG_CONFIG_HOME="$WERK/instellingen" SDL_AUDIODRIVER=$AUDIO SDL_DISKAUDIOFILE=/dev/null \
    ./valtekst >/dev/null 2>&1 &
  SPEL=$!
  # The splash, then the name prompt; typed before it shows, the name would
  # reach the main screen.
  timeout 10 xdotool search --sync --onlyvisible --name '^JE NAAM IS' >/dev/null 2>&1
  xdotool type --delay 40 "Bench"
  xdotool key Return
  if [ "${BENCH_DICTEE:-0}" = 1 ]; then
    # The dictation switched on before the memory is read, so the voice is
    # loaded and every word is spoken as it falls.
    sleep 0.8
    xdotool mousemove $(plek 235 522) click 1     # the settings icon
    sleep 0.5
    xdotool mousemove $(plek 340 180) click 1     # "Dictee"
    sleep 0.2
    xdotool mousemove $(plek 212 465) click 1     # "Sluiten"
  fi
  slaap_tot "$begin" 10
  geheugen valtekst
  noteer rust valtekst "$(over 15)"
  schermafdruk "valtekst-$r-main-screen"
  xdotool mousemove $(plek 112 128) click 1       # Starten, with no window manager
  sleep 0.3
  if [ -x "$WACHT" ]; then
    # "Juist ?" leaves the screen the moment the word reaches the ground, and
    # the too-late message is the next window: between them the explosion
    # plays its frames and its bang.
    a=$(stand)
    if timeout 30 "$WACHT" verandert $(plek 56 208) $(maat 113) $(maat 49) >/dev/null 2>&1; then
      b=$(stand)
      noteer val valtekst "$(aandeel "$a" "$b")"
      noteer valduur valtekst "$(duur "$a" "$b")"
      schermafdruk "valtekst-$r-ground"
      if timeout 15 "$WACHT" venster >/dev/null 2>&1; then
        c=$(stand)
        noteer explosie valtekst "$(aandeel "$b" "$c")"
        noteer explosieduur valtekst "$(duur "$b" "$c")"
      fi
    fi
  else
    noteer val valtekst "$(over 8)"   # at level 1 the word falls some 8.5 s
    sleep 4
  fi
  schermafdruk "valtekst-$r-message"
  xdotool key Return                      # the too-late message
  sleep 0.5
  xdotool mousemove $(plek 189 525) click 1       # the help icon
  sleep 1
  noteer hulp valtekst "$(over 10)"
  schermafdruk "valtekst-$r-help"
  noteer rss_einde valtekst "$(rss)"
  stop_spel
  stop_xvfb
}

# Tux Typing wants a home to keep its settings in, and runs fullscreen unless
# told otherwise. Its instructions are a still page, not a scrolling text, and
# Fish Cascade has nothing like the exploding word, so those two rows stay
# empty for it.
tux_ronde() {
  local r=$1 begin
  NU="Tux Typing (round $r)"
  start_xvfb || return 0
  begin=$(nu_ns)
  HOME="$WERK/thuis" SDL_AUDIODRIVER=$AUDIO SDL_DISKAUDIOFILE=/dev/null \
    "$TUXTYPE" --window >/dev/null 2>&1 &
  SPEL=$!
  slaap_tot "$begin" 10
  geheugen tux
  noteer rust tux "$(over 15)"
  schermafdruk "tuxtype-$r-main-menu"
  # Fish Cascade, Easy, the first word list: at that speed the first fish
  # takes some 18 s to reach Tux, so fish are falling all through the 8 s.
  # The pointer stays off the window; over the menu it would move the choice.
  for _ in 1 2 3; do
    xdotool key Return
    sleep 1
  done
  sleep 0.5
  noteer val tux "$(over 8)"
  schermafdruk "tuxtype-$r-fish-falling"
  noteer rss_einde tux "$(rss)"
  stop_spel
  stop_xvfb
}

# The floor: the plainest Qt Widgets program stepping like the fall, and a
# silent SDL device with the game's blocks and with larger ones, each alone
# on its own Xvfb and measured over the seconds a fall takes. What of the
# game's share any program on these libraries pays on this machine.
vloer_ronde() {
  local r=$1 soort
  for soort in "stap:stap" "geluid:geluid" "geluid1024:geluid 1024"; do
    NU="the floor, ${soort#*:} (round $r)"
    start_xvfb || return 0
    # shellcheck disable=SC2086 # the mode and its block are two words
    SDL_AUDIODRIVER=$AUDIO SDL_DISKAUDIOFILE=/dev/null "$VLOER" ${soort#*:} >/dev/null 2>&1 &
    SPEL=$!
    sleep 3
    noteer "vloer_${soort%%:*}" vloer "$(over 8)"
    stop_spel
    stop_xvfb
  done
}

cd "$BOUW" || exit 0
[ -x ./valtekst ] && verse_speelmap
eerste_vensters
if [ -x ./valtekst ]; then
  for r in $(seq "$RONDES"); do valtekst_ronde "$r"; done
  cd "$BOUW" || exit 0
  [ -x "$WACHT" ] || NOTITIES+=("$WACHT is missing: the word's fall is a fixed 8 s, the explosion not measured")
else
  NOTITIES+=("no Valtekst in $BOUW: build it first")
fi
if [ -x "$TUXTYPE" ]; then
  for r in $(seq "$RONDES"); do tux_ronde "$r"; done
else
  NOTITIES+=("Tux Typing is not installed ($TUXTYPE): apt-get install tuxtype, or run ./scripts/bench")
fi

VLOER="$GEREEDSCHAP/vloer"
if [ -x "$VLOER" ]; then
  for r in $(seq "$RONDES"); do vloer_ronde "$r"; done
else
  NOTITIES+=("$VLOER is missing: the floor is not measured")
fi

# The middle of the samples with the unit, "–" without any; fewer samples
# than rounds are said, as a program that ended early leaves a round short.
cel() { # figure, program, unit[, how many samples were meant]
  local eenheid=$3 waarden
  read -ra waarden <<<"${UITKOMST[$1,$2]:-}"
  [ ${#waarden[@]} -gt 0 ] || { echo "–"; return; }
  printf '%s\n' "${waarden[@]}" | sort -n | awk -v e="$eenheid" -v n="${#waarden[@]}" -v r="${4:-$RONDES}" '
    { v[NR] = $1 }
    END {
      d = index(v[1], ".") ? length(v[1]) - index(v[1], ".") : 0
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.*f %s%s\n", d, m, e, n < r ? " (" n " of " r ")" : ""
    }'
}

proeven() { local v=${UITKOMST[$1,$2]:-–}; echo "${v% }"; }

# Columns padded by characters; the dash takes three bytes and shows as one.
tabel() {
  awk -F '\t' -v streep="–" '
    function breedte(s,  t) { t = s; gsub(streep, "-", t); return length(t) }
    { for (i = 1; i <= NF; i++) { c[NR, i] = $i; if (breedte($i) > b[i]) b[i] = breedte($i) } n = NR; k = NF }
    END {
      for (j = 1; j <= n; j++) {
        regel = "|"
        for (i = 1; i <= k; i++) regel = regel " " c[j, i] sprintf("%*s", b[i] - breedte(c[j, i]), "") " |"
        print regel
        if (j == 1) {
          regel = "|"
          for (i = 1; i <= k; i++) { s = ""; for (x = 0; x < b[i] + 2; x++) s = s "-"; regel = regel s "|" }
          print regel
        }
      }
    }'
}

echo
{
  printf 'figure\tValtekst\tTux Typing\tgoal\n'
  printf 'resident memory 10 s after start\t%s\t%s\tunder 48 MB\n' "$(cel rss valtekst MB)" "$(cel rss tux MB)"
  printf 'share of a core, main screen idle\t%s\t%s\tunder 0.8 %%\n' "$(cel rust valtekst %)" "$(cel rust tux %)"
  printf 'share of a core while a word falls\t%s\t%s\tunder 1.3 %%\n' "$(cel val valtekst %)" "$(cel val tux %)"
  printf 'share of a core while the help scrolls\t%s\t–\t(report only)\n' "$(cel hulp valtekst %)"
  printf 'share of a core during an explosion\t%s\t–\t(report only)\n' "$(cel explosie valtekst %)"
  printf 'first window after start, filling the screen (the default)\t%s\t%s\twithin 1.1 x Tux Typing\n' \
    "$(cel venster_vol valtekst ms "$VENSTERSTARTS")" "$(cel venster tux ms "$VENSTERSTARTS")"
  printf 'first window after start, "Ware grootte"\t%s\t%s\twithin 1.1 x Tux Typing\n' \
    "$(cel venster_ware valtekst ms "$VENSTERSTARTS")" "$(cel venster tux ms "$VENSTERSTARTS")"
} | tabel
# The goal as a ratio of the medians of the same run.
verhouding() {
  local a b
  a=$(cel "$1" valtekst "" "$VENSTERSTARTS")
  b=$(cel venster tux "" "$VENSTERSTARTS")
  awk -v a="${a%% *}" -v b="${b%% *}" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f x", a / b; else printf "–" }'
}
echo "First window, Valtekst / Tux Typing: $(verhouding venster_vol) filling the screen," \
  "$(verhouding venster_ware) at \"Ware grootte\" (goal: at most 1.1 x)."
for soort in vol ware; do
  [ -s "$WERK/starttijd-$soort" ] || continue
  [ "$soort" = vol ] && echo "Valtekst's own times to its splash, filling the screen:" \
    || echo "Valtekst's own times to its splash, at \"Ware grootte\":"
  grep '^starttijd' "$WERK/starttijd-$soort" | sed 's/^starttijd/ /'
done
echo
echo "Medians of $RONDES rounds, each from a fresh start, and of $VENSTERSTARTS starts for the first window"
echo "(the three kinds of start in turn on one Xvfb); each program alone on its own Xvfb of $SCHERM,"
echo "with no window manager, sound to SDL's disk driver."
if [ -n "${BENCH_SCHAAL:-}" ]; then
  echo "Valtekst scaled to fill the screen (BENCH_SCHAAL=$BENCH_SCHAAL): factor $FACTOR."
else
  echo "Valtekst at its design size (\"Ware grootte\"); BENCH_SCHAAL=1920x1080 measures it scaled."
fi
echo "Valtekst's cache folder is the run's own: round 1 renders its tune and keeps it, rounds 2 and 3 play it kept."
[ "${BENCH_DICTEE:-0}" = 1 ] && echo "Valtekst with its dictation switched on (BENCH_DICTEE=1): every word spoken as it falls."
for p in valtekst tux; do
  [ "$p" = valtekst ] && naam=Valtekst || naam="Tux Typing"
  [ -n "${UITKOMST[rss,$p]:-}" ] || continue
  echo "$naam at 10 s: Rss $(cel rss_totaal $p MB), of which anonymous (heap, stacks) $(cel rss_anon $p MB)," \
    "mapped files (libraries, fonts, pictures) $(cel rss_file $p MB), shared with the X server" \
    "$(cel rss_shmem $p MB); Pss_Anon $(cel pss_anon $p MB), Pss_File $(cel pss_file $p MB)."
done
echo "Resident memory at the end of a round, Valtekst with its help screen open: $(cel rss_einde valtekst MB);" \
  "Tux Typing with fish falling: $(cel rss_einde tux MB)."
echo "Valtekst: idle over 15 s; the word from Starten to the ground: $(cel valduur valtekst s); the explosion"
echo "from the ground to the too-late message, frames and bang: $(cel explosieduur valtekst s); the help"
echo "over 10 s. Tux Typing: idle over 15 s on its main menu; fish falling over 8 s in Fish Cascade,"
echo "Easy. Tux Typing's instructions are a still page and Fish Cascade has no explosion."
if [ -n "${UITKOMST[vloer_stap,vloer]:-}${UITKOMST[vloer_geluid,vloer]:-}" ]; then
  echo
  {
    printf 'the floor on this machine, nothing of the game in it\tshare of a core\tsamples\n'
    printf 'a Qt Widgets window, a word-sized label moved 2 pixels every 40 ms\t%s\t%s\n' \
      "$(cel vloer_stap vloer %)" "$(proeven vloer_stap vloer)"
    printf 'a silent SDL device with the game'"'"'s blocks\t%s\t%s\n' \
      "$(cel vloer_geluid vloer %)" "$(proeven vloer_geluid vloer)"
    printf 'a silent SDL device with 1024-frame blocks\t%s\t%s\n' \
      "$(cel vloer_geluid1024 vloer %)" "$(proeven vloer_geluid1024 vloer)"
  } | tabel
  echo "Each alone on its own Xvfb, over 8 s, as the fall is measured; the game's fall is the first row"
  echo "and the second together, plus what the game itself does in them."
fi
echo
{
  printf 'samples, in the order taken\tValtekst\tTux Typing\n'
  for f in "rss:resident memory, MB" "rust:main screen idle, %" "val:word falling, %" "hulp:help scrolling, %" \
           "explosie:explosion, %"; do
    printf '%s\t%s\t%s\n' "${f#*:}" "$(proeven "${f%%:*}" valtekst)" "$(proeven "${f%%:*}" tux)"
  done
  printf 'first window, ms, filling the screen\t%s\t%s\n' "$(proeven venster_vol valtekst)" "$(proeven venster tux)"
  printf 'first window, ms, "Ware grootte"\t%s\t\n' "$(proeven venster_ware valtekst)"
} | tabel
for notitie in "${NOTITIES[@]}"; do
  echo "note: $notitie"
done
exit 0
