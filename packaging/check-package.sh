#!/bin/sh
# Checks the Debian package that `make package` built, as the last step of `make test`:
#   - lintian finds no error in it (its warnings are shown);
#   - it holds what an installation needs: the programs, the pictures, the help, the Greek
#     module, the desktop entry, the metainfo, the icons, the manual pages, the completion and
#     the licence;
#   - unpacked into a temporary root, ashtally-cli runs from it: --version gives the package's
#     version, today gives the Today text in English and, with the Greek module found in
#     the unpacked share folder, in Greek, and card draws a share card of 1200 x 630 offscreen
#     (Qt's painting and its offscreen platform come with the package's dependencies);
#   - the unpacked program starts under Xvfb and shows its window, then closes on SIGTERM.
# Nothing is installed, and the user's data folder is not touched.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
data="$here/../tests/cli/data"

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 PACKAGE.deb (one file; make package builds it)" >&2
    exit 2
fi
deb=$1
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

echo "== lintian $deb"
lintian --fail-on error "$deb" || fail "lintian reports errors"

version=$(dpkg-deb --field "$deb" Version)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/unpacked"
usr="$root/unpacked/usr"

echo "== what ashtally $version holds"
for file in bin/ashtally bin/ashtally-cli \
    share/ashtally/ashtally.ell share/ashtally/Ashtally.html \
    share/ashtally/images/gold/gold-medal.png \
    share/applications/org.ashtally.Ashtally.desktop \
    share/metainfo/org.ashtally.Ashtally.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.ashtally.Ashtally.svg \
    share/icons/hicolor/16x16/apps/org.ashtally.Ashtally.png \
    share/icons/hicolor/256x256/apps/org.ashtally.Ashtally.png \
    share/man/man1/ashtally.1.gz share/man/man1/ashtally-cli.1.gz \
    share/bash-completion/completions/ashtally-cli \
    share/zsh/vendor-completions/_ashtally-cli \
    share/doc/ashtally/copyright; do
    [ -f "$usr/$file" ] || fail "the package lacks /usr/$file"
done

# The programs run in a home of their own, with the time zone and the locale fixed.
home="$root/home"
mkdir -p "$home"
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$root" TZ=UTC "$@"
}
expect() { # what, expected, got
    if [ "$2" != "$3" ]; then
        fail "$1: expected [$2], got [$3]"
    fi
}

echo "== ashtally-cli from the package"
expect "ashtally-cli --version" "ashtally-cli $version" \
    "$(run LC_ALL=C.UTF-8 "$usr/bin/ashtally-cli" --version 2>&1)"
expect "ashtally --version" "ashtally $version" \
    "$(run LC_ALL=C.UTF-8 "$usr/bin/ashtally" --version 2>&1)"
at="--at 2024-07-20T14:45:10"
# shellcheck disable=SC2086
expect "ashtally-cli today" "$(cat "$data/expected/today_quit.txt")" \
    "$(run LC_ALL=C.UTF-8 "$usr/bin/ashtally-cli" today --data-dir "$data/quit" $at 2>&1)"
# shellcheck disable=SC2086
expect "ashtally-cli today in Greek" "$(cat "$data/expected/today_quit_el.txt")" \
    "$(run LC_ALL=el_GR.UTF-8 LANG=el_GR.UTF-8 "$usr/bin/ashtally-cli" today \
        --data-dir "$data/quit" $at 2>&1)"

# shellcheck disable=SC2086
card_status=$(run LC_ALL=C.UTF-8 "$usr/bin/ashtally-cli" card --data-dir "$data/quit" $at \
    --out "$root/card.png" 2>&1) || fail "ashtally-cli card: $card_status"
case "$(file -b "$root/card.png" 2>&1)" in
*"PNG image data, 1200 x 630"*) ;;
*) fail "ashtally-cli card: $(file -b "$root/card.png" 2>&1)" ;;
esac

echo "== ashtally from the package, under Xvfb"
# The main window is looked for by its title among the windows shown (Qt keeps a hidden one of
# the same name); once it shows, the program gets SIGTERM and saves into the temporary home as a
# close does, and must end with status 0.
cat >"$root/start.sh" <<'EOF'
"$1" >"$2/program.log" 2>&1 &
program=$!
shown=""
for _ in $(seq 200); do
    if xdotool search --onlyvisible --name '^Ashtally' >/dev/null 2>&1; then
        shown=yes
        break
    fi
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
done
kill -TERM "$program" 2>/dev/null
wait "$program"
status=$?
[ -n "$shown" ] || { echo "no window showed"; cat "$2/program.log"; exit 1; }
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$2/program.log"; exit 1; }
EOF
run LC_ALL=C.UTF-8 timeout 50 xvfb-run --auto-servernum sh "$root/start.sh" "$usr/bin/ashtally" \
    "$root" || fail "the unpacked program did not show its window under Xvfb"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of $deb failed" >&2
    exit 1
fi
echo "ashtally $version: the package checks passed"
