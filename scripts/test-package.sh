#!/usr/bin/env bash
# Builds the Debian package and tries it on this machine, as root and without a display: its
# contents, an install for a throw-away till user, the installed program's first start (offscreen
# screenshot) and self-check, an upgrade to a higher version through the updater, removal and
# reinstall with the data kept, and the purge. Leaves the machine as it found it: the package
# purged, the till user deleted, the packages it pulled in (sudo, xset) removed again.
#
# VK_UPDATE_PRIVATE_KEY: the private half of the key the build was configured with
# (-DVK_UPDATE_PUBLIC_KEY); with it the upgrade goes through the signed hand-over of the updater,
# without it straight through apt.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
build=${VK_PACKAGE_BUILD:-build}
user=vktill
home=/home/$user

fail() {
    echo "test-package: FAILED: $*" >&2
    exit 1
}
step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || fail "run as root: it installs the package on this machine"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# A real till's package, user or settings must never be touched.
installed velkaro && fail "velkaro is installed on this machine; this test would replace it"
getent passwd "$user" >/dev/null && fail "the user $user exists already"
[ -e /etc/default/velkaro ] && fail "/etc/default/velkaro exists already"

brought=()
for p in sudo x11-xserver-utils; do installed "$p" || brought+=("$p"); done
work=$(mktemp -d /tmp/vk-package-XXXXXX)
chmod 0755 "$work"
pty_pid=
xvfb_pid=
session_pid=
cleanup() {
    set +e
    [ -n "$pty_pid" ] && kill "$pty_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$session_pid" ] && kill -- -"$session_pid" 2>/dev/null
    installed velkaro || dpkg -l velkaro 2>/dev/null | grep -q '^rc' &&
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velkaro >/dev/null 2>&1
    getent passwd "$user" >/dev/null && userdel -r "$user" 2>/dev/null
    # sudo refuses to go on a machine whose root has no password unless told it is meant.
    ((${#brought[@]})) && SUDO_FORCE_REMOVE=yes DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${brought[@]}" >/dev/null 2>&1
    rm -rf "$work"
    local left=()
    installed velkaro && left+=(velkaro)
    for p in "${brought[@]}"; do installed "$p" && left+=("$p"); done
    getent passwd "$user" >/dev/null && left+=("user $user")
    [ -e /etc/default/velkaro ] && left+=(/etc/default/velkaro)
    if ((${#left[@]})); then
        echo "test-package: could not clean up: ${left[*]}" >&2
        exit 1
    fi
}
trap cleanup EXIT

# The till user's programs: a login's environment, no display.
as_till() {
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin \
        LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
data=$home/.local/share/58kodlama/velkaro
conf=$home/.config/58kodlama/velkaro.conf
# As the till user: a reader may create the database's -shm file, which must stay the user's.
sales() { as_till sqlite3 "$data/velkaro.db" "select count(*) from POS_SALE_ITEM"; }

step "package"
cmake --build "$build" -j2 --target velkaro >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$top/$build/velkaro_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack wrote no $deb"
dpkg-deb -c "$deb" | awk '{print $1, $6, $7, $8}' >"$work/contents"
for f in ./usr/lib/velkaro/velkaro ./usr/lib/velkaro/velkaro.installed ./usr/lib/velkaro/updater.sh \
    ./usr/lib/velkaro/install-update ./usr/lib/velkaro/velkaro-run ./usr/lib/velkaro/velkaro-session \
    ./usr/share/applications/velkaro.desktop ./usr/share/icons/hicolor/scalable/apps/velkaro.svg \
    ./usr/share/xsessions/velkaro.desktop ./usr/lib/systemd/user/velkaro.service \
    ./usr/lib/udev/rules.d/60-velkaro.rules ./usr/share/velkaro/default ./etc/xdg/autostart/velkaro.desktop \
    ./etc/sudoers.d/velkaro ./usr/share/doc/velkaro/copyright ./usr/share/doc/velkaro/Lato-LICENSE.txt \
    ./usr/share/doc/velkaro/FontAwesome5Free-LICENSE.txt; do
    grep -q " $f\( \|$\)" "$work/contents" || fail "$f missing from the package"
done
grep -q '^lrwxrwxrwx ./usr/bin/velkaro -> ../lib/velkaro/velkaro$' "$work/contents" ||
    fail "/usr/bin/velkaro is not a link to the program"
grep -q '^-r--r----- ./etc/sudoers.d/velkaro' "$work/contents" || fail "the sudoers rule is not 0440"
grep -q '^-rwxr-xr-x ./usr/lib/velkaro/install-update' "$work/contents" || fail "install-update not executable"
! grep -q '/usr/local\|/work/\|\.log$\|\.db$' "$work/contents" || fail "the package holds build paths or data"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt5widgets5 libqt5serialport5 libqt5bluetooth5 libssl3 libsqlite3-0 libpq5 libqt5sql5-sqlite; do
    [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
dpkg-deb -x "$deb" "$work/unpacked"
readelf -S "$work/unpacked/usr/lib/velkaro/velkaro" | grep -q '\.debug_info' && fail "the program is not stripped"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, $(wc -l <"$work/contents") entries"

step "install for the till user"
useradd -m -s /bin/bash "$user"
SUDO_USER=$user DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt-get install"; }
grep -qx "VELKARO_USER=$user" /etc/default/velkaro || fail "the till user was not recorded"
for g in dialout lp velkaro; do
    id -nG "$user" | tr ' ' '\n' | grep -qx "$g" || fail "$user is not in the group $g"
done
[ -L /etc/systemd/user/graphical-session.target.wants/velkaro.service ] || fail "the user unit is not enabled"
visudo -cqf /etc/sudoers.d/velkaro || fail "the sudoers rule does not parse"
if command -v systemd-analyze >/dev/null; then
    mkdir -m 0700 "$work/run"
    XDG_RUNTIME_DIR=$work/run systemd-analyze --user verify /usr/lib/systemd/user/velkaro.service ||
        fail "the user unit does not verify"
fi

step "first start, offscreen"
as_till velkaro --demo --screenshot "$home/sale.png" || fail "the installed program's screenshot run"
mkdir -p "$build/screenshots"
cp "$home/sale.png" "$build/screenshots/package-sale-screen.png"
[ "$(stat -c %s "$home/sale.png")" -gt 20000 ] || fail "the screenshot is empty"
[ -s "$data/velkaro.db" ] && [ -s "$data/velkaro.log" ] || fail "no database or log in $data"
grep -q "Couldnt load translations" "$data/velkaro.log" && fail "the translations did not load"
[ "$(ls /usr/lib/velkaro)" = "$(ls "$work/unpacked/usr/lib/velkaro")" ] || fail "files appeared in /usr/lib/velkaro"
[ ! -e /usr/lib/data ] || fail "a data folder appeared in /usr/lib"
before=$(sales)
[ "$before" -gt 0 ] || fail "the screenshot run rang up no lines"
echo "$before sale lines rung up"

step "self-check"
# A serial port as udev leaves one (root:dialout 0660): usable through the group alone.
/usr/bin/python3 -c '
import grp, os, pty, sys, time
m, s = pty.openpty()
n = os.ttyname(s)
os.chown(n, 0, grp.getgrnam("dialout").gr_gid)
os.chmod(n, 0o660)
print(n, flush=True)
time.sleep(600)' >"$work/pty" &
pty_pid=$!
for _ in $(seq 50); do [ -s "$work/pty" ] && break; sleep 0.1; done
port=$(cat "$work/pty")
as_till sed -i "/^\[General\]/a scaleModel=SCALE_CAS_ERJR\nscalePort=S$port|9600" "$conf"
as_till velkaro --check | tee "$work/check" || fail "--check after the install"
grep -q "^OK    Terazi: S$port|9600 kullanılabilir" "$work/check" || fail "the scale port is not usable"
as_till sed -i "s#^scalePort=.*#scalePort=S/dev/ttyVK-missing|9600#" "$conf"
if as_till velkaro --check >"$work/check"; then fail "--check passed with a missing port"; fi
grep -q "^HATA  Terazi: /dev/ttyVK-missing yok" "$work/check" || fail "the missing port is not named"
as_till sed -i '/^scale/d' "$conf"
kill "$pty_pid"
pty_pid=

step "kiosk start on a bare X server"
# No window manager and no user service manager: velkaro-session runs velkaro-run itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
on_x() { as_till DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"; }
till_pids() { pgrep -u "$user" -x velkaro | sort || true; }
# Anyone but the till user gets nothing.
timeout 10 env DISPLAY="$display" /usr/lib/velkaro/velkaro-session || fail "the session started a till for root"
# In a process group of its own, so the loop and its till end together.
setsid bash -c "$(declare -f as_till on_x); user=$user home=$home display=$display; on_x /usr/lib/velkaro/velkaro-session" \
    >"$work/session.log" 2>&1 &
session_pid=$!
for _ in $(seq 100); do
    on_x xwininfo -root -tree 2>/dev/null | grep -q '1024x768+0+0' && break
    sleep 0.2
done
on_x xwininfo -root -tree | grep -q '1024x768+0+0' || fail "no full-screen window"
# velkaro-run switches blanking off once the till holds the display (a server without clients resets).
for _ in $(seq 50); do
    on_x xset q >"$work/xset"
    grep -q 'prefer blanking:  no' "$work/xset" && break
    sleep 0.2
done
grep -q 'prefer blanking:  no' "$work/xset" && grep -q 'timeout:  0' "$work/xset" || { cat "$work/xset"; fail "screen blanking is on"; }
! grep -q 'DPMS is Enabled' "$work/xset" || fail "DPMS is on"
if command -v import >/dev/null; then
    on_x import -window root "$home/kiosk.png" && cp "$home/kiosk.png" "$build/screenshots/package-kiosk.png"
fi
# A second start (autostart and unit both) keeps the one till.
on_x /usr/lib/velkaro/velkaro-session || true
sleep 1
[ "$(till_pids | wc -l)" = 1 ] || fail "two tills run"
# A crash brings the till back after the first back-off step.
first=$(till_pids)
kill -SEGV "$first"
for _ in $(seq 50); do
    now=$(till_pids)
    [ -n "$now" ] && [ "$now" != "$first" ] && break
    sleep 0.2
done
[ -n "$now" ] && [ "$now" != "$first" ] || fail "the till was not started again after a crash"
grep -q "starting it again in 2 s" "$work/session.log" || fail "the restart is not logged"
kill -- -"$session_pid"
session_pid=
kill "$xvfb_pid"
xvfb_pid=
sleep 1

step "upgrade"
next=${version%.*}.$((${version##*.} + 1))
dpkg-deb -R "$deb" "$work/next"
sed -i "s/^Version: .*/Version: $next/" "$work/next/DEBIAN/control"
nextdeb=$work/velkaro_${next}_amd64.deb
dpkg-deb --root-owner-group -b "$work/next" "$nextdeb" >/dev/null
if [ -n "${VK_UPDATE_PRIVATE_KEY:-}" ]; then
    # As the till hands it over: the package, the signed document and its signature in its data folder.
    sha=$(sha256sum "$nextdeb" | cut -d' ' -f1)
    printf '{"%s": {"link": "https://example.invalid/velkaro_%s_amd64.deb", "sha256": "%s", "notes": "test"}}\n' \
        "$next" "$next" "$sha" >"$work/update.json"
    bash tools/sign-update.sh sign "$VK_UPDATE_PRIVATE_KEY" "$work/update.json" >/dev/null
    hand_over() {
        cp "$nextdeb" "$data/Velkaro-$next"
        cp "$work/update.json" "$data/Velkaro-$next.json"
        cp "$1" "$data/Velkaro-$next.json.sig"
        chown "$user:" "$data"/Velkaro-*
        as_till VELKARO_RUN=1 /usr/lib/velkaro/updater.sh "$data/Velkaro-$next" test "$data/Velkaro-$next.json" \
            "$data/Velkaro-$next.json.sig"
    }
    # A signature of another document is refused by the root side, and nothing is installed.
    printf '%s\n' "$(base64 -w0 <(head -c 64 /dev/urandom))" >"$work/forged.sig"
    hand_over "$work/forged.sig"
    [ "$(dpkg-query -W -f='${Version}' velkaro)" = "$version" ] || fail "a forged update was installed"
    grep -q "signature does not verify" "$data/updater.log" || fail "the refusal is not logged"
    hand_over "$work/update.json.sig"
    grep -q "installed $next" "$data/updater.log" || { cat "$data/updater.log"; fail "the updater did not install"; }
    [ ! -e "$data/Velkaro-$next" ] || fail "the updater left the package behind"
else
    echo "no VK_UPDATE_PRIVATE_KEY: upgrading through apt"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$nextdeb" >>"$work/install.log" 2>&1
fi
[ "$(dpkg-query -W -f='${Version}' velkaro)" = "$next" ] || fail "velkaro $next is not installed"
[ "$(sales)" = "$before" ] || fail "the upgrade lost sale lines"
as_till velkaro --check >/dev/null || fail "--check after the upgrade"

step "remove and reinstall"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q velkaro >>"$work/install.log" 2>&1
[ ! -e /usr/lib/velkaro/velkaro ] || fail "the program is still there"
[ ! -e /etc/systemd/user/graphical-session.target.wants/velkaro.service ] || fail "the unit stays enabled"
[ -f "$conf" ] && [ "$(sales)" = "$before" ] || fail "removal lost the settings or the sales"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$nextdeb" >>"$work/install.log" 2>&1
[ "$(sales)" = "$before" ] || fail "the reinstall lost sale lines"
as_till velkaro --check >/dev/null || fail "--check after the reinstall"

step "purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y velkaro >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; fail "apt-get purge"; }
grep -q "Left in place on purpose" "$work/purge.log" || fail "the purge does not say what it leaves"
for f in /etc/default/velkaro /etc/sudoers.d/velkaro /etc/xdg/autostart/velkaro.desktop /usr/lib/velkaro; do
    [ ! -e "$f" ] || fail "$f is left after the purge"
done
! getent group velkaro >/dev/null || fail "the group velkaro is left"
[ "$(sales)" = "$before" ] || fail "the purge touched the till user's data"
echo "test-package: all passed"
