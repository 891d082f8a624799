#!/usr/bin/env bash
# Signs update documents for the update check (Ed25519, with the openssl command line tool).
#
#   sign-update.sh new-key KEY.pem       make a key pair; prints the public key, which the release
#                                        build takes as a file: -DVK_UPDATE_PUBLIC_KEY=release-key.pub
#   sign-update.sh public-key KEY.pem    print the public key of an existing private key
#   sign-update.sh entry VERSION LINK PACKAGE
#                                        print the update.json entry of a package (its SHA-256)
#   sign-update.sh sign KEY.pem update.json
#                                        write update.json.sig beside the document; upload both
#
# The private key never belongs in the source tree: keep it offline, on the release machine only.
# Sign the exact bytes that are uploaded; any later change to update.json breaks the signature.
set -euo pipefail

die() { echo "sign-update.sh: $*" >&2; exit 1; }

in_repository() {
    local dir
    dir=$(cd "$(dirname "$1")" && pwd)
    git -C "$dir" rev-parse --is-inside-work-tree >/dev/null 2>&1
}

public_key() {
    # The DER form of an Ed25519 public key ends with its 32 raw bytes.
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64 -w0
    echo
}

[ $# -ge 2 ] || die "usage: $0 new-key KEY.pem | public-key KEY.pem | sign KEY.pem update.json | entry VERSION LINK PACKAGE"
command -v openssl >/dev/null || die "openssl is not installed"
cmd=$1
key=$2

case "$cmd" in
new-key)
    [ -e "$key" ] && die "$key exists; refusing to overwrite a key"
    mkdir -p "$(dirname "$key")"
    in_repository "$key" && die "$key is inside a git work tree; keep the private key outside"
    (umask 077 && openssl genpkey -algorithm ED25519 -out "$key")
    public_key "$key"
    ;;
public-key)
    public_key "$key"
    ;;
sign)
    [ $# -eq 3 ] || die "usage: $0 sign KEY.pem update.json"
    doc=$3
    [ -f "$doc" ] || die "$doc not found"
    python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding="utf-8"))' "$doc" 2>/dev/null ||
        die "$doc is not valid JSON"
    tmp=$(mktemp)
    trap 'rm -f "$tmp"' EXIT
    openssl pkeyutl -sign -inkey "$key" -rawin -in "$doc" -out "$tmp"
    [ "$(stat -c %s "$tmp")" = 64 ] || die "unexpected signature size"
    base64 -w0 "$tmp" >"$doc.sig"
    echo >>"$doc.sig"
    # Check what was written against the public key before anyone uploads it.
    openssl pkey -in "$key" -pubout -out "$tmp.pub"
    openssl pkeyutl -verify -pubin -inkey "$tmp.pub" -rawin -in "$doc" -sigfile <(base64 -d "$doc.sig") >/dev/null ||
        { rm -f "$tmp.pub"; die "the signature does not verify"; }
    rm -f "$tmp.pub"
    echo "signed: $doc.sig"
    ;;
entry)
    [ $# -eq 4 ] || die "usage: $0 entry VERSION LINK PACKAGE"
    [ -f "$4" ] || die "$4 not found"
    printf '"%s": {"link": "%s", "sha256": "%s"}\n' "$2" "$3" "$(sha256sum "$4" | cut -d' ' -f1)"
    ;;
*)
    die "unknown command $cmd"
    ;;
esac
