#!/bin/sh
# Starts the real program, offscreen, on a data folder of its own and checks how it ends:
#   real_program.sh PROGRAM signal-saves SIGNAL   ended by SIGNAL, it saves as a close does
#   real_program.sh PROGRAM start-message-saves   SIGTERM while a message of start-up is open
#   real_program.sh PROGRAM one-instance          a second start on the folder stands down
#   real_program.sh PROGRAM failed-save-ends      SIGTERM with a folder that cannot be written
set -eu
program=$1
check=$2
home=$(mktemp -d)
data="$home/data/Ashtally"
trap 'rm -rf "$home" "$home.aside"' EXIT
mkdir -p "$data"
export XDG_DATA_HOME="$home/data"

fail() {
    echo "$*"
    exit 1
}

# The local socket the program listens on for this data folder.
socket_of_folder() {
    digest=$(printf %s "$(realpath "$data")" | sha256sum | cut -c1-16)
    echo "${TMPDIR:-/tmp}/ashtally-$(id -u)-$digest"
}
socket=$(socket_of_folder)

# Starts the program in the background; its id is in $pid.
start() {
    "$program" 2>>"$home/stderr" &
    pid=$!
}

# Waits until the program listens on its socket, then a little more for the window.
wait_ready() {
    for _ in $(seq 1 100); do
        [ -S "$socket" ] && break
        sleep 0.1
    done
    [ -S "$socket" ] || fail "the program never listened on $socket"
    sleep 1
}

# Waits at most ten seconds for the process $1 to end; its status is in $status.
wait_end() {
    for _ in $(seq 1 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "the program did not end"
    status=0
    wait "$1" || status=$?
}

quitters_line() {
    printf '"%s","","45000","20","20","5"\r\n' "$1"
}

case $check in
signal-saves)
    start
    wait_ready
    kill -s "$3" "$pid"
    wait_end "$pid"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    grep -q '^\[Options\]' "$data/options.ini" || fail "options.ini not written"
    grep -q '^UpdateTimer=30000' "$data/options.ini" || fail "options incomplete"
    grep -q '^\[Placement\]' "$data/options.ini" || fail "no placement"
    grep -q '^"User","","[0-9.]*","40","20","1"' "$data/buddies.csv" || fail "buddies.csv not written"
    echo "saved on SIG$3"
    ;;
start-message-saves)
    # A value that does not read: start-up shows a message and waits for it to be closed.
    printf '[Options]\r\nedCigsNum=abc\r\n' >"$data/options.ini"
    start
    wait_ready
    kill -TERM "$pid"
    wait_end "$pid"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    grep -q '^UpdateTimer=30000' "$data/options.ini" || fail "options.ini not saved"
    grep -q '^edCigsNum=abc' "$data/options.ini" || fail "the value that did not read was lost"
    grep -q '^\[Placement\]' "$data/options.ini" || fail "no placement"
    grep -q '^"User"' "$data/buddies.csv" || fail "buddies.csv not written"
    echo "saved on SIGTERM with a message of start-up open"
    ;;
one-instance)
    quitters_line Alex >"$data/buddies.csv"
    start
    first=$pid
    wait_ready
    # The file changes behind the first copy's back: a second copy would now hold another
    # state than the first, and whichever closed last would overwrite the other.
    quitters_line Bob >"$data/buddies.csv"
    start
    wait_end "$pid"
    [ "$status" -eq 0 ] || fail "the second start ended with status $status"
    kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
    grep -q '"Bob"' "$data/buddies.csv" || fail "the second start wrote buddies.csv"
    [ ! -e "$data/options.ini" ] || fail "the second start wrote options.ini"
    kill -TERM "$first"
    wait_end "$first"
    [ "$status" -eq 0 ] || fail "the first copy ended with status $status"
    grep -q '"Alex"' "$data/buddies.csv" || fail "the first copy's state was not what stayed"

    # A copy killed outright leaves its socket behind; the next start takes it over.
    start
    wait_ready
    kill -KILL "$pid"
    wait "$pid" || true
    [ -S "$socket" ] || fail "no socket left behind to take over"
    quitters_line Carol >"$data/buddies.csv"
    start
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "the start after a crash did not stay"
    kill -TERM "$pid"
    wait_end "$pid"
    [ "$status" -eq 0 ] || fail "the start after a crash ended with status $status"
    grep -q '"Carol"' "$data/buddies.csv" || fail "the start after a crash did not save"
    echo "one copy per data folder"
    ;;
failed-save-ends)
    quitters_line Alex >"$data/buddies.csv"
    start
    wait_ready
    # Permissions do not stop root: a file stands in the folder's place instead.
    if [ "$(id -u)" -eq 0 ]; then
        mv "$data" "$home.aside"
        : >"$data"
    else
        chmod 0500 "$data"
    fi
    kill -TERM "$pid"
    wait_end "$pid"
    [ "$status" -eq 1 ] || fail "the program ended with status $status, not 1"
    grep -q 'could not be saved' "$home/stderr" || fail "the failure was not told"
    if [ "$(id -u)" -eq 0 ]; then
        rm "$data"
        mv "$home.aside" "$data"
    else
        chmod 0700 "$data"
    fi
    [ "$(cat "$data/buddies.csv")" = "$(quitters_line Alex)" ] || fail "buddies.csv changed"
    echo "ended without a second prompt when saving failed"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
