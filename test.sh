#!/usr/bin/env bash
# Builds and runs every test: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the tests that cross threads again under ThreadSanitizer. Installs missing packages first.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs="$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYHULL_SANITIZE=thread \
  -DSKYHULL_THREAD_TESTS_ONLY=ON -DSKYHULL_WERROR=ON -DSKYHULL_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan --parallel "$jobs"
if [ -x build/tsan/tests/skyhull_thread_tests ]; then
  (cd build/tsan && ctest --output-on-failure --parallel "$jobs" --timeout 600)
fi

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYHULL_SANITIZE=address,undefined \
  -DSKYHULL_WERROR=ON >/dev/null
cmake --build build/asan --parallel "$jobs"
cd build/asan
exec ctest --output-on-failure --parallel "$jobs" --timeout 600
