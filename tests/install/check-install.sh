#!/usr/bin/env bash
# `make install` into a scratch DESTDIR: every file where the desktop looks for
# it, the entry and the metainfo valid, and `make uninstall` leaving no file
# behind. Run by `make test-install` after the build.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

failures=0
fail() {
  echo "check-install: $*" >&2
  failures=$((failures + 1))
}

# Width and height from a PNG's header.
png_size() {
  local header
  header="$(od -A n -t u1 -j 16 -N 8 "$1" | tr -s ' ')"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$header"
  echo "$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))"
}

check_prefix() {
  local prefix="$1" root="$stage${1}"
  make -s -C "$here" install DESTDIR="$stage" PREFIX="$prefix" >/dev/null

  local id=org.quorvex.Quorvex
  local desktop="$root/share/applications/$id.desktop"
  local metainfo="$root/share/metainfo/$id.metainfo.xml"
  local expected=(
    "$root/bin/quorvex" "$desktop" "$metainfo" "$root/share/icons/hicolor/scalable/apps/quorvex.svg"
  )
  for size in 16 32 48 64 128 256; do
    local icon="$root/share/icons/hicolor/${size}x${size}/apps/quorvex.png"
    expected+=("$icon")
    if [[ -f $icon && $(png_size "$icon") != "${size}x${size}" ]]; then
      fail "$icon is $(png_size "$icon"), not ${size}x${size}"
    fi
  done

  local installed
  installed="$(cd "$stage" && find . -type f | sed 's|^\.||' | sort)"
  local wanted
  wanted="$(printf '%s\n' "${expected[@]#"$stage"}" | sort)"
  [[ $installed == "$wanted" ]] || fail "PREFIX=$prefix installed:"$'\n'"$installed"$'\n'"instead of:"$'\n'"$wanted"

  [[ -x "$root/bin/quorvex" ]] || fail "$root/bin/quorvex is not executable"
  cmp -s "$here/build/quorvex" "$root/bin/quorvex" || fail "the installed program is not the build's"
  grep -qx "Exec=$prefix/bin/quorvex" "$desktop" || fail "the entry does not start $prefix/bin/quorvex"
  grep -q '@' "$desktop" && fail "the entry holds an unfilled placeholder"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

  # Hints count too: one of them is an entry listed under two menus.
  local verdict
  verdict="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate rejects $desktop"
  [[ -z $verdict ]] || fail "desktop-file-validate on $desktop:"$'\n'"$verdict"
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

  make -s -C "$here" uninstall DESTDIR="$stage" PREFIX="$prefix" >/dev/null
  local left
  left="$(find "$stage" -type f)"
  [[ -z $left ]] || fail "PREFIX=$prefix uninstall left:"$'\n'"$left"
}

check_prefix /usr/local
check_prefix /opt/quorvex

if ((failures)); then
  echo "check-install: $failures check(s) failed" >&2
  exit 1
fi
echo "check-install: install and uninstall are complete"
