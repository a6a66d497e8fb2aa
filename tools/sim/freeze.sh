#!/usr/bin/env bash
# Records or checks the traces of every scenario and every airport's route dump, so that a
# restructuring or a speed-up can show it changed nothing the runner prints.
#   tools/sim/freeze.sh record <sim> <folder>    writes <folder>/<scenario>.txt and routesN.json
#   tools/sim/freeze.sh check  <sim> <folder>    compares against a recorded folder, byte for byte
set -euo pipefail
mode=${1:?record or check}; sim=${2:?path to the sim binary}; dir=${3:?trace folder}
here=$(cd "$(dirname "$0")" && pwd)
out=$dir
if [ "$mode" = check ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out"
for f in "$here"/scenarios/*.json; do
  "$sim" "$f" > "$out/$(basename "$f" .json).txt" 2>&1 || echo "exit $?" >> "$out/$(basename "$f" .json).txt"
done
for n in 1 2 3 4 5 6; do
  "$sim" --routes "$n" > "$out/routes$n.json" 2>&1 || echo "exit $?" >> "$out/routes$n.json"
done
if [ "$mode" = check ]; then
  bad=0
  for f in "$dir"/*; do
    name=$(basename "$f")
    if ! cmp -s "$f" "$out/$name"; then
      echo "differs: $name"; bad=1
    fi
  done
  for f in "$out"/*; do
    [ -e "$dir/$(basename "$f")" ] || { echo "new: $(basename "$f")"; }
  done
  [ $bad -eq 0 ] && echo "all traces identical"
  exit $bad
fi
echo "recorded $(ls "$out" | wc -l) traces in $out"
