#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS (15 unless set) from its seed corpus, two at a time; FUZZ_TARGETS, a
# regular expression such as 'solve|number_to_fixed_text', runs only the targets it
# matches. ctest's time limit for each target follows FUZZ_SECONDS. A crash, a sanitizer
# report, a failed check or an input that hangs fails the run; libFuzzer then prints the
# input and leaves it in build-fuzz/runs/<target>/artifacts/.
source "$(dirname "$0")/setup.sh"
# The commands it calls besides cmake and ctest.
tools=(clang++-14)
ROOTSCAN_FUZZ_BUILD="$ROOTSCAN_TOP/build-fuzz"

ensure_packages "${ROOTSCAN_FUZZ_PACKAGES[@]}"

cmake -S "$ROOTSCAN_TOP/fuzz" -B "$ROOTSCAN_FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++-14 \
  -DFUZZ_SECONDS="${FUZZ_SECONDS:-15}" >/dev/null
cmake --build "$ROOTSCAN_FUZZ_BUILD" -j "$(nproc)"
ctest --test-dir "$ROOTSCAN_FUZZ_BUILD" --output-on-failure -j "$(nproc)" \
  ${FUZZ_TARGETS:+-R "fuzz\.($FUZZ_TARGETS)\$"}

# How far each target got, from libFuzzer's closing line in ctest's log.
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^Done [0-9]+ runs/ { print name ": " $0 }' \
  "$ROOTSCAN_FUZZ_BUILD/Testing/Temporary/LastTest.log"
# ctest stopped this script on any failure, so every target that reported passed.
echo "fuzz: $(grep -c '^Done [0-9]* runs' "$ROOTSCAN_FUZZ_BUILD/Testing/Temporary/LastTest.log") passed, 0 failed"
