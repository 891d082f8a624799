#!/usr/bin/env bash
# Installs what is missing, builds, starts a throw-away PostgreSQL server and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
bash scripts/install-deps.sh
bash scripts/build.sh ${VK_CONFIGURE_ARGS:-}

if [ -z "${VK_PGPORT:-}" ]; then
    pgdir=$(mktemp -d /tmp/vk-pg-XXXXXX)
    port=$(( 20000 + RANDOM % 20000 ))
    trap 'bash "$top/scripts/pg-server.sh" stop "$pgdir"' EXIT
    bash "$top/scripts/pg-server.sh" start "$pgdir" "$port"
    export VK_PGHOST=127.0.0.1 VK_PGPORT=$port VK_PGUSER=postgres
fi

cd build
ctest -j2 --output-on-failure --timeout 600
