#!/bin/bash
# A run stopped after N moves and resumed from its saved file writes, from
# the stop on, the trace the uninterrupted run writes; bad files are refused
# with a message. Usage: resume.sh ZEMRIK_CLI WORK_DIR
set -u
cli=$(realpath "$1")
work=$2
mkdir -p "$work"
cd "$work" || exit 1
fail=0
configs=(
  "--seed 1 --level Pocetnik --human random --first covek"
  "--seed 2 --level Normalan --human Genije --first machina"
  "--seed 3 --level EkspeRat --human random --first machina"
  "--seed 4 --level Genije --human Pocetnik --first covek"
  "--seed 5 --level Genije --human random --first covek"
)
stops=(1 37 400 999 2500)
for i in "${!configs[@]}"; do
  for stop in "${stops[@]}"; do
    rm -f run.save run2.save
    : > b.jsonl
    : > c.jsonl
    # shellcheck disable=SC2086
    "$cli" play --games 8 ${configs[$i]} --trace whole.jsonl > /dev/null || fail=1
    # shellcheck disable=SC2086
    "$cli" play --games 8 ${configs[$i]} --trace a.jsonl --stop-after-moves "$stop" --save run.save > /dev/null || fail=1
    # A second stop inside the resumed run, then the rest; a run shorter
    # than the stop saves nothing.
    if [ -s run.save ]; then
      "$cli" play --resume run.save --trace b.jsonl --stop-after-moves 150 --save run2.save > /dev/null || fail=1
    fi
    if [ -s run2.save ]; then "$cli" play --resume run2.save --trace c.jsonl > /dev/null || fail=1; fi
    if ! cat a.jsonl b.jsonl c.jsonl | cmp -s - whole.jsonl; then
      echo "config $i stopped after $stop moves: the resumed trace differs"
      fail=1
    fi
  done
done
"$cli" play --games 2 --seed 1 --stop-after-moves 100 --save run.save > /dev/null || fail=1
for bad in "" "zemrik-run 1" "zemrik-run 1
games 0" "$(head -c 3000 run.save)" "$(sed 's/^deal .*/deal 9/' run.save)"; do
  printf '%s' "$bad" > bad.save
  out=$("$cli" play --resume bad.save 2>&1)
  rc=$?
  if [ $rc -ne 1 ] || ! grep -q "bad.save: " <<< "$out"; then
    echo "a bad file gave exit $rc: $out"
    fail=1
  fi
done
exit $fail
