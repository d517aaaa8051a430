#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$("$root/scripts/build.sh" release)"
exec "$dir/zongmen" "$@"
