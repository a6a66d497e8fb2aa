#!/usr/bin/env bash
# The real game in a virtual X screen with the software renderer, played by random clicks
# and keys (xdotool) for a given number of minutes, a new shift every three minutes; prints
# its resident memory and processor share every minute. Usage: real-play.sh BUILD_DIR MINUTES [SEED]
set -euo pipefail
build=${1:?build folder}
minutes=${2:?minutes}
RANDOM=${3:-1}
work=$(mktemp -d /tmp/atc-real-play-XXXXXX)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display XDG_DATA_HOME=$work SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$build/atc" >"$work/log.txt" 2>&1 &
game=$!
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
echo "minute resident_kib cpu_percent"
last=$(ticks)
click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; sleep 1.5; }
airport() { click $((RANDOM % 2 == 0 ? 260 : 700)) $((254 + 70 * (RANDOM % 6))); }
# Into the first shift: the title's PLAY, the guest button, an airport and a play style. Into
# a next one: the bar's menu button, the quit dialog's QUIT, the profile screen's PLAY, an airport.
click 512 585
click 210 244
airport
newShift() {
  click 857 744
  click 411 344
  click 170 522
  airport
}
for ((m = 1; m <= minutes; m++)); do
  end=$((SECONDS + 60))
  ((m % 3 == 0)) && newShift
  while ((SECONDS < end)); do
    kill -0 "$game" 2>/dev/null || { echo "the game ended"; exit 1; }
    x=$((RANDOM % 1024)) y=$((RANDOM % 768))
    case $((RANDOM % 10)) in
      0 | 1 | 2 | 3 | 4) DISPLAY=$display xdotool mousemove $x $y click 1 ;;
      5 | 6) DISPLAY=$display xdotool mousemove $x $y mousedown 1 mousemove $((RANDOM % 1024)) $((RANDOM % 700)) mouseup 1 ;;
      7) DISPLAY=$display xdotool key $((1 + RANDOM % 5)) ;;
      8) DISPLAY=$display xdotool type "P$((RANDOM % 100))" && DISPLAY=$display xdotool key Return ;;
      9) sleep 1 ;;
    esac
    sleep 0.$((2 + RANDOM % 6))
  done
  now=$(ticks)
  echo "$m $(awk '/VmRSS/ {print $2}' "/proc/$game/status") $(((now - last) * 100 / (60 * hz)))"
  last=$now
done
