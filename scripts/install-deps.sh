#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need. Quiet when all are there.
set -euo pipefail
pkgs=(cmake ninja-build g++ ccache pkg-config qtbase5-dev libqt5sql5-sqlite libqt5sql5-psql
      libqt5serialport5-dev qtconnectivity5-dev qttools5-dev qttools5-dev-tools libsqlite3-dev libpq-dev
      libqrencode-dev libssl-dev openssl clang-format
      postgresql dpkg-dev sqlite3 xvfb x11-utils)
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

# The ESC/POS check (tools/escpos-check) compares our printer bytes with an npm encoder: Debian's
# node and npm, then the packages exactly as package-lock.json pins them.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    SUDO=
    [ "$(id -u)" = 0 ] || SUDO=sudo
    echo "Installing: nodejs npm"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
fi
escpos_check="$(cd "$(dirname "$0")/.." && pwd)/tools/escpos-check"
if [ ! -f "$escpos_check/node_modules/.package-lock.json" ] ||
    [ "$escpos_check/package-lock.json" -nt "$escpos_check/node_modules/.package-lock.json" ]; then
    (cd "$escpos_check" && npm ci --no-audit --no-fund --loglevel=error)
fi
