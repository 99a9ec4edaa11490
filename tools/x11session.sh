# A desktop of its own for a program under test: an X server in memory (Xvfb), a window manager
# (openbox) and a notification area (trayer), on a display no one else uses. Sourced by
# tools/screenshots.sh and tests/gui/tray_xvfb.sh.
#
#   x11_missing TOOL...                   prints the first tool not installed (status 1: none)
#   x11_start WIDTHxHEIGHT [OPENBOX_RC]   starts the three; DISPLAY is set (status 1: not ready)
#   x11_stop                              ends them (and nothing else)
#   x11_cleanup [FOLDER]                  ends the program whose id is in $x11_program, the
#                                         three, and removes the folder (for a trap on EXIT)
#   x11_window NAME                       waits up to 10 s for a shown window of that name
#   x11_tray_icon [CLASS]                 the window of the program's icon in the notification area

x11_missing() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "$tool"; return 0; }
    done
    return 1
}

x11_cleanup() {
    if [ -n "${x11_program:-}" ]; then
        kill "$x11_program" 2>/dev/null && wait "$x11_program" 2>/dev/null
        x11_program=''
    fi
    x11_stop
    [ -n "${1:-}" ] && rm -rf "$1"
    return 0
}

x11_start() {
    x11_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$x11_dir/display" \
        >"$x11_dir/xvfb.log" 2>&1 &
    x11_xvfb=$!
    for _ in $(seq 1 50); do
        [ -s "$x11_dir/display" ] && break
        sleep 0.1
    done
    [ -s "$x11_dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=:$(cat "$x11_dir/display")
    export DISPLAY
    x11_wm_rc=${2:-}
    x11_wm='' x11_tray=''
    # The window manager and the notification area are ready once they own their selections. One
    # that ends before (it can lose the race with a server still starting up on a busy machine) is
    # started again; a machine busy with builds can take seconds for all of it.
    for _ in $(seq 1 150); do
        { [ -n "$x11_wm" ] && kill -0 "$x11_wm" 2>/dev/null; } || x11_start_wm
        { [ -n "$x11_tray" ] && kill -0 "$x11_tray" 2>/dev/null; } || x11_start_tray
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window &&
            xwininfo -root -tree 2>/dev/null | grep -q '"panel"' && return 0
        sleep 0.1
    done
    echo "the window manager or the notification area did not start:" >&2
    tail -n 5 "$x11_dir"/*.log >&2
    return 1
}

x11_start_wm() {
    if [ -n "$x11_wm_rc" ]; then
        openbox --config-file "$x11_wm_rc" >>"$x11_dir/openbox.log" 2>&1 &
    else
        openbox >>"$x11_dir/openbox.log" 2>&1 &
    fi
    x11_wm=$!
}

x11_start_tray() {
    trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
        --transparent false >>"$x11_dir/trayer.log" 2>&1 &
    x11_tray=$!
}

x11_stop() {
    for pid in ${x11_tray:-} ${x11_wm:-} ${x11_xvfb:-}; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in ${x11_tray:-} ${x11_wm:-} ${x11_xvfb:-}; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "${x11_dir:-}"
    x11_tray='' x11_wm='' x11_xvfb=''
}

x11_window() {
    for _ in $(seq 1 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

x11_tray_icon() {
    # The small window of the program's class that the notification area holds.
    xwininfo -root -tree | awk -v class="${1:-Ashtally}" '
        index($0, "\"" class "\")") && match($0, /[0-9]+x[0-9]+\+/) {
            split(substr($0, RSTART, RLENGTH - 1), size, "x")
            if (size[1] <= 64 && size[2] <= 64 && size[1] > 1) { print $1; exit }
        }'
}
