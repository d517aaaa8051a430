#!/usr/bin/env bash
# An installed copy starts on its own assets: install.sh <build folder>. Installs into a fresh
# prefix, runs the installed game headless for a few seconds and checks that it loaded the main
# scene from the installed asset folder.
set -uo pipefail
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null || exit 1
[ -f "$prefix/share/zongmen/assets/scenes/mainScene.json" ] || { echo "no assets installed" >&2; exit 1; }
# The game runs until its window closes; still running when the timeout ends means it started.
out="$(ZONGMEN_ALLOW_HEADLESS=1 SDL_VIDEODRIVER=dummy timeout 5 "$prefix/bin/zongmen" 2>&1)"
rc=$?
echo "$out"
[ "$rc" -eq 124 ] || { echo "the installed game stopped with $rc" >&2; exit 1; }
grep -qF "assets from $prefix/share/zongmen/assets" <<<"$out" || { echo "not the installed assets" >&2; exit 1; }
