#!/usr/bin/env bash
# What the running game costs a child's machine: resident memory 10 s after
# start with the start-up tune playing, and the share of one core while the
# main screen idles, while a word falls and while the help text scrolls.
# Runs the real program under Xvfb; the sound goes to SDL's disk driver, so
# the synthesizer works as it would for a sound card. Reports; never fails on
# a figure.
set -euo pipefail
BOUW="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
SCHERM=:77
Xvfb "$SCHERM" -screen 0 1366x900x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill "$SPEL" "$XVFB" 2>/dev/null || true' EXIT
sleep 1
cd "$BOUW"
eerste() { DISPLAY=$SCHERM SDL_AUDIODRIVER=dummy "$BOUW/bench/eerste_venster" ./valtekst 2>/dev/null; }
echo "first window after start:       $( (eerste; eerste; eerste) | sort -n | sed -n 2p) ms, median of 3 (X server's MapNotify)"
DISPLAY=$SCHERM SDL_AUDIODRIVER=${BENCH_AUDIO:-disk} SDL_DISKAUDIOFILE=/dev/null ./valtekst >/dev/null 2>&1 &
SPEL=$!
TIK=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$SPEL/stat"; }
aandeel() { # core share in % over $1 seconds
  local voor na
  voor=$(ticks); sleep "$1"; na=$(ticks)
  awk -v a="$voor" -v b="$na" -v t="$TIK" -v s="$1" 'BEGIN { printf "%.2f", 100 * (b - a) / t / s }'
}

sleep 4.5                      # the splash, then the name prompt
DISPLAY=$SCHERM xdotool type --delay 40 "Bench"
DISPLAY=$SCHERM xdotool key Return
sleep 5.5
echo "resident memory at 10 s:        $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$SPEL/status")  (budget < 54 MB)"
echo "main screen idle, 20 s:         $(aandeel 20) % of a core  (budget < 0.85 %)"
DISPLAY=$SCHERM xdotool mousemove 112 128 click 1
sleep 0.2
echo "a word falling, 8 s:            $(aandeel 8) % of a core  (budget < 1.5 %)"
sleep 4                        # the ground, the explosion and its bang
DISPLAY=$SCHERM xdotool key Return    # the too-late message
sleep 0.5
DISPLAY=$SCHERM xdotool mousemove 189 525 click 1   # the help icon
sleep 1
echo "help screen scrolling, 10 s:    $(aandeel 10) % of a core  (closed, idle: see above)"
echo "resident memory at the end:     $(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$SPEL/status")"
