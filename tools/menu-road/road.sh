#!/usr/bin/env bash
# The menu road in a real window on a virtual X screen, with a screenshot at each stop:
# title, profile chooser with a dozen profiles (scrolled by the wheel), the summary of a
# profile with trophies and completions (a tip, the strip scrolled), the level chooser (a
# cluster and its tip), a shift, its quit dialog, the summary again, the trophy case.
#   tools/menu-road/road.sh [BUILD_DIR] [OUT_DIR]      (defaults: build/test, /tmp/menu-road)
# Needs Xvfb, xdotool and ImageMagick's import (scripts/setup installs them).
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
GAME=$(cd "${1:-$HERE/../../build/test}" && pwd)/atc
OUT=${2:-/tmp/menu-road}
mkdir -p "$OUT" && rm -f "$OUT"/*.png
HOMEDIR=$(mktemp -d)
mkdir -p "$HOMEDIR/TowerShift/TowerShift"
python3 "$HERE/make_fixture.py" "$HOMEDIR/TowerShift/TowerShift/SavedData31.json"
export XDG_DATA_HOME=$HOMEDIR SDL_AUDIODRIVER=dummy
SCREEN=:$((90 + RANDOM % 100))
Xvfb "$SCREEN" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill $GPID $XPID 2>/dev/null; rm -rf "$HOMEDIR"' EXIT
sleep 1
export DISPLAY=$SCREEN
"$GAME" >"$OUT/game.log" 2>&1 &
GPID=$!
WIN=$(xdotool search --sync --onlyvisible --pid $GPID | head -1)
eval "$(xdotool getwindowgeometry --shell "$WIN")"
sleep 2
# Points are in the 1024 x 768 design space.
shot() { sleep "${2:-0.8}"; import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$OUT/$1.png"; }
at() { xdotool mousemove $((X + $1 * WIDTH / 1024)) $((Y + $2 * HEIGHT / 768)); }
rest() { at "$1" "$2"; sleep 0.3; at $(($1 + 2)) $(($2 + 1)); }
click() { at "$1" "$2"; sleep 0.2; xdotool click 1; }
drag() {
  at "$1" "$2"; sleep 0.2; xdotool mousedown 1
  for s in 1 2 3 4 5 6; do at $(($1 + ($3 - $1) * s / 6)) $(($2 + ($4 - $2) * s / 6)); sleep 0.08; done
  xdotool mouseup 1
}
shot 01-title 1
click 512 588; shot 02-chooser
at 500 500; xdotool click 5 click 5 click 5; shot 03-chooser-scrolled
xdotool click 4 click 4 click 4 click 4
click 300 390; shot 04-summary
rest 760 410; shot 05-summary-tip
drag 964 395 964 640; shot 06-summary-strip
click 909 136; shot 07-level-chooser
rest 150 200; shot 08-cluster
rest 180 185; shot 09-cluster-tip
click 182 186; shot 10-shift 4
click 858 744; shot 11-quit 1
click 412 344; shot 12-summary-after 1.5
click 909 208; shot 13-trophy-case
rest 200 154; shot 14-trophy-tip
echo "screenshots in $OUT"
