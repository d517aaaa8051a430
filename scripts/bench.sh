#!/usr/bin/env bash
# Installs what is missing, builds the release benchmarks and runs each of them. Arguments go to
# every benchmark program: bench.sh --benchmark_filter=RoutingFrame runs the matching ones only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" bench)"
run='for b in "$0"/bench/bench_*; do if [ -x "$b" ]; then "$b" "$@" || exit; fi; done'
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  # xvfb-run is a /bin/sh script, which passes no exported bash function on: give it the loop itself.
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "$run" "$dir" "$@"
fi
exec bash -c "$run" "$dir" "$@"
