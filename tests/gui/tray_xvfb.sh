#!/bin/sh
# The notification-area icon on a real X desktop: Xvfb, the openbox window manager and the trayer
# notification area. Clicking the icon with the left button hides a shown window and shows a
# hidden one, every time, also after the window manager minimised the window.
#   tray_xvfb.sh PROGRAM
# Ends with status 77 (skipped) where the desktop's programs are not installed.
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/x11session.sh"
if missing=$(x11_missing Xvfb openbox trayer xdotool xwininfo xprop); then
    echo "skipped: $missing is not installed"
    exit 77
fi

home=$(mktemp -d)
x11_program=''
trap 'x11_cleanup "$home"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

x11_start 1280x800 || fail "the desktop did not start"
# The program's own data and settings, and no session bus: the icon goes to the X notification
# area.
mkdir -p "$home/data/Ashtally"
env -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    QT_QPA_PLATFORM=xcb "$program" >"$home/program.log" 2>&1 &
x11_program=$!
window=$(x11_window '^Ashtally$') || fail "the window never showed"
icon=''
# Up to 30 s: on a machine busy with builds the program and the notification area start slowly.
for _ in $(seq 1 300); do
    icon=$(x11_tray_icon)
    [ -n "$icon" ] && break
    sleep 0.1
done
[ -n "$icon" ] || { cat "$home/program.log"; xwininfo -root -tree | grep -v "has no name"; fail "no icon in the notification area"; }

shown() {
    xdotool search --onlyvisible --name '^Ashtally$' 2>/dev/null | grep -qx "$window"
}
# Waits up to two seconds for the window to be shown ($1 = yes) or hidden ($1 = no).
expect() {
    for _ in $(seq 1 20); do
        if shown; then state=yes; else state=no; fi
        [ "$state" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the window should be $([ "$1" = yes ] && echo shown || echo hidden)"
}
click() {
    xdotool mousemove --window "$icon" 8 8 click 1
}

expect yes "at start"
passed=0
round=1
while [ $round -le 8 ]; do
    click
    expect no "left click $round on a shown window"
    click
    expect yes "left click $round on a hidden window"
    passed=$((passed + 2))
    round=$((round + 1))
done
# Minimised by the window manager: into the notification area, and back with a click. (A report
# of the window's state that comes less than 0.4 s after the program changed it counts as late;
# a person minimises later than that.)
sleep 0.5
xdotool windowminimize "$window"
expect no "minimised by the window manager"
click
expect yes "left click after the window manager minimised the window"
sleep 0.3
click
expect no "left click right after coming back"
click
expect yes "left click once more"
passed=$((passed + 4))
x11_cleanup
echo "$passed passed, 0 failed"
