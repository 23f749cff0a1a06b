#!/usr/bin/env bash
# Kills the game at random moments while the scripted player plays on one saved game, and checks after each
# kill that the save holds every level that was reported won, and that the next launch plays on from there.
# Not part of the tests. Reads the save with jq.
#
#   tools/playtest/kill.sh [KILLS] [DATA_DIR]
#
# PLAYTEST names the playtest to run (build/playtest).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/playtest" || exit

playtest=$(realpath "${PLAYTEST:-../../build/playtest}")
kills=${1:-200}
data=${2:-$(mktemp -d "${TMPDIR:-/tmp}/green-counter-kills-XXXXXX")}
out=$(mktemp "${TMPDIR:-/tmp}/green-counter-kills-XXXXXX.out")
won=0
failed=0

level_in() {
  if [[ -e $1 ]]; then jq -r '.Level // 1' "$1" 2>/dev/null || echo damaged; else echo 1; fi
}

for ((kill = 1; kill <= kills; kill++)); do
  settings=()
  ((kill % 2 == 0)) && settings=(--settings everything_on.json)
  "$playtest" --levels 100000 --seed "$kill" --data-dir "$data" "${settings[@]}" >"$out" 2>&1 &
  game=$!
  sleep "$(awk -v seed="$kill" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 2.5 }')"
  if ! kill -KILL "$game" 2>/dev/null; then
    echo "run $kill ended before its kill: $(tail -n 2 "$out")"
    ((failed++))
  fi
  wait "$game" 2>/dev/null
  won=$((won + $(grep -c '"won":true' "$out")))

  # Every won level was saved before it was reported, and at most one more can have been saved since. The
  # last good copy is written just after, so a kill can leave it one save behind.
  level=$(level_in "$data/settings.json")
  copy=$(level_in "$data/settings.last-good.json")
  if [[ $level == damaged || $copy == damaged ]] || ((level < won + 1 || level > won + 2 || copy < level - 1 || copy > level)); then
    echo "after kill $kill, with $won levels won: the save holds level $level, and its copy $copy"
    ((failed++))
  fi
  won=$(($(level_in "$data/settings.json") - 1))  # A level saved but not reported counts from now on.
done
echo "$kills kills, $won levels won, $failed faults; the game is in $data"
((failed == 0))
