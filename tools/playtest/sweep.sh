#!/usr/bin/env bash
# Plays the levels far more often than the tests do, three games at a time, and lists every run that did not
# end as intended. Not part of the tests: it takes tens of minutes.
#
#   tools/playtest/sweep.sh levels [SEEDS]      each level on each seed, at 20, 30, 60, 120 and 144 frames a second
#   tools/playtest/sweep.sh monkey [GESTURES]   random gestures on each level, screen shape and switch setting
#
# PLAYTEST names the playtest to run (build/playtest), and JOBS how many run at once (3).
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/playtest" || exit

playtest=$(realpath "${PLAYTEST:-../../build/playtest}")
jobs=${JOBS:-3}
log=$(mktemp -d "${TMPDIR:-/tmp}/green-counter-sweep-XXXXXX")
kind=${1:?levels or monkey}
levels=(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16)
shapes=(540x960 540x1200)

runs() {
  case $kind in
  levels)
    for seed in $(seq 1 "${2:-50}"); do
      local extra="--screen ${shapes[seed % 2]}"
      ((seed % 5 == 0)) && extra+=" --lose"
      ((seed % 3 == 0)) && extra+=" --settings everything_on.json"
      for fps in 20 30 60 120 144; do
        for level in "${levels[@]}"; do echo "--level $level --seed $seed --fps $fps $extra"; done
      done
    done
    ;;
  monkey)
    # Runs of 2,000 gestures, each ended by the scripted player, which must find a way out.
    local per_run=2000 total=${2:-1000000} seed=1
    for ((done = 0; done < total; seed++)); do
      for settings in "" "--settings everything_on.json"; do
        for shape in "${shapes[@]}"; do
          for level in "${levels[@]}"; do
            ((done >= total)) && break 3
            echo "--level $level --seed $seed --screen $shape --monkey $per_run $settings"
            ((done += per_run))
          done
        done
      done
    done
    ;;
  *) echo "expected levels or monkey" >&2 && exit 2 ;;
  esac
}

one() {
  local name
  name=$(echo "$*" | tr -c 'a-z0-9\n' '_')
  if ! "$playtest" "$@" >"$log/$name.out" 2>"$log/$name.err"; then
    echo "FAILED: $*: $(tail -n 1 "$log/$name.err")"
  fi
}
export -f one
export playtest log

start=$SECONDS
count=$(runs "$@" | wc -l)
runs "$@" | xargs -P "$jobs" -I{} bash -c 'one {}' | tee "$log/failures.txt"
failed=$(wc -l <"$log/failures.txt")
echo "$count runs in $((SECONDS - start)) s, $failed failed; output in $log"
((failed == 0))
