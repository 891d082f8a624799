#!/bin/sh
# updater.sh PACKAGE NOTES UPDATE.json UPDATE.json.sig
# The till starts this after it downloaded PACKAGE and found its SHA-256 in the signed update
# document, then exits. It installs the Debian package through the root side
# (/usr/lib/velkaro/install-update, allowed by /etc/sudoers.d/velkaro), which checks the signature
# and the digest again, and starts the till again unless velkaro-run does that.
set -u
pkg=${1:-}
doc=${3:-}
sig=${4:-}
data="${XDG_DATA_HOME:-$HOME/.local/share}/58kodlama/velkaro"
mkdir -p "$data"
log="$data/updater.log"
say() {
    echo "$(date '+%Y-%m-%dT%H:%M:%S') $*" >>"$log"
    echo "updater: $*" >&2
}

# velkaro-run waits on this lock before it starts the till again.
exec 9>>"$data/update.lock"
flock 9

say "installing $pkg"
if [ -z "$pkg" ] || [ -z "$doc" ] || [ -z "$sig" ]; then
    say "refused: the package, the update document and its signature are all needed"
elif ! command -v sudo >/dev/null 2>&1; then
    say "refused: sudo is not installed, so the package cannot be installed as root"
elif sudo -n /usr/lib/velkaro/install-update "$pkg" "$doc" "$sig" >>"$log" 2>&1; then
    say "installed $(dpkg-query -W -f='${Version}' velkaro 2>/dev/null)"
else
    say "not installed; the till keeps its version (see the lines above)"
fi
rm -f -- "$pkg" "$doc" "$sig"
flock -u 9

if [ -z "${VELKARO_RUN:-}" ]; then
    setsid /usr/bin/velkaro >/dev/null 2>&1 </dev/null &
fi
exit 0
