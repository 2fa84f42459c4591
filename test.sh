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
# ctest counts a skipped test as passed; nothing here skips on purpose (a skip means, for instance,
# that a suite's set-up threw), so a skip fails the run.
run_ctest() {
  local log
  log="$(mktemp)"
  set +e
  ctest --output-on-failure --parallel "$jobs" --timeout 600 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  set -e
  if grep -q "(Skipped)" "$log"; then
    echo "error: tests were skipped (see above)"
    status=1
  fi
  rm -f "$log"
  return "$status"
}

if [ -x build/tsan/tests/skyhull_thread_tests ]; then
  (cd build/tsan && run_ctest)
fi

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYHULL_SANITIZE=address,undefined \
  -DSKYHULL_WERROR=ON >/dev/null
cmake --build build/asan --parallel "$jobs"
cd build/asan
run_ctest
