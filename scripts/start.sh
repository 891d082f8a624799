#!/usr/bin/env bash
# Installs what is missing, builds and starts the POS on its embedded defaults. On a machine without
# settings yet it starts with the demo set-up (local SQLite file, demo back office, terminal "T1").
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
settings="${XDG_CONFIG_HOME:-$HOME/.config}/58kodlama/velkaro.conf"
if [ $# -eq 0 ] && [ ! -s "$settings" ]; then
    set -- --demo
fi
exec build/bin/velkaro "$@"
