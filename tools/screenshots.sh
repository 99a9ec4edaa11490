#!/bin/sh
# Screenshots of every page of Ashtally on a desktop of its own (Xvfb at 1920 x 1080, the openbox
# window manager, the trayer notification area), in five looks:
#   default     the window at its designed size
#   maximised   the window maximised
#   scale2      QT_SCALE_FACTOR=2
#   dark        the Fusion style with a dark palette
#   greek       the Greek language module
# Each look gets a folder of PNG files: the milestone announcement the start brings up, then one
# shot per page, walked with Ctrl+PgDn until the first page comes round again.
#
#   tools/screenshots.sh [PROGRAM [OUT [LOOK...]]]
# PROGRAM defaults to build/bin/ashtally, OUT to screenshots/. Needs the Debian packages xvfb,
# openbox, trayer, xdotool, x11-utils and imagemagick.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bin/ashtally}")
out=$(realpath -m "${2:-screenshots}")
[ $# -gt 2 ] && shift 2 || set --
looks=${*:-default maximised scale2 dark greek}
. "$root/tools/x11session.sh"
if missing=$(x11_missing Xvfb openbox trayer xdotool xwininfo import compare); then
    echo "error: $missing is missing" >&2
    exit 1
fi

work=$(mktemp -d)
x11_program=''
trap 'x11_cleanup "$work"' EXIT

# A window manager that maximises every normal window, for the maximised look.
cat >"$work/maximised.xml" <<'RC'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*" type="normal"><maximized>yes</maximized></application></applications>
</openbox_config>
RC

# The user quit 100 days ago today (so today's milestone is announced), with two buddies. Moments
# are days since 1899-12-30.
quitters() {
    today=$(( $(date +%s) / 86400 + 25569 ))
    printf '"Alex","alex@example.org","%s","20","20","7.5"\r\n' "$((today - 100)).25"
    printf '"Ann","ann@example.org","%s","10","20","6"\r\n' "$((today - 400)).5"
    printf '"Bob","","%s","30","25","8"\r\n' "$((today - 35)).75"
}

shot() {
    import -window root "$folder/$1.png"
    echo "$folder/$1.png"
}

# The title strip of the main window, to tell when the walk has come round.
title_strip() {
    import -window "$window" -crop "$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')x30+0+0" \
        "$1" 2>/dev/null
}

for look in $looks; do
    folder="$out/$look"
    rm -rf "$folder"
    mkdir -p "$folder"
    rc=''
    args=''
    case $look in
    default) ;;
    maximised) rc="$work/maximised.xml" ;;
    scale2) ;;
    dark) args='-style Fusion' ;;
    greek) ;;
    *) echo "error: unknown look $look" >&2; exit 2 ;;
    esac
    x11_start 1920x1080 "$rc"
    home="$work/$look"
    mkdir -p "$home/data/Ashtally" "$home/config"
    quitters >"$home/data/Ashtally/buddies.csv"
    (
        export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb
        unset DBUS_SESSION_BUS_ADDRESS
        case $look in
        scale2) export QT_SCALE_FACTOR=2 ;;
        dark) export ASHTALLY_PALETTE=dark ;;
        greek) export LANG=el_GR.UTF-8 LC_ALL=el_GR.UTF-8 LANGUAGE=el ;;
        esac
        # shellcheck disable=SC2086
        exec "$program" $args
    ) >"$home/program.log" 2>&1 &
    x11_program=$!
    window=$(x11_window '^Ashtally$') || { echo "error: no window ($look)" >&2; exit 1; }
    # Today's milestone comes up about 1.5 s after the start, in a window of its own.
    announcement=''
    for _ in $(seq 1 40); do
        announcement=$(xdotool search --onlyvisible --classname ashtally 2>/dev/null |
            grep -vx "$window" | while read -r id; do
                [ "$(xdotool getwindowname "$id")" != Ashtally ] && echo "$id"
            done | head -n 1)
        [ -n "$announcement" ] && break
        sleep 0.1
    done
    if [ -n "$announcement" ]; then
        sleep 1.5 # the message slides in
        shot 00-announcement
        xdotool windowactivate --sync "$announcement" 2>/dev/null || true
        xdotool key Escape
        sleep 0.5
    fi
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool mousemove 1910 1070
    sleep 1
    title_strip "$work/first.png"
    page=1
    while [ $page -le 30 ]; do
        shot "$(printf %02d $page)-page"
        xdotool key --clearmodifiers ctrl+Next
        sleep 1
        title_strip "$work/now.png"
        if compare -metric AE "$work/first.png" "$work/now.png" null: 2>/dev/null; then
            break
        fi
        page=$((page + 1))
    done
    x11_cleanup
done
