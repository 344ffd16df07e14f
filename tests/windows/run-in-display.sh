#!/usr/bin/env bash
# Runs a Windows test program under Wine in a prefix of its own, for a
# display that xvfb-run gave: a prefix first started without a display can
# never open windows, so the window's tests keep apart from the others'.
#
# usage: xvfb-run -a run-in-display.sh PREFIX PROGRAM [ARGUMENT...]
# environment: WINE (default /usr/lib/wine/wine64)
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
if [[ -z ${DISPLAY:-} ]]; then
  echo "run-in-display: no display; run under xvfb-run" >&2
  exit 2
fi
wine="$(command -v "${WINE:-/usr/lib/wine/wine64}")"
wineserver="$(dirname "$wine")/wineserver"
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all
# A new prefix would otherwise offer to download Mono and Gecko, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Wine creates or updates the prefix at its first start; a first program that
# does nothing keeps that apart from the tests, and the server's end lets the
# next run start afresh on its own display.
finish_wine() { timeout 300 "$wineserver" -w || "$wineserver" -k; }
timeout 300 "$wine" cmd.exe /c exit >/dev/null 2>&1 || {
  echo "run-in-display: Wine did not start in $WINEPREFIX" >&2
  exit 1
}
finish_wine
status=0
"$wine" "$@" || status=$?
finish_wine
exit "$status"
