#!/usr/bin/env bash
# Configures and builds one build type: build.sh release|test. Prints the build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-release}"
case "$kind" in
  release) dir="$root/build/release"; flags=(-DCMAKE_BUILD_TYPE=Release -DZM_SANITIZE=OFF -DZM_TESTS=OFF -DZM_BENCH=OFF) ;;
  test)    dir="$root/build/test";    flags=(-DCMAKE_BUILD_TYPE=Debug -DZM_SANITIZE=ON -DZM_TESTS=ON -DZM_BENCH=OFF) ;;
  bench)   dir="$root/build/bench";   flags=(-DCMAKE_BUILD_TYPE=Release -DZM_SANITIZE=OFF -DZM_TESTS=OFF -DZM_BENCH=ON) ;;
  *) echo "usage: build.sh release|test|bench" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" >&2
echo "$dir"
