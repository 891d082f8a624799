#!/usr/bin/env bash
# Installs what is missing, builds, starts a throw-away PostgreSQL server and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh ${VK_CONFIGURE_ARGS:-}

source scripts/with-pg.sh

cd build
ctest -j2 --output-on-failure --timeout 600
