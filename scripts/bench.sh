#!/usr/bin/env bash
# Installs what is missing, builds the release benchmarks and runs each of them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" bench)"
run() { for b in "$dir"/bench/bench_*; do [ -x "$b" ] && "$b"; done; }
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  export -f run; export dir
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash -c run
fi
run
