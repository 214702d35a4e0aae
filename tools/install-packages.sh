#!/usr/bin/env bash
# Installs those Debian packages of packages.txt that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the counterparts of packages.txt yourself if the build fails." >&2
    exit 0
fi

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done < <(grep -v '^#' packages.txt)
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
# Package names hold no spaces or quotes, so the list may stand in one command line.
install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if ((EUID == 0)); then
    sh -c "$install"
elif command -v sudo >/dev/null; then
    sudo sh -c "$install"
else
    # A Debian installed with a password for root has no sudo: su asks for that password instead.
    echo "There is no sudo here: give the password of root to install them." >&2
    su root -c "$install"
fi
