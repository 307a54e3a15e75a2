#!/usr/bin/env bash
# Builds the settings-parser fuzz target with clang's libFuzzer and runs it
# for a short while. Usage: run-fuzz.sh <source dir> <build dir> [seconds]
set -euo pipefail

src=${1:?source dir}
out=${2:?build dir}
seconds=${3:-15}
cxx=${ZEMRIK_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "run-fuzz.sh: $cxx not found; install clang and libclang-rt-14-dev (scripts/install-deps does)" >&2
  exit 1
fi

mkdir -p "$out/corpus"
binary="$out/settings_fuzz"
"$cxx" -std=c++20 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g -O1 \
  -I"$src" "$src/tests/fuzz/settings_fuzz.cpp" "$src/ui/settings_parse.cpp" -o "$binary"

# New inputs go to the build folder's corpus, so each run starts where the
# last one stopped; the checked-in seeds are only read. A crashing input is
# kept in the build folder too, named in the output.
exec "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" "$src/tests/fuzz/corpus"
