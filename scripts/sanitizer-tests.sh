#!/usr/bin/env bash
# Builds rootscan and all its tests a second time, with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer, in build-asan/, and runs the tests there. Any
# sanitizer report ends the process that made it, so the test that ran it fails.
source "$(dirname "$0")/setup.sh"
ROOTSCAN_ASAN_BUILD="$ROOTSCAN_TOP/build-asan"

ensure_packages "${ROOTSCAN_SANITIZER_PACKAGES[@]}"

# float-cast-overflow is not part of GCC's "undefined": a float that does not fit the
# integer it is converted to is undefined all the same.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
sanitize+=" -fno-omit-frame-pointer"

# -O1 with line tables only: the build takes half the time of -O2 -g, and the reports
# still name file and line.
cmake -S "$ROOTSCAN_TOP" -B "$ROOTSCAN_ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DROOTSCAN_BENCH=OFF -DROOTSCAN_WINDOW=ON -DROOTSCAN_DPKG_BUILDFLAGS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$ROOTSCAN_ASAN_BUILD" -j "$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOTSCAN_TOP/scripts/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir "$ROOTSCAN_ASAN_BUILD" --output-on-failure -j "$(nproc)"
