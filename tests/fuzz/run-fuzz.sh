#!/usr/bin/env bash
# Builds a fuzz target with clang's libFuzzer and runs it for a short while:
# the settings parser, or the reader of saved positions with the core it
# restores into. Usage: run-fuzz.sh <source dir> <build dir> [seconds] [settings|position]
set -euo pipefail

src=${1:?source dir}
out=${2:?build dir}
seconds=${3:-15}
target=${4:-settings}
cxx=${ZEMRIK_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "run-fuzz.sh: $cxx not found; install clang and libclang-rt-14-dev (scripts/install-deps does)" >&2
  exit 1
fi

flags=(-std=c++20 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g -O1 -I"$src")
if [ "$target" = position ]; then
  out="$out/position"
  seeds="$src/tests/fuzz/position_corpus"
  mkdir -p "$out/corpus"
  binary="$out/position_fuzz"
  "$cxx" "${flags[@]}" "$src/tests/fuzz/position_fuzz.cpp" "$src"/model/*.cpp "$src"/rules/*.cpp \
    "$src"/machine/*.cpp "$src"/scoring/*.cpp "$src"/play/*.cpp -o "$binary"
else
  seeds="$src/tests/fuzz/corpus"
  mkdir -p "$out/corpus"
  binary="$out/settings_fuzz"
  "$cxx" "${flags[@]}" "$src/tests/fuzz/settings_fuzz.cpp" "$src/ui/settings_parse.cpp" -o "$binary"
fi

# New inputs go to the build folder's corpus, so each run starts where the
# last one stopped; the checked-in seeds are only read. A crashing input is
# kept in the build folder too, named in the output.
exec "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" "$seeds"
