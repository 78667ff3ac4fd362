#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under AddressSanitizer
# and UndefinedBehaviorSanitizer (a leak or a use-after-free fails the run), then each fuzz
# target for a short run when clang and its libFuzzer runtime are there. A compiler warning
# fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPATTYHAUS_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPATTYHAUS_SANITIZE=ON -DPATTYHAUS_BENCH=OFF -DPATTYHAUS_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
# The fuzz targets need clang with its fuzzer runtime (scripts/deps.sh installs both).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
if command -v clang++ >/dev/null &&
   echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o "$probe/probe" 2>/dev/null; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPATTYHAUS_FUZZ=ON -DPATTYHAUS_TESTS=OFF -DPATTYHAUS_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs"
  scripts/fuzz.sh 30
else
  echo "clang++ with libFuzzer not found: the fuzz targets were not run"
fi
