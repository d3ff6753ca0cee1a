#!/usr/bin/env bash
# Builds the match-file fuzz target with clang in a build folder of its own
# (beside the one given as $1) and runs it for a bounded time.
# OSTRALA_FUZZ_SECONDS sets the time (default 60).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$here/$build" ;; esac
fuzzbuild="${build%/}-fuzz"
seconds="${OSTRALA_FUZZ_SECONDS:-60}"

mkdir -p "$fuzzbuild"
if ! { CC=clang CXX=clang++ cmake -S "$here" -B "$fuzzbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DOSTRALA_FUZZ=ON -DOSTRALA_TESTS=OFF -DOSTRALA_BENCH=OFF &&
       cmake --build "$fuzzbuild" --parallel 4 --target matchfiles_fuzz; } >"$fuzzbuild/fuzz-build.log" 2>&1; then
  tail -n 40 "$fuzzbuild/fuzz-build.log" >&2
  echo "building matchfiles_fuzz failed" >&2
  exit 1
fi

work="$fuzzbuild/matchfiles-fuzz"
rm -rf "$work/corpus" "$work/seeds"
mkdir -p "$work/corpus" "$work/seeds"

# Seed: a current-format settings file, one competitor record and the team
# records repeated to 100.
settings=$'PSA\r\nPori\r\n25.2.2009\r\n26.2.2009\r\nJohtaja\r\nSM\r\n12\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\n40\r\n60\r\n80\r\n40\r\n60\r\n'
len=${#settings}
{
  printf "\\x06\\x$(printf %02x $((len & 255)))\\x$(printf %02x $((len >> 8)))\\xfc\\x05\\x03\\x64"
  printf '%s' "$settings"
  printf '\x01\x00\x00\x00\x0eVirtanen Matti'
  head -c $((1532 - 19)) /dev/zero
  printf '\x00\x00\x00\x00\x07Tiimi A\x00\x00\x00\x03BBP'
  head -c $((152 - 19)) /dev/zero
} >"$work/seeds/current"
{
  printf '\x01\x20\x00\x00\x00\x00\x00'
  printf 'SA\r\nVaasa\r\nkesa 1999\r\nX\r\nKans.\r\n3\r\nTRUE\r\n'
} >"$work/seeds/old"

cd "$work"
status=0
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  "$fuzzbuild/fuzz/matchfiles_fuzz" corpus seeds -max_total_time="$seconds" -max_len=8192 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 >fuzz.log 2>&1 || status=$?
grep -v '^"' fuzz.log | tail -n 8
if [ "$status" -ne 0 ]; then
  grep -v '^"' fuzz.log | tail -n 60 >&2
  echo "matchfiles_fuzz failed ($status); the log and the crash input are in $work" >&2
  exit "$status"
fi
