#!/usr/bin/env bash
# Checks that the Debian packages the build needs are installed; installs the missing ones when run
# as root, else prints the line that would.
set -euo pipefail

# clang and its runtime libraries build the fuzz targets (fuzz/).
packages=(cmake g++ pkg-config libgtest-dev libbenchmark-dev nlohmann-json3-dev libsqlite3-dev libbullet-dev
          librecast-dev clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    if [[ "$status" != *"install ok installed"* ]]; then
        missing+=("$p")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
    exit 0
fi

echo "setup: missing packages: ${missing[*]}" >&2
echo "setup: install them with:" >&2
echo "  sudo apt-get install -y ${missing[*]}" >&2
exit 1
