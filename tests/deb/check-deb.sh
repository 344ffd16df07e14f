#!/usr/bin/env bash
# The Debian package as a user gets it: lintian has nothing to warn about, the
# package holds what `make install` places plus the man page and the copyright,
# and on a bare Debian 12 (debootstrap minbase) apt installs it with only its
# declared dependencies, it starts and serves its page, and purging it leaves
# no file behind. Run by `make test-deb` after `make deb`, as root.
#
#   tests/deb/check-deb.sh PACKAGE.deb CACHE_DIR
#
# CACHE_DIR keeps the bare system and apt's downloads between runs; each run
# works on a fresh copy of that system.
set -euo pipefail

started=$SECONDS
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
deb="$(realpath "$1")"
cache="$2"
codename=bookworm

failures=0
fail() {
  echo "check-deb: $*" >&2
  failures=$((failures + 1))
}

if [[ $(id -u) -ne 0 ]]; then
  echo "check-deb: debootstrap and chroot need root" >&2
  exit 1
fi

# Never delete through a mount that is still there (the cache is bound into
# the chroot, and debootstrap mounts /proc in its target while it works).
remove_unmounted() {
  if grep -q " $1/" /proc/self/mountinfo; then
    echo "check-deb: $1 still has mounts; left in place" >&2
    return 1
  fi
  rm -rf "$1"
}

scratch="$(mktemp -d)"
root=""
mounts=()
server=""
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  if [[ -n $root ]]; then
    local left
    left="$(processes_in_root)"
    [[ -z $left ]] || kill -KILL $left 2>/dev/null || true
  fi
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" || umount -l "${mounts[i]}" || true
  done
  rm -rf "$scratch"
  if [[ -n $root ]]; then
    remove_unmounted "$root" || true
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- The package itself ------------------------------------------------------

lintian_out="$(lintian --fail-on error,warning "$deb" 2>&1)" || fail "lintian:"$'\n'"$lintian_out"

contents="$scratch/contents"
dpkg-deb -x "$deb" "$contents"

# What `make install` places under /usr, plus what the package adds.
stage="$scratch/stage"
make -s -C "$here" -o build install QUORVEX="$contents/usr/bin/quorvex" DESTDIR="$stage" PREFIX=/usr >/dev/null
wanted="$( (
  cd "$stage" && find . -type f
  printf '%s\n' ./usr/share/man/man1/quorvex.1.gz ./usr/share/doc/quorvex/copyright \
    ./usr/share/doc/quorvex/changelog.Debian.gz ./usr/share/lintian/overrides/quorvex
) | sort)"
packaged="$(cd "$contents" && find . -type f | sort)"
[[ $packaged == "$wanted" ]] || fail "the package holds:"$'\n'"$packaged"$'\n'"instead of:"$'\n'"$wanted"
grep -qx 'Exec=/usr/bin/quorvex' "$contents/usr/share/applications/org.quorvex.Quorvex.desktop" ||
  fail "the menu entry does not start /usr/bin/quorvex"

# The man page lists exactly the options that --help gives.
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
help_options="$("$contents/usr/bin/quorvex" --help | options_of)"
man_options="$(zcat "$contents/usr/share/man/man1/quorvex.1.gz" | sed 's/\\-/-/g' | options_of)" || true
[[ -n $help_options && $man_options == "$help_options" ]] ||
  fail "the man page's options:"$'\n'"$man_options"$'\n'"--help's:"$'\n'"$help_options"

copyright="$contents/usr/share/doc/quorvex/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: proprietary' "$copyright" || fail "the copyright file does not give the program's licence"

# --- A bare Debian 12 ---------------------------------------------------------

# The Debian archive entries of this machine's apt sources (one-line and
# deb822), as "URI SUITE COMPONENTS…", for this release and its updates.
debian_sources() {
  local lists=() list
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $list ]] && lists+=("$list")
  done
  if ((${#lists[@]})); then
    awk -v codename="$codename" '
      $1 == "deb" {
        sub(/^deb[ \t]+(\[[^]]*\][ \t]+)?/, "")
        if ($2 ~ "^" codename "(-|$)") print
      }' "${lists[@]}"
  fi
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ -f $list ]] || continue
    awk -v codename="$codename" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = components = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/) continue
          split($i, kv, /:[ \t]*/)
          value = substr($i, index($i, ":") + 1); gsub(/^[ \t]+|[ \t]+$/, "", value)
          if (kv[1] == "Types") types = value
          else if (kv[1] == "URIs") uris = value
          else if (kv[1] == "Suites") suites = value
          else if (kv[1] == "Components") components = value
          else if (kv[1] == "Enabled") enabled = value
        }
        if (enabled == "no" || (" " types " ") !~ / deb /) next
        n = split(uris, u, /[ \t]+/); m = split(suites, s, /[ \t]+/)
        for (a = 1; a <= n; a++) for (b = 1; b <= m; b++)
          if (s[b] ~ "^" codename "(-|$)") print u[a], s[b], components
      }' "$list"
  done
}

mapfile -t sources < <(debian_sources)
mirror=""
for entry in "${sources[@]}"; do
  read -r uri suite _ <<<"$entry"
  if [[ $suite == "$codename" ]]; then
    mirror=$uri
    break
  fi
done
if [[ -z $mirror ]]; then
  echo "check-deb: no apt source for Debian $codename in /etc/apt/sources.list(.d)" >&2
  exit 1
fi

base="$cache/$codename-minbase"
mkdir -p "$cache/archives"
if [[ ! -f $base/.complete ]]; then
  echo "check-deb: debootstrap --variant=minbase $codename from $mirror into $base"
  remove_unmounted "$base"
  debootstrap --variant=minbase --cache-dir="$cache/archives" "$codename" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 || {
    tail -20 "$cache/debootstrap.log" >&2
    exit 1
  }
  touch "$base/.complete"
fi

# A run killed before its clean-up leaves its copy; drop those with no mounts.
for stale in "$cache"/root.*; do
  [[ -d $stale ]] && { remove_unmounted "$stale" || true; }
done

root="$(mktemp -d "$cache/root.XXXXXX")"
cp -a --reflink=auto "$base/." "$root/"
# Plain entries: the chroot's apt trusts Debian's archive keys from its own
# debian-archive-keyring.
printf 'deb %s\n' "${sources[@]}" >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# No service starts inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

bind_mount() {
  mkdir -p "$2"
  mount --bind "$1" "$2"
  mounts+=("$2")
}
# Downloaded packages and package lists are kept between runs.
mkdir -p "$cache/lists"
bind_mount "$cache/archives" "$root/var/cache/apt/archives"
bind_mount "$cache/lists" "$root/var/lib/apt/lists"

root_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }

# The process ids of whatever runs inside the copy: every process whose root
# directory is the copy's.
processes_in_root() {
  local real proc
  real="$(realpath "$root")"
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/root" 2>/dev/null) == "$real" ]] && echo "${proc#/proc/}"
  done
  return 0
}

# --- Install, run, purge ------------------------------------------------------

in_root apt-get -qq update
cp "$deb" "$root/tmp/"
install_log="$scratch/install.log"
if ! in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >"$install_log" 2>&1; then
  cat "$install_log" >&2
  echo "check-deb: apt-get could not install the package" >&2
  exit 1
fi
fetched="$(sed -n 's/^Need to get \([^ ]* [a-zA-Z]*\).*/\1/p' "$install_log")"

upstream_version="$(dpkg-deb -f "$deb" Version)"
upstream_version="${upstream_version%-*}"
if ! version="$(in_root quorvex --version 2>&1)"; then
  fail "quorvex --version failed: $version"
elif [[ $version != "Quorvex $upstream_version" ]]; then
  fail "quorvex --version says '$version'"
fi

serve_log="$scratch/serve.log"
# Started by exec, so its process id is the program's own: ending that ends the
# server, where the id of a backgrounded function would be only its subshell's.
(exec chroot "$root" "${root_env[@]}" quorvex --serve 127.0.0.1:0) >"$serve_log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's|^Serving Quorvex on http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$serve_log")"
  [[ -n $port ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $port ]]; then
  fail "quorvex --serve printed no address:"$'\n'"$(cat "$serve_log")"
else
  # The chroot shares this machine's loopback, so the page is fetched from here.
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET / HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nConnection: close\r\n\r\n' "$port" >&3
  page="$(timeout 10 cat <&3)" || true
  exec 3<&-
  [[ $page == "HTTP/1.1 200 "* ]] || fail "GET / did not answer 200: ${page:0:200}"
  [[ $page == *"<title>Quorvex助手</title>"* ]] || fail "GET / did not give the page's title"
fi
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
server=""
left="$(processes_in_root)"
[[ -z $left ]] || fail "still running in the bare system after the server ended: $(ps -o pid=,args= -p "${left//$'\n'/,}")"

installed="$(in_root dpkg-query -L quorvex)"
in_root apt-get purge -y quorvex >"$scratch/purge.log" 2>&1 || {
  cat "$scratch/purge.log" >&2
  fail "apt-get could not purge the package"
}
in_root dpkg-query -W -f="\${Status}" quorvex 2>/dev/null | grep -q 'ok installed' &&
  fail "quorvex is still installed after the purge"
while IFS= read -r path; do
  [[ $path != /. ]] || continue
  [[ -e $root$path || -L $root$path ]] || continue
  # A directory may stay while another package owns it.
  if [[ -d $root$path && ! -L $root$path ]] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  fail "the purge left $path"
done <<<"$installed"
[[ ! -e $root/usr/share/doc/quorvex ]] || fail "the purge left /usr/share/doc/quorvex"

if ((failures)); then
  echo "check-deb: $failures check(s) failed" >&2
  exit 1
fi
echo "check-deb: the package installs, runs and purges cleanly on a bare Debian $codename" \
  "($((SECONDS - started)) s; apt fetched ${fetched:-0 B} for it, $(du -sh "$cache/archives" | cut -f1) of packages in $cache)"
