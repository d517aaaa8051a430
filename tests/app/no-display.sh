#!/usr/bin/env bash
# The game started with no display says so in its own words and exits with an error, instead of
# running in SDL's invisible offscreen window: no-display.sh <game executable>.
set -uo pipefail
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ZONGMEN_ALLOW_HEADLESS \
  timeout 60 "$1" 2>&1)"
rc=$?
echo "$out"
if [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; then
  echo "expected a failing exit without a display, got $rc" >&2
  exit 1
fi
for text in "没有可用的显示器" "no display" "ZONGMEN_ALLOW_HEADLESS=1"; do
  grep -qF "$text" <<<"$out" || { echo "the message lacks '$text'" >&2; exit 1; }
done
