#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need. Quiet when all are there.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache pkg-config qtbase5-dev libqt5sql5-sqlite libqt5sql5-psql
      libqt5serialport5-dev qtconnectivity5-dev qttools5-dev qttools5-dev-tools libsqlite3-dev libpq-dev
      libqrencode-dev libssl-dev openssl clang-format
      postgresql)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=
    [ "$(id -u)" = 0 ] || SUDO=sudo
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
