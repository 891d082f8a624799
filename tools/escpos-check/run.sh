#!/usr/bin/env bash
# CTest entry: dumps our ESC/POS bytes and compares them with esc-pos-encoder.
#   run.sh ESCPOS_DUMP_EXE WORK_DIR
# Without node, npm or the installed packages the check is skipped (exit 77) on a developer's
# machine; in CI (CI=true) that is a failure, because then nothing would have been checked.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dump_exe=$1
work=$2
missing() {
    if [ "${CI:-}" = true ]; then
        echo "escpos-check: $1 (CI=true: failing)" >&2
        exit 1
    fi
    echo "escpos-check: $1, skipped; scripts/install-deps.sh installs it" >&2
    exit 77
}
command -v node >/dev/null 2>&1 || missing "node is missing"
command -v npm >/dev/null 2>&1 || missing "npm is missing"
[ -f "$here/node_modules/esc-pos-encoder/package.json" ] || missing "tools/escpos-check has no node_modules (npm ci)"
mkdir -p "$work"
"$dump_exe" "$work/escpos-dump.json"
cd "$here"
node check.mjs "$work/escpos-dump.json"
