#!/usr/bin/env bash
# The Windows installer under Wine, silent and without a display: it places the
# program, its Start-menu shortcut and its uninstall entry for the current user,
# and its uninstaller removes exactly those, keeping files it did not place.
#
# usage: check-installer.sh INSTALLER [QUORVEX_EXE [WEBVIEW2_LOADER]]
#   QUORVEX_EXE and WEBVIEW2_LOADER are the files the installer was built from
#   (default: beside INSTALLER); the installed copies must match them byte for byte.
# environment: WINE (default /usr/lib/wine/wine64); WINEPREFIX (default: a fresh
#   prefix, deleted at the end).
set -euo pipefail

if (($# < 1 || $# > 3)); then
  echo "usage: $0 INSTALLER [QUORVEX_EXE [WEBVIEW2_LOADER]]" >&2
  exit 2
fi
installer="$(realpath "$1")"
input_exe="$(realpath "${2:-$(dirname "$installer")/quorvex.exe}")"
input_loader="$(realpath "${3:-$(dirname "$installer")/WebView2Loader.dll}")"
for input in "$installer" "$input_exe" "$input_loader"; do
  [[ -f $input ]] || {
    echo "check-installer: $input not found" >&2
    exit 2
  }
done

wine="$(command -v "${WINE:-/usr/lib/wine/wine64}")" || {
  echo "check-installer: Wine not found at ${WINE:-/usr/lib/wine/wine64}" >&2
  exit 2
}
wineserver="$(dirname "$wine")/wineserver"
work="$(mktemp -d)"
if [[ -z ${WINEPREFIX:-} ]]; then
  export WINEPREFIX="$work/prefix"
  fresh_prefix=1
else
  fresh_prefix=0
fi
# Wine traces every dialog it builds: a message box in a silent run shows in the log.
export WINEDEBUG="${WINEDEBUG:--all},trace+dialog"
# A new prefix would otherwise offer to download Mono and Gecko, which nothing here needs.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES-mscoree,mshtml=}"
# Wine's console only: the silent installer and uninstaller must show no window.
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
  if ((fresh_prefix)); then
    "$wineserver" -k 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
ok() { echo "ok: $*"; }
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
check() {
  local what="$1"
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}

# Runs a Windows program silently and waits until Wine has finished with it and
# with all it started: the uninstaller hands over to a copy of itself and exits.
# A failure or a hang ends the test; a dialog is a failed check.
run_silently() {
  local run status=0
  run="$(basename "$1") ${*:2}"
  timeout 300 "$wine" "$@" >"$work/wine.log" 2>&1 || status=$?
  if ((status != 124)) && ! timeout 300 "$wineserver" -w; then status=124; fi
  if ((status == 124)); then
    "$wineserver" -k 2>/dev/null || true
    echo "FAIL: $run did not finish within 300 s" >&2
    exit 1
  elif ((status)); then
    echo "FAIL: $run exited with $status; Wine said:" >&2
    tail -n 20 "$work/wine.log" >&2
    exit 1
  fi
  check "$run opened no dialog" no_dialog
}

no_dialog() { ! grep -q ':trace:dialog:' "$work/wine.log"; }

# Wine names the profile folder after the Unix user, as Windows does after the account.
user="$(id -un)"
profile="$WINEPREFIX/drive_c/users/$user"
win_profile="C:\\users\\$user"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quorvex.lnk"
uninstall_key='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvex'
placed=(quorvex.exe WebView2Loader.dll Uninstall.exe)

# A text as user.reg writes a string value: quoted, with \ and " escaped.
reg_string() {
  local text="${1//\\/\\\\}"
  printf '"%s"' "${text//\"/\\\"}"
}

# A value of the uninstall key as user.reg holds it, such as "Quorvex" or dword:00000001.
uninstall_value() {
  awk -v header="[${uninstall_key//\\/\\\\}]" -v name="\"$1\"=" '
    index($0, header) == 1 { inside = 1; next }
    /^\[/ { inside = 0 }
    inside && index($0, name) == 1 { print substr($0, length(name) + 1); exit }
  ' "$WINEPREFIX/user.reg"
}

has_uninstall_key() { grep -qF "[$uninstall_key]" "$WINEPREFIX/user.reg"; }
has_no_uninstall_key() { ! has_uninstall_key; }

value_is() {
  local actual
  actual="$(uninstall_value "$1")"
  [[ $actual == "$2" ]] || {
    echo "  $1 is ${actual:-missing}, not $2" >&2
    return 1
  }
}

# Little-endian integers and the NUL-ended ANSI and counted UTF-16 strings of a
# shell link (.lnk), enough to read its target and working folder. Wine counts a
# closing NUL into a UTF-16 string, Windows does not: it is dropped.
u16() { od -A n -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }
u32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
ansi_at() { dd if="$1" bs=1 skip="$2" count=260 status=none | tr '\0' '\n' | head -n 1; }
utf16_at() { dd if="$1" bs=1 skip="$2" count="$(($3 * 2))" status=none | iconv -f UTF-16LE -t UTF-8 | tr -d '\0'; }

# The shortcut's target and working folder, as "TARGET=..." and "WORKING_DIR=..." lines.
shortcut_fields() {
  local lnk="$1" flags offset=76 info count field
  flags="$(u32 "$lnk" 20)"
  if ((flags & 0x1)); then offset=$((offset + 2 + $(u16 "$lnk" "$offset"))); fi
  if ((flags & 0x2)); then
    info="$offset"
    echo "TARGET=$(ansi_at "$lnk" $((info + $(u32 "$lnk" $((info + 16))))))"
    offset=$((offset + $(u32 "$lnk" "$info")))
  fi
  for field in 4:NAME 8:RELATIVE_PATH 16:WORKING_DIR; do
    if ((flags & ${field%%:*})); then
      count="$(u16 "$lnk" "$offset")"
      if [[ ${field#*:} == WORKING_DIR ]]; then
        echo "WORKING_DIR=$(utf16_at "$lnk" $((offset + 2)) "$count")"
      fi
      offset=$((offset + 2 + count * 2))
    fi
  done
}

shortcut_is() {
  local fields
  fields="$(shortcut_fields "$shortcut")"
  [[ $fields == "TARGET=$1\\quorvex.exe"$'\n'"WORKING_DIR=$1" ]] || {
    echo "  the shortcut holds:"$'\n'"$fields" >&2
    return 1
  }
}

# Checks the install into the Unix folder $1, which Windows calls $2.
check_installed() {
  local dir="$1" win_dir="$2" file
  for file in "${placed[@]}"; do
    check "$file installed" test -f "$dir/$file"
  done
  check "quorvex.exe is the input's bytes" cmp -s "$input_exe" "$dir/quorvex.exe"
  check "WebView2Loader.dll is the input's bytes" cmp -s "$input_loader" "$dir/WebView2Loader.dll"
  check "Start-menu shortcut created" test -f "$shortcut"
  check "shortcut starts quorvex.exe in $win_dir" shortcut_is "$win_dir"
  check "uninstall key registered for the user" has_uninstall_key
  check "DisplayName Quorvex" value_is DisplayName "$(reg_string Quorvex)"
  check "DisplayVersion 0.1.0" value_is DisplayVersion "$(reg_string 0.1.0)"
  check "Publisher brellik" value_is Publisher "$(reg_string brellik)"
  check "InstallLocation $win_dir" value_is InstallLocation "$(reg_string "$win_dir")"
  check "UninstallString quoted" value_is UninstallString "$(reg_string "\"$win_dir\\Uninstall.exe\"")"
  check "QuietUninstallString with /S" \
    value_is QuietUninstallString "$(reg_string "\"$win_dir\\Uninstall.exe\" /S")"
}

check_program_removed() {
  local dir="$1" file
  for file in "${placed[@]}"; do
    check "$file removed" test ! -e "$dir/$file"
  done
  check "Start-menu shortcut removed" test ! -e "$shortcut"
  check "uninstall key removed" has_no_uninstall_key
}

echo "check-installer: $installer in $WINEPREFIX"
# Wine creates or updates the prefix at its first start, with a dialog of its own:
# a first program that does nothing keeps that apart from the installer's run.
if ! timeout 300 "$wine" cmd.exe /c exit >"$work/wine.log" 2>&1 || ! timeout 300 "$wineserver" -w; then
  echo "FAIL: Wine did not start in $WINEPREFIX:" >&2
  tail -n 20 "$work/wine.log" >&2
  exit 1
fi
if [[ ! -d $profile ]]; then
  echo "FAIL: no profile folder for $user; $WINEPREFIX/drive_c/users holds: $(ls "$WINEPREFIX/drive_c/users")" >&2
  exit 1
fi

# Round 1: the default folder, left empty by the uninstaller and so removed.
dir="$profile/AppData/Local/Programs/Quorvex"
win_dir="$win_profile\\AppData\\Local\\Programs\\Quorvex"
run_silently "$installer" /S
check_installed "$dir" "$win_dir"
run_silently "$dir/Uninstall.exe" /S
check_program_removed "$dir"
check "empty install folder removed" test ! -e "$dir"

# Round 2: a folder of the user's choice (/D, as on the directory page) holding a
# file of the user's, and the web view's profile with the bookmarks: both stay.
dir="$profile/Tools/Quorvex"
win_dir="$win_profile\\Tools\\Quorvex"
run_silently "$installer" /S "/D=$win_dir"
check_installed "$dir" "$win_dir"
user_file="$dir/check-installer-notes.txt"
echo "exported bookmarks" >"$user_file"
webview_data="$profile/AppData/Local/com.brellik.quorvex/EBWebView"
mkdir -p "$webview_data"
echo "local storage" >"$webview_data/check-installer-marker"
run_silently "$dir/Uninstall.exe" /S
check_program_removed "$dir"
check "user's file and its folder kept" test -f "$user_file"
check "web view profile kept" test -f "$webview_data/check-installer-marker"
# Only what this test made goes, should WINEPREFIX hold a profile of its own.
rm -f "$user_file" "$webview_data/check-installer-marker"
rmdir --ignore-fail-on-non-empty "$dir" "$profile/Tools" "$webview_data" "$(dirname "$webview_data")" 2>/dev/null || true

if ((failures)); then
  echo "check-installer: $failures check(s) failed" >&2
  exit 1
fi
echo "check-installer: install and uninstall are complete"
