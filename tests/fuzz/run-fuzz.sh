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

# Without clang or its libFuzzer runtime the test is skipped (exit 77) only
# when this system cannot get them: no apt, or a release whose archive does
# not offer the package. Where apt offers them, their absence is a failure,
# since scripts/install-deps installs them.
offered() {  # the whole answer first: grep -q would cut the pipe under pipefail
  local policy
  policy=$(apt-cache policy "$1" 2>/dev/null) || return 1
  grep -q '^ *Candidate: [^(]' <<<"$policy"
}
unavailable() {  # unavailable WHAT PACKAGE
  if command -v apt-cache >/dev/null 2>&1 && offered "$2"; then
    echo "run-fuzz.sh: $1 is missing; install $2 (scripts/install-deps does)" >&2
    exit 1
  fi
  echo "run-fuzz.sh: $1 is missing and this system offers no $2: fuzz test skipped" >&2
  exit 77
}

command -v "$cxx" >/dev/null 2>&1 || unavailable "$cxx" clang

mkdir -p "$out"
# Each run probes in a folder of its own: the two fuzz tests share $out and may run at once.
probedir=$(mktemp -d "$out/probe.XXXXXX")
probe="$probedir/probe"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe.cpp"
if ! "$cxx" -fsanitize=fuzzer "$probe.cpp" -o "$probe" 2>"$probe.log"; then
  cat "$probe.log" >&2
  rm -rf "$probedir"
  unavailable "clang's libFuzzer runtime" libclang-rt-dev
fi
rm -rf "$probedir"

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
  "$cxx" "${flags[@]}" "$src/tests/fuzz/settings_fuzz.cpp" "$src/ui/files/settings_parse.cpp" -o "$binary"
fi

# New inputs go to the build folder's corpus, so each run starts where the
# last one stopped; the checked-in seeds are only read. A crashing input is
# kept in the build folder too, named in the output. libFuzzer's own exit
# code for a fault found is 77, the code this test reports as skipped: a
# fault must fail it.
exec "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" \
  -error_exitcode=1 -timeout_exitcode=1 "$out/corpus" "$seeds"
