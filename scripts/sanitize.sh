#!/usr/bin/env bash
# Builds the widget tests and the touch storm with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs them; VK_STORM_EVENTS and VK_STORM_SEED pass through to the storm. Extra arguments
# go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
start=$SECONDS
if [ ! -f build-asan/build.ninja ] || [ $# -gt 0 ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TESTS=ON -DVK_SANITIZE=ON "$@" >/dev/null
fi
cmake --build build-asan -j"$(nproc)" --target widget_tests
built=$SECONDS

source scripts/with-pg.sh

# Stop at the first report, with its stack. The leak suppressions name libraries we link but do not own
# (tests/lsan.supp says why for each). Options set by the caller come later and win.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
for dir in component main; do
    ctest --test-dir "build-asan/tests/$dir" -j2 --output-on-failure --timeout 900
done
echo "sanitizer job: build $((built - start)) s, tests $((SECONDS - built)) s"
