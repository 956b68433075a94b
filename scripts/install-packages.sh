#!/usr/bin/env bash
# Installs the Debian packages given that are not installed yet.
#   scripts/install-packages.sh PACKAGE...
# As root it calls apt-get directly; otherwise it runs only apt-get through sudo; without
# sudo it prints the command to run and exits 1. Other jobs may hold the apt lock at the
# same moment, so apt-get waits for it instead of failing.
set -euo pipefail

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for p in "$@"; do installed "$p" || missing+=("$p"); done
((${#missing[@]})) || exit 0

apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Please run as root: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  apt_get=(sudo "${apt_get[@]}")
fi

echo "Installing: ${missing[*]}" >&2
install() { "${apt_get[@]}" install --no-install-recommends "${missing[@]}" >/dev/null; }
# A fresh machine has no package lists, an old one may list versions the mirror has dropped:
# fetch the lists once when a name is unknown or the first attempt fails.
if apt-cache show "${missing[@]}" >/dev/null 2>&1 && install 2>/dev/null; then exit 0; fi
"${apt_get[@]}" update
install
