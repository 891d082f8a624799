# Sourced by the test scripts: without VK_PGPORT, starts a throw-away PostgreSQL server on loopback (its
# own data folder and port, removed when the calling script exits) and exports its address.
if [ -z "${VK_PGPORT:-}" ]; then
    vk_pgdir=$(mktemp -d /tmp/vk-pg-XXXXXX)
    vk_pgport=$(( 20000 + RANDOM % 20000 ))
    vk_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    trap 'bash "$vk_scripts/pg-server.sh" stop "$vk_pgdir"' EXIT
    bash "$vk_scripts/pg-server.sh" start "$vk_pgdir" "$vk_pgport"
    export VK_PGHOST=127.0.0.1 VK_PGPORT=$vk_pgport VK_PGUSER=postgres
fi
