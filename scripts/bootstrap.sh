#!/usr/bin/env bash
# Installs what building and testing Quorvex needs and is missing: Debian
# packages (as root through apt-get, otherwise the exact command is printed)
# and the page's npm packages (npm ci, only when the lock file changed).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

debian_packages=(
  build-essential cmake pkg-config
  libwebkit2gtk-4.1-dev libbrotli-dev nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth webkit2gtk-driver
  chromium
  fonts-noto-cjk fonts-noto-color-emoji
)

missing=()
for package in "${debian_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# Node.js 20 or newer may come from another Debian source; only a missing one is installed.
command -v node >/dev/null 2>&1 || missing+=(nodejs npm)

if ((${#missing[@]})); then
  install_command=(apt-get install -y --no-install-recommends "${missing[@]}")
  if [[ $(id -u) -eq 0 ]]; then
    echo "bootstrap: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    "${install_command[@]}"
  else
    echo "bootstrap: these Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get update && sudo ${install_command[*]}" >&2
    exit 1
  fi
fi

# npm ci only when package-lock.json is newer than the last install.
stamp="$here/node_modules/.bootstrap-stamp"
if [[ ! -f "$stamp" || "$here/package-lock.json" -nt "$stamp" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund)
  touch "$stamp"
fi
